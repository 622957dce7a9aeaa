// "people1", "people2": 4 x 4 portrait pages of 128-pixel cells. Humans of
// many looks and three kinds of droid, painted at 256 and reduced.
#include "Draw.h"
#include "Noise.h"
#include "Painters.h"
#include "Relief.h"
#include "Rng.h"

namespace art {

namespace {

// Paints character portraits on a 256-pixel canvas and packs them into a 512 by 512 page of
// sixteen cells. human() builds a portrait from a Look record by painting layers back to front:
// background, hair behind the head, body, ears, face, facial hair, front hair, then one accessory,
// each layer covering the ones before it. The three droid painters draw fixed designs from fixed
// noise seeds. paintPeople picks looks from cast() by page, reframes each canvas, reduces it and
// blits it into its cell. Coordinates are canvas pixels, y grows downward, and the face is centred
// near x = 128.
constexpr int kC = 256;
using draw::disc;
using draw::line;
using draw::poly;

// hairFront has a case for every value and no default, so a new style needs a case there. hairBack
// only draws Long, Bob, Afro, Curly, Bun and Ponytail; every other style paints nothing behind the
// head.
enum class Hair { Bald, Buzz, Short, SidePart, Long, Bob, Afro, Bun, Mohawk, Ponytail, Curly };
enum class Facial { None, Stubble, Moustache, Beard, Goatee };
// extras() switches over every value with no default, so adding a value means adding its case
// there.
enum class Extra { None, Glasses, Visor, Headset, CyberEye, Earring, Scar, Tattoo };
enum class Collar { Uniform, Jacket, Turtleneck, Vest };

// Filled by position in cast(), so the field order here must match the order of the values in each
// entry there.
struct Look {
    Rgb skin;
    Hair hair;
    Rgb hairColour;
    Facial facial;
    Rgb iris;
    Extra extra;
    Collar collar;
    Rgb cloth, accent;
    Rgb bgTop, bgBottom;
    float jaw;    // 0.85 narrow .. 1.1 wide
    float smile;  // -0.3 .. 0.6
    bool feminine;
    float age;    // 0 young .. 1 old
};

// ---- shading helpers -------------------------------------------------------

V3 lightFrom() { return norm(V3{-0.55f, -0.6f, 0.6f}); }

// Relief with a skin shader: soft light, warm shadows, rim light from the right.
template <class Sd>
void skinShape(Image& img, Box b, Sd sd, Rgb skin, float bevel, float height, Rgb rim)
{
    // The light vector comes from lightFrom() and is shared with hairShape, so skin and hair are
    // lit from the same direction.
    const V3 L = lightFrom();
    relief(img, b, sd, bevel, height, [&](V2, float d, V3 n) {
        const float diff = std::max(0.0f, dot(n, L));
        // Brightness runs from 0.5 when the normal faces away from the light up to 1.12 when it
        // faces the light, so lit skin can go above its base colour.
        const float lit = 0.5f + 0.62f * diff;
        Rgb c = skin * lit;
        // Warm scattering where it turns into shadow.
        const Rgb warm{skin.r * 1.0f, skin.g * 0.62f, skin.b * 0.52f};
        // The warm mix is weighted by 1 - diff. At diff 0 it blends 35% toward the red-shifted
        // colour, and at diff 1 it adds nothing, so only the shadowed side warms.
        c = mix(c, warm * lit, 0.35f * (1.0f - diff));
        // The rim is strongest where the normal points right (n.x from 0.2 to 0.9) and at the
        // outline. It fades to zero 6 px inside the shape, with d taken as negative inside. Its
        // peak weight is 0.5. Callers pass the background colour as rim, so the edge picks up the
        // backdrop.
        const float rimK = smoothstep(0.2f, 0.9f, n.x) * (1.0f - clamp01(-d / 6.0f)) * 0.5f;
        c = c + rim * rimK;
        return Px{c.r, c.g, c.b, 1};
    });
}

// Multiplies colours inside a soft shape (shadows, blush); alpha untouched.
template <class Sd>
void tint(Image& img, Box b, Sd sd, Rgb factor, float soft)
{
    // Clipping the box to the image first lets callers pass boxes that run past the canvas edge.
    b.x0 = std::max(0, b.x0);
    b.y0 = std::max(0, b.y0);
    b.x1 = std::min(img.width(), b.x1);
    b.y1 = std::min(img.height(), b.y1);
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            Px& p = img.at(x, y);
            // Transparent pixels are skipped, so a tint only darkens or brightens paint already
            // there. It never adds colour to an empty pixel.
            if (p.a <= 0) continue;
            const float k = coverage(sd(V2{x + 0.5f, y + 0.5f}), soft);
            if (k <= 0) continue;
            // Each channel is scaled between 1 (no coverage) and the factor (full coverage). For
            // example, factor 0.7 at k = 0.5 gives ×0.85. Factors above 1, such as the bald-scalp
            // sheen, brighten.
            p.r *= lerp(1.0f, factor.r, k);
            p.g *= lerp(1.0f, factor.g, k);
            p.b *= lerp(1.0f, factor.b, k);
        }
}

// Hair: strands along the flow direction with a sheen band.
template <class Sd>
void hairShape(Image& img, Box b, Sd sd, Rgb colour, const Noise& noise, float strandScale = 1.0f, float alpha = 1.0f)
{
    const V3 L = lightFrom();
    // Bevel 14 and height 6 are fixed for all hair. Only the shape, colour, strand density and
    // alpha vary per call.
    relief(img, b, sd, 14, 6, [&](V2 p, float, V3 n) {
        const V2 rel = p - V2{128, 60};
        const float ang = std::atan2(rel.y, rel.x);
        // Strands follow the angle around (128, 60), so they radiate from the crown. strandScale
        // multiplies the angular frequency: 2.0 packs twice as many strands, which gives curly and
        // moustache hair a finer look.
        const float strands = noise.at(ang * 18.0f * strandScale, len(rel) * 0.05f, 0.5f);
        const float fine = noise.at(ang * 60.0f * strandScale, len(rel) * 0.12f, 3.5f);
        Rgb c = colour * (0.82f + 0.22f * strands + 0.1f * fine);
        const float diff = std::max(0.0f, dot(n, L));
        c = c * (0.55f + 0.6f * diff);
        // Sheen on the upper left.
        const float sheen = std::exp(-std::pow((len(p - V2{112, 70}) - 42) / 10.0f, 2.0f)) * 0.35f;
        c = c + (colour * 0.6f + Rgb{0.25f, 0.25f, 0.25f}) * sheen;
        // alpha is applied uniformly across the shape. Only the parameter's default of 1 is used
        // in this file.
        return Px{c.r, c.g, c.b, alpha};
    });
}

// Head outline as a signed distance: a cranium ellipse (50 × 58 at y 104) smoothly joined over 12
// px to a chin ellipse whose half-width is 43 × jaw. For example, jaw 0.88 gives a 37.8 px chin
// and jaw 1.1 gives 47.3. face, facialHair and droidAndroid all call it, so changes move every
// head and beard together.
float headSd(V2 p, float jaw)
{
    const float cranium = sdf::ellipse(p, V2{128, 104}, V2{50, 58});
    const float chin = sdf::ellipse(p, V2{128, 132}, V2{43 * jaw, 39});
    return sdf::smoothUnite(cranium, chin, 12);
}

// Where the hairline cuts the forehead: above it is hair.
float hairlineY(float x, float low)
{
    // A parabola in x. At x = 128 it returns low, and at x = 78 or 178 (k = ±1) it returns low +
    // 26. Larger y is lower on screen, so the hairline dips at the temples.
    const float k = (x - 128) / 50.0f;
    return low + k * k * 26.0f;
}

// ---- parts of a human portrait ----------------------------------------------

void background(Image& img, const Look& l, uint64_t seed)
{
    // The same seed also seeds the Noise used by the later layers, so a given look and seed always
    // reproduce the same portrait.
    Rng rng(seed);
    for (int y = 0; y < kC; ++y)
        for (int x = 0; x < kC; ++x) {
            const V2 p{x + 0.5f, y + 0.5f};
            // Vertical gradient: y = 0 gives bgTop, y = 255 gives bgBottom.
            Rgb c = mix(l.bgTop, l.bgBottom, y / 255.0f);
            // Gaussian brightening around (150, 80): ×1.35 at the centre, and about ×1.13 where
            // the squared distance equals 9000 (about 95 px away).
            c = c * (1.0f + 0.35f * std::exp(-dot(p - V2{150, 80}, p - V2{150, 80}) / 9000.0f));
            // Vignette: no darkening within 100 px of the centre, ramping to ×0.65 by 190 px, so
            // the corners (about 181 px out) are almost fully darkened.
            c = c * (1.0f - 0.35f * smoothstep(100.0f, 190.0f, len(p - V2{128, 128})));
            img.at(x, y) = Px{c.r, c.g, c.b, 1};
        }
    // Out-of-focus lights behind.
    for (int i = 0; i < 6; ++i) {
        // Six discs are placed in the upper part of the frame (y up to 150) and drawn at only 0.08
        // strength in a colour halfway between bgTop and white.
        const V2 c{rng.range(10, 246), rng.range(10, 150)};
        const float r = rng.range(8, 22);
        draw::disc(img, c, r, mix(l.bgTop, Rgb{1, 1, 1}, 0.5f), 0.08f);
    }
}

void body(Image& img, const Look& l, const Noise& noise)
{
    // Neck.
    skinShape(img, Box{80, 130, 176, 230}, [](V2 p) { return sdf::box(p, V2{128, 180}, V2{23, 46}, 14); }, l.skin * 0.9f, 16, 8,
              l.bgTop);
    // A soft shadow under the chin. It is drawn over the neck before the torso, so the collar
    // covers its lower part.
    tint(img, Box{80, 130, 176, 230}, [](V2 p) { return sdf::ellipse(p, V2{128, 158}, V2{30, 18}); }, Rgb{0.7f, 0.62f, 0.6f}, 10);
    // Torso and shoulders.
    Part torso;
    // A large ellipse centred below the canvas (y 296) is smoothly joined over 30 px with a wide
    // box at y 250, forming the shoulder line. Only its top inside the bounds (y 180 to 256) is
    // painted.
    torso.sd = [](V2 p) {
        return sdf::smoothUnite(sdf::ellipse(p, V2{128, 296}, V2{126, 96}), sdf::box(p, V2{128, 250}, V2{118, 20}, 10), 30);
    };
    torso.bounds = Box{0, 180, kC, kC};
    torso.colour = l.cloth;
    torso.finish = Finish::Metal;
    torso.bevel = 60;
    torso.height = 12;
    // No drop shadow, unlike the droid head, which sets 0.4.
    torso.shadow = 0;
    drawPart(img, torso, noise);
    // Cloth folds.
    for (int s = -1; s <= 1; s += 2)
        tint(img, Box{0, 190, kC, kC}, [s](V2 p) { return sdf::capsule(p, V2{128 + s * 56.0f, 214}, V2{128 + s * 70.0f, 256}, 3); },
             Rgb{0.82f, 0.82f, 0.85f}, 8);
    switch (l.collar) {
    case Collar::Uniform: {
        // Collar tabs with piping down the front and a rank pin.
        for (int s = -1; s <= 1; s += 2) {
            Part tab = polyPart({{128 + s * 24.0f, 198}, {128 + s * 42.0f, 204}, {128 + s * 30.0f, 226}, {128 + s * 4.0f, 214}},
                                l.cloth * 0.8f, Finish::Paint);
            tab.bevel = 5;
            drawPart(img, tab, noise);
            line(img, V2{128 + s * 41.0f, 205}, V2{128 + s * 30.0f, 225}, 2.5f, l.accent);
        }
        line(img, V2{128, 214}, V2{128, 256}, 3, l.accent * 0.85f);
        // The pin sits right of centre at (176, 236), on the chest below the right-hand tab.
        Part pin = polyPart(draw::star(V2{176, 236}, 8, 3.5f), l.accent, Finish::Paint);
        pin.bevel = 2;
        drawPart(img, pin, noise);
        break;
    }
    case Collar::Jacket: {
        // The shirt triangle is painted before the lapels so the lapels overlap its sides.
        Part shirt = polyPart({{106, 200}, {150, 200}, {128, 256}}, hex(0xe8ecf0), Finish::Paint);
        shirt.bevel = 4;
        drawPart(img, shirt, noise);
        for (int s = -1; s <= 1; s += 2) {
            Part lapel = polyPart({{128 + s * 22.0f, 196}, {128 + s * 48.0f, 206}, {128 + s * 30.0f, 256}, {128 + s * 4.0f, 256}},
                                  l.cloth * 0.82f, Finish::Paint);
            lapel.bevel = 5;
            drawPart(img, lapel, noise);
        }
        line(img, V2{128, 208}, V2{128, 252}, 6, l.accent);
        break;
    }
    case Collar::Turtleneck: {
        Part neck = capsulePart(V2{108, 200}, V2{148, 200}, 15, l.cloth * 1.05f, Finish::Metal);
        neck.bevel = 15;
        neck.height = 8;
        drawPart(img, neck, noise);
        // Seven ribs at x = 104, 112, ..., 152 darken the rolled neck. The tint only affects
        // pixels already painted.
        for (int i = 0; i < 7; ++i) {
            const float x = 104 + i * 8.0f;
            tint(img, Box{90, 184, 166, 218}, [x](V2 p) { return sdf::capsule(p, V2{x, 190}, V2{x, 210}, 1.2f); }, Rgb{0.82f, 0.82f, 0.85f}, 3);
        }
        break;
    }
    case Collar::Vest: {
        Part shirt = polyPart({{100, 196}, {156, 196}, {164, 256}, {92, 256}}, hex(0xd8d0c0), Finish::Paint);
        shirt.bevel = 6;
        drawPart(img, shirt, noise);
        for (int s = -1; s <= 1; s += 2) {
            Part side = polyPart({{128 + s * 30.0f, 198}, {128 + s * 80.0f, 214}, {128 + s * 80.0f, 256}, {128 + s * 8.0f, 256}},
                                 l.cloth, Finish::Paint);
            side.bevel = 8;
            drawPart(img, side, noise);
        }
        // Two buttons at y 226 and 242, set off centre at x 140.
        for (int i = 0; i < 2; ++i) disc(img, V2{140, 226.0f + i * 16}, 3, l.accent);
        break;
    }
    }
    // Shoulder rim light.

}

void hairBack(Image& img, const Look& l, const Noise& noise)
{
    switch (l.hair) {
    case Hair::Long:
        // hairBack runs before body and face, so the neck, torso and head cover the inner part of
        // this shape and only the hair behind them shows.
        hairShape(img, Box{50, 40, 206, 240}, [](V2 p) { return sdf::box(p, V2{128, 138}, V2{64, 84}, 40); }, l.hairColour * 0.8f,
                  noise);
        break;
    case Hair::Bob:
        hairShape(img, Box{56, 40, 200, 190}, [](V2 p) { return sdf::box(p, V2{128, 116}, V2{62, 58}, 34); }, l.hairColour * 0.8f,
                  noise);
        break;
    case Hair::Afro:
    case Hair::Curly:
        hairShape(img, Box{20, 0, 236, 180},
                  [&](V2 p) {
                      // Afro and Curly share this shape and differ only in radius: 86 for Afro, 70
                      // for Curly. Noise scaled by 6 is added to the distance to roughen the
                      // outline.
                      const float r = l.hair == Hair::Afro ? 86.0f : 70.0f;
                      const float bumps = noise.at(p.x * 0.12f, p.y * 0.12f, 9.0f) * 6.0f;
                      return sdf::circle(p, V2{128, 88}, r) + bumps;
                  },
                  l.hairColour * 0.85f, noise, 2.0f);
        break;
    case Hair::Bun:
        hairShape(img, Box{90, 0, 166, 70}, [](V2 p) { return sdf::circle(p, V2{128, 36}, 24); }, l.hairColour, noise);
        break;
    case Hair::Ponytail:
        hairShape(img, Box{120, 60, 220, 220}, [](V2 p) { return sdf::capsule(p, V2{168, 88}, V2{186, 190}, 16); },
                  l.hairColour * 0.8f, noise);
        break;
    default: break;
    }
}

void ears(Image& img, const Look& l)
{
    for (int s = -1; s <= 1; s += 2) {
        // Ears sit at x 79 and 177, which ears() paints before face(), so the head shape covers
        // their inner edge.
        const V2 c{128 + s * 49.0f, 118};
        skinShape(img, boxAround(c, 12, 18), [c](V2 p) { return sdf::ellipse(p, c, V2{9, 15}); }, l.skin * 0.95f, 6, 3, l.bgTop);
        // The inner shadow is shifted 1.5 px outward (by s), toward the outer rim of each ear.
        tint(img, boxAround(c, 12, 18), [c, s](V2 p) { return sdf::ellipse(p, c + V2{s * 1.5f, 0}, V2{4, 9}); },
             Rgb{0.75f, 0.65f, 0.62f}, 3);
    }
}

void eye(Image& img, V2 c, const Look& l, int side)
{
    // Almond opening.
    auto opening = [c](V2 p) {
        // The opening is the intersection (max) of two circles. The lower circle's top edge is at
        // c.y - 6.5, and the upper circle's bottom edge is at c.y + 6. Together they make an
        // almond about 12.5 px tall.
        return std::max(sdf::circle(p, c + V2{0, 9}, 15.5f), sdf::circle(p, c + V2{0, -7}, 13.0f));
    };
    const Box b = boxAround(c, 16, 10);
    fillSolid(img, b, opening, hex(0xf2efe8));
    // Iris, pupil, catchlight.
    const V2 ic = c + V2{side * 0.5f, 0.5f};
    // Taking max with the opening clips the iris to the eye white, so the lids cut it off at the
    // top and bottom.
    fillShape(img, b, [&](V2 p) { return std::max(sdf::circle(p, ic, 6.0f), opening(p)); }, [&](V2 p, float) {
        const float r = len(p - ic) / 6.0f;
        // Colour runs from 1.25× the iris colour at the centre to 0.55× at the rim (r = 1).
        const Rgb col = mix(l.iris * 1.25f, l.iris * 0.55f, r);
        return Px{col.r, col.g, col.b, 1};
    });
    fillSolid(img, b, [&](V2 p) { return std::max(sdf::circle(p, ic, 2.6f), opening(p)); }, hex(0x0a0808));
    disc(img, ic + V2{-2.0f, -2.2f}, 1.4f, Rgb{1, 1, 1}, 0.95f);
    // Upper lid shadow and lash line.
    tint(img, b, [&](V2 p) { return std::max(opening(p), p.y - (c.y - 2)); }, Rgb{0.78f, 0.76f, 0.76f}, 3);
    const float lash = l.feminine ? 2.6f : 1.8f;
    fillSolid(img, boxAround(c, 17, 11), [&](V2 p) {
        // The absolute distance minus half the thickness gives a band lash px wide along the upper
        // arc. The max with p.y - c.y keeps only the part above the eye's centre line.
        return std::max(std::fabs(sdf::circle(p, c + V2{0, 9}, 15.5f)) - lash * 0.5f, p.y - c.y);
    }, l.hairColour * 0.35f + Rgb{0.04f, 0.03f, 0.03f});
    // The flick starts 12.5 px out from the centre on the eye's own side, so it mirrors between
    // the two eyes.
    if (l.feminine) line(img, c + V2{side * 12.5f, -2.5f}, c + V2{side * 15.5f, -4.5f}, 1.8f, hex(0x1a1210));
}

void face(Image& img, const Look& l)
{
    auto head = [&](V2 p) { return headSd(p, l.jaw); };
    // The head is painted after hairBack, body and ears, so it covers the neck top and the inner
    // edges of the ears.
    skinShape(img, Box{60, 30, 196, 190}, head, l.skin, 38, 30, l.bgTop * 0.8f);
    // Modelling: eye sockets, cheek colour, temples, under the jaw.
    for (int s = -1; s <= 1; s += 2) {
        const V2 e{128 + s * 20.0f, 112};
        tint(img, boxAround(e, 20, 14), [e](V2 p) { return sdf::ellipse(p, e + V2{0, -2}, V2{15, 9}); }, Rgb{0.86f, 0.8f, 0.8f}, 8);
        const V2 ch{128 + s * 28.0f, 140};
        // The cheek factor is stronger for feminine looks, with the green and blue channels cut to
        // 0.86 instead of 0.93/0.92.
        tint(img, boxAround(ch, 20, 16), [ch](V2 p) { return sdf::ellipse(p, ch, V2{13, 9}); },
             l.feminine ? Rgb{1.02f, 0.86f, 0.86f} : Rgb{1.0f, 0.93f, 0.92f}, 10);
    }
    // Nose: shadow on the far side, a bright bridge, nostrils.
    tint(img, Box{120, 100, 150, 150}, [](V2 p) { return sdf::capsule(p, V2{135, 116}, V2{137, 139}, 2.0f); }, Rgb{0.84f, 0.79f, 0.77f}, 6);
    tint(img, Box{110, 100, 140, 150}, [](V2 p) { return sdf::capsule(p, V2{125, 110}, V2{124, 136}, 1.5f); }, Rgb{1.1f, 1.08f, 1.06f}, 5);
    tint(img, Box{110, 130, 150, 155}, [](V2 p) { return sdf::ellipse(p, V2{130, 145}, V2{11, 3.5f}); }, Rgb{0.9f, 0.85f, 0.83f}, 5);
    tint(img, Box{116, 128, 142, 146}, [](V2 p) { return sdf::ellipse(p, V2{126, 137}, V2{5, 4}); }, Rgb{1.08f, 1.06f, 1.05f}, 4);
    for (int s = -1; s <= 1; s += 2)
        tint(img, boxAround(V2{128 + s * 5.5f, 143}, 5, 4), [s](V2 p) { return sdf::ellipse(p, V2{128 + s * 5.5f, 143}, V2{2.6f, 1.6f}); },
             Rgb{0.7f, 0.6f, 0.58f}, 2);
    // Mouth.
    const float my = 157, mw = l.feminine ? 13.5f : 15.0f;
    const Rgb lip = mix(l.skin, l.feminine ? hex(0xb84a5a) : hex(0xa86a60), l.feminine ? 0.55f : 0.35f);
    // The mouth line y = my - 4·smile·t² + 2·smile, with t = (x - 128)/mw. At the centre y = my +
    // 2·smile, and at the corners (t = ±1) y = my - 2·smile. For example, smile 0.5 puts the
    // corners at 156 and the centre at 158, so the corners rise. A negative smile bends them down.
    auto curve = [&](float x) { const float t = (x - 128) / mw; return my - l.smile * 4.0f * (t * t) + l.smile * 2.0f; };
    // The lower lip is drawn before the darker upper lip, which overlaps it.
    fillShape(img, Box{100, 148, 156, 180}, [&](V2 p) { return sdf::ellipse(p, V2{128, my + 3.5f}, V2{mw * 0.75f, 4.5f}); },
              [&](V2, float) { return Px{lip.r, lip.g, lip.b, 0.85f}; });
    fillShape(img, Box{100, 148, 156, 180}, [&](V2 p) { return sdf::ellipse(p, V2{128, my - 2.0f}, V2{mw * 0.8f, 3.2f}); },
              [&](V2, float) { return Px{lip.r * 0.82f, lip.g * 0.8f, lip.b * 0.8f, 0.9f}; });
    fillSolid(img, Box{100, 148, 156, 180}, [&](V2 p) {
        // Outside the mouth width, 10 is returned as a distance that is outside the shape, so the
        // line stops at x = 128 ± mw.
        if (std::fabs(p.x - 128) > mw) return 10.0f;
        // Within that width, the distance to the curve minus 1.1 gives a line about 2.2 px thick.
        return std::fabs(p.y - curve(p.x)) - 1.1f;
    }, lip * 0.45f);
    tint(img, Box{110, 160, 146, 180}, [&](V2 p) { return sdf::ellipse(p, V2{128, my + 11}, V2{9, 2.5f}); }, Rgb{0.9f, 0.86f, 0.84f}, 4);
    // Eyes and brows.
    for (int s = -1; s <= 1; s += 2) eye(img, V2{128 + s * 20.0f, 113}, l, s);
    const float browT = l.feminine ? 2.6f : 4.2f;
    for (int s = -1; s <= 1; s += 2) {
        const V2 a{128 + s * 9.0f, 100}, m{128 + s * 20.0f, 96}, e{128 + s * 31.0f, 99};
        const Rgb bc = l.hairColour * 0.8f;
        // The inner segment (a to m) uses radius browT·0.5 and the outer segment (m to e) uses
        // browT·0.42, so each brow tapers toward the temple.
        fillSolid(img, Box{90, 86, 166, 108}, [&](V2 p) { return std::min(sdf::capsule(p, a, m, browT * 0.5f), sdf::capsule(p, m, e, browT * 0.42f)); },
                  bc, 0.9f);
    }
    // Age lines.
    if (l.age > 0.4f) {
        // k is 0 at age 0.4 and 0.96 at age 1. For example, age 0.8 gives k = 0.64, so the cheek
        // and eye lines are drawn at 0.32 strength and the forehead line at 0.256.
        const float k = (l.age - 0.4f) * 1.6f;
        for (int s = -1; s <= 1; s += 2) {
            line(img, V2{128 + s * 13.0f, 146}, V2{128 + s * 19.0f, 160}, 1.4f, l.skin * 0.6f, 0.5f * k);
            line(img, V2{128 + s * 32.0f, 112}, V2{128 + s * 37.0f, 116}, 1.2f, l.skin * 0.6f, 0.5f * k);
        }
        line(img, V2{114, 84}, V2{142, 84}, 1.2f, l.skin * 0.65f, 0.4f * k);
    }
}

void facialHair(Image& img, const Look& l, const Noise& noise)
{
    auto head = [&](V2 p) { return headSd(p, l.jaw); };
    const Rgb c = l.hairColour;
    switch (l.facial) {
    case Facial::None: break;
    case Facial::Stubble:
        // max(head, 136 - p.y) is negative only inside the head and below y = 136, which limits
        // stubble to the lower face.
        fillShape(img, Box{70, 120, 186, 190}, [&](V2 p) { return std::max(head(p), 136 - p.y); }, [&](V2 p, float) {
            const float n = noise.at(p.x * 0.7f, p.y * 0.7f, 2.0f);
            // Stubble alpha is scaled by 1 minus the mouth's coverage, so it fades out over the
            // lips.
            const float mouth = 1.0f - coverage(sdf::ellipse(p, V2{128, 157}, V2{18, 8}), 4);
            return Px{c.r, c.g, c.b, (0.25f + 0.2f * n) * mouth};
        }, 6);
        break;
    case Facial::Moustache:
        hairShape(img, Box{100, 144, 156, 166}, [](V2 p) {
            return std::min(sdf::capsule(p, V2{112, 153}, V2{126, 148}, 4.5f), sdf::capsule(p, V2{130, 148}, V2{144, 153}, 4.5f));
        }, c, noise, 3.0f);
        break;
    case Facial::Goatee:
        hairShape(img, Box{100, 144, 156, 200}, [](V2 p) {
            return std::min({sdf::capsule(p, V2{115, 150}, V2{141, 150}, 3.6f), sdf::ellipse(p, V2{128, 172}, V2{11, 10})});
        }, c, noise, 3.0f);
        break;
    case Facial::Beard:
        hairShape(img, Box{66, 110, 190, 206}, [&](V2 p) {
            // Up to the sideburns at the sides, under the cheeks in front.
            const float k = (p.x - 128) / 44.0f;
            // k reaches 1 at x = 84 and 172. The top edge is y 150 in the middle and rises to 122
            // at the sides, forming sideburns. A small noise term roughens it.
            const float top = 150.0f - 28.0f * std::min(1.0f, k * k) + noise.at(p.x * 0.3f, 1.0f, 2.0f) * 2.0f;
            // Sampling head at p + (0, 4) and subtracting 2 moves the outline up 4 px and grows it
            // by 2, so the beard fills the jaw slightly past the skin edge. The max with top - p.y
            // removes everything above the top edge.
            const float jawArea = std::max(head(p - V2{0, -4}) - 2, top - p.y);
            const float mouth = sdf::ellipse(p, V2{128, 158}, V2{12, 5.0f});
            const float moustache = std::min(sdf::capsule(p, V2{113, 152}, V2{126, 147}, 4.5f),
                                             sdf::capsule(p, V2{130, 147}, V2{143, 152}, 4.5f));
            // The mouth ellipse is cut out by max with its negation, then the moustache is joined
            // back with min, so the upper lip stays covered.
            return std::min(std::max(jawArea, -mouth), moustache);
        }, c, noise, 3.0f);
        break;
    }
}

void hairFront(Image& img, const Look& l, const Noise& noise)
{
    auto cap = [&](V2 p, float low, float grow) {
        // grow raises the shell's centre by 0.6·grow and widens it. For example, grow 5 gives a
        // centre at y 93 and radii 58 × 68, so fuller styles stand off the scalp.
        const float shell = sdf::ellipse(p, V2{126, 96 - grow * 0.6f}, V2{53 + grow, 62 + grow * 1.2f});
        // Below the hairline this term is positive, so the max with the shell keeps only hair
        // above the hairline. The noise jitters the edge by up to 3.5 × the noise value.
        const float edge = p.y - hairlineY(p.x, low) + noise.at(p.x * 0.25f, p.y * 0.1f, 6.0f) * 3.5f;
        return std::max(shell, edge);
    };
    switch (l.hair) {
    case Hair::Bald:
        // A soft sheen on the scalp.
        tint(img, Box{90, 40, 150, 80}, [](V2 p) { return sdf::ellipse(p, V2{114, 58}, V2{16, 9}); }, Rgb{1.18f, 1.15f, 1.12f}, 10);
        break;
    case Hair::Buzz:
        // Buzz is a flat translucent fill rather than hairShape strands. Alpha of 0.62 plus up to
        // 0.18 times the noise lets the scalp show through.
        fillShape(img, Box{60, 30, 196, 130}, [&](V2 p) { return cap(p, 80, 1); }, [&](V2 p, float) {
            const float n = noise.at(p.x * 0.8f, p.y * 0.8f, 1.0f);
            return Px{l.hairColour.r, l.hairColour.g, l.hairColour.b, 0.62f + 0.18f * n};
        }, 3);
        break;
    case Hair::Mohawk:
        // The shaved sides are fainter than Buzz, and the ridge polygon is then painted on top
        // with full hair shading.
        fillShape(img, Box{60, 30, 196, 130}, [&](V2 p) { return cap(p, 82, 0); }, [&](V2 p, float) {
            const float n = noise.at(p.x * 0.8f, p.y * 0.8f, 1.0f);
            return Px{l.hairColour.r, l.hairColour.g, l.hairColour.b, 0.35f + 0.15f * n};
        }, 3);
        hairShape(img, Box{100, 0, 156, 100}, [](V2 p) {
            return sdf::polygon(p, {{128, 8}, {142, 30}, {140, 92}, {116, 92}, {114, 30}});
        }, l.hairColour, noise, 2.0f);
        break;
    case Hair::Short:
    case Hair::Curly:
    case Hair::Bun:
    case Hair::Ponytail:
        hairShape(img, Box{56, 20, 200, 130}, [&](V2 p) {
            // Short uses a hairline low of 82. The other styles in this group sit at 86, a little
            // lower on the forehead.
            float d = cap(p, l.hair == Hair::Short ? 82.0f : 86.0f, 5);
            if (l.hair == Hair::Curly) d += noise.at(p.x * 0.15f, p.y * 0.15f, 4.0f) * 4.0f;
            return d;
        }, l.hairColour, noise, l.hair == Hair::Curly ? 2.5f : 1.0f);
        break;
    case Hair::SidePart:
        hairShape(img, Box{56, 20, 200, 130}, [&](V2 p) {
            const float base = cap(p, 84, 5);
            const float sweep = sdf::ellipse(p, V2{104, 66}, V2{42, 26});
            // The sweep ellipse, cut off below y 96, is joined to the cap so hair bulges over the
            // left forehead. The dark stroke below marks the parting on the right.
            return std::min(base, std::max(sweep, p.y - 96));
        }, l.hairColour, noise);
        line(img, V2{146, 48}, V2{150, 70}, 2, l.hairColour * 0.55f, 0.7f);
        break;
    case Hair::Long:
    case Hair::Bob:
        // The box for Long reaches y 230 and the box for Bob stops at 180, matching the side
        // panels' centres and half-heights (150 ± 66 versus 126 ± 36).
        hairShape(img, Box{50, 20, 206, l.hair == Hair::Long ? 230 : 180}, [&](V2 p) {
            const float top = cap(p, 90, 6);
            const float fringe = std::max(sdf::ellipse(p, V2{114, 76}, V2{40, 24}), p.y - 94);
            const float sideL = sdf::box(p, V2{80, l.hair == Hair::Long ? 150.0f : 126.0f}, V2{9, l.hair == Hair::Long ? 66.0f : 36.0f}, 8);
            const float sideR = sdf::box(p, V2{176, l.hair == Hair::Long ? 150.0f : 126.0f}, V2{9, l.hair == Hair::Long ? 66.0f : 36.0f}, 8);
            return std::min({top, fringe, sideL, sideR});
        }, l.hairColour, noise);
        break;
    case Hair::Afro:
        hairShape(img, Box{56, 20, 200, 130}, [&](V2 p) { return cap(p, 82, 6) + noise.at(p.x * 0.15f, p.y * 0.15f, 4.0f) * 4.0f; },
                  l.hairColour, noise, 2.5f);
        break;
    }
}

void extras(Image& img, const Look& l, const Noise& noise)
{
    switch (l.extra) {
    case Extra::None: break;
    case Extra::Glasses:
        for (int s = -1; s <= 1; s += 2) {
            const V2 c{128 + s * 20.0f, 114};
            // The lens is a faint blue fill at 0.16 alpha. The rim is the absolute distance to the
            // same rounded box minus 1.4, a ring about 2.8 px wide.
            fillShape(img, boxAround(c, 15, 12), [c](V2 p) { return sdf::box(p, c, V2{13, 9}, 5); },
                      [](V2, float) { return Px{0.75f, 0.88f, 1.0f, 0.16f}; });
            fillSolid(img, boxAround(c, 16, 13), [c](V2 p) { return std::fabs(sdf::box(p, c, V2{13, 9}, 5)) - 1.4f; }, hex(0x1a1c20));
        }
        // The bridge spans from x 122 to 134, between the inner edges of the two frames (x 121 and
        // 135).
        line(img, V2{122, 112}, V2{134, 112}, 2.5f, hex(0x1a1c20));
        break;
    case Extra::Visor: {
        Part v = boxPart(V2{128, 113}, V2{46, 11}, 9, hex(0x40d8ff), Finish::Glass);
        v.bevel = 6;
        v.height = 4;
        drawPart(img, v, noise);
        // Each glow call in this file is followed by img.normalise() before the painter returns,
        // here and in the droid painters.
        glow(img, V2{128, 113}, 50, hex(0x30c0ff), 0.25f, 1.5f);
        img.normalise();
        break;
    }
    case Extra::Headset: {
        // A ring of radius 62 around the head centre, with everything below y 118 removed, leaves
        // only the arc over the crown.
        Part band = Part{[](V2 p) { return std::max(sdf::ring(p, V2{128, 104}, 62, 4), p.y - 118); }, Box{60, 30, 196, 130},
                         hex(0x3a3e44), Finish::Metal};
        band.bevel = 3;
        drawPart(img, band, noise);
        Part cup = circlePart(V2{182, 120}, 13, hex(0x4a4e56));
        cup.bevel = 6;
        drawPart(img, cup, noise);
        // The mic boom runs from under the ear cup down to a red tip beside the mouth at (148,
        // 170).
        line(img, V2{182, 128}, V2{150, 168}, 3, hex(0x3a3e44));
        disc(img, V2{148, 170}, 4, hex(0xd04030));
        break;
    }
    case Extra::CyberEye: {
        const V2 c{148, 113};
        // The plate covers the right-hand eye, which face() drew at (148, 113), so the lens
        // replaces that eye.
        Part plate = polyPart({{136, 96}, {166, 100}, {168, 128}, {140, 130}}, hex(0x9aa4ae));
        plate.bevel = 4;
        drawPart(img, plate, noise);
        disc(img, c + V2{3, 0}, 7, hex(0x200808));
        disc(img, c + V2{3, 0}, 4, hex(0xff3a2a));
        glow(img, c + V2{3, 0}, 14, hex(0xff2010), 0.8f, 1.5f);
        img.normalise();
        break;
    }
    case Extra::Earring:
        // Placed at x 79 and 177, under the ear centres at y 118, just below the lobes.
        disc(img, V2{79, 136}, 4, hex(0xf0c040));
        disc(img, V2{177, 136}, 4, hex(0xf0c040));
        break;
    case Extra::Scar:
        // The same stroke is drawn twice: a wide dark-red pass, then a narrow lighter pass along
        // its middle for a raised ridge.
        line(img, V2{150, 94}, V2{140, 132}, 2.2f, mix(l.skin, hex(0x804040), 0.4f), 0.8f);
        line(img, V2{150, 94}, V2{140, 132}, 0.8f, l.skin * 1.2f, 0.6f);
        break;
    case Extra::Tattoo:
        // Three parallel strokes, each shifted 3 px left and 6 px down from the previous one, on
        // the left cheek.
        for (int i = 0; i < 3; ++i) line(img, V2{104.0f - i * 3, 126.0f + i * 6}, V2{96.0f - i * 3, 140.0f + i * 6}, 2, hex(0x20506a), 0.7f);
        break;
    }
}

Image human(const Look& l, uint64_t seed)
{
    Image img(kC, kC);
    const Noise noise(seed);
    // hairBack must come before body and face, and hairFront after face. Swapping these calls
    // would hide the fringe or paint long hair over the face.
    background(img, l, seed);
    hairBack(img, l, noise);
    body(img, l, noise);
    ears(img, l);
    face(img, l);
    facialHair(img, l, noise);
    hairFront(img, l, noise);
    extras(img, l, noise);
    img.normalise();
    return img;
}

// ---- droids --------------------------------------------------------------------

void droidBackground(Image& img, Rgb top, Rgb bottom)
{
    for (int y = 0; y < kC; ++y)
        for (int x = 0; x < kC; ++x) {
            const V2 p{x + 0.5f, y + 0.5f};
            Rgb c = mix(top, bottom, y / 255.0f);
            // Faint grid: a workshop wall.
            if (std::fmod(p.x, 32.0f) < 1.5f || std::fmod(p.y, 32.0f) < 1.5f) c = c * 1.25f;
            // This vignette starts nearer the centre (90 px) and darkens more (×0.6 at 190 px)
            // than the human background.
            c = c * (1.0f - 0.4f * smoothstep(90.0f, 190.0f, len(p - V2{128, 128})));
            img.at(x, y) = Px{c.r, c.g, c.b, 1};
        }
}

// Takes the Part by value and returns the changed copy, so it can wrap a part builder inline in a
// drawPart call.
Part metal(Part p, float bevel, float height)
{
    p.bevel = bevel;
    p.height = height;
    return p;
}

Image droidDome()
{
    Image img(kC, kC);
    // Each droid uses its own fixed noise seed (701, 702, 703), so droids look the same on every
    // run whatever page they land on.
    const Noise noise(701);
    droidBackground(img, hex(0x1a2a3a), hex(0x0a1018));
    // The body ellipse is centred at y 300, below the canvas, so only its top shows as shoulders.
    drawPart(img, metal(ellipsePart(V2{128, 300}, V2{120, 100}, hex(0xd8dee4), Finish::Paint), 40, 16), noise);
    drawPart(img, metal(boxPart(V2{128, 196}, V2{26, 24}, 6, hex(0x5a626c)), 6, 3), noise);
    for (int i = 0; i < 3; ++i) line(img, V2{106, 186.0f + i * 9}, V2{150, 186.0f + i * 9}, 2, hex(0x30363c));
    drawPart(img, metal(ellipsePart(V2{128, 112}, V2{66, 72}, hex(0xe8ecf0), Finish::Paint), 44, 30), noise);
    // Visor band with a single sweeping eye.
    drawPart(img, metal(boxPart(V2{128, 112}, V2{60, 18}, 16, hex(0x0a1620), Finish::Glass), 8, 4), noise);
    glow(img, V2{112, 112}, 40, hex(0x30c8ff), 0.7f, 1.6f);
    // A bright capsule 24 px long, left of centre, is drawn after the glow, which is centred on
    // its midpoint at x 112.
    fillSolid(img, Box{80, 100, 176, 124}, [](V2 p) { return sdf::capsule(p, V2{100, 112}, V2{124, 112}, 5); }, hex(0xb8f4ff));
    img.normalise();
    // Antenna and side discs.
    line(img, V2{150, 44}, V2{164, 14}, 3, hex(0x8a949e));
    disc(img, V2{165, 12}, 6, hex(0xff5040));
    glow(img, V2{165, 12}, 16, hex(0xff4020), 0.6f);
    // The side discs sit at x 62 and 194, on the head's edge (radius 66), and are painted last so
    // they overlap the dome.
    for (int s = -1; s <= 1; s += 2) drawPart(img, metal(circlePart(V2{128 + s * 66.0f, 116}, 14, hex(0x8a96a4)), 8, 4), noise);
    img.normalise();
    return img;
}

Image droidBoxy()
{
    Image img(kC, kC);
    const Noise noise(702);
    droidBackground(img, hex(0x2a2418), hex(0x100c08));
    drawPart(img, metal(ellipsePart(V2{128, 300}, V2{124, 100}, hex(0x6a7078)), 30, 12), noise);
    drawPart(img, metal(boxPart(V2{128, 196}, V2{20, 22}, 4, hex(0x3a3e44)), 5, 3), noise);
    Part head = metal(boxPart(V2{128, 112}, V2{70, 60}, 16, hex(0xe0a030), Finish::Paint), 12, 6);
    // Plating is set to 0 on this head only.
    head.plating = 0;
    drawPart(img, head, noise);
    // Two camera eyes.
    for (int s = -1; s <= 1; s += 2) {
        // Eye centres at x 98 and 158, y 100. The 22 px housing is drawn first, then the 15 px
        // lens inside it.
        const V2 c{128 + s * 30.0f, 100};
        drawPart(img, metal(circlePart(c, 22, hex(0x3a3e44)), 8, 4), noise);
        fillShape(img, boxAround(c, 16, 16), [c](V2 p) { return sdf::circle(p, c, 15); }, [c](V2 p, float) {
            const float r = len(p - c) / 15;
            // The lens gradient runs from light at the centre to dark by 90% of the radius.
            const Rgb col = mix(hex(0x9af0ff), hex(0x10304a), smoothstep(0.0f, 0.9f, r));
            return Px{col.r, col.g, col.b, 1};
        });
        disc(img, c + V2{-5, -5}, 3.5f, Rgb{1, 1, 1}, 0.9f);
        glow(img, c, 28, hex(0x40c8ff), 0.3f);
    }
    img.normalise();
    // Speaker grille.
    drawPart(img, metal(boxPart(V2{128, 148}, V2{36, 12}, 4, hex(0x2a2e34), Finish::Dark), 4, 2), noise);
    for (int i = 0; i < 7; ++i) line(img, V2{100.0f + i * 9.5f, 141}, V2{100.0f + i * 9.5f, 155}, 2.5f, hex(0x0a0c0e));
    // Four rivets, each 8 px inside a corner of the head box (which spans x 58 to 198 and y 52 to
    // 172).
    for (V2 b : {V2{66, 60}, V2{190, 60}, V2{66, 164}, V2{190, 164}}) drawPart(img, metal(circlePart(b, 5, hex(0xb8bcc0)), 3, 2), noise);
    // Ear bolts.
    for (int s = -1; s <= 1; s += 2) drawPart(img, metal(boxPart(V2{128 + s * 74.0f, 112}, V2{8, 22}, 3, hex(0x8a949e)), 4, 2), noise);
    return img;
}

Image droidAndroid()
{
    Image img(kC, kC);
    const Noise noise(703);
    droidBackground(img, hex(0x241a30), hex(0x0c0812));
    drawPart(img, metal(ellipsePart(V2{128, 300}, V2{116, 100}, hex(0x4a5466)), 36, 14), noise);
    // Four cables at x 112, 123, 134 and 145 run from under the head (y 160) down to the body (y
    // 214).
    for (int i = 0; i < 4; ++i) drawPart(img, metal(capsulePart(V2{112.0f + i * 11, 160}, V2{112.0f + i * 11, 214}, 4, hex(0x8a96a8)), 3, 2), noise);
    Part head;
    // Reuses the human head outline with a fixed jaw of 0.9, so this droid has the same silhouette
    // as a narrow-jawed human.
    head.sd = [](V2 p) { return headSd(p, 0.9f); };
    head.bounds = Box{60, 30, 196, 190};
    head.colour = hex(0xb8c4d4);
    head.bevel = 36;
    head.height = 26;
    head.shadow = 0.4f;
    drawPart(img, head, noise);
    // Face seams.
    line(img, V2{128, 46}, V2{128, 92}, 2, hex(0x5a6678), 0.8f);
    for (int s = -1; s <= 1; s += 2) {
        line(img, V2{128 + s * 36.0f, 130}, V2{128 + s * 22.0f, 172}, 2, hex(0x5a6678), 0.8f);
        line(img, V2{128 + s * 40.0f, 138}, V2{128 + s * 44.0f, 146}, 3, hex(0x3a4454), 0.9f);
        line(img, V2{128 + s * 40.0f, 146}, V2{128 + s * 44.0f, 154}, 3, hex(0x3a4454), 0.9f);
    }
    // Slit visor.
    fillSolid(img, Box{70, 96, 186, 130}, [](V2 p) { return sdf::box(p, V2{128, 112}, V2{44, 7}, 6); }, hex(0x1a0606));
    glow(img, V2{128, 112}, 56, hex(0xff3020), 0.5f, 1.5f);
    fillSolid(img, Box{70, 96, 186, 130}, [](V2 p) { return sdf::box(p, V2{128, 112}, V2{40, 2.5f}, 2.5f); }, hex(0xffb090));
    img.normalise();
    // The mouth slot is painted after the last normalise, as plain colour.
    fillSolid(img, Box{100, 150, 156, 172}, [](V2 p) { return sdf::box(p, V2{128, 160}, V2{14, 2}, 2); }, hex(0x3a4454));
    return img;
}

// ---- the cast ------------------------------------------------------------------

const Rgb kSkin[] = {hex(0xf3d3c0), hex(0xe8b99a), hex(0xd9a37a), hex(0xc68a5e), hex(0xa86c44), hex(0x8a5434), hex(0x6a3e26),
                     hex(0x4e2c1c)};

// Returns 22 looks. Entries 0 to 11 fill page 0 and entries 12 to 21 are used on the other page.
// paintPeople indexes them directly, so reordering this list changes which face lands in which
// cell.
std::vector<Look> cast()
{
    // skin, hair, hair colour, facial, iris, extra, collar, cloth, accent, bg top, bg bottom, jaw, smile, feminine, age
    return {
        {kSkin[1], Hair::Short, hex(0x3a2a1e), Facial::None, hex(0x3a6a9a), Extra::None, Collar::Uniform, hex(0x2a4a7a), hex(0xf0c040), hex(0x2a4a6a), hex(0x0e1a2a), 1.0f, 0.3f, false, 0.2f},
        {kSkin[0], Hair::Long, hex(0xd8a850), Facial::None, hex(0x3a8a5a), Extra::Earring, Collar::Jacket, hex(0x6a2a3a), hex(0xe0e0e0), hex(0x4a2a3a), hex(0x1a0c14), 0.88f, 0.45f, true, 0.15f},
        {kSkin[5], Hair::Buzz, hex(0x1a1410), Facial::Beard, hex(0x4a2a1a), Extra::None, Collar::Vest, hex(0x4a3a2a), hex(0xd0a040), hex(0x3a2a1a), hex(0x140c06), 1.08f, 0.1f, false, 0.35f},
        {kSkin[3], Hair::Bun, hex(0x1a1210), Facial::None, hex(0x5a3a1a), Extra::Headset, Collar::Uniform, hex(0x3a5a4a), hex(0x90f0c0), hex(0x1a3a3a), hex(0x08141a), 0.9f, 0.2f, true, 0.25f},
        {kSkin[2], Hair::SidePart, hex(0x6a6a6e), Facial::Moustache, hex(0x4a5a6a), Extra::Glasses, Collar::Jacket, hex(0x2a2e36), hex(0xb03030), hex(0x2a2e3a), hex(0x0c0e14), 1.0f, 0.15f, false, 0.8f},
        {kSkin[6], Hair::Afro, hex(0x140e0c), Facial::None, hex(0x3a2414), Extra::Earring, Collar::Turtleneck, hex(0xc86a2a), hex(0xffffff), hex(0x4a2a14), hex(0x180c06), 0.92f, 0.5f, true, 0.2f},
        {kSkin[1], Hair::Mohawk, hex(0x30c8ff), Facial::Stubble, hex(0x5a7a9a), Extra::CyberEye, Collar::Vest, hex(0x222226), hex(0xff4a30), hex(0x1a1a2a), hex(0x08080e), 1.05f, -0.1f, false, 0.3f},
        {kSkin[4], Hair::Ponytail, hex(0x2a1a12), Facial::None, hex(0x6a4a1a), Extra::None, Collar::Uniform, hex(0x6a2a2a), hex(0xf0c040), hex(0x3a1a1a), hex(0x140808), 0.9f, 0.35f, true, 0.3f},
        {kSkin[7], Hair::Bald, hex(0x101010), Facial::Goatee, hex(0x3a2010), Extra::None, Collar::Jacket, hex(0x3a3a5a), hex(0x90b0ff), hex(0x2a2a4a), hex(0x0a0a18), 1.06f, 0.25f, false, 0.45f},
        {kSkin[0], Hair::Bob, hex(0xb8401e), Facial::None, hex(0x3a7a4a), Extra::Glasses, Collar::Turtleneck, hex(0x2a5a5a), hex(0xffffff), hex(0x1a4040), hex(0x081416), 0.88f, 0.3f, true, 0.2f},
        {kSkin[3], Hair::Curly, hex(0x2a1c14), Facial::Beard, hex(0x3a2a1a), Extra::Scar, Collar::Vest, hex(0x5a4a3a), hex(0xc09050), hex(0x3a3024), hex(0x12100a), 1.06f, 0.05f, false, 0.5f},
        {kSkin[2], Hair::Short, hex(0xe8e4dc), Facial::None, hex(0x5a7aa0), Extra::None, Collar::Uniform, hex(0x2a3a5a), hex(0xd8d8e0), hex(0x2a3450), hex(0x0a0e18), 0.9f, 0.2f, true, 0.9f},
        // people2
        {kSkin[4], Hair::SidePart, hex(0x1a1210), Facial::Stubble, hex(0x4a3018), Extra::Headset, Collar::Jacket, hex(0x4a5a2a), hex(0xf0d040), hex(0x2a3a1a), hex(0x0c1208), 1.02f, 0.35f, false, 0.25f},
        {kSkin[1], Hair::Long, hex(0x101010), Facial::None, hex(0x3a2a1a), Extra::Tattoo, Collar::Vest, hex(0x2a2a3a), hex(0xb040ff), hex(0x2a1a3a), hex(0x0c0816), 0.88f, 0.1f, true, 0.25f},
        {kSkin[6], Hair::Short, hex(0x1a1410), Facial::Moustache, hex(0x2a1a0e), Extra::None, Collar::Uniform, hex(0x1a3a6a), hex(0xf0c040), hex(0x1a2a4a), hex(0x080c18), 1.05f, 0.4f, false, 0.6f},
        {kSkin[2], Hair::Bob, hex(0xe0d0a0), Facial::None, hex(0x4a80c0), Extra::Visor, Collar::Turtleneck, hex(0xd8dce0), hex(0x30a0ff), hex(0x30405a), hex(0x0c1220), 0.88f, 0.25f, true, 0.15f},
        {kSkin[0], Hair::Curly, hex(0xc85a2a), Facial::Beard, hex(0x3a7a5a), Extra::None, Collar::Jacket, hex(0x5a3a2a), hex(0xe0c080), hex(0x3a2818), hex(0x140c06), 1.08f, 0.4f, false, 0.4f},
        {kSkin[5], Hair::Bun, hex(0x6a4028), Facial::None, hex(0x4a2a14), Extra::Earring, Collar::Uniform, hex(0x5a2a5a), hex(0xf0c0ff), hex(0x3a1a3a), hex(0x120812), 0.9f, 0.45f, true, 0.35f},
        {kSkin[3], Hair::Bald, hex(0x1a1410), Facial::None, hex(0x3a2a1a), Extra::Scar, Collar::Vest, hex(0x3a4a4a), hex(0xff8040), hex(0x2a3a3a), hex(0x0a1212), 1.1f, -0.15f, false, 0.55f},
        {kSkin[7], Hair::Long, hex(0x2a1a14), Facial::None, hex(0x2a1a0e), Extra::None, Collar::Jacket, hex(0x8a6a2a), hex(0xffffff), hex(0x3a2a10), hex(0x140c04), 0.86f, 0.5f, true, 0.2f},
        {kSkin[1], Hair::Buzz, hex(0xb0a080), Facial::Goatee, hex(0x6a8aa0), Extra::Glasses, Collar::Turtleneck, hex(0x303038), hex(0x90c0ff), hex(0x202838), hex(0x080a12), 1.0f, 0.1f, false, 0.65f},
        {kSkin[4], Hair::Mohawk, hex(0xff4aa0), Facial::None, hex(0x3a2a1a), Extra::Earring, Collar::Vest, hex(0x2a2a2a), hex(0x40ffb0), hex(0x2a1030), hex(0x0c0610), 0.9f, 0.3f, true, 0.2f},
    };
}

} // namespace

