/*
 * Software renderer that copies the game's text drawing onto an opaque RGBA canvas. drawText maps
 * each byte to a glyph cell with glyphIndex, hands each drawn glyph to drawQuad, and moves the pen
 * on using the atlas width table. drawQuad samples the atlas cell with point or bilinear filtering
 * and tints the result, then blend composites it over the canvas. The constructor's fill makes
 * every canvas pixel opaque, and blend never writes canvas alpha, so the canvas stays opaque.
 */
#include "TextPreview.h"

#include <algorithm>
#include <cmath>

TextPreview::TextPreview(int width, int height, std::uint32_t argbBackground) : canvas_(width, height) {
    fillRect(0, 0, width, height, argbBackground);
}

// Clips the rectangle to the canvas. The alpha byte of argb is ignored and written as 255, and the
// colour is stored in RGBA byte order.
void TextPreview::fillRect(int x, int y, int w, int h, std::uint32_t argb) {
    for (int py = std::max(0, y); py < std::min(canvas_.height, y + h); ++py) {
        for (int px = std::max(0, x); px < std::min(canvas_.width, x + w); ++px) {
            std::uint8_t* p = canvas_.pixel(px, py);
            p[0] = static_cast<std::uint8_t>(argb >> 16);
            p[1] = static_cast<std::uint8_t>(argb >> 8);
            p[2] = static_cast<std::uint8_t>(argb);
            p[3] = 255;
        }
    }
}

int TextPreview::glyphIndex(unsigned char byte) {
    // Accented letters without a glyph of their own fall back to the base letter.
    switch (byte) {
    case 0x92: byte = '\''; break;
    case 0xC0: case 0xC1: case 0xC4: byte = 'A'; break;
    case 0xC8: case 0xC9: case 0xCB: byte = 'E'; break;
    case 0xCC: case 0xCD: case 0xCF: byte = 'I'; break;
    case 0xD2: case 0xD3: case 0xD6: byte = 'O'; break;
    case 0xD9: case 0xDA: case 0xDC: byte = 'U'; break;
    case 0xE0: case 0xE1: case 0xE2: byte = 'a'; break;
    case 0xEA: byte = 'e'; break;
    case 0xED: byte = 'i'; break;
    case 0xF1: byte = 'n'; break;
    case 0xF2: case 0xF3: case 0xF4: byte = 'o'; break;
    case 0xF9: case 0xFA: byte = 'u'; break;
    default: break;
    }
    // After the fold, the remaining bytes map straight onto cells, e.g. 'A' (65) gives 65 - 33 =
    // 32 and '~' (126) gives 93.
    int index = 0;
    switch (byte) {
    case 0xE7: index = 94; break;
    case 0xDE: case 0xF6: index = 95; break;
    case 0xE4: index = 96; break;
    case 0xFC: index = 97; break;
    case 0xDF: index = 98; break;
    default:
        if (byte >= 0x80 && byte <= 0xC0) {
            index = byte - 97;
        } else {
            // Reading the byte as signed makes any byte from 0x80 up that reaches here negative,
            // e.g. 0xFF gives -1 - 33 = -34, which drawText treats as no glyph.
            index = static_cast<signed char>(byte) - 33;  // the game's char is signed
        }
        break;
    }
    return index >= 100 ? 99 : index;
}

float TextPreview::drawText(const FontAtlas& font, std::string_view text, float x, float y, float size,
                            std::uint32_t argb, Filter filter) {
    // Only the start position is truncated. Later glyphs can land at fractional x, and drawQuad
    // handles that through its sampling.
    x = std::trunc(x);
    y = std::trunc(y);
    const float scale = size / FontAtlas::kCell;
    for (const char c : text) {
        const int glyph = glyphIndex(static_cast<unsigned char>(c));
        // Space (index -1) and unmapped bytes advance a fixed 8 pixels whatever the size.
        if (c == ' ' || glyph < 0) {
            x += 8.0f;
            continue;
        }
        drawQuad(font, glyph, x, y, size, argb, filter);
        // The advance is (width + spacing) * size / 12, e.g. width 7 and spacing 2 at 18 px give
        // 1.5 * 9 = 13.5 pixels.
        x += scale * static_cast<float>(font.widths()[glyph]) + scale * static_cast<float>(font.face().spacing);
    }
    return x;
}

void TextPreview::drawTextShadowed(const FontAtlas& font, std::string_view text, float x, float y, float size,
                                   std::uint32_t argb, Filter filter) {
    // The shadow is drawn first, one pixel down and right in near-black, so the main text blends
    // over it.
    drawText(font, text, x + 1.0f, y + 1.0f, size, 0xFF080808u, filter);
    drawText(font, text, x, y, size, argb, filter);
}

