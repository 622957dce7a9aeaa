// "modules", "modules2", "modules3": one 2:1 picture per module type, in a
// 2 x 4 grid of 256 x 128 cells. Painted at twice the size and reduced.
#include "Draw.h"
#include "Noise.h"
#include "Painters.h"
#include "Relief.h"
#include "Rng.h"

#include <functional>

namespace art {

namespace {

// Every painter works on a 512 x 256 canvas. paintModules halves it to a 256 x 128 cell, and the
// many shapes centred at (256, 128) are centred on that canvas.
constexpr int kW = 512, kH = 256; // canvas of one cell at twice the size
using draw::disc;
using draw::line;
using draw::poly;

// Returns a modified copy, so the Part built by the caller's helper keeps its own defaults. shadow
// falls back to 0.5 and plating to 0.
Part tuned(Part p, float bevel, float height, float shadow = 0.5f, float plating = 0)
{
    p.bevel = bevel;
    p.height = height;
    p.shadow = shadow;
    p.plating = plating;
    return p;
}

// Module bay, back part: a dark recess with wall panels, floor and an
// accent light. The steel frame goes on last (bayFrame), over everything.
void bay(Image& img, Rgb accent, Rgb wall = hex(0x1b2330))
{
    // The recess is a rounded box of half-size 238 x 110 around the canvas centre, covering x
    // 18-494 and y 18-238. It is shaded from 1.25x the wall colour at y = 26 down to 0.55x at y =
    // 230.
    fillShape(img, Box{0, 0, kW, kH}, [](V2 p) { return sdf::box(p, V2{256, 128}, V2{238, 110}, 18); }, [&](V2 p, float) {
        const float t = clamp01((p.y - 26) / 204);
        Rgb c = mix(wall * 1.25f, wall * 0.55f, t);
        // Panel seams repeat every 76 px from x = 26: a 2 px dark groove, then a 2 px highlight.
        // For example, x = 102 is dark and x = 104.5 is bright. Left of x = 26 fmod is negative,
        // so that strip also takes the dark factor.
        const float fx = std::fmod(p.x - 26, 76.0f);
        if (fx < 2.0f) c = c * 0.7f;
        else if (fx < 4.0f) c = c * 1.15f;
        // The distance inside the inner box (230 x 102, the hole of bayFrame) darkens the rim. The
        // factor is 0.55 at that box's edge and rises to 1 by 14 px inside. Everything outside the
        // inner box stays at 0.55 and is later covered by the frame.
        const float inner = -sdf::box(p, V2{256, 128}, V2{230, 102}, 14);
        c = c * (0.55f + 0.45f * smoothstep(0.0f, 14.0f, inner));
        return Px{c.r, c.g, c.b, 1};
    });
    // Floor slab: a dark band spanning y 198-226.
    fillSolid(img, Box{0, 0, kW, kH}, [](V2 p) { return sdf::box(p, V2{256, 212}, V2{226, 14}, 4); }, hex(0x141a22));
    line(img, V2{40, 200}, V2{472, 200}, 3, accent);
    // Nine glows, 52 px apart from x = 48 to 464, sit along the accent line. The image is
    // normalised right after.
    for (int i = 0; i < 9; ++i) glow(img, V2{48 + i * 52.0f, 200}, 34, accent, 0.18f, 1.5f);
    img.normalise();
}

void bayFrame(Image& img, const Noise& noise)
{
    // Nothing outside the frame.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Scales every pixel, alpha included, by the coverage of the outer frame box. Outside
            // the rounded outline the cell becomes empty, and its edge is antialiased.
            const float c = coverage(sdf::box(V2{x + 0.5f, y + 0.5f}, V2{256, 128}, V2{248, 120}, 22));
            img.at(x, y) = img.at(x, y) * c;
        }
    Part frame;
    frame.sd = [](V2 p) {
        // max(outer, -inner) is the outer box with the inner box subtracted, a ring. Its hole
        // matches bay's inner box exactly, so it hides the darkened rim. shadow is 0 because the
        // shadow is painted by hand in the pass below.
        return std::max(sdf::box(p, V2{256, 128}, V2{248, 120}, 22), -sdf::box(p, V2{256, 128}, V2{230, 102}, 14));
    };
    frame.bounds = Box{0, 0, kW, kH};
    frame.colour = hex(0x6a7888);
    frame.bevel = 6;
    frame.height = 3;
    frame.shadow = 0;
    drawPart(img, frame, noise);
    // Inner shadow cast by the frame onto the recess.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // d is the depth inside the inner box shifted 3 px right and 4 px down. A pixel is
            // darkened only if it lies inside both the shifted and the real inner box.
            const float d = -sdf::box(V2{x + 0.5f - 3, y + 0.5f - 4}, V2{256, 128}, V2{230, 102}, 14);
            if (d <= 0) continue;
            const float inner = -sdf::box(V2{x + 0.5f, y + 0.5f}, V2{256, 128}, V2{230, 102}, 14);
            if (inner <= 0) continue;
            // The factor is 0.65 at the shifted box's edge and reaches 1 at 10 px inside. At 5 px
            // in, smoothstep gives 0.5, so k = 0.825. Only colour is scaled; alpha is kept.
            const float k = 1.0f - 0.35f * (1.0f - smoothstep(0.0f, 10.0f, d));
            Px& p = img.at(x, y);
            p.r *= k;
            p.g *= k;
            p.b *= k;
        }
    // Four bolts sit on the frame ring, one near each corner.
    for (V2 b : {V2{28, 24}, V2{484, 24}, V2{28, 232}, V2{484, 232}}) {
        Part bolt = circlePart(b, 7, hex(0xaab4c0));
        bolt.bevel = 5;
        bolt.height = 3;
        bolt.shadow = 0.4f;
        drawPart(img, bolt, noise);
    }
}

