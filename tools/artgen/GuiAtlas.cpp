// The "gui" atlas: window frame, strips, bars, cursors, marks and every
// widget picture, at the places GuiLayout.h names.
#include "GuiLayout.h"
#include "Painters.h"
#include "Shape.h"
#include "TextMask.h"

#include <cstdio>

namespace art {

namespace {

// Overwrites the texels of a rectangle with f(texel centre) (straight colour + alpha).
template <class F>
void paintRect(Image& img, int x0, int y0, int x1, int y1, F f)
{
    // Texels with x in [x0, x1) and y in [y0, y1) are replaced, not blended, by the premultiplied
    // result of f.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Px s = f(V2{x + 0.5f, y + 0.5f});
            img.at(x, y) = Px{s.r * s.a, s.g * s.a, s.b * s.a, s.a};
        }
}

// The colour is stored straight. Premultiplying is left to the caller, such as paintRect.
Px solid(Rgb c, float a = 1.0f) { return Px{c.r, c.g, c.b, a}; }

// Cross-section of the window frame, one entry per texel from the outer
// edge: the frame is point-filtered, so each texel is one feature.
// Edges map 28 texels to 32 pixels; corners 24 to 32 across, so their
// across-profile packs the same features into fewer texels.
Px tube(float t)
{
    // Remapping t into [0.04, 0.96] keeps sin away from zero, so the end texels are never fully
    // dark. For example, t = 0 gives k ≈ 0.23 and t = 0.5 gives k = 1, the brightest colour. The
    // 0.7 power widens the highlight.
    const float k = std::pow(std::sin(kPi * std::clamp(t * 0.92f + 0.04f, 0.0f, 1.0f)), 0.7f);
    return solid(mix(hex(0x3a4656), hex(0xc9d6e4), k));
}

Px frameFeature(int i, int tubeTexels)
{
    if (i < 0) return {};
    if (i == 0) return solid(hex(0x0b0f14));
    if (i <= tubeTexels) return tube((i - 0.5f) / tubeTexels);
    i -= tubeTexels;
    if (i == 1) return solid(hex(0x2fb8f0));
    if (i == 2) return Px{0, 0, 0, 0.32f};
    if (i == 3) return Px{0, 0, 0, 0.12f};
    return {};
}

// Corner texel: the two bands meet in a mitre under a small riveted plate.
Px cornerPixel(int col, int row)
{
    // Scaling converts texel counts into screen pixels: 32/23.97 per corner texel, 32/28 per edge
    // texel. The mitre and plate tests then compare real distances. sx is measured from column
    // 60.51 and sy from row 0.
    const float sCorner = 32.0f / 23.97f, sEdge = 32.0f / 28.0f;
    const float sx = (col + 0.5f - 60.51f) * sCorner, sy = (row + 0.5f) * sEdge;
    // Whichever of sx and sy is smaller is the nearer band. That band's profile is used: col − 60
    // across, or row down. The diagonal sx = sy becomes the mitre line.
    Px base = sx < sy ? frameFeature(col - 60, 5) : frameFeature(row, 5);
    // The plate is a 12-pixel square with its far corner cut by the diagonal sx + sy = 20.
    if (std::max(sx, sy) < 12.0f && sx + sy < 20.0f) {
        // The 0.7071 factor turns sx + sy into a perpendicular distance, so edge is the true
        // distance to the nearest of the five plate sides.
        const float edge = std::min({sx, sy, 12.0f - sx, 12.0f - sy, (20.0f - sx - sy) * 0.7071f});
        Rgb c = mix(hex(0x5a6878), hex(0x9aaabb), clamp01(1.0f - (sx + sy) / 24.0f));
        // The outermost pixel of the plate is a dark outline. The next is a bevel: light where sx
        // + sy < 12, dark beyond.
        if (edge < 1.0f) c = hex(0x0b0f14);
        else if (edge < 2.0f) c = (sx + sy < 12.0f) ? hex(0xdde7f2) : hex(0x313c49);
        // The rivet sits at (5.5, 5.5) with radius 2.4. It is shaded along the diagonal, and a
        // dark groove runs out to 3.1.
        const float rd = len(V2{sx - 5.5f, sy - 5.5f});
        if (rd < 2.4f) c = mix(hex(0xeef4fa), hex(0x4a5868), clamp01((sx + sy - 9.0f) / 4.0f + 0.5f));
        if (rd >= 2.4f && rd < 3.1f) c = hex(0x1a222c);
        base = solid(c);
    }
    return base;
}

// Light button face: shape is a rounded box; left/right corner radii may differ.
struct FaceStyle {
    Rgb top, bottom, border, shine;
};
const FaceStyle kFaceNormal{hex(0xf2f6fa), hex(0xa9b6c4), hex(0x27313d), hex(0xffffff)};
const FaceStyle kFaceLit{hex(0xf0fdff), hex(0x86d4f2), hex(0x1d7fb0), hex(0xffffff)};
const FaceStyle kFaceActive{hex(0xeefff2), hex(0x7fdc9c), hex(0x1f7a3e), hex(0xffffff)};

// The rounded box spans x0..x1, with corner radius rl left of centre and rr right of it. Only
// columns clipX0..clipX1 are painted, so a long face can be cut down to a cap or a middle piece.
// The rows run from floor(y0) to ceil(y1).
void face(Image& img, float x0, float y0, float x1, float y1, float rl, float rr, const FaceStyle& st, int clipX0,
          int clipX1)
{
    const V2 c{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, h{(x1 - x0) * 0.5f, (y1 - y0) * 0.5f};
    auto sd = [&](V2 p) { return sdf::box(p, c, h, p.x < c.x ? rl : rr); };
    const int iy0 = static_cast<int>(std::floor(y0)), iy1 = static_cast<int>(std::ceil(y1));
    fillShape(img, Box{clipX0, iy0, clipX1, iy1}, sd, [&](V2 p, float d) {
        const float t = clamp01((p.y - y0) / (y1 - y0));
        // The eased blend puts t = 0.5 at 0.35, so the top colour holds longer than in a linear
        // gradient.
        Rgb col = mix(st.top, st.bottom, t * t * 0.6f + t * 0.4f);
        // Texels within 1 of the boundary take the border colour. The next ring is brightened
        // toward shine in the upper half and darkened toward the border in the lower half, which
        // reads as a bevel.
        if (d > -1.0f) col = st.border;
        else if (d > -2.0f && p.y < c.y) col = mix(col, st.shine, 0.8f);
        else if (d > -2.0f) col = mix(col, st.border, 0.25f);
        return solid(col);
    });
}

void triangle(Image& img, V2 a, V2 b, V2 c, Rgb col, float alpha = 1.0f)
{
    // The triangle's box is its bounds padded by 1 low and 2 high, enough for the antialiasing
    // fringe.
    const std::vector<V2> poly{a, b, c};
    const float minx = std::min({a.x, b.x, c.x}), maxx = std::max({a.x, b.x, c.x});
    const float miny = std::min({a.y, b.y, c.y}), maxy = std::max({a.y, b.y, c.y});
    fillSolid(img, Box{static_cast<int>(minx) - 1, static_cast<int>(miny) - 1, static_cast<int>(maxx) + 2,
                       static_cast<int>(maxy) + 2},
              [&](V2 p) { return sdf::polygon(p, poly); }, col, alpha);
}

// Here r is the capsule radius, half the visible thickness, unlike draw::line, which takes a full
// width.
void bar(Image& img, V2 a, V2 b, float r, Rgb col, float alpha = 1.0f)
{
    const Box bx{static_cast<int>(std::min(a.x, b.x) - r) - 1, static_cast<int>(std::min(a.y, b.y) - r) - 1,
                 static_cast<int>(std::max(a.x, b.x) + r) + 2, static_cast<int>(std::max(a.y, b.y) + r) + 2};
    fillSolid(img, bx, [&](V2 p) { return sdf::capsule(p, a, b, r); }, col, alpha);
}

// |box distance| − w/2 is a band of width w centred on the box outline, with corners of radius 1.
void rectOutline(Image& img, float x0, float y0, float x1, float y1, float w, Rgb col)
{
    const V2 c{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, h{(x1 - x0) * 0.5f, (y1 - y0) * 0.5f};
    fillSolid(img, Box{static_cast<int>(x0) - 1, static_cast<int>(y0) - 1, static_cast<int>(x1) + 2,
                       static_cast<int>(y1) + 2},
              [&](V2 p) { return std::fabs(sdf::box(p, c, h, 1.0f)) - w * 0.5f; }, col);
}

// ---- window frame, strips and bars ---------------------------------------

void paintFrame(Image& img)
{
    // Top edge: uniform across, profile down.
    paintRect(img, 31, 0, 59, 28, [&](V2 p) { return frameFeature(static_cast<int>(p.y), 5); });
    // Left edge: uniform down, profile across.
    paintRect(img, 90, 0, 118, 28, [&](V2 p) { return frameFeature(static_cast<int>(p.x) - 90, 5); });
    // Corner: cut from x 60.5 (top left) and from x 60 (top right, flipped).
    paintRect(img, 60, 0, 85, 28,
              [&](V2 p) { return cornerPixel(static_cast<int>(p.x), static_cast<int>(p.y)); });
}

void paintStripAndBars(Image& img)
{
    // Window background strip / title bar: white, tinted by the game.
    static const float kRows[10] = {1.0f, 0.97f, 0.945f, 0.925f, 0.905f, 0.885f, 0.865f, 0.845f, 0.82f, 0.72f};
    paintRect(img, 0, 244, 184, 256, [&](V2 p) {
        // Painted rows 244–255 cover the ten table entries from row 245. The clamp repeats entry 0
        // on row 244 and entry 9 on row 255.
        const int r = std::clamp(static_cast<int>(p.y) - 245, 0, 9);
        const float v = kRows[r];
        return solid(Rgb{v, v, v});
    });
    // Dialog title bar gradient; only one column is sampled, so keep a wide block.
    paintRect(img, 0, 72, 12, 97, [&](V2 p) {
        // Rows 72–96 are painted, but r only spans 74–94 (0..20). The two rows at each end repeat
        // the first and last stops, and r/20 runs over the ramp 0..1.
        const int r = std::clamp(static_cast<int>(p.y), 74, 94) - 74; // 21 rows
        static const Stop kDialog[] = {{0.0f, hex(0x9cc8f4)},  {0.06f, hex(0x6d9fd6)}, {0.5f, hex(0x2d5a94)},
                                       {0.92f, hex(0x152a4a)}, {1.0f, hex(0x0a1424)}};
        return solid(ramp(kDialog, r / 20.0f));
    });
    // Finance bars: the columns around each region share its colour.
    auto finance = [&](int x0, int x1, Rgb hi, Rgb mid, Rgb lo) {
        // Rows 157–188 take a two-part gradient, hi to mid over the first 45% and mid to lo after.
        // The rows with p.y < 160, which are 157–159, are lifted 35% toward white.
        paintRect(img, x0, 157, x1, 189, [&](V2 p) {
            const float t = clamp01((p.y - 158) / 30.0f);
            Rgb c = t < 0.45f ? mix(hi, mid, t / 0.45f) : mix(mid, lo, (t - 0.45f) / 0.55f);
            if (p.y < 160) c = mix(c, Rgb{1, 1, 1}, 0.35f);
            return solid(c);
        });
    };
    // Expense fills columns 204–210 and income 212–219. Column 211 between them is not painted
    // here.
    finance(204, 211, hex(0xffa08a), hex(0xdd3a28), hex(0x7a140e)); // expense
    finance(212, 220, hex(0xaaffbc), hex(0x2cc257), hex(0x0d5a26)); // income
}

// ---- cursors and marks ---------------------------------------------------

void paintPointer(Image& img)
{
    // Pointer vertices are given relative to the tip and scaled by k.
    const V2 tip{198.1f, 118.7f};
    const float k = 1.05f;
    std::vector<V2> poly;
    for (V2 q : {V2{0, 0}, V2{0, 18.0f}, V2{4.3f, 14.0f}, V2{7.2f, 20.6f}, V2{10.0f, 19.4f}, V2{7.2f, 13.0f},
                 V2{12.8f, 12.8f}})
        poly.push_back(tip + q * k);
    auto sd = [&](V2 p) { return sdf::polygon(p, poly); };
    // This box ends before column 225. verifyGui requires that column, and column 196, to stay
    // transparent.
    const Box b{197, 118, 225, 146};
    // The shadow goes down first. The body is then grown by 0.9 px, its outer 1.3 px is drawn dark
    // as an outline, and the inside runs from white at the tip to light blue about 21 px down.
    dropShadow(img, b, sd, V2{1.6f, 1.8f}, 2.2f, 0.55f);
    fillShape(img, b, [&](V2 p) { return sd(p) - 0.9f; }, [&](V2 p, float d) {
        if (d > -1.3f) return solid(hex(0x06101c));
        const float t = clamp01((p.y - tip.y) / 21.0f);
        return solid(mix(hex(0xffffff), hex(0xb9dcf7), t));
    });
}

void paintReticle(Image& img)
{
    const V2 c{240.5f, 132.5f};
    const Box b{226, 118, 256, 148};
    // Soft halo so the reticle reads over bright nebulae.
    fillShape(img, b, [&](V2 p) { return sdf::ring(p, c, 9.0f, 2.6f); },
              [&](V2, float d) { return Px{1, 1, 1, 0.18f * clamp01(-d / 2.0f + 0.5f)}; }, 2.5f);
    fillSolid(img, b, [&](V2 p) { return sdf::ring(p, c, 9.0f, 0.85f); }, Rgb{1, 1, 1});
    const float r0 = 5.0f, r1 = 13.0f;
    // The four arms run from 5 to 13 px out. The gap around the centre dot is left open.
    for (V2 d : {V2{1, 0}, V2{-1, 0}, V2{0, 1}, V2{0, -1}})
        bar(img, c + d * r0, c + d * r1, 0.8f, Rgb{1, 1, 1});
    fillSolid(img, b, [&](V2 p) { return sdf::circle(p, c, 1.3f); }, Rgb{1, 1, 1});
}

void paintCaret(Image& img)
{
    // x is 0.5..5.5 at texel centres. Columns 186–187 get full alpha, 185 and 188 get 0.35, and
    // 184 and 189 stay clear.
    paintRect(img, 184, 84, 190, 94, [&](V2 p) {
        const float x = p.x - 184;
        const float a = (x > 2 && x < 4) ? 1.0f : (x > 1 && x < 5 ? 0.35f : 0.0f);
        return Px{1, 1, 1, a};
    });
}

void paintMarks(Image& img)
{
    // Each mark is a disc of radius 8.3 with a darkened 1.1 px rim and a vertical gradient over 16
    // px. A white horizontal bar is always drawn, and the vertical bar only when plus is set.
    auto disc = [&](V2 c, Rgb hi, Rgb lo, bool plus) {
        const Box b{static_cast<int>(c.x) - 10, static_cast<int>(c.y) - 10, static_cast<int>(c.x) + 10,
                    static_cast<int>(c.y) + 10};
        fillShape(img, b, [&](V2 p) { return sdf::circle(p, c, 8.3f); }, [&](V2 p, float d) {
            if (d > -1.1f) return solid(mix(lo, Rgb{0, 0, 0}, 0.45f));
            const float t = clamp01((p.y - c.y + 8) / 16);
            return solid(mix(hi, lo, t));
        });
        bar(img, c - V2{4.6f, 0}, c + V2{4.6f, 0}, 1.45f, Rgb{1, 1, 1});
        if (plus) bar(img, c - V2{0, 4.6f}, c + V2{0, 4.6f}, 1.45f, Rgb{1, 1, 1});
    };
    disc(V2{206.6f, 106.3f}, hex(0x8af5a0), hex(0x159a3c), true);
    disc(V2{228.2f, 106.3f}, hex(0xff9a8a), hex(0xb0201a), false);
}

// ---- widgets -------------------------------------------------------------

void paintToolbar(Image& img)
{
    // The toolbar is a 16×32 block with one colour per row: two highlight rows, a gradient over
    // rows 2–26, a dark line, a cyan line and its dim copy, a black line, and a 45% shadow row at
    // 31.
    paintRect(img, 0, 30, 16, 62, [&](V2 p) {
        const int r = static_cast<int>(p.y) - 30;
        if (r == 0) return solid(hex(0x6a7a8c));
        if (r == 1) return solid(hex(0x3c4958));
        if (r < 27) return solid(mix(hex(0x2c3744), hex(0x141a22), (r - 2) / 25.0f));
        if (r == 27) return solid(hex(0x0e1318));
        if (r == 28) return solid(hex(0x38c4f4));
        if (r == 29) return solid(hex(0x1a6a8c));
        if (r == 30) return solid(hex(0x05080b));
        return Px{0, 0, 0, 0.45f};
    });
}

void paintButtons(Image& img)
{
    // Three-piece button: a long face so cap and middle join seamlessly.
    face(img, 30.5f, 30.5f, 130.0f, 51.5f, 5.0f, 5.0f, kFaceNormal, 30, 54);
    face(img, 56.5f, 30.5f, 156.0f, 51.5f, 5.0f, 5.0f, kFaceLit, 56, 80);
    // List rows: light bars with dark text on them.
    auto row = [&](int y, Rgb top, Rgb bottom, Rgb line) {
        // Texel rows below y + 10.6 take the line colour, giving each row a bottom rule.
        fillShape(img, Box{84, y, 148, y + 12}, [&](V2 p) { return sdf::box(p, V2{116, y + 6.0f}, V2{31.6f, 5.6f}, 2.0f); },
                  [&](V2 p, float) {
                      const float t = clamp01((p.y - y) / 12.0f);
                      Rgb c = mix(top, bottom, t);
                      if (p.y > y + 10.6f) c = line;
                      return solid(c);
                  });
    };
    row(30, hex(0xc9d2dc), hex(0x95a3b3), hex(0x5c6a7a));
    row(44, hex(0xf4fdff), hex(0x9edcf6), hex(0x3a9ccc));
    // White bar for tinted strips.
    fillShape(img, Box{150, 30, 182, 38}, [&](V2 p) { return sdf::box(p, V2{166, 34}, V2{15.6f, 3.6f}, 2.0f); },
              [&](V2 p, float) {
                  const float t = clamp01((p.y - 30) / 8.0f);
                  // The top 30% is pure white, and the rest fades from 0.95 to 0.72.
                  const float v = t < 0.3f ? 1.0f : lerp(0.95f, 0.72f, (t - 0.3f) / 0.7f);
                  return solid(Rgb{v, v, v});
              });
    // Scroll thumb: a cylinder across, uniform down.
    paintRect(img, 18, 30, 28, 46, [&](V2 p) {
        // x runs 0.05..0.95 over columns 18–27. The end columns are border, and a sine bump over
        // the middle eight shades the cylinder.
        const float x = (p.x - 18) / 10.0f;
        if (x < 0.1f || x > 0.9f) return solid(hex(0x27313d));
        const float k = std::sin(kPi * (x - 0.1f) / 0.8f);
        return solid(mix(hex(0x7d8c9c), hex(0xe8f0f8), std::pow(k, 0.6f)));
    });
    // Scroll arrows.
    auto scrollArrow = [&](int x, bool up) {
        face(img, x + 0.5f, 1.5f, x + 9.5f, 21.5f, 3.0f, 3.0f, kFaceNormal, x, x + 10);
        const float cx = x + 5.0f, cy = 11.5f;
        if (up) triangle(img, V2{cx, cy - 3.2f}, V2{cx + 3.2f, cy + 2.2f}, V2{cx - 3.2f, cy + 2.2f}, hex(0x1c2430));
        else triangle(img, V2{cx, cy + 3.2f}, V2{cx - 3.2f, cy - 2.2f}, V2{cx + 3.2f, cy - 2.2f}, hex(0x1c2430));
    };
    scrollArrow(235, true);
    scrollArrow(246, false);
}

void paintSpeed(Image& img)
{
    struct Seg {
        int x, w, kind;
    };
    // Kind 0 draws two upright bars and kinds 1–3 draw that many triangles. Only kind 0 rounds its
    // left corners and only kind 3 its right, so the four segments butt into one pill.
    const Seg segs[] = {{18, 23, 0}, {42, 17, 1}, {60, 29, 2}, {90, 40, 3}};
    for (int lit = 0; lit < 2; ++lit) {
        const int y = lit ? 79 : 57;
        for (const Seg& s : segs) {
            const float rl = s.kind == 0 ? 6.0f : 0.5f, rr = s.kind == 3 ? 6.0f : 0.5f;
            face(img, s.x + 0.5f, y + 0.5f, s.x + s.w - 0.5f, y + 20.5f, rl, rr, lit ? kFaceActive : kFaceNormal, s.x,
                 s.x + s.w);
            const Rgb g = lit ? hex(0x0c4a22) : hex(0x1c2430);
            const float cy = y + 10.5f;
            if (s.kind == 0) {
                bar(img, V2{s.x + 9.0f, cy - 4.5f}, V2{s.x + 9.0f, cy + 4.5f}, 1.4f, g);
                bar(img, V2{s.x + 14.0f, cy - 4.5f}, V2{s.x + 14.0f, cy + 4.5f}, 1.4f, g);
            } else {
                const int n = s.kind;
                const float tw = 6.0f, gap = 1.0f;
                // The triangles are centred in the segment. Kind 2 spans 2·6 + 1 = 13 of 29
                // texels, an offset of 8. Kind 3 spans 20 of 40, an offset of 10, shifted 1.5
                // left.
                const float total = n * tw + (n - 1) * gap;
                float x = s.x + (s.w - total) * 0.5f + (s.kind == 3 ? -1.5f : 0.0f);
                for (int i = 0; i < n; ++i, x += tw + gap)
                    triangle(img, V2{x, cy - 5}, V2{x + tw + 0.5f, cy}, V2{x, cy + 5}, g);
            }
        }
    }
}

void paintArrows(Image& img)
{
    // y grows downward, so these point up, down, left and right.
    const V2 dirs[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (int lit = 0; lit < 2; ++lit) {
        const int y = lit ? 125 : 102;
        for (int i = 0; i < 4; ++i) {
            const int x = 14 + 23 * i;
            face(img, x + 0.5f, y + 0.5f, x + 20.5f, y + 20.5f, 5.0f, 5.0f, lit ? kFaceLit : kFaceNormal, x, x + 21);
            // n is d turned 90°. The tip sits 5 along d, and the base is 3.5 behind the centre
            // with a half-width of 5.5.
            const V2 c{x + 10.5f, y + 10.8f}, d = dirs[i], n{-d.y, d.x};
            triangle(img, c + d * 5.0f, c - d * 3.5f + n * 5.5f, c - d * 3.5f - n * 5.5f,
                     lit ? hex(0x0a3550) : hex(0x1c2430));
        }
    }
}

void paintCheckBoxes(Image& img)
{
    for (int ticked = 0; ticked < 2; ++ticked) {
        const int x = ticked ? 144 : 121;
        const V2 c{x + 11.0f, 12.0f};
        // Each box is 22×22: a 1-texel dark rim, a bevelled ring to 2.2, then a near-black well.
        fillShape(img, Box{x, 1, x + 22, 23}, [&](V2 p) { return sdf::box(p, c, V2{10.5f, 10.5f}, 4.0f); },
                  [&](V2 p, float d) {
                      if (d > -1.0f) return solid(hex(0x0b0f14));
                      if (d > -2.2f) return solid(mix(hex(0xd8e2ec), hex(0x6a7888), clamp01((p.y - 1) / 21.0f)));
                      const float t = clamp01((p.y - 3) / 18.0f);
                      return solid(mix(hex(0x05080c), hex(0x1c2834), t));
                  });
        if (ticked) {
            // The glow is painted before the tick, so the two tick bars sit on top of it.
            glow(img, c, 10.0f, hex(0x40ff80), 0.35f, 2.0f);
            const V2 a{x + 6.0f, 12.5f}, b{x + 9.6f, 16.2f}, e{x + 16.5f, 7.0f};
            bar(img, a, b, 1.7f, hex(0x7dff9c));
            bar(img, b, e, 1.7f, hex(0x7dff9c));
        }
    }
}

void paintClose(Image& img)
{
    for (int lit = 0; lit < 2; ++lit) {
        const int y = lit ? 15 : 1;
        const V2 c{174.0f, y + 6.0f};
        const Rgb hi = lit ? hex(0xff9080) : hex(0xe65a48), lo = lit ? hex(0xd82a1e) : hex(0x8c1812);
        fillShape(img, Box{168, y, 180, y + 12}, [&](V2 p) { return sdf::box(p, c, V2{5.6f, 5.6f}, 2.5f); },
                  [&](V2 p, float d) {
                      if (d > -0.9f) return solid(hex(0x2a0604));
                      return solid(mix(hi, lo, clamp01((p.y - y) / 12.0f)));
                  });
        bar(img, c + V2{-2.4f, -2.4f}, c + V2{2.4f, 2.4f}, 0.85f, Rgb{1, 1, 1});
        bar(img, c + V2{-2.4f, 2.4f}, c + V2{2.4f, -2.4f}, 0.85f, Rgb{1, 1, 1});
    }
}

void paintPictureButtons(Image& img)
{
    for (int lit = 0; lit < 2; ++lit) {
        const int x = lit ? 208 : 182;
        face(img, x + 0.5f, 1.5f, x + 24.5f, 22.5f, 5.0f, 5.0f, lit ? kFaceLit : kFaceNormal, x, x + 25);
        const V2 c{x + 12.5f, 12.0f};
        const std::vector<V2> diamond{c + V2{0, -5.5f}, c + V2{5.5f, 0}, c + V2{0, 5.5f}, c + V2{-5.5f, 0}};
        fillSolid(img, Box{x, 1, x + 25, 23}, [&](V2 p) { return sdf::polygon(p, diamond); },
                  lit ? hex(0x0a3550) : hex(0x1c2430));
    }
}

void paintMessageToggles(Image& img)
{
    struct T {
        int x, y;
        bool lit, collapse;
    };
    // Each of the four toggles is 44 texels wide. Each combination of lit and collapse appears
    // once.
    const T ts[] = {{106, 102, false, true}, {151, 102, true, true}, {106, 124, false, false}, {151, 124, true, false}};
    for (const T& t : ts) {
        face(img, t.x + 0.5f, t.y + 0.5f, t.x + 43.5f, t.y + 19.5f, 5.0f, 5.0f, t.lit ? kFaceLit : kFaceNormal, t.x,
             t.x + 44);
        const Rgb g = t.lit ? hex(0x0a3550) : hex(0x1c2430);
        const V2 c{t.x + 22.0f, t.y + 10.0f};
        // Chevron pointing the way the screen will go, plus a rule line.
        const float s = t.collapse ? 1.0f : -1.0f;
        bar(img, c + V2{-7, -3.0f * s}, c + V2{0, 2.0f * s}, 1.3f, g);
        bar(img, c + V2{7, -3.0f * s}, c + V2{0, 2.0f * s}, 1.3f, g);
        bar(img, c + V2{-9, 5.5f * s}, c + V2{9, 5.5f * s}, 0.9f, g);
    }
}

// ---- tool-bar icons --------------------------------------------------------

void iconPlate(Image& img, int x, int y, bool lit)
{
    const V2 c{x + 17.0f, y + 17.0f};
    // The plate is a 31×31 rounded square with radius 6, centred in a 34×34 cell.
    auto sd = [&](V2 p) { return sdf::box(p, c, V2{15.5f, 15.5f}, 6.0f); };
    fillShape(img, Box{x, y, x + 34, y + 34}, sd, [&](V2 p, float d) {
        const float t = clamp01((p.y - y - 1) / 32.0f);
        if (d > -1.0f) return solid(hex(0x05080b));
        // The bevel ring is cyan when lit. Unlit, it is light in the upper half and dark in the
        // lower.
        if (d > -2.0f) return solid(lit ? hex(0x6fdcff) : (p.y < c.y ? hex(0x7d8ea2) : hex(0x3a4656)));
        Rgb col = mix(lit ? hex(0x2a4a66) : hex(0x34414f), lit ? hex(0x0f2236) : hex(0x141b24), t);
        return solid(col);
    });
}

void paintIcon(Image& img, int index, int x, int y, bool lit)
{
    iconPlate(img, x, y, lit);
    const Rgb g = lit ? hex(0xffffff) : hex(0xc5d3e2);
    const V2 o{x + 17.0f, y + 17.0f};
    // The glow goes on before the glyph, so the glyph is drawn over it.
    if (lit) glow(img, o, 13.0f, hex(0x38b8ff), 0.45f, 1.6f);
    switch (index) {
    case 0: { // finance: rising bars
        // Three bars stand on the baseline at y + 25, getting taller, and the third is tinted
        // green. A thin rule sits just under them.
        const float base = y + 25.0f;
        const float hs[3] = {7, 11.5f, 16};
        for (int i = 0; i < 3; ++i) {
            const float bx = x + 9.5f + i * 6.0f;
            fillSolid(img, Box{x, y, x + 34, y + 34},
                      [&](V2 p) { return sdf::box(p, V2{bx + 2.0f, base - hs[i] * 0.5f}, V2{2.0f, hs[i] * 0.5f}, 0.6f); },
                      i == 2 ? (lit ? hex(0x9dffb6) : hex(0x6fd88a)) : g);
        }
        bar(img, V2{x + 8.0f, base + 1.8f}, V2{x + 26.0f, base + 1.8f}, 0.7f, g);
        break;
    }
    case 1: // help
        drawText(img, TextMask::dejavu("DejaVuSans-Bold.ttf"), 21, "?", o + V2{0.5f, 0.5f}, g);
        break;
    case 2: // main menu: three lines
        for (int i = -1; i <= 1; ++i)
            bar(img, V2{x + 10.0f, o.y + i * 6.0f}, V2{x + 24.0f, o.y + i * 6.0f}, 1.5f, g);
        break;
    case 3: { // close map windows: two windows and a cross
        // The back window is outlined at 75% brightness. The front window is then filled with a
        // plate colour and outlined, which covers the back window's lines where they overlap.
        rectOutline(img, x + 8.5f, y + 8.5f, x + 21.5f, y + 19.5f, 1.3f, g * 0.75f);
        const V2 c{x + 17.5f, y + 18.5f}, h{7.0f, 6.0f};
        fillSolid(img, Box{x, y, x + 34, y + 34}, [&](V2 p) { return sdf::box(p, c, h, 1.0f); },
                  lit ? hex(0x2a4a66) : hex(0x222c38));
        rectOutline(img, c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y, 1.3f, g);
        const Rgb red = lit ? hex(0xff8070) : hex(0xe05a4a);
        bar(img, c + V2{-3, -2.6f}, c + V2{3, 3.4f}, 1.1f, red);
        bar(img, c + V2{-3, 3.4f}, c + V2{3, -2.6f}, 1.1f, red);
        break;
    }
    case 4: // arrange: tiled grid
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                // Four 7.2-texel squares sit 9 texels apart in a 2×2 grid.
                const V2 c{x + 12.5f + i * 9.0f, y + 12.5f + j * 9.0f};
                fillSolid(img, Box{x, y, x + 34, y + 34}, [&](V2 p) { return sdf::box(p, c, V2{3.6f, 3.6f}, 0.8f); },
                          g);
            }
        break;
    default: { // briefing: a page with lines and a folded corner
        // The page is a pentagon with its top-right corner cut. The fold triangle fills that
        // corner at 60% brightness, and the last of the four text lines is shorter.
        const std::vector<V2> page{{x + 10.5f, y + 7.5f}, {x + 20.5f, y + 7.5f}, {x + 24.5f, y + 11.5f},
                                   {x + 24.5f, y + 26.5f}, {x + 10.5f, y + 26.5f}};
        fillSolid(img, Box{x, y, x + 34, y + 34}, [&](V2 p) { return sdf::polygon(p, page); }, g);
        triangle(img, V2{x + 20.5f, y + 7.5f}, V2{x + 24.5f, y + 11.5f}, V2{x + 20.5f, y + 11.5f}, g * 0.6f);
        const Rgb ink = lit ? hex(0x0f2236) : hex(0x202a36);
        for (int i = 0; i < 4; ++i)
            bar(img, V2{x + 13.0f, y + 14.0f + i * 3.2f}, V2{x + (i == 3 ? 18.0f : 22.0f), y + 14.0f + i * 3.2f}, 0.6f,
                ink);
        break;
    }
    }
}

} // namespace

std::vector<std::string> checkGuiLayout()
{
    std::vector<std::string> problems;
    // Every region is checked against the 256×256 atlas for a positive size. Each unordered pair
    // is also tested once for overlap.
    const int n = static_cast<int>(std::size(gui::kRegions));
    for (int i = 0; i < n; ++i) {
        const auto& a = gui::kRegions[i];
        if (a.x0 < 0 || a.y0 < 0 || a.x1 > 256 || a.y1 > 256 || a.x1 <= a.x0 || a.y1 <= a.y0)
            problems.push_back(std::string("region out of the atlas: ") + a.name);
        for (int j = i + 1; j < n; ++j) {
            const auto& b = gui::kRegions[j];
            // The test uses half-open spans, so regions that only share an edge, such as a.x1 ==
            // b.x0, are not reported.
            if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                problems.push_back(std::string("regions overlap: ") + a.name + " / " + b.name);
        }
    }
    return problems;
}

// The painted atlas is probed at fixed texels. Each failing probe appends its message, so a broken
// row can repeat one message many times. An empty result means every probe passed.
std::vector<std::string> verifyGui(const Image& img)
{
    std::vector<std::string> problems;
    auto alpha = [&](int x, int y) { return img.at(x, y).a; };
    auto need = [&](bool ok, const char* what) {
        if (!ok) problems.push_back(what);
    };
    // One-column dialog gradient: opaque over its rows, and its neighbours agree.
    for (int y = 74; y < 95; ++y) need(alpha(6, y) > 0.99f && alpha(5, y) > 0.99f && alpha(7, y) > 0.99f, "dialog bar column");
    // Strip: opaque and uniform across.
    for (int y = 245; y < 255; ++y)
        for (int x = 0; x < 180; ++x)
            need(alpha(x, y) > 0.99f && std::fabs(img.at(x, y).r - img.at(0, y).r) < 1e-4f, "strip row");
    // Finance bars solid over their regions and one texel around.
    for (int y = 157; y < 189; ++y) {
        for (int x = 204; x <= 210; ++x) need(alpha(x, y) > 0.99f, "expense bar");
        for (int x = 212; x <= 218; ++x) need(alpha(x, y) > 0.99f, "income bar");
    }
    // Frame pieces: the outer texel row/column is the opaque dark line.
    for (int x = 32; x < 58; ++x) need(alpha(x, 0) > 0.99f, "top edge outer line");
    for (int y = 0; y < 28; ++y) need(alpha(90, y) > 0.99f, "left edge outer line");
    for (int x = 61; x < 84; ++x) need(alpha(x, 0) > 0.99f, "corner top line");
    // Transparent margins around the filtered cursor pictures.
    for (int y = 117; y < 148; ++y) need(alpha(225, y) < 0.02f, "gap between pointer and reticle");
    for (int x = 197; x < 239; ++x) need(alpha(x, 96) < 0.02f && alpha(x, 117) < 0.02f, "margins of the marks");
    for (int y = 95; y < 148; ++y) need(alpha(196, y) < 0.02f, "margin left of the marks and pointer");
    // Each mark and cursor has something in it.
    need(alpha(206, 106) > 0.9f && alpha(228, 106) > 0.9f, "marks");
    need(alpha(199, 121) > 0.5f, "pointer tip");
    need(alpha(240, 132) > 0.5f, "reticle centre");
    need(alpha(186, 89) > 0.9f, "caret");
    return problems;
}

Image paintGui()
{
    Image img(256, 256);
    paintFrame(img);
    paintStripAndBars(img);
    paintPointer(img);
    paintReticle(img);
    paintCaret(img);
    paintMarks(img);
    paintToolbar(img);
    paintButtons(img);
    paintSpeed(img);
    paintArrows(img);
    paintCheckBoxes(img);
    paintClose(img);
    paintPictureButtons(img);
    paintMessageToggles(img);
    for (int lit = 0; lit < 2; ++lit)
        for (int i = 0; i < 6; ++i) paintIcon(img, i, i * 34, lit ? 192 : 158, lit != 0);
    // normalise runs once, after every painter has written its texels.
    img.normalise();
    return img;
}

} // namespace art