void TextPreview::drawQuad(const FontAtlas& font, int glyph, float x, float y, float size, std::uint32_t argb,
                           Filter filter) {
    // Pixel centres sit on whole coordinates; the quad spans
    // [x - 0.5, x + size - 0.5) and maps linearly onto the glyph's cell.
    const Image& tex = font.texture();
    const float cellU = static_cast<float>((glyph % FontAtlas::kGrid) * FontAtlas::kCell);
    const float cellV = static_cast<float>((glyph / FontAtlas::kGrid) * FontAtlas::kCell);
    const float left = x - 0.5f;
    const float top = y - 0.5f;
    const float texelsPerPixel = static_cast<float>(FontAtlas::kCell) / size;
    const float tintA = static_cast<float>((argb >> 24) & 0xFF) / 255.0f;
    const float tintR = static_cast<float>((argb >> 16) & 0xFF) / 255.0f;
    const float tintG = static_cast<float>((argb >> 8) & 0xFF) / 255.0f;
    const float tintB = static_cast<float>(argb & 0xFF) / 255.0f;
    const int last = FontAtlas::kTextureSize - 1;

    // The loop covers pixels whose centre lies in the quad. At x = 10 and size 12, left is 9.5, so
    // px runs 10..21 (twelve pixels), and the first centre maps to s = cellU + 0.5, a texel
    // centre.
    for (int py = static_cast<int>(std::ceil(top)); static_cast<float>(py) < top + size; ++py) {
        for (int px = static_cast<int>(std::ceil(left)); static_cast<float>(px) < left + size; ++px) {
            // Texel-space coordinate of this pixel centre (texel centres at n + 0.5).
            const float s = cellU + (static_cast<float>(px) - left) * texelsPerPixel;
            const float t = cellV + (static_cast<float>(py) - top) * texelsPerPixel;
            float c[4] = {0, 0, 0, 0};
            // Point sampling takes the texel that contains (s, t). Clamping keeps reads inside the
            // 128 x 128 texture at its edges.
            if (filter == Filter::Point) {
                const std::uint8_t* p =
                    tex.pixel(std::clamp(static_cast<int>(std::floor(s)), 0, last),
                              std::clamp(static_cast<int>(std::floor(t)), 0, last));
                for (int i = 0; i < 4; ++i) {
                    c[i] = p[i];
                }
            } else {
                // Bilinear filtering shifts by half a texel to find the four surrounding texel
                // centres. At 18 px the first pixel has s = cellU + 1/3, so fs = cellU - 1/6, s0
                // falls in the left neighbour cell, and that texel gets weight 1/6. This is why
                // the outer ring of each atlas cell must stay clear.
                const float fs = s - 0.5f;
                const float ft = t - 0.5f;
                const int s0 = static_cast<int>(std::floor(fs));
                const int t0 = static_cast<int>(std::floor(ft));
                const float ws = fs - static_cast<float>(s0);
                const float wt = ft - static_cast<float>(t0);
                for (int j = 0; j < 2; ++j) {
                    for (int i = 0; i < 2; ++i) {
                        const std::uint8_t* p =
                            tex.pixel(std::clamp(s0 + i, 0, last), std::clamp(t0 + j, 0, last));
                        const float w = (i ? ws : 1.0f - ws) * (j ? wt : 1.0f - wt);
                        for (int n = 0; n < 4; ++n) {
                            c[n] += w * p[n];
                        }
                    }
                }
            }
            // The texel colour and alpha are each multiplied by the tint, so a white texel takes
            // the tint colour and the tint alpha scales coverage.
            blend(px, py, c[0] / 255.0f * tintR, c[1] / 255.0f * tintG, c[2] / 255.0f * tintB,
                  c[3] / 255.0f * tintA);
        }
    }
}

void TextPreview::blend(int x, int y, float r, float g, float b, float a) {
    // Off-canvas pixels and fully transparent samples leave the canvas untouched.
    if (x < 0 || y < 0 || x >= canvas_.width || y >= canvas_.height || a <= 0.0f) {
        return;
    }
    std::uint8_t* p = canvas_.pixel(x, y);
    const float src[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        // An over blend of the source onto the canvas colour. Rounding and then clamping keeps
        // each channel in 0..255, and the canvas alpha byte is not touched.
        const float v = src[i] * 255.0f * a + static_cast<float>(p[i]) * (1.0f - a);
        p[i] = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    }
}

// Nearest-neighbour enlargement: each source pixel covers a factor x factor block, and blend drops
// whatever falls off the canvas.
void TextPreview::drawImage(const Image& image, int x, int y, int factor) {
    for (int py = 0; py < image.height * factor; ++py) {
        for (int px = 0; px < image.width * factor; ++px) {
            const std::uint8_t* s = image.pixel(px / factor, py / factor);
            blend(x + px, y + py, s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, s[3] / 255.0f);
        }
    }
}
