#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Texture;

// A bitmap font: 100 glyph cells in a 10 x 10 grid of a 128 x 128 texture (the
// texture carries the font's name) and the advance width of every glyph.
class Font {
public:
    static constexpr int kGlyphs = 100;
    static constexpr int kColumns = 10;
    static constexpr float kCellUV = 0.09375f;  // 12 / 128
    static constexpr size_t kNameLength = 31;
    static constexpr size_t kWidthFileBytes = kGlyphs * 4;

    struct GlyphUV {
        // Corner 0 left-top, 1 right-top, 2 left-bottom, 3 right-bottom.
        std::array<float, 4> u{};
        std::array<float, 4> v{};
    };

    using TextureLookup = std::function<const Texture*(const std::string& name)>;

    // Reads the widths from `widthFile`. A missing file (or one too short to
    // hold 100 widths) is rebuilt by measuring the font's texture, looked up
    // by name only then.
    void Load(const std::string& widthFile, const std::string& name, int loadSize, const TextureLookup& lookup);

    // Measures every cell of the texture: the width of a glyph is the largest
    // column offset of a pixel with a non-zero blue byte. Writes the
    // ".//data//<name>.dat" and ".txt" files.
    void RebuildWidths(const Texture& texture);

    const std::string& Name() const { return name_; }
    int LoadSize() const { return loadSize_; }
    int Width(int glyph) const { return widths_[static_cast<size_t>(glyph)]; }
    const std::array<int, kGlyphs>& Widths() const { return widths_; }
    const GlyphUV& UV(int glyph) const { return uv_[static_cast<size_t>(glyph)]; }

    int spacing = 0;
    bool missingTextureLogged = false;

private:
    // True when 100 widths were read (a longer file gives its first 100).
    bool ReadWidthFile(const std::string& path);
    void FillTextureCoordinates();

    std::string name_;
    int loadSize_ = 12;
    std::array<int, kGlyphs> widths_{};
    std::array<GlyphUV, kGlyphs> uv_{};
};