void crate(Image& img, V2 c, V2 h, Rgb colour, const Noise& noise, bool frosty = false)
{
    drawPart(img, tuned(boxPart(c, h, 4, colour, Finish::Paint), 6, 3, 0.6f), noise);
    // Slats and corner brackets.
    const Rgb dark = colour * 0.62f;
    for (int i = 1; i < 3; ++i) {
        // Two slats at the thirds of the crate's height. With h.y = 42 they fall at c.y - 14 and
        // c.y + 14.
        const float y = c.y - h.y + i * (2 * h.y / 3);
        line(img, V2{c.x - h.x + 6, y}, V2{c.x + h.x - 6, y}, 2.5f, dark);
    }
    line(img, V2{c.x - h.x + 8, c.y - h.y + 8}, V2{c.x + h.x - 8, c.y + h.y - 8}, 3, dark, 0.8f);
    for (V2 k : {V2{-1, -1}, V2{1, -1}, V2{-1, 1}, V2{1, 1}}) {
        // Corner brackets are 12 x 12 plates whose centres are inset 6 px from each edge.
        const V2 p{c.x + k.x * (h.x - 6), c.y + k.y * (h.y - 6)};
        drawPart(img, tuned(boxPart(p, V2{6, 6}, 1.5f, hex(0xb8c0c8)), 2, 1, 0.3f), noise);
    }
    if (frosty) {
        fillShape(img, boxAround(c, h.x, h.y), [&](V2 p) { return sdf::box(p, c, h, 4); }, [&](V2 p, float d) {
            // The frost alpha adds a noise patch (up to 0.5) to an edge band (0.45 at the crate
            // edge, fading to 0 by 10 px inside). The sum tops out at 0.95.
            const float frost = smoothstep(0.1f, 0.5f, noise.fbm(p.x * 0.05f, p.y * 0.05f, 7.0f, 4)) * 0.5f +
                                (1 - smoothstep(0.0f, 10.0f, -d)) * 0.45f;
            return Px{0.85f, 0.95f, 1.0f, frost};
        });
    }
}

void barrel(Image& img, V2 c, float rx, float ry, Rgb colour, const Noise& noise)
{
    Part b;
    b.sd = [c, rx, ry](V2 p) { return sdf::box(p, c, V2{rx, ry}, 8); };
    b.bounds = boxAround(c, rx, ry);
    b.colour = colour;
    b.finish = Finish::Paint;
    // The bevel equals the half-width, so the relief slopes across the whole body and reads as a
    // rounded drum.
    b.bevel = rx;
    b.height = rx * 0.9f;
    drawPart(img, b, noise);
    // Two hoops at 55% of the half-height above and below the centre, inset 2 px from the sides.
    for (float k : {-0.55f, 0.55f}) line(img, V2{c.x - rx + 2, c.y + k * ry}, V2{c.x + rx - 2, c.y + k * ry}, 4, colour * 0.6f);
}

void trefoil(Image& img, V2 c, float r, Rgb col)
{
    for (int i = 0; i < 3; ++i) {
        // Blade axes point up, then 120 degrees apart: -90, 30 and 150 degrees.
        const float a = -kPi / 2 + i * 2 * kPi / 3;
        fillSolid(img, boxAround(c, r, r), [&](V2 p) {
            const V2 d = p - c;
            // remainder wraps the angle difference into [-pi, pi], and fabs makes it the angular
            // distance from the blade axis.
            const float da = std::fabs(std::remainder(std::atan2(d.y, d.x) - a, 2 * kPi));
            // The three terms intersect a disc of radius r, the outside of a hole of radius 0.3r,
            // and a 0.52 rad half-angle wedge. Scaling the wedge term by len(d) turns the angle
            // into an approximate distance.
            return std::max({len(d) - r, r * 0.3f - len(d), (da - 0.52f) * len(d)});
        }, col);
    }
    // The hub of radius 0.2r sits inside the 0.3r hole, which leaves a gap around it.
    disc(img, c, r * 0.2f, col);
}

// Bed seen from the side: frame, mattress, pillow and blanket.
void bed(Image& img, float x0, float x1, float y, Rgb blanket, const Noise& noise, bool headboard = false)
{
    // The optional headboard stands at the left end, x0 + 8.
    if (headboard) drawPart(img, tuned(boxPart(V2{x0 + 8, y - 34}, V2{10, 44}, 6, hex(0x7a4a2a), Finish::Paint), 6, 3), noise);
    drawPart(img, tuned(boxPart(V2{(x0 + x1) / 2, y + 10}, V2{(x1 - x0) / 2, 8}, 3, hex(0x59606a)), 4, 2), noise);
    for (float x : {x0 + 8, x1 - 8}) drawPart(img, tuned(boxPart(V2{x, y + 28}, V2{5, 12}, 2, hex(0x4a5058)), 3, 2), noise);
    drawPart(img, tuned(boxPart(V2{(x0 + x1) / 2, y - 8}, V2{(x1 - x0) / 2 - 2, 12}, 8, hex(0xe8ecf0), Finish::Paint), 8, 4),
             noise);
    // The pillow spans x0 + 12 to x0 + 60. The blanket drawn after it runs from x0 + 58 to x1 - 2,
    // so it just overlaps the pillow's right edge.
    drawPart(img, tuned(ellipsePart(V2{x0 + 36, y - 24}, V2{24, 11}, hex(0xf6f8fa), Finish::Paint), 10, 5), noise);
    drawPart(img, tuned(boxPart(V2{(x0 + x1) / 2 + 28, y - 14}, V2{(x1 - x0) / 2 - 30, 10}, 7, blanket, Finish::Paint), 7, 4),
             noise);
}

void rating(Image& img, int stars, Rgb col, const Noise& noise)
{
    for (int i = 0; i < stars; ++i) {
        // Stars are right-aligned, with the last one at x = 436 and each earlier one 36 px to its
        // left. For 3 stars the centres are 364, 400 and 436.
        const V2 c{436.0f - (stars - 1 - i) * 36.0f, 56};
        Part s = polyPart(draw::star(c, 16, 7), col, Finish::Paint);
        drawPart(img, tuned(s, 4, 2, 0.4f), noise);
    }
}

