// "graphics": the dialog pictures, 4 x 4 grid of 128-pixel cells (8 used).
// Each is a small illustrated card, painted at 256 and reduced.
#include "Noise.h"
#include "Draw.h"
#include "Painters.h"
#include "Relief.h"
#include "Rng.h"
#include "TextMask.h"

namespace art {

namespace {

constexpr int kCell = 128;
// Each picture is painted on a 256-pixel canvas, twice the cell size, and paintGraphics later
// halves it with downsampled(kC / kCell).
constexpr int kC = 256; // canvas
const V2 kCentre{128, 128};

Px solidPx(Rgb c, float a = 1.0f) { return Px{c.r, c.g, c.b, a}; }

// Paints the base card: a rounded box centred on the canvas with half-size 122 and corner radius
// 18, so it spans 6 to 250. Inside, it shades a top-to-bottom gradient darkened by a vignette. The
// outer 3 pixels of the edge are a light rim and the next 2 pixels are a dark line. Forty small
// star glows are then added from the seed, so each card's stars are fixed.
void card(Image& img, Rgb top, Rgb bottom, uint64_t seed)
{
    const V2 c{128, 128}, h{122, 122};
    fillShape(img, Box{0, 0, kC, kC}, [&](V2 p) { return sdf::box(p, c, h, 18); }, [&](V2 p, float d) {
        const float t = clamp01(p.y / kC);
        Rgb col = mix(top, bottom, t);
        // Darkening grows from none at 60 pixels from the centre to 45% at 190 pixels.
        const float vignette = 1.0f - 0.45f * smoothstep(60.0f, 190.0f, len(p - c));
        col = col * vignette;
        if (d > -3.0f) col = hex(0x8a9aae);
        else if (d > -5.0f) col = hex(0x141a22);
        return solidPx(col);
    });
    Rng rng(seed);
    for (int i = 0; i < 40; ++i) {
        // Star positions stay between 14 and 242, inside the card's 6 to 250 span. A brightness b
        // in [0, 1) sets the radius (1.5 to 4.5) and the strength (0.5 to 1).
        const V2 p{rng.range(14, 242), rng.range(14, 242)};
        const float b = rng.unit();
        glow(img, p, 1.5f + b * 3.0f, Rgb{0.85f, 0.9f, 1.0f}, 0.5f + b * 0.5f, 1.5f);
    }
    img.normalise();
}

using draw::disc;
using draw::line;
using draw::poly;

// Lays 14 puffs from `from` to `to`, each jittered by up to 6 pixels. The radius grows from 6 to
// 22. Alpha fades to 0 at the last puff and falls from full strength inside to 0.3 of it at each
// puff's rim.
void smoke(Image& img, V2 from, V2 to, uint64_t seed)
{
    Rng rng(seed);
    for (int i = 0; i < 14; ++i) {
        const float t = i / 13.0f;
        const V2 p = from + (to - from) * t + V2{rng.range(-6, 6), rng.range(-6, 6)};
        const float r = 6 + t * 16;
        fillShape(img, boxAround(p, r, r), [&](V2 q) { return sdf::circle(q, p, r); },
                  [&](V2, float d) { return Px{0.35f, 0.35f, 0.38f, 0.35f * (1 - t) * clamp01(-d / r + 0.3f)}; }, 6.0f);
    }
}

// A small generic ship from above, pointing along `dir`.
void miniShip(Image& img, V2 c, float s, float angle, Rgb colour, const Noise& noise)
{
    // Scales the ship's own coordinates by s, rotates them by angle and moves them to c. The nose
    // is at -20 on the ship's y axis.
    auto tr = [&](V2 p) { return c + rot(p * s, angle); };
    std::vector<V2> body{tr({0, -20}), tr({7, -6}), tr({8, 14}), tr({0, 18}), tr({-8, 14}), tr({-7, -6})};
    std::vector<V2> wings{tr({0, -2}), tr({20, 12}), tr({18, 17}), tr({0, 12}), tr({-18, 17}), tr({-20, 12})};
    // Wings are drawn first and 30% darker, so the body covers their root, and the glass canopy
    // goes on last. Bevels scale with s.
    Part w = polyPart(wings, colour * 0.7f, Finish::Paint);
    w.bevel = 3 * s;
    w.height = 2;
    drawPart(img, w, noise, V2{2, 3});
    Part b = polyPart(body, colour, Finish::Paint);
    b.bevel = 5 * s;
    b.height = 3;
    drawPart(img, b, noise, V2{2, 3});
    Part g = ellipsePart(tr({0, -8}), V2{3 * s, 4.5f * s}, hex(0x50b8f0), Finish::Glass);
    g.bevel = 2 * s;
    drawPart(img, g, noise, V2{1, 1});
}

// ---- the eight pictures --------------------------------------------------

// 14: the port blocks a damaged ship: a station gate closed by a red barrier.
void portBlocked(Image& img)
{
    card(img, hex(0x101c30), hex(0x1a0c14), 1);
    const Noise noise(14);
    // Planet limb below.
    fillShape(img, Box{0, 150, kC, kC}, [&](V2 p) { return sdf::circle(p, V2{128, 420}, 250); }, [&](V2, float d) {
        const float t = clamp01(-d / 60);
        return solidPx(mix(hex(0x7ab8ff), hex(0x123a6a), std::sqrt(t)));
    });
    // Gate pylons.
    for (int side = -1; side <= 1; side += 2) {
        // The two sides place the pylons at x = 58 and x = 198, each with a red lamp at y = 56.
        Part py = boxPart(V2{128 + side * 70.0f, 110}, V2{14, 60}, 5, hex(0x9aa6b4));
        py.bevel = 8;
        py.plating = 14;
        drawPart(img, py, noise);
        disc(img, V2{128 + side * 70.0f, 56}, 6, hex(0xff4030));
        glow(img, V2{128 + side * 70.0f, 56}, 18, hex(0xff3020), 0.8f);
    }
    // Barrier field with a warning bar.
    for (int i = 0; i < 5; ++i) {
        // Five red bars run at y = 70, 90, 110, 130 and 150 between the pylons.
        const float y = 70 + i * 20.0f;
        line(img, V2{70, y}, V2{186, y}, 3, hex(0xff5040), 0.85f);
        glow(img, V2{128, y}, 40, hex(0xff2010), 0.18f, 1.0f);
    }
    img.normalise();
    // The damaged ship, trailing smoke.
    smoke(img, V2{100, 196}, V2{40, 240}, 5);
    miniShip(img, V2{128, 185}, 1.5f, 0.0f, hex(0xc8ccd2), noise);
    glow(img, V2{138, 180}, 14, hex(0xffa040), 0.9f);
    glow(img, V2{138, 180}, 5, Rgb{1, 1, 0.8f}, 1.0f);
    img.normalise();
}

// 19: customs fine: a badge over a seized crate under a scanner.
void customs(Image& img)
{
    card(img, hex(0x0e1a28), hex(0x14101c), 2);
    const Noise noise(19);
    // Scanner fan.
    poly(img, {{128, 40}, {200, 200}, {56, 200}}, hex(0x40ff90), 0.12f);
    // Six faint scan lines run from y = 120 to y = 190, each 4 pixels shorter than the last.
    for (int i = 0; i < 6; ++i) line(img, V2{70.0f + i * 2, 120.0f + i * 14}, V2{186.0f - i * 2, 120.0f + i * 14}, 1.4f, hex(0x60ffa0), 0.5f);
    Part crate = boxPart(V2{128, 170}, V2{52, 38}, 4, hex(0x9a6a3a), Finish::Paint);
    crate.bevel = 6;
    crate.plating = 12;
    drawPart(img, crate, noise);
    // The two strokes cross the crate from corner to corner (the crate spans 76 to 180 across and
    // 132 to 208 down), marking it seized.
    line(img, V2{84, 140}, V2{172, 200}, 7, hex(0xd83020));
    line(img, V2{84, 200}, V2{172, 140}, 7, hex(0xd83020));
    // Badge.
    std::vector<V2> shield{{128, 30}, {170, 44}, {166, 92}, {128, 118}, {90, 92}, {86, 44}};
    Part badge = polyPart(shield, hex(0xe0b040), Finish::Paint);
    badge.bevel = 10;
    badge.height = 5;
    drawPart(img, badge, noise);
    Part st = polyPart(draw::star(V2{128, 72}, 21, 9), hex(0xfff0b0), Finish::Paint);
    st.bevel = 4;
    st.height = 2;
    drawPart(img, st, noise, V2{1, 2});
}

// 4: out of fuel: an empty gauge and a tow beam to a tug.
void outOfFuel(Image& img)
{
    card(img, hex(0x141a2a), hex(0x0a1018), 3);
    const Noise noise(4);
    const V2 g{128, 104};
    // Gauge dial.
    fillShape(img, boxAround(g, 70, 70), [&](V2 p) { return sdf::circle(p, g, 66); }, [&](V2 p, float d) {
        if (d > -6) return solidPx(mix(hex(0xc8d2dc), hex(0x5a6470), clamp01((p.y - g.y + 66) / 132)));
        return solidPx(mix(hex(0x1a2230), hex(0x0a0e14), clamp01((p.y - g.y + 60) / 120)));
    });
    // Scale arc from E (left) to F (right), red zone at E.
    for (int i = 0; i <= 10; ++i) {
        // Eleven ticks run from 1.15π down to -0.15π in steps of 0.13π. Because y is negated, both
        // end ticks point below the centre. Ticks 0, 5 and 10 are longer and thicker, and the
        // first three are red to form the E zone.
        const float a = kPi * (1.15f - i * 0.13f);
        const V2 d{std::cos(a), -std::sin(a)};
        line(img, g + d * 44.0f, g + d * (i % 5 == 0 ? 56.0f : 52.0f), i % 5 == 0 ? 3.0f : 2.0f, i < 3 ? hex(0xff4a30) : hex(0xd8e0e8));
    }
    drawText(img, TextMask::dejavu("DejaVuSans-Bold.ttf"), 22, "E", g + V2{-36, 8}, hex(0xff5a40));
    drawText(img, TextMask::dejavu("DejaVuSans-Bold.ttf"), 22, "F", g + V2{36, 8}, hex(0xd8e0e8));
    // Needle resting on E.
    const float na = kPi * 1.17f;
    line(img, g, g + V2{std::cos(na), -std::sin(na)} * 50.0f, 4, hex(0xff3020));
    disc(img, g, 8, hex(0x8a949e));
    // Tow: a tug pulls the stranded ship with a beam.
    miniShip(img, V2{80, 205}, 1.2f, kPi * 0.5f, hex(0xb0b8c0), noise);
    miniShip(img, V2{190, 205}, 1.0f, kPi * 0.5f, hex(0x6f9f3c), noise);
    // Six dashes 6 pixels long at a 12-pixel pitch (x = 108 to 174) form the beam between the two
    // ships.
    for (int i = 0; i < 6; ++i) {
        const float x = 108 + i * 12.0f;
        line(img, V2{x, 205}, V2{x + 6, 205}, 3, hex(0x7ac8ff), 0.9f);
    }
    glow(img, V2{140, 205}, 40, hex(0x3a8aff), 0.25f, 1.5f);
    img.normalise();
}

// 16: a fault: a cog with a wrench, sparks and a warning sign.
void fault(Image& img)
{
    card(img, hex(0x1a1a22), hex(0x0c0c10), 4);
    const Noise noise(16);
    const V2 c{118, 132};
    Part cog;
    cog.sd = [c](V2 p) {
        const V2 d = p - c;
        const float a = std::atan2(d.y, d.x);
        // cos(9a) gives nine teeth, and the smoothstep squares them off between radius 58 and
        // radius 70.
        const float teeth = 0.5f + 0.5f * std::cos(a * 9);
        const float r = 58 + 12 * smoothstep(0.3f, 0.7f, teeth);
        // Taking the max with the negated inner distance cuts a hole of radius 22 from the wheel.
        return std::max(len(d) - r, -(len(d) - 22));
    };
    cog.bounds = boxAround(c, 74, 74);
    cog.colour = hex(0x8a96a4);
    cog.bevel = 9;
    cog.height = 5;
    drawPart(img, cog, noise);
    // Wrench across it.
    Part wr;
    const V2 a{60, 210}, b{170, 90};
    wr.sd = [a, b](V2 p) {
        const float handle = sdf::capsule(p, a, b, 9);
        // The head sits 6 pixels beyond b along the a-to-b direction. The jaw is a disc of radius
        // 24 with a rotated box slot subtracted from it.
        const V2 head = b + (b - a) * (1.0f / len(b - a)) * 6.0f;
        const float jaw = std::max(sdf::circle(p, head, 24), -sdf::box(rot(p - head, 0.83f), V2{0, -14}, V2{9, 16}));
        return std::min(handle, jaw);
    };
    // These bounds are set by hand to cover the handle from (60, 210) and the head around (170,
    // 90).
    wr.bounds = Box{30, 50, 220, 240};
    wr.colour = hex(0xc8ced6);
    wr.bevel = 7;
    wr.height = 4;
    drawPart(img, wr, noise);
    // Sparks.
    Rng rng(7);
    const V2 s{172, 176};
    for (int i = 0; i < 12; ++i) {
        // Twelve sparks from a fixed seed fan out over angles from -π to 0.2 radians, with lengths
        // from 14 to 40.
        const float ang = rng.range(-kPi, 0.2f);
        const float l = rng.range(14, 40);
        line(img, s, s + V2{std::cos(ang), std::sin(ang)} * l, 2.2f, hex(0xffd060), 0.9f);
    }
    glow(img, s, 34, hex(0xffa020), 0.9f);
    glow(img, s, 10, Rgb{1, 1, 0.85f}, 1.0f);
    img.normalise();
    // Warning triangle.
    const std::vector<V2> tri{{196, 26}, {236, 94}, {156, 94}};
    // Subtracting 4 from the polygon's distance grows and rounds the triangle. Its outer 5 pixels
    // are dark and the rest is yellow, and the line and disc that follow form the exclamation
    // mark.
    fillShape(img, Box{150, 20, 242, 100}, [&](V2 p) { return sdf::polygon(p, tri) - 4; }, [&](V2, float d) {
        return solidPx(d > -5 ? hex(0x201808) : hex(0xffc020));
    });
    line(img, V2{196, 50}, V2{196, 72}, 7, hex(0x201808));
    disc(img, V2{196, 84}, 4.5f, hex(0x201808));
}

// 12: level completed: a trophy in a burst of light.
void completed(Image& img)
{
    card(img, hex(0x1c1630), hex(0x0c0a18), 5);
    const Noise noise(12);
    const V2 c{128, 120};
    // Sixteen rays at π/8 steps, each 0.16 radians wide and 150 pixels long, fan out from the
    // trophy's centre.
    for (int i = 0; i < 16; ++i) {
        const float a = i * kPi / 8;
        poly(img, {c, c + V2{std::cos(a - 0.08f), std::sin(a - 0.08f)} * 150.0f, c + V2{std::cos(a + 0.08f), std::sin(a + 0.08f)} * 150.0f},
             hex(0xffe080), 0.12f);
    }
    glow(img, c, 110, hex(0xffc040), 0.5f, 1.8f);
    img.normalise();
    // Handles, cup, stem, base.
    Part handles;
    // Two rings of radius 20 sit either side of the cup as its handles.
    handles.sd = [](V2 p) { return std::min(sdf::ring(p, V2{86, 92}, 20, 5), sdf::ring(p, V2{170, 92}, 20, 5)); };
    handles.bounds = Box{56, 60, 200, 125};
    handles.colour = hex(0xe8b030);
    handles.finish = Finish::Paint;
    handles.bevel = 4;
    drawPart(img, handles, noise);
    Part cup = polyPart({{84, 58}, {172, 58}, {166, 110}, {146, 140}, {110, 140}, {90, 110}}, hex(0xf0c040), Finish::Paint);
    cup.bevel = 16;
    cup.height = 8;
    drawPart(img, cup, noise);
    Part stem = boxPart(V2{128, 160}, V2{9, 22}, 3, hex(0xd8a028), Finish::Paint);
    stem.bevel = 6;
    drawPart(img, stem, noise);
    Part base = boxPart(V2{128, 194}, V2{42, 14}, 4, hex(0x6a4a2a), Finish::Paint);
    base.bevel = 6;
    drawPart(img, base, noise);
    Part plate = boxPart(V2{128, 194}, V2{24, 6}, 2, hex(0xf0c040), Finish::Paint);
    plate.bevel = 3;
    drawPart(img, plate, noise);
    // A star on the cup.
    poly(img, draw::star(V2{128, 94}, 17, 7), hex(0xfff6d0));
    glow(img, V2{150, 70}, 12, Rgb{1, 1, 1}, 0.9f);
    img.normalise();
}

// 8: bankruptcy: a cracked credit coin and a falling graph.
void bankrupt(Image& img)
{
    card(img, hex(0x201014), hex(0x0c0608), 6);
    const Noise noise(8);
    // Falling graph.
    std::vector<V2> graph{{30, 60}, {70, 80}, {100, 66}, {140, 120}, {170, 108}, {220, 200}};
    for (size_t i = 0; i + 1 < graph.size(); ++i) line(img, graph[i], graph[i + 1], 6, hex(0xff4a3a));
    poly(img, {{232, 222}, {200, 206}, {226, 186}}, hex(0xff4a3a));
    glow(img, V2{220, 200}, 30, hex(0xff2010), 0.5f);
    img.normalise();
    // Coin, split by a crack.
    const V2 c{112, 156};
    Part coin = circlePart(c, 56, hex(0xd8b040), Finish::Paint);
    coin.bevel = 10;
    coin.height = 5;
    const std::vector<V2> crack{{100, 96}, {118, 130}, {104, 150}, {126, 178}, {112, 216}, {124, 216}, {138, 178}, {116, 150},
                                {130, 130}, {112, 96}};
    // Keeps the circle's distance function so that the replacement can subtract the crack polygon
    // from it.
    auto coinSd = coin.sd;
    coin.sd = [coinSd, crack](V2 p) { return std::max(coinSd(p), -sdf::polygon(p, crack)); };
    drawPart(img, coin, noise);
    // An inner ring of radius 44 is cut by the same crack, so the embossed line breaks along the
    // split too.
    fillShape(img, boxAround(c, 60, 60), [&](V2 p) { return std::max(sdf::ring(p, c, 44, 2.5f), -sdf::polygon(p, crack)); },
              [&](V2, float) { return solidPx(hex(0x8a6a20)); });
    drawText(img, TextMask::dejavu("DejaVuSans-Bold.ttf"), 40, "CR", c + V2{0, 2}, hex(0x7a5a18));
}

// 10: hazardous cargo exploded.
void explosion(Image& img)
{
    card(img, hex(0x181010), hex(0x080404), 7);
    const Noise noise(10);
    const V2 c{124, 124};
    // Fireball: layered noisy blobs, hot in the middle.
    for (int y = 0; y < kC; ++y)
        for (int x = 0; x < kC; ++x) {
            const V2 p{x + 0.5f, y + 0.5f};
            const V2 d = p - c;
            const float ang = std::atan2(d.y, d.x);
            // The noise is sampled on a circle of radius 2.2 in angle, so the outline joins up
            // where atan2 jumps from π to -π. Each direction gets a radius of 78 + 34·n.
            const float n = noise.fbm(std::cos(ang) * 2.2f, std::sin(ang) * 2.2f, len(d) * 0.02f, 4);
            const float r = len(d) / (78 + n * 34);
            // r is the distance as a fraction of that radius. Pixels beyond 1.2 are skipped, and
            // alpha falls from full at r = 0.8 to 0 at 1.2.
            if (r >= 1.2f) continue;
            const float heat = clamp01(1.0f - r);
            // The colour goes from dark red to orange as heat rises to 0.45, then to pale yellow
            // by 0.85, where heat is 1 - r.
            Rgb col = mix(hex(0x6a1a0a), hex(0xff7a1a), smoothstep(0.0f, 0.45f, heat));
            col = mix(col, hex(0xfff2b0), smoothstep(0.45f, 0.85f, heat));
            const float a = clamp01((1.2f - r) * 2.5f);
            img.over(x, y, premul(col, a));
        }
    glow(img, c, 120, hex(0xff6010), 0.35f, 1.5f);
    img.normalise();
    // Debris and a torn hazard panel.
    Rng rng(10);
    for (int i = 0; i < 14; ++i) {
        // Each of the 14 fragments lies 80 to 112 pixels from the centre, with a streak drawn 16
        // pixels back toward the blast.
        const float a = rng.range(0, 2 * kPi);
        const float r = rng.range(80, 112);
        const V2 p = c + V2{std::cos(a), std::sin(a)} * r;
        const float s = rng.range(3, 8);
        poly(img, {p + V2{-s, -s * 0.5f}, p + V2{s, -s}, p + V2{s * 0.6f, s}, p + V2{-s * 0.8f, s * 0.7f}}, hex(0x3a3430));
        line(img, p, p - V2{std::cos(a), std::sin(a)} * 16.0f, 2, hex(0xffa040), 0.5f);
    }
    const V2 h{184, 190};
    const std::vector<V2> panel{h + V2{-34, -30}, h + V2{30, -34}, h + V2{36, 26}, h + V2{10, 34}, h + V2{-30, 28}};
    Part pn = polyPart(panel, hex(0xf0c020), Finish::Paint);
    pn.bevel = 5;
    drawPart(img, pn, noise);
    // Trefoil.
    for (int i = 0; i < 3; ++i) {
        const float a = -kPi / 2 + i * 2 * kPi / 3;
        fillSolid(img, boxAround(h, 30, 30), [&](V2 p) {
            const V2 d = p - h;
            float da = std::fabs(std::remainder(std::atan2(d.y, d.x) - a, 2 * kPi));
            return std::max({len(d) - 24, 8 - len(d), (da - 0.5f) * len(d)});
        }, hex(0x1a1408));
    }
    disc(img, h, 5, hex(0x1a1408));
}

// 17: atmosphere failure: the shield shell around a planet breaks open and
// its air streams out.
void atmosphereFailure(Image& img)
{
    card(img, hex(0x0c1424), hex(0x100810), 8);
    const V2 c{118, 136};
    const Noise noise(17);
    const V3 L = norm(V3{-0.6f, -0.5f, 0.6f});
    for (int y = 0; y < kC; ++y)
        for (int x = 0; x < kC; ++x) {
            // The pixel is mapped onto a sphere of radius 66 around c. pz is the sphere's height
            // there, and the 3D noise on that surface marks land where n > 0.02 and sea elsewhere.
            const float px = (x + 0.5f - c.x) / 66, py = (y + 0.5f - c.y) / 66;
            const float r2 = px * px + py * py;
            if (r2 >= 1.0f) continue;
            const float pz = std::sqrt(1 - r2);
            const float n = noise.fbm(px * 2, py * 2, pz * 2, 5);
            Rgb alb = n > 0.02f ? mix(hex(0x4a7a3a), hex(0x9a8a5a), smoothstep(0.0f, 0.3f, n)) : hex(0x1a4a7a);
            // Light is the smoothstepped dot product with L plus 0.05 of ambient.
            const float diff = smoothstep(-0.1f, 0.9f, dot(V3{px, py, pz}, L));
            const Rgb col = alb * (0.05f + diff);
            // Coverage is the pixel distance to the rim plus a half, which gives a one-pixel
            // anti-aliased edge.
            const float cov = clamp01((1 - std::sqrt(r2)) * 66 + 0.5f);
            img.over(x, y, premul(col, cov));
        }
    // Shield shell: a glowing ring, broken at the upper right.
    const float gapAngle = -0.7f;
    // True when a point's angle around c is within `width` radians of gapAngle, with the
    // difference wrapped by remainder.
    auto inGap = [&](V2 p, float width) {
        const V2 d = p - c;
        return std::fabs(std::remainder(std::atan2(d.y, d.x) - gapAngle, 2 * kPi)) < width;
    };
    // The ring of radius 84 and thickness 8 is left empty in a gap of 0.84 radians. Elsewhere it
    // is brighter and more opaque near its edges (d ≥ 0) than in its middle (d ≤ -3).
    fillShape(img, boxAround(c, 100, 100), [&](V2 p) { return sdf::ring(p, c, 84, 8); }, [&](V2 p, float d) {
        if (inGap(p, 0.42f)) return Px{0, 0, 0, 0};
        const float edge = clamp01(1.0f + d / 3.0f);
        return Px{0.45f + 0.5f * edge, 0.8f + 0.2f * edge, 1.0f, 0.35f + 0.5f * edge};
    }, 2.0f);
    glow(img, c, 110, hex(0x3a90ff), 0.18f, 1.2f);
    // Jagged crack ends glowing red.
    for (int side = -1; side <= 1; side += 2) {
        // The angles gapAngle ± 0.42 are the two borders of the gap on the ring, so the red glows
        // mark the broken ends.
        const float a = gapAngle + side * 0.42f;
        const V2 e = c + V2{std::cos(a), std::sin(a)} * 84.0f;
        glow(img, e, 22, hex(0xff4020), 0.9f, 1.6f);
        glow(img, e, 7, Rgb{1, 0.9f, 0.7f}, 1.0f, 1.4f);
    }
    img.normalise();
    // Air streaming out through the gap.
    Rng rng(171);
    const V2 dir{std::cos(gapAngle), std::sin(gapAngle)};
    for (int i = 0; i < 18; ++i) {
        const float t = i / 17.0f;
        // Puffs run 70 to 150 pixels out along the gap direction. Their sideways spread grows from
        // ±10 to ±40, their radius grows from 8 to 26, and they fade to nothing at the last one.
        const V2 p = c + dir * (70 + t * 80) + V2{-dir.y, dir.x} * (rng.range(-1, 1) * (10 + t * 30));
        const float r = 8 + t * 18;
        fillShape(img, boxAround(p, r, r), [&](V2 q) { return sdf::circle(q, p, r); },
                  [&](V2, float d) { return Px{0.75f, 0.88f, 1.0f, 0.3f * (1 - t) * clamp01(-d / r + 0.3f)}; }, 6.0f);
    }
    // Warning marker.
    const std::vector<V2> tri{{206, 172}, {240, 230}, {172, 230}};
    fillShape(img, Box{166, 166, 246, 236}, [&](V2 p) { return sdf::polygon(p, tri) - 3; }, [&](V2, float d) {
        return solidPx(d > -4 ? hex(0x200808) : hex(0xff4030));
    });
    line(img, V2{206, 192}, V2{206, 210}, 6, hex(0x200808));
    disc(img, V2{206, 220}, 4, hex(0x200808));
}

// Keeps the picture inside its card and draws the card's rim on top.
void clipToCard(Image& img)
{
    const V2 c{128, 128}, h{122, 122};
    for (int y = 0; y < kC; ++y)
        for (int x = 0; x < kC; ++x) {
            const float d = sdf::box(V2{x + 0.5f, y + 0.5f}, c, h, 18);
            // Scaling every pixel by the box's coverage removes whatever was painted outside the
            // card, such as rays, glows and puffs. The edge bands are then repainted with the same
            // colours and widths as in card, because later drawing covers the rim card made.
            const float cov = coverage(d);
            Px& p = img.at(x, y);
            p = p * cov;
            if (d > -3.0f && cov > 0) p = premul(hex(0x8a9aae), cov);
            else if (d > -5.0f && cov > 0) p = premul(hex(0x141a22), cov);
        }
}

} // namespace

// Builds a 512 x 512 sheet as a 4 x 4 grid of 128-pixel cells. Each picture is painted on a fresh
// 256-pixel canvas, normalised, clipped to its card, halved, and copied to column × 128, row ×
// 128.
Image paintGraphics()
{
    Image img(kCell * 4, kCell * 4);
    struct Slot {
        int col, row;
        void (*paint)(Image&);
    };
    // Row 0 is full, row 1 has only column 0, row 2 has columns 1 to 3, and row 3 stays empty.
    const Slot slots[] = {{0, 0, portBlocked}, {1, 0, customs},  {2, 0, outOfFuel},  {3, 0, fault},
                          {0, 1, completed},   {1, 2, bankrupt}, {2, 2, explosion}, {3, 2, atmosphereFailure}};
    for (const Slot& s : slots) {
        Image canvas(kC, kC);
        s.paint(canvas);
        canvas.normalise();
        clipToCard(canvas);
        img.blit(canvas.downsampled(kC / kCell), s.col * kCell, s.row * kCell);
    }
    return img;
}

} // namespace art
