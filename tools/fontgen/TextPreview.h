#pragma once

#include "FontAtlas.h"
#include "Image.h"

#include <cstdint>
#include <string_view>

// Draws text the way the game's text engine does: glyph quads of size x size
// pixels at truncated positions, offset by half a pixel, sampling the font
// texture cell, advancing by the width table scaled by size / 12.
class TextPreview {
public:
    enum class Filter { Point, Bilinear };

    TextPreview(int width, int height, std::uint32_t argbBackground);

    void fillRect(int x, int y, int w, int h, std::uint32_t argb);

    // Returns the pen x after the text.
    float drawText(const FontAtlas& font, std::string_view text, float x, float y, float size,
                   std::uint32_t argb, Filter filter);
    void drawTextShadowed(const FontAtlas& font, std::string_view text, float x, float y, float size,
                          std::uint32_t argb, Filter filter);

    // Copies a picture scaled by an integer factor, blending by its alpha.
    void drawImage(const Image& image, int x, int y, int factor);

    // Glyph index the game uses for one byte of text (negative: no glyph).
    static int glyphIndex(unsigned char byte);

    const Image& image() const { return canvas_; }

private:
    void blend(int x, int y, float r, float g, float b, float a);
    void drawQuad(const FontAtlas& font, int glyph, float x, float y, float size, std::uint32_t argb,
                  Filter filter);

    Image canvas_;
};
