#pragma once

#include "FontFace.h"
#include "Image.h"

#include <SDL2/SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>

// A 128 x 128 texture of 100 glyph cells (10 x 10 grid of 12-pixel cells)
// plus the advance width of every glyph, laid out the way the game's text
// engine reads them: glyph k in column k mod 10, row k div 10, drawn as a
// quad from the cell's left edge and advanced by its width.
class FontAtlas {
public:
    static constexpr int kTextureSize = 128;
    static constexpr int kCell = 12;
    static constexpr int kGrid = 10;
    static constexpr int kGlyphs = 100;
    // Ink stays inside columns and rows 1..10 of its cell: drawn at 18 px the
    // bilinear filter reads a sixth of a texel into the neighbouring cells,
    // so the outer ring must stay clear.
    static constexpr int kSafeFirst = 1;
    static constexpr int kSafeLast = 10;

    // Adjustments made to fit glyphs into their cells go to stderr.
    void setVerbose(bool verbose) { verbose_ = verbose; }

    bool build(const FontFace& face, std::string& error);

    const FontFace& face() const { return face_; }
    const Image& texture() const { return texture_; }
    const std::array<std::int32_t, kGlyphs>& widths() const { return widths_; }

    // 400 bytes: 100 little-endian int32, no header.
    bool writeWidths(const std::string& path) const;

    // The game's own fallback when a width file is missing: per cell, the
    // rightmost column holding a texel with non-zero blue.
    static std::array<std::int32_t, kGlyphs> measureWidths(const Image& texture);

    // Unicode code point shown in cell k (0 for the spare cell 99).
    static char32_t cellCodePoint(int k);

private:
    bool drawGlyph(TTF_Font* font, int k, std::string& error);
    void finishCell(int k, int width);
    bool outerRingClear(int k) const;

    FontFace face_;
    Image texture_;
    std::array<std::int32_t, kGlyphs> widths_{};
    bool verbose_ = false;
};