void porthole(Image& img, V2 c, float r, const Noise& noise)
{
    // The ring is a disc of radius r + 7, with a dark glass disc of radius r painted over it.
    drawPart(img, tuned(circlePart(c, r + 7, hex(0x9aa6b2)), 6, 3), noise);
    fillSolid(img, boxAround(c, r, r), [&](V2 p) { return sdf::circle(p, c, r); }, hex(0x050a18));
    // The generator is seeded from the porthole's position, so a porthole at the same place always
    // shows the same nine stars.
    Rng rng(static_cast<uint64_t>(c.x * 7 + c.y));
    for (int i = 0; i < 9; ++i) {
        const float a = rng.range(0, 2 * kPi), d = rng.range(0, r * 0.8f);
        glow(img, c + V2{std::cos(a), std::sin(a)} * d, rng.range(2, 4), Rgb{1, 1, 1}, 0.9f);
    }
    fillShape(img, boxAround(c, r, r), [&](V2 p) { return sdf::circle(p, c, r); }, [&](V2 p, float) {
        // The sheen alpha is 0.25 * t, where t grows toward the upper left. At the centre t = 0.2,
        // giving alpha 0.05. At (c.x - r, c.y - r) t clamps to 1, giving 0.25.
        const float t = clamp01((p.x - c.x + p.y - c.y) / (-2 * r) + 0.2f);
        return Px{0.6f, 0.8f, 1.0f, 0.25f * t};
    });
    img.normalise();
}

// ---- the eighteen module pictures ------------------------------------------

void cabin(Image& img, int cls)
{
    // cls must be 0, 1 or 2, since it indexes three-entry tables. The noise seed differs per
    // class.
    const Noise noise(300 + cls);
    const Rgb accents[] = {hex(0x5aa0ff), hex(0x9ad0ff), hex(0xffd070)};
    const Rgb walls[] = {hex(0x1b2330), hex(0x1e2836), hex(0x2a2030)};
    bay(img, accents[cls], walls[cls]);
    // Porthole x per class: 320 for 0, 330 for 1, 300 for 2.
    porthole(img, V2{cls == 2 ? 300.0f : (cls == 0 ? 320.0f : 330.0f), 82}, 26, noise);
    const Rgb blankets[] = {hex(0x3a6aa8), hex(0x2a8a7a), hex(0x7a2a8a)};
    if (cls == 0) {
        bed(img, 56, 290, 150, blankets[0], noise);
        // Class 0 adds a locker with four vent lines and a knob.
        drawPart(img, tuned(boxPart(V2{410, 132}, V2{34, 62}, 4, hex(0x5a7088), Finish::Paint), 5, 3, 0.5f), noise);
        for (int k = 0; k < 4; ++k) line(img, V2{390, 84.0f + k * 6}, V2{430, 84.0f + k * 6}, 2, hex(0x34424f));
        disc(img, V2{434, 136}, 3.5f, hex(0xd8dce0));
    } else if (cls == 1) {
        bed(img, 70, 290, 150, blankets[1], noise, true);
        // Bedside table with a lamp.
        drawPart(img, tuned(boxPart(V2{350, 160}, V2{30, 24}, 4, hex(0x6a4a30), Finish::Paint), 5, 3), noise);
        drawPart(img, tuned(polyPart({{336, 118}, {364, 118}, {372, 136}, {328, 136}}, hex(0xffe8b0), Finish::Light), 2, 1, 0.2f),
                 noise);
        line(img, V2{350, 136}, V2{350, 140}, 4, hex(0x8a7050));
        glow(img, V2{350, 128}, 46, hex(0xffd080), 0.35f, 1.6f);
    } else {
        bed(img, 60, 300, 150, blankets[2], noise, true);
        // Gold trim, a plant and a glass.
        line(img, V2{70, 134}, V2{298, 134}, 3, hex(0xf0c050));
        drawPart(img, tuned(boxPart(V2{380, 176}, V2{22, 20}, 4, hex(0xb88a40), Finish::Paint), 5, 3), noise);
        for (int i = 0; i < 7; ++i) {
            // Seven leaves fan out 0.32 rad apart, symmetric about straight up, with centres on a
            // 26 x 30 ellipse around (380, 150).
            const float a = -kPi / 2 + (i - 3) * 0.32f;
            drawPart(img, tuned(ellipsePart(V2{380 + std::cos(a) * 26, 150 + std::sin(a) * 30}, V2{7, 15}, hex(0x3aa04a), Finish::Paint), 5, 2, 0.2f),
                     noise);
        }
        glow(img, V2{300, 90}, 120, hex(0xffc060), 0.15f, 1.4f);
    }
    // Normalised before the rating, so the stars are composited after the glows have been
    // normalised.
    img.normalise();
    const Rgb starCols[] = {hex(0xd08a4a), hex(0xd8e0e8), hex(0xffd040)};
    // The star count is cls + 1.
    rating(img, cls + 1, starCols[cls], noise);
}

void cargo(Image& img)
{
    const Noise noise(303);
    bay(img, hex(0xffb040));
    // Pallet along the floor. The two later crates at y = 72 and 80 rest on top of the lower
    // three.
    drawPart(img, tuned(boxPart(V2{256, 200}, V2{170, 8}, 2, hex(0x6a5030), Finish::Paint), 3, 2), noise);
    crate(img, V2{150, 150}, V2{62, 42}, hex(0xc08a4a), noise);
    crate(img, V2{280, 146}, V2{56, 46}, hex(0x4a8aa8), noise);
    crate(img, V2{384, 160}, V2{40, 32}, hex(0xb8a040), noise);
    crate(img, V2{214, 72}, V2{48, 34}, hex(0xa85a3a), noise);
    crate(img, V2{330, 80}, V2{36, 26}, hex(0x7a9a5a), noise);
}

