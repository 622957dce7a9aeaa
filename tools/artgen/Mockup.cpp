/*
 * Builds two preview images for art review by compositing regions of texture atlases onto a fresh
 * Image. GUI pieces are looked up by name in gui::kRegions, turned by cut into Quads that pair a
 * screen rectangle with a texel rectangle, and rasterised by draw; window and button assemble such
 * quads into frames and stretched bars. Map pieces go through frame, which picks one cell of a
 * square grid sheet, and sprite, which rotates and samples it. Both mockups paint back to front,
 * so each call composites over what earlier calls left.
 */
#include "Mockup.h"

#include "GuiLayout.h"

#include <cstring>

namespace art {

namespace {

// One textured rectangle. u and v are in texel units, and because draw always walks fx and fy from
// 0 to 1, swapping u0 with u1 (or v0 with v1) mirrors the picture. point chooses a nearest-texel
// lookup instead of tex.sample.
struct Quad {
    float x, y, w, h;     // screen rectangle
    float u0, v0, u1, v1; // texture pixels
    Rgb tint{1, 1, 1};
    float alpha = 1.0f;
    bool point = false;
};

void draw(Image& dst, const Image& tex, const Quad& q)
{
    // Pixel centres decide coverage: with x = 10 and w = 4, columns 10 to 13 are visited, and
    // column 10 samples at fx = 0.125.
    for (int y = static_cast<int>(q.y); y < static_cast<int>(std::ceil(q.y + q.h)); ++y)
        for (int x = static_cast<int>(q.x); x < static_cast<int>(std::ceil(q.x + q.w)); ++x) {
            if (!dst.inside(x, y)) continue;
            const float fx = (x + 0.5f - q.x) / q.w, fy = (y + 0.5f - q.y) / q.h;
            if (fx < 0 || fx >= 1 || fy < 0 || fy >= 1) continue;
            const float u = q.u0 + (q.u1 - q.u0) * fx, v = q.v0 + (q.v1 - q.v0) * fy;
            // Nearest lookup clamps the texel index, so a coordinate on the far edge such as u =
            // u1 cannot read past the last column or row.
            Px s = q.point ? tex.at(std::clamp(static_cast<int>(u), 0, tex.width() - 1),
                                    std::clamp(static_cast<int>(v), 0, tex.height() - 1))
                           : tex.sample(u, v);
            // The tint scales the colour channels only; alpha then scales all four.
            s = Px{s.r * q.tint.r, s.g * q.tint.g, s.b * q.tint.b, s.a} * q.alpha;
            dst.over(x, y, s);
        }
}

// Linear search by name. An unknown name falls back to the first region instead of failing.
const gui::Region& region(const char* name)
{
    for (const auto& r : gui::kRegions)
        if (std::strcmp(r.name, name) == 0) return r;
    return gui::kRegions[0];
}

Quad cut(const char* name, float x, float y, float w, float h)
{
    const auto& r = region(name);
    return Quad{x, y, w, h, r.x0, r.y0, r.x1, r.y1};
}

void window(Image& dst, const Image& tex, float x, float y, float w, float h, bool focused, bool dialog)
{
    // Background strips tinted with a dark blue fill colour.
    for (float sy = y; sy < y + h; sy += 10) {
        // Strips are 10 px tall and the last one is cut to what is left. h = 220 gives 22 full
        // strips, while h = 125 ends with a 5 px strip.
        Quad q = cut("strip", x, sy, w, std::min(10.0f, y + h - sy));
        q.tint = hex(0x1c2838);
        q.alpha = 0.9f;
        q.point = true;
        draw(dst, tex, q);
    }
    // Dialogs use their own 21 px title-bar art. Other windows reuse the strip, tinted red when
    // focused and blue otherwise.
    if (dialog) {
        Quad q = cut("dialog_bar", x, y + 4, w, 21);
        q.point = true;
        draw(dst, tex, q);
    } else {
        Quad q = cut("strip", x, y + 4, w, 14);
        q.tint = focused ? hex(0xc82020) : hex(0x2020c8);
        q.point = true;
        draw(dst, tex, q);
    }
    // Frame: corners, edges, flipped copies.
    auto piece = [&](const char* name, float px, float py, float pw, float ph, bool fh, bool fv, float u0override) {
        // A u0override that is not negative replaces the region's left texel edge before any flip.
        // fh and fv mirror the piece by swapping its texel edges.
        Quad q = cut(name, px, py, pw, ph);
        if (u0override >= 0) q.u0 = u0override;
        if (fh) std::swap(q.u0, q.u1);
        if (fv) std::swap(q.v0, q.v1);
        q.point = true;
        draw(dst, tex, q);
    };
    // Corners are 32 x 32. The right-hand pieces are the left-hand art mirrored, and the bottom
    // pieces are the top art flipped vertically. Edges stretch over w - 64 or h - 64 between the
    // corners, so at 64 or less that edge draws nothing.
    piece("frame_corner", x, y, 32, 32, false, false, -1);
    piece("frame_corner", x + w - 32, y, 32, 32, true, false, 60.0f);
    piece("frame_corner", x, y + h - 32, 32, 32, false, true, -1);
    piece("frame_corner", x + w - 32, y + h - 32, 32, 32, true, true, 60.0f);
    piece("frame_top", x + 32, y, w - 64, 32, false, false, -1);
    piece("frame_top", x + 32, y + h - 32, w - 64, 32, false, true, -1);
    piece("frame_left", x, y + 32, 32, h - 64, false, false, -1);
    piece("frame_left", x + w - 32, y + 32, 32, h - 64, true, false, -1);
    // Drawn last, so the close box sits over the frame.
    draw(dst, tex, cut("close", x + w - 18, y + 5, 12, 12));
}

void button(Image& dst, const Image& tex, float x, float y, float w, float h, bool lit)
{
    // The caps stay 16 px wide and the middle stretches over w - 32, which is 118 px for w = 150.
    // The right cap is the left cap with u0 and u1 swapped.
    draw(dst, tex, cut(lit ? "button_cap_lit" : "button_cap", x, y, 16, h));
    draw(dst, tex, cut(lit ? "button_mid_lit" : "button_mid", x + 16, y, w - 32, h));
    Quad r = cut(lit ? "button_cap_lit" : "button_cap", x + w - 16, y, 16, h);
    std::swap(r.u0, r.u1);
    draw(dst, tex, r);
}

// Sprite centred at c, w x h, rotated (degrees, clockwise), sampling the
// texture region (u0, v0)-(u1, v1) in texels, bilinear, tinted.
void sprite(Image& dst, const Image& tex, V2 c, float w, float h, float angle, float u0, float v0, float u1, float v1,
            Rgb tint = {1, 1, 1}, float alpha = 1.0f, bool additive = false)
{
    // r bounds the rotated rectangle: half its diagonal plus 2 px of slack. For 128 x 128 that is
    // about 92.5, so the scanned square covers the sprite at any angle.
    const float a = angle * kPi / 180.0f, r = std::sqrt(w * w + h * h) * 0.5f + 2;
    for (int y = static_cast<int>(c.y - r); y <= static_cast<int>(c.y + r); ++y)
        for (int x = static_cast<int>(c.x - r); x <= static_cast<int>(c.x + r); ++x) {
            if (!dst.inside(x, y)) continue;
            // Each pixel centre is rotated back by the sprite angle into the sprite's own frame,
            // then mapped to fx and fy in [0, 1).
            const V2 l = rot(V2{x + 0.5f - c.x, y + 0.5f - c.y}, -a);
            const float fx = l.x / w + 0.5f, fy = l.y / h + 0.5f;
            if (fx < 0 || fx >= 1 || fy < 0 || fy >= 1) continue;
            Px s = tex.sample(u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy);
            s = Px{s.r * tint.r, s.g * tint.g, s.b * tint.b, s.a} * alpha;
            if (additive) dst.add(x, y, s);
            else dst.over(x, y, s);
        }
}

void frame(Image& dst, const Image& tex, V2 c, float size, float angle, int n, int i, Rgb tint = {1, 1, 1}, float alpha = 1,
           bool additive = false)
{
    // The sheet is read as a k x k grid of square cells, with k = floor(sqrt(n)) and the cell side
    // taken from the width only. On a 512-wide sheet with n = 16, cell i = 6 starts at texel (256,
    // 128).
    const int k = static_cast<int>(std::sqrt(static_cast<float>(n)));
    const float cw = static_cast<float>(tex.width()) / k;
    const float u0 = (i % k) * cw, v0 = (i / k) * cw;
    sprite(dst, tex, c, size, size, angle, u0, v0, u0 + cw, v0 + cw, tint, alpha, additive);
}

} // namespace

Image mapMockup(const Image& nebula, const Image& lensflare, const Image& planets, const Image& ships, const Image& ships2)
{
    Image img(640, 400);
    img.fill(Px{0, 0, 0, 1});
    sprite(img, nebula, V2{420, 170}, 700, 700, 25, 0, 0, static_cast<float>(nebula.width()), static_cast<float>(nebula.height()));
    // Stars.
    uint32_t seed = 12345;
    for (int i = 0; i < 160; ++i) {
        // A linear congruential step with a fixed seed, so the star field is the same on every
        // run. The >> 8 drops the low bits, which have a short period in this kind of generator.
        // Each star takes two steps, one for x and one for y.
        seed = seed * 1103515245u + 12345u;
        const int x = static_cast<int>((seed >> 8) % 640);
        seed = seed * 1103515245u + 12345u;
        const int y = static_cast<int>((seed >> 8) % 400);
        img.over(x, y, Px{0.75f, 0.75f, 0.75f, 0.75f});
    }
    // A sun: two counter-rotated layers, and a few flare discs.
    frame(img, lensflare, V2{110, 90}, 128, 10, 4, 1, {1, 1, 1}, 0.75f);
    frame(img, lensflare, V2{110, 90}, 128, 40, 4, 1, {1, 1, 1}, 0.75f);
    frame(img, lensflare, V2{190, 150}, 96, 0, 4, 2, hex(0xc0c0ff), 0.12f);
    frame(img, lensflare, V2{260, 200}, 200, 0, 4, 3, hex(0xffc020), 0.12f);
    frame(img, lensflare, V2{330, 250}, 768, 0, 4, 0, hex(0xff2020), 0.12f);
    // Called after the glowing layers and before the planets and ships, which are therefore not
    // passed through it.
    img.normalise();
    // Planets at their map sizes.
    const float sizes[15] = {90, 75, 80, 82, 42, 45, 52, 65, 70, 62, 70, 75, 65, 62, 55};
    for (int i = 0; i < 15; ++i) {
        // Eight planets per row, 78 px apart, with rows 90 px apart. Planet i = 2 lands at (206,
        // 250), where the marker below is centred.
        const V2 c{50.0f + (i % 8) * 78.0f, 250.0f + (i / 8) * 90.0f};
        frame(img, planets, c, sizes[i], 0, 16, i);
    }
    // Selection marker round planet 2.
    const float s = 80 / 2.0f + 12;
    frame(img, planets, V2{206, 250}, 2 * s, 180 + 40, 16, 15);
    // Ships at 30 px, at a few bearings, and at greebly size.
    for (int i = 0; i < 8; ++i) {
        // Columns 0-3 read ships and columns 4-7 read ships2. Each uses cell i % 4 of a 2 x 2
        // sheet, at bearings of 0, 55 and 110 degrees.
        const Image& sheet = i < 4 ? ships : ships2;
        for (int a = 0; a < 3; ++a) {
            const V2 c{330.0f + i * 36.0f, 30.0f + a * 36.0f};
            frame(img, sheet, c, 30, a * 55.0f, 4, i % 4);
        }
        // Small 14 px copies are drawn for the first sheet only, turned 30 degrees more per
        // column.
        if (i < 4) frame(img, ships, V2{330.0f + i * 36.0f, 140}, 14, 30.0f * i, 4, i);
    }
    return img;
}

Image guiMockup(const Image& tex)
{
    Image img(520, 420);
    img.fill(Px{0.02f, 0.025f, 0.04f, 1});
    // Tool bar.
    Quad bar = cut("toolbar", 16, 0, 520 - 32, 32);
    draw(img, tex, bar);
    const char* speed[] = {"pause", "speed1_lit", "speed2", "speed3"};
    const float sx[] = {9.5f, 31.5f, 47.5f, 75.5f}, sw[] = {23, 17, 29, 40};
    for (int i = 0; i < 4; ++i) draw(img, tex, cut(speed[i], sx[i], 4.5f, sw[i], 21));
    const char* icons[] = {"icon_arrange", "icon_close_windows", "icon_briefing_lit", "icon_finance", "icon_help",
                           "icon_menu"};
    const float ix[] = {200, 240, 280, 520 - 280, 520 - 240, 520 - 200};
    for (int i = 0; i < 6; ++i) {
        Quad q = cut(icons[i], ix[i], 0.5f, 34, 34);
        q.point = true;
        draw(img, tex, q);
    }
    window(img, tex, 20, 50, 327, 220, true, false);
    button(img, tex, 30, 68, 150, 16, true);
    button(img, tex, 182, 68, 150, 16, false);
    button(img, tex, 40, 230, 140, 21, false);
    draw(img, tex, cut("check_ticked", 40, 110, 22, 22));
    draw(img, tex, cut("check_empty", 40, 140, 22, 22));
    // Marks step 16 px: good at x = 120, 136 and 152, bad at 120 and 136.
    for (int i = 0; i < 3; ++i) draw(img, tex, cut("mark_good", 120 + 16 * i, 116, 12, 12));
    for (int i = 0; i < 2; ++i) draw(img, tex, cut("mark_bad", 120 + 16 * i, 136, 12, 12));
    draw(img, tex, cut("list_row", 110, 170, 200, 12));
    draw(img, tex, cut("list_row_lit", 110, 184, 200, 12));
    Quad inc = cut("bar_income", 110, 200, 120, 16);
    draw(img, tex, inc);
    Quad exp = cut("bar_expense", 110, 210, 80, 16);
    // The rectangle is moved to start at y = 208, so it spans 208-224 and is drawn over the lower
    // part of the income bar (200-216).
    exp.y = 208;
    draw(img, tex, exp);
    draw(img, tex, cut("scroll_up", 320, 80, 10, 21));
    draw(img, tex, cut("scroll_thumb", 320, 103, 10, 60));
    draw(img, tex, cut("scroll_down", 320, 240, 10, 21));
    // The dialog window is drawn after the main window and gets its own title bar and two buttons.
    window(img, tex, 300, 290, 200, 120, true, true);
    button(img, tex, 330, 380, 60, 21, false);
    button(img, tex, 410, 380, 60, 21, true);
    window(img, tex, 370, 70, 130, 150, false, false);
    Quad ret = cut("course_cursor", 420, 240, 32, 32);
    // The tint multiplies the cursor's colour channels and leaves the atlas alpha as it is.
    ret.tint = hex(0x20ff20);
    draw(img, tex, ret);
    draw(img, tex, cut("pointer", 200, 150, 30, 30));
    Quad caret = cut("caret", 250, 150, 14, 13);
    caret.tint = hex(0xc0c0c0);
    draw(img, tex, caret);
    draw(img, tex, cut("arrow_left", 60, 300, 21, 21));
    draw(img, tex, cut("arrow_right_lit", 90, 300, 21, 21));
    draw(img, tex, cut("msg_maximised", 130, 300, 44, 20));
    return img;
}

} // namespace art