Image paintPeople(int page)
{
    // Cells are 128 px, so the 512 px page holds a 4 × 4 grid.
    Image img(512, 512);
    const auto looks = cast();
    // Frame the head a little closer than it was painted.
    auto place = [&](const Image& canvas, int cell) {
        // k = 0.8 gives x0 = 25.6 and y0 = 21.6. Output x = 0 samples canvas x 26.0 and x = 255
        // samples 230.0, so a 204.8 px window centred on (128, 124) is enlarged 1.25× to fill the
        // frame.
        const float k = 0.8f, x0 = 128 - 128 * k, y0 = 124 - 128 * k;
        Image framed(kC, kC);
        for (int y = 0; y < kC; ++y)
            for (int x = 0; x < kC; ++x) framed.at(x, y) = canvas.sample(x0 + (x + 0.5f) * k, y0 + (y + 0.5f) * k);
        // cell % 4 gives the column and cell / 4 the row. For example, cell 13 goes to (128, 384).
        img.blit(framed.downsampled(2), (cell % 4) * 128, (cell / 4) * 128);
    };
    if (page == 0) {
        // Seeds are 1000 plus the look index, so each look gets the same seed on both pages.
        for (int i = 0; i < 12; ++i) place(human(looks[i], 1000 + i), i);
        place(droidDome(), 12);
        place(droidBoxy(), 13);
        place(droidAndroid(), 14);
        // Cell 15 is never shown; keep one more face there rather than a gap.
        place(human(looks[20], 1020), 15);
    } else {
        // Looks 12 to 19 go in cells 0 to 7, seeded 1012 to 1019.
        for (int i = 0; i < 8; ++i) place(human(looks[12 + i], 1012 + i), i);
        // Cells 8..15 are never used by the game; fill them so the page looks whole.
        for (int i = 8; i < 10; ++i) place(human(looks[12 + i], 1012 + i), i);
    }
    return img;
}

} // namespace art