void hazard(Image& img)
{
    const Noise noise(306);
    bay(img, hex(0xffd020), hex(0x221e18));
    // Warning stripes along the floor.
    fillShape(img, Box{0, 0, kW, kH}, [](V2 p) { return sdf::box(p, V2{256, 214}, V2{222, 10}, 2); }, [](V2 p, float) {
        // The band test depends only on x + y, so the stripes run diagonally and are 20 px wide,
        // alternating black and yellow.
        const bool black = std::fmod(p.x + p.y + 400, 40.0f) < 20;
        const Rgb c = black ? hex(0x1a1a1a) : hex(0xf0c020);
        return Px{c.r, c.g, c.b, 1};
    });
    for (int i = 0; i < 3; ++i) {
        const V2 c{150 + i * 106.0f, 134};
        // Three barrels 106 px apart, each carrying a trefoil at its centre. The middle one is a
        // slightly brighter yellow.
        barrel(img, c, 42, 60, i == 1 ? hex(0xe8b020) : hex(0xd8a018), noise);
        trefoil(img, c, 26, hex(0x1a1408));
    }
}

void perishable(Image& img)
{
    const Noise noise(307);
    bay(img, hex(0x80e0ff), hex(0x16283a));
    crate(img, V2{170, 146}, V2{70, 48}, hex(0x4a88b8), noise, true);
    crate(img, V2{300, 156}, V2{52, 38}, hex(0x3a78a8), noise, true);
    // Snowflake emblem.
    const V2 c{400, 86};
    glow(img, c, 60, hex(0x60c8ff), 0.4f, 1.4f);
    for (int i = 0; i < 6; ++i) {
        // Six arms 60 degrees apart, each 40 px long. Side branches leave at 50% and 78% of the
        // arm length, angled 0.8 rad either way.
        const float a = i * kPi / 3;
        const V2 d{std::cos(a), std::sin(a)};
        line(img, c, c + d * 40.0f, 6, hex(0xe8f8ff));
        for (float t : {0.5f, 0.78f}) {
            const V2 b = c + d * (40.0f * t);
            line(img, b, b + rot(d, 0.8f) * 12.0f, 4, hex(0xe8f8ff));
            line(img, b, b + rot(d, -0.8f) * 12.0f, 4, hex(0xe8f8ff));
        }
    }
    // Cold mist.
    for (int i = 0; i < 16; ++i) {
        // Sixteen mist puffs 26 px apart along the floor, their y varied by up to 6 px. Each
        // puff's alpha rises from 0 at its edge to 0.22 at 22 px inside.
        const V2 p{60 + i * 26.0f, 196 + 6 * std::sin(i * 1.7f)};
        fillShape(img, boxAround(p, 26, 26), [&](V2 q) { return sdf::circle(q, p, 22); },
                  [&](V2, float d) { return Px{0.8f, 0.92f, 1.0f, 0.22f * clamp01(-d / 22)}; }, 8);
    }
}

void smuggling(Image& img)
{
    const Noise noise(308);
    bay(img, hex(0xc04040), hex(0x14161c));
    // False floor slid aside over a hidden hold.
    fillSolid(img, Box{0, 0, kW, kH}, [](V2 p) { return sdf::box(p, V2{230, 164}, V2{130, 40}, 6); }, hex(0x06080a));
    glow(img, V2{230, 170}, 120, hex(0xff3030), 0.25f, 1.3f);
    img.normalise();
    crate(img, V2{200, 168}, V2{50, 30}, hex(0x5a4a3a), noise);
    crate(img, V2{290, 172}, V2{34, 26}, hex(0x4a4a52), noise);
    // The slid-aside floor panel uses plating 30.
    drawPart(img, tuned(boxPart(V2{384, 118}, V2{86, 12}, 3, hex(0x6a7480)), 4, 3, 0.7f, 30), noise);
    // Closed eye: "not seen".
    const V2 c{150, 74};
    fillSolid(img, boxAround(c, 50, 30), [&](V2 p) {
        // Intersecting two circles of radius 48 offset 32 px up and down leaves an almond about 72
        // px wide and 32 px tall. The red line crosses it diagonally.
        return std::max(sdf::circle(p, c + V2{0, -32}, 48), sdf::circle(p, c + V2{0, 32}, 48)) ;
    }, hex(0xd8dce0));
    disc(img, c, 13, hex(0x2a2e34));
    line(img, c + V2{-46, 26}, c + V2{46, -26}, 6, hex(0xe04040));
}

void engine(Image& img)
{
    const Noise noise(301);
    bay(img, hex(0xff7a30));
    // Exhaust plume to the right.
    for (int i = 0; i < 10; ++i) glow(img, V2{360 + i * 12.0f, 128}, 70 - i * 4.0f, hex(0xff8a30), 0.25f, 1.5f);
    glow(img, V2{352, 128}, 40, hex(0xfff0c0), 0.9f, 1.5f);
    img.normalise();
    // Engine body, then the nozzle bell opening to the right.
    drawPart(img, tuned(boxPart(V2{170, 128}, V2{100, 52}, 20, hex(0x8a96a4)), 16, 8, 0.5f, 24), noise);
    // The nozzle bell widens from 72 px tall at x = 250 to 136 px at x = 350.
    drawPart(img, tuned(polyPart({{250, 92}, {350, 60}, {362, 60}, {362, 196}, {350, 196}, {250, 164}}, hex(0x6a5a50)), 12, 6),
             noise);
    drawPart(img, tuned(ellipsePart(V2{356, 128}, V2{12, 66}, hex(0x2a2220), Finish::Dark), 6, 3), noise);
    // The glowing throat shades from green 0.7 at its edge to 1.0 at 8 px inside.
    fillShape(img, boxAround(V2{356, 128}, 10, 60), [](V2 p) { return sdf::ellipse(p, V2{358, 128}, V2{8, 58}); },
              [](V2, float d) { return Px{1.0f, 0.7f + 0.3f * clamp01(-d / 8), 0.3f, 1}; });
    // Fuel lines and a heat band.
    for (int i = 0; i < 3; ++i) line(img, V2{90, 90.0f + i * 38}, V2{250, 96.0f + i * 32}, 6, hex(0xc08a40), 0.9f);
    drawPart(img, tuned(boxPart(V2{250, 128}, V2{8, 40}, 2, hex(0xd86a30), Finish::Paint), 4, 2), noise);
}

void fuel(Image& img)
{
    const Noise noise(304);
    bay(img, hex(0x40c0ff));
    // Horizontal tank with a gauge window.
    drawPart(img, tuned(capsulePart(V2{140, 128}, V2{372, 128}, 62, hex(0x3a6a9a), Finish::Paint), 56, 40, 0.6f), noise);
    for (float x : {190.0f, 320.0f}) line(img, V2{x, 70}, V2{x, 186}, 5, hex(0x24486c), 0.9f);
    fillShape(img, Box{0, 0, kW, kH}, [](V2 p) { return sdf::box(p, V2{256, 128}, V2{44, 14}, 6); }, [](V2 p, float d) {
        // A 3 px dark rim surrounds the gauge. Inside it, everything left of x = 276 is green,
        // which fills about 64 of the window's 88 px.
        if (d > -3) return Px{0.1f, 0.12f, 0.14f, 1};
        const bool full = p.x < 256 + 20;
        return full ? Px{0.3f, 0.9f, 0.5f, 1} : Px{0.05f, 0.08f, 0.1f, 1};
    });
    // Drop emblem.
    const V2 c{430, 70};
    // The triangle pointing up and the disc under it merge into a drop, and the small white disc
    // is its highlight.
    poly(img, {c + V2{0, -30}, c + V2{18, 0}, c + V2{-18, 0}}, hex(0x7ad8ff));
    disc(img, c + V2{0, 6}, 19, hex(0x7ad8ff));
    disc(img, c + V2{-6, 4}, 5, Rgb{1, 1, 1}, 0.8f);
    // Pipe and valve.
    line(img, V2{372, 160}, V2{440, 160}, 10, hex(0x8a949e));
    drawPart(img, tuned(circlePart(V2{440, 160}, 14, hex(0xd04040), Finish::Paint), 8, 4), noise);
}

void crew(Image& img)
{
    const Noise noise(305);
    bay(img, hex(0x60d090));
    // Two bunk beds, stacked.
    for (float y : {98.0f, 176.0f}) bed(img, 60, 280, y, hex(0x4a7a4a), noise);
    line(img, V2{62, 70}, V2{62, 196}, 8, hex(0x59606a));
    line(img, V2{278, 70}, V2{278, 196}, 8, hex(0x59606a));
    // Lockers.
    for (int i = 0; i < 3; ++i) {
        const V2 c{330 + i * 50.0f, 128};
        drawPart(img, tuned(boxPart(c, V2{22, 70}, 4, hex(0x6a8a9a), Finish::Paint), 5, 3, 0.5f), noise);
        for (int k = 0; k < 4; ++k) line(img, c + V2{-12, -56.0f + k * 6}, c + V2{12, -56.0f + k * 6}, 2, hex(0x3a4a52));
        disc(img, c + V2{14, 0}, 3, hex(0xd8dce0));
    }
}

void galley(Image& img)
{
    const Noise noise(310);
    bay(img, hex(0xffa060), hex(0x2a2220));
    // Stove with a pot and steam.
    drawPart(img, tuned(boxPart(V2{200, 176}, V2{120, 30}, 6, hex(0xc8ccd0)), 6, 3, 0.5f), noise);
    // Two burners 100 px apart, each a dark disc with a red glow.
    for (float x : {150.0f, 250.0f}) {
        disc(img, V2{x, 150}, 22, hex(0x2a2a2e));
        glow(img, V2{x, 150}, 26, hex(0xff5020), 0.5f, 1.5f);
    }
    drawPart(img, tuned(boxPart(V2{150, 116}, V2{46, 34}, 10, hex(0x9aa4ae)), 16, 8), noise);
    line(img, V2{96, 96}, V2{114, 96}, 7, hex(0x4a4e54));
    line(img, V2{186, 96}, V2{204, 96}, 7, hex(0x4a4e54));
    // A pan at (250, 136) with its handle running up to the right.
    drawPart(img, tuned(ellipsePart(V2{250, 136}, V2{44, 12}, hex(0x3a3e44), Finish::Dark), 6, 3), noise);
    line(img, V2{290, 134}, V2{336, 124}, 8, hex(0x3a3e44));
    for (int i = 0; i < 3; ++i) {
        const float x = 130 + i * 20.0f;
        // Three steam columns of eight faint discs. Each rises 7 px per step, grows 0.6 px in
        // radius and sways sideways by up to 6 px.
        for (int k = 0; k < 8; ++k) {
            const float y = 74 - k * 7.0f;
            disc(img, V2{x + 6 * std::sin(k * 0.9f + i), y}, 5 + k * 0.6f, Rgb{1, 1, 1}, 0.12f);
        }
    }
    // Fork and knife.
    const V2 f{400, 100};
    // The fork's handle, three tines 8 px apart, and a crossbar joining them. The knife is a blade
    // polygon with a handle below.
    line(img, f + V2{-18, -40}, f + V2{-18, 70}, 8, hex(0xe0e4e8));
    for (int i = -1; i <= 1; ++i) line(img, f + V2{-18.0f + i * 8, -60}, f + V2{-18.0f + i * 8, -36}, 4, hex(0xe0e4e8));
    line(img, f + V2{-30, -36}, f + V2{-6, -36}, 6, hex(0xe0e4e8));
    drawPart(img, tuned(polyPart({f + V2{16, -62}, f + V2{30, -40}, f + V2{26, 0}, f + V2{16, 0}}, hex(0xe0e4e8)), 3, 2), noise);
    line(img, f + V2{21, 0}, f + V2{21, 70}, 8, hex(0xe0e4e8));
}

void sickbay(Image& img)
{
    const Noise noise(309);
    bay(img, hex(0x40e0b0), hex(0x182a2a));
    bed(img, 70, 300, 160, hex(0x70c0b0), noise);
    // Medical cross emblem and a heart monitor.
    const V2 c{150, 72};
    drawPart(img, tuned(circlePart(c, 40, hex(0xe8f4f0), Finish::Paint), 8, 4), noise);
    fillSolid(img, boxAround(c, 30, 30), [&](V2 p) {
        // The union (min) of a tall box and a wide box forms the cross.
        return std::min(sdf::box(p, c, V2{10, 27}, 3), sdf::box(p, c, V2{27, 10}, 3));
    }, hex(0x1aa878));
    drawPart(img, tuned(boxPart(V2{390, 100}, V2{62, 42}, 8, hex(0x4a5460)), 6, 3), noise);
    // The screen is inset 10 px from the monitor case.
    fillSolid(img, Box{0, 0, kW, kH}, [](V2 p) { return sdf::box(p, V2{390, 100}, V2{52, 32}, 4); }, hex(0x04140e));
    const std::vector<V2> beat{{342, 104}, {364, 104}, {372, 84}, {382, 124}, {392, 70}, {402, 110}, {410, 104}, {438, 104}};
    // The trace joins the listed points pairwise, so n points give n - 1 segments.
    for (size_t i = 0; i + 1 < beat.size(); ++i) line(img, beat[i], beat[i + 1], 3.5f, hex(0x50ff9a));
    glow(img, V2{390, 100}, 60, hex(0x30ff80), 0.25f, 1.5f);
}

void holodeck(Image& img)
{
    const Noise noise(312);
    bay(img, hex(0x40f0ff), hex(0x0a1420));
    // Perspective grid floor.
    for (int i = -8; i <= 8; ++i) line(img, V2{256.0f + i * 12, 110}, V2{256.0f + i * 60, 214}, 2, hex(0x30c8ff), 0.55f);
    for (int k = 0; k < 6; ++k) {
        const float t = k / 5.0f;
        // Cross lines are spaced by t squared, so they bunch near the top. The six y values are
        // 110, 114.2, 126.6, 147.4, 176.6 and 214.
        const float y = 110 + (214 - 110) * t * t;
        line(img, V2{256 - 96 - 384 * t * t * 0.9f, y}, V2{256 + 96 + 384 * t * t * 0.9f, y}, 2, hex(0x30c8ff), 0.55f);
    }
    // Holographic globe.
    const V2 c{256, 96};
    glow(img, c, 90, hex(0x30d8ff), 0.35f, 1.4f);
    draw::ring(img, c, 54, 3, hex(0x9af0ff));
    for (int i = 1; i < 4; ++i) {
        // Meridians use rx = 54 cos(i pi / 8), about 49.9, 38.2 and 20.7 for i = 1..3. Parallels
        // reuse the same values as ry. |sdf| - 1.2 turns each ellipse into a thin outline.
        const float rx = 54 * std::cos(i * kPi / 8);
        fillSolid(img, boxAround(c, 56, 56), [&](V2 p) { return std::fabs(sdf::ellipse(p, c, V2{rx, 54})) - 1.2f; }, hex(0x9af0ff), 0.8f);
        const float ry = 54 * std::cos(i * kPi / 8);
        fillSolid(img, boxAround(c, 56, 56), [&](V2 p) { return std::fabs(sdf::ellipse(p, c, V2{54, ry})) - 1.2f; }, hex(0x9af0ff), 0.5f);
    }
    // Projector pad.
    drawPart(img, tuned(ellipsePart(V2{256, 176}, V2{60, 14}, hex(0x5a6a7a)), 6, 3), noise);
    // The beam trapezoid runs from the pad up to the globe. Its alpha is 0 at y = 96 and 0.12 at y
    // = 172.
    fillShape(img, Box{0, 0, kW, kH}, [](V2 p) { return sdf::polygon(p, {{226, 172}, {286, 172}, {300, 96}, {212, 96}}); },
              [](V2 p, float) { return Px{0.4f, 0.9f, 1.0f, 0.12f * clamp01((p.y - 96) / 76)}; });
    img.normalise();
}

void injector(Image& img)
{
    const Noise noise(314);
    bay(img, hex(0x60a0ff));
    // Manifold feeding three injector nozzles, blue flame spray.
    drawPart(img, tuned(boxPart(V2{190, 86}, V2{140, 22}, 10, hex(0x8a96a4)), 10, 5, 0.5f, 20), noise);
    for (int i = 0; i < 3; ++i) {
        // Three nozzles 80 px apart, each with five widening blue glows below its tip, a bright
        // core and a red cap on the manifold.
        const float x = 110 + i * 80.0f;
        drawPart(img, tuned(boxPart(V2{x, 130}, V2{14, 30}, 4, hex(0xa8b2bc)), 6, 3), noise);
        drawPart(img, tuned(polyPart({{x - 14, 156}, {x + 14, 156}, {x + 7, 176}, {x - 7, 176}}, hex(0x5a6068)), 4, 2), noise);
        for (int k = 0; k < 5; ++k) glow(img, V2{x, 184.0f + k * 6}, 16 + k * 4.0f, hex(0x4a9aff), 0.45f, 1.5f);
        glow(img, V2{x, 182}, 8, Rgb{0.85f, 0.95f, 1}, 1.0f, 1.3f);
        drawPart(img, tuned(circlePart(V2{x, 86}, 10, hex(0xd84a30), Finish::Paint), 6, 3), noise);
    }
    // Normalised before the dial so the dial is drawn over the normalised glows.
    img.normalise();
    // Pressure dial.
    const V2 g{410, 100};
    drawPart(img, tuned(circlePart(g, 40, hex(0xb8c0c8)), 8, 4), noise);
    disc(img, g, 30, hex(0xf0f2f4));
    for (int i = 0; i <= 6; ++i) {
        // Seven ticks from 0.8 pi to 2.18 pi, 0.23 pi apart, drawn between radii 22 and 28. The
        // needle points at 2.05 pi, near the top of the scale.
        const float a = kPi * (0.8f + i * 0.23f);
        line(img, g + V2{std::cos(a), std::sin(a)} * 22.0f, g + V2{std::cos(a), std::sin(a)} * 28.0f, 2, hex(0x30343a));
    }
    line(img, g, g + V2{std::cos(kPi * 2.05f), std::sin(kPi * 2.05f)} * 24.0f, 4, hex(0xe03020));
    disc(img, g, 5, hex(0x30343a));
    line(img, V2{330, 86}, V2{370, 96}, 8, hex(0x8a949e));
}

void turbo(Image& img)
{
    const Noise noise(313);
    bay(img, hex(0xffc040));
    // Turbine housing with spinning blades.
    const V2 c{220, 124};
    drawPart(img, tuned(circlePart(c, 88, hex(0x7a8694)), 12, 6), noise);
    disc(img, c, 72, hex(0x0c1016));
    for (int i = 0; i < 12; ++i) {
        // Twelve blades, 30 degrees apart. Each is an ellipse 40 px out along its own axis, with a
        // circle cut from one side. That leaves a crescent, so all blades curve the same way.
        const float a = i * kPi / 6;
        Part blade;
        // c and a are captured by value, so the distance function stays valid however the loop
        // variables change.
        blade.sd = [c, a](V2 p) {
            const V2 q = rot(p - c, -a);
            return std::max(sdf::ellipse(q, V2{40, 10}, V2{34, 10}), -sdf::circle(q, V2{40, 22}, 16));
        };
        blade.bounds = boxAround(c, 80, 80);
        blade.colour = hex(0xc8ced6);
        drawPart(img, tuned(blade, 5, 3, 0.35f), noise);
    }
    // Motion blur ring and hub.
    draw::ring(img, c, 50, 36, hex(0xb8c8d8), 0.18f);
    drawPart(img, tuned(circlePart(c, 20, hex(0xe0a030), Finish::Paint), 14, 8), noise);
    // Speed streaks to the right.
    for (int i = 0; i < 5; ++i) {
        const float y = 80 + i * 22.0f;
        // Each streak fades from alpha 0.85 at x = 330 to 0 at x = 450.
        fillShape(img, Box{300, 60, 470, 200}, [&](V2 p) { return sdf::capsule(p, V2{330, y}, V2{450, y}, 4); },
                  [&](V2 p, float) { return Px{1.0f, 0.8f, 0.35f, 0.85f * clamp01((450 - p.x) / 120)}; });
    }
}

void quantum(Image& img)
{
    const Noise noise(311);
    bay(img, hex(0xb070ff), hex(0x140c24));
    const V2 c{256, 118};
    glow(img, c, 120, hex(0x7a40ff), 0.3f, 1.2f);
    glow(img, c, 70, hex(0x60d0ff), 0.6f, 1.6f);
    img.normalise();
    // Orbits.
    for (int i = 0; i < 3; ++i) {
        const float a = i * kPi / 3 + 0.3f;
        // Three orbit outlines, each an ellipse of 124 x 34 rotated by a, with the orbits 60
        // degrees apart plus a 0.3 rad offset.
        fillShape(img, boxAround(c, 160, 160), [&](V2 p) { return std::fabs(sdf::ellipse(rot(p - c, -a), V2{0, 0}, V2{124, 34})) - 2.5f; },
                  [&](V2, float) { return Px{0.75f, 0.9f, 1.0f, 0.9f}; });
        // An electron sits at parametric angle 1 + i on its own orbit, rotated by the same a.
        const V2 e = c + rot(V2{124 * std::cos(1.0f + i), 34 * std::sin(1.0f + i)}, a);
        glow(img, e, 16, hex(0xd0f0ff), 0.9f, 1.5f);
    }
    // Core sphere.
    fillShape(img, boxAround(c, 40, 40), [&](V2 p) { return sdf::circle(p, c, 34); }, [&](V2 p, float) {
        const V2 d = (p - c) * (1.0f / 34);
        // d is the offset scaled to the unit disc, and z is the height of a unit hemisphere there.
        // l lights it from the upper left and front. At the centre l = 0.6. Outside the unit disc
        // z is clamped to 0.
        const float z = std::sqrt(std::max(0.0f, 1 - dot(d, d)));
        const float l = clamp01(-d.x * 0.5f - d.y * 0.6f + z * 0.6f);
        const Rgb col = mix(hex(0x4a20b0), hex(0xf0e8ff), l);
        return Px{col.r, col.g, col.b, 1};
    });
    // Normalised after the glows and before the cradle.
    img.normalise();
    // Emitter cradle below.
    drawPart(img, tuned(polyPart({{196, 196}, {316, 196}, {296, 172}, {216, 172}}, hex(0x6a7686)), 6, 3), noise);
}

void repairDroid(Image& img)
{
    const Noise noise(316);
    bay(img, hex(0x90e060));
    // Treads, body, head, arms with a wrench.
    drawPart(img, tuned(capsulePart(V2{190, 190}, V2{320, 190}, 18, hex(0x3a3e44), Finish::Dark), 8, 4), noise);
    // Five wheels 30 px apart along the tread.
    for (int i = 0; i < 5; ++i) disc(img, V2{196 + i * 30.0f, 190}, 9, hex(0x7a828c));
    drawPart(img, tuned(boxPart(V2{255, 138}, V2{58, 40}, 14, hex(0xe0b030), Finish::Paint), 14, 6), noise);
    drawPart(img, tuned(boxPart(V2{255, 138}, V2{36, 18}, 4, hex(0x2a2e34), Finish::Dark), 4, 2), noise);
    for (int i = 0; i < 3; ++i) disc(img, V2{236 + i * 19.0f, 138}, 4.5f, i == 1 ? hex(0x60ff90) : hex(0xff9040));
    drawPart(img, tuned(boxPart(V2{255, 72}, V2{34, 24}, 12, hex(0xc8ced6)), 10, 5), noise);
    fillSolid(img, Box{0, 0, kW, kH}, [](V2 p) { return sdf::box(p, V2{255, 72}, V2{24, 8}, 6); }, hex(0x102030));
    for (float x : {243.0f, 267.0f}) {
        disc(img, V2{x, 72}, 5, hex(0x60e0ff));
        glow(img, V2{x, 72}, 12, hex(0x40c0ff), 0.6f);
    }
    line(img, V2{255, 48}, V2{255, 30}, 3, hex(0x9aa4ae));
    disc(img, V2{255, 28}, 5, hex(0xff5040));
    // Normalised before the arms are drawn, and again at the end after the spark glow.
    img.normalise();
    // The arms run from the body's sides to the hands at (150, 100) and (360, 96). The wrench
    // handle starts at the right hand.
    drawPart(img, tuned(capsulePart(V2{200, 128}, V2{150, 100}, 8, hex(0x9aa4ae)), 6, 3), noise);
    drawPart(img, tuned(capsulePart(V2{310, 128}, V2{360, 96}, 8, hex(0x9aa4ae)), 6, 3), noise);
    // Wrench in the right hand.
    drawPart(img, tuned(capsulePart(V2{360, 96}, V2{400, 50}, 6, hex(0xd8dce0)), 4, 2), noise);
    fillSolid(img, boxAround(V2{404, 44}, 18, 18), [](V2 p) {
        // The wrench jaw is a circle with a slot box removed. The box is rotated 0.72 rad and
        // offset 10 px along its own axis.
        return std::max(sdf::circle(p, V2{404, 44}, 15), -sdf::box(rot(p - V2{404, 44}, 0.72f), V2{0, -10}, V2{6, 11}));
    }, hex(0xd8dce0));
    // Sparks at the left hand.
    for (int i = 0; i < 7; ++i) {
        // Seven sparks 0.22 rad apart, starting at -0.9 pi, radiate 22 px from the left hand.
        const float a = -kPi * 0.9f + i * 0.22f;
        line(img, V2{146, 98}, V2{146, 98} + V2{std::cos(a), std::sin(a)} * 22.0f, 2.5f, hex(0xffd060));
    }
    glow(img, V2{146, 98}, 24, hex(0xffa030), 0.8f);
    img.normalise();
}

void fuelScoop(Image& img)
{
    const Noise noise(317);
    bay(img, hex(0x50e0ff), hex(0x101a2a));
    // A luminous gas stream narrowing into the scoop mouth.
    for (int y = 24; y < 232; ++y)
        for (int x = 24; x < 300; ++x) {
            // t runs from 0 at x = 24 to 1 at x = 254 and is clamped after that. The half-height
            // narrows from 86 to 30 along it. At x = 139, t = 0.5 and the half-height is 58.
            const float t = clamp01((x - 24) / 230.0f);
            const float half = lerp(86, 30, t);
            const float dy = std::fabs(y - 124.0f) / half;
            if (dy >= 1) continue;
            const float wisps = 0.5f + 0.5f * noise.fbm(x * 0.02f - t * 2, y * 0.05f, 3.0f, 4);
            // The alpha fades toward the stream's edges as 1 - dy squared, is broken up by the
            // noise wisps, and strengthens from 0.25 to 0.85 toward the scoop.
            const float a = (1 - dy * dy) * wisps * (0.25f + 0.6f * t);
            img.over(x, y, premul(mix(hex(0x6a60ff), hex(0x7af0ff), t), clamp01(a)));
        }
    // A fixed seed, so the 40 sparkles repeat on every run. They are scattered inside a band that
    // narrows like the stream.
    Rng rng(17);
    for (int i = 0; i < 40; ++i) {
        const float t = rng.unit();
        const V2 p{40 + t * 210, 124 + rng.range(-1, 1) * lerp(80, 26, t)};
        glow(img, p, 3 + rng.unit() * 5, Rgb{0.9f, 0.97f, 1}, 0.9f, 1.5f);
    }
    img.normalise();
    // Cone opening to the left, then the collector.
    drawPart(img, tuned(polyPart({{236, 30}, {330, 96}, {330, 152}, {236, 218}}, hex(0xb8c2cc)), 12, 6, 0.6f, 22), noise);
    drawPart(img, tuned(ellipsePart(V2{238, 124}, V2{18, 94}, hex(0x8a96a4)), 8, 4, 0.4f), noise);
    fillShape(img, boxAround(V2{240, 124}, 14, 90), [](V2 p) { return sdf::ellipse(p, V2{240, 124}, V2{10, 84}); },
              [](V2, float d) {
                  const float g = clamp01(-d / 10);
                  return Px{0.3f + 0.4f * g, 0.7f + 0.3f * g, 1.0f, 0.9f};
              });
    drawPart(img, tuned(boxPart(V2{396, 124}, V2{66, 36}, 12, hex(0x3a78a8), Finish::Paint), 14, 6, 0.5f), noise);
    drawPart(img, tuned(boxPart(V2{336, 124}, V2{10, 26}, 3, hex(0x8a96a4)), 5, 3), noise);
    for (int i = 0; i < 3; ++i) disc(img, V2{376 + i * 22.0f, 124}, 5, hex(0x90e8ff));
    img.normalise();
}

} // namespace

Image paintModules(int page)
{
    using Fn = std::function<void(Image&)>;
    // Cell order, column then row: (0,0) (1,0) (0,1) (1,1) ... as the game cuts them.
    const std::vector<Fn> pages[3] = {
        {[](Image& i) { cabin(i, 0); }, cargo, engine, fuel, galley, hazard, perishable, quantum},
        {sickbay, [](Image& i) { cabin(i, 1); }, smuggling, crew, holodeck, injector, turbo, [](Image& i) { cabin(i, 2); }},
        {repairDroid, fuelScoop},
    };
    Image img(512, 512);
    // Pages outside 0-2 are clamped to the nearest one.
    const auto& fns = pages[std::clamp(page, 0, 2)];
    // Page 2 fills only its first two cells, and the rest of img is left as constructed.
    for (size_t i = 0; i < fns.size(); ++i) {
        // Each picture gets a fresh canvas. After the painter runs, the canvas is normalised and
        // then framed, so the frame and its shadow go over everything the painter drew.
        Image canvas(kW, kH);
        fns[i](canvas);
        canvas.normalise();
        // The frame noise seed depends on the cell index only, so the same cell position on
        // different pages gets the same frame texture.
        bayFrame(canvas, Noise(400 + static_cast<uint64_t>(i)));
        // The canvas is halved to 256 x 128 and placed at column i % 2, row i / 2. For example, i
        // = 5 lands at (256, 256).
        img.blit(canvas.downsampled(2), static_cast<int>(i % 2) * 256, static_cast<int>(i / 2) * 128);
    }
    return img;
}

} // namespace art
