/*
 * Fills a font's 100 advance widths and its per-glyph texture coordinates. Load first sets every
 * width to half the cell size and then reads the width file. When that fails, it measures the
 * named texture, which also writes new width files, and reads the file again; widths measured but
 * not read back still stand. Texture coordinates depend only on grid position and are filled last,
 * whatever the widths turned out to be.
 */
#include "engine/Font.h"

#include <algorithm>

#include "engine/EngineLog.h"
#include "engine/Texture.h"
#include "platform/BinaryIO.h"
#include "platform/FileSystem.h"

namespace {
// Widths beyond this come from a damaged file; they would only push text off screen.
constexpr int kMaxWidth = 255;
}  // namespace

void Font::Load(const std::string& widthFile, const std::string& name, int loadSize, const TextureLookup& lookup) {
    // A size of zero or below falls back to 12, the cell size that kCellUV assumes; a size of 12
    // then gives default widths of 6.
    loadSize_ = loadSize > 0 ? loadSize : 12;
    name_ = name.substr(0, std::min(name.size(), kNameLength));
    // Until something better is known, half a cell per glyph keeps text legible.
    widths_.fill(loadSize_ / 2);
    if (!ReadWidthFile(widthFile)) {
        if (const Texture* texture = lookup ? lookup(name_) : nullptr) {
            RebuildWidths(*texture);
        } else {
            engine_log::Write("no texture to measure the widths of font " + name_ + " from");
        }
        // The rebuilt file carries the font's name, which is not always the file read here.
        ReadWidthFile(widthFile);
    }
    FillTextureCoordinates();
}

bool Font::ReadWidthFile(const std::string& path) {
    const std::optional<std::string> bytes = fs_util::ReadWholeFile(path);
    if (!bytes) return false;
    if (bytes->size() < kWidthFileBytes) {
        engine_log::Write("width file " + path + " holds " + std::to_string(bytes->size()) + " bytes, not " +
                          std::to_string(kWidthFileBytes) + ": measuring font " + name_ + " instead");
        return false;
    }
    if (bytes->size() > kWidthFileBytes) {
        engine_log::Write("width file " + path + " holds " + std::to_string(bytes->size()) +
                          " bytes: only the first " + std::to_string(kWidthFileBytes) + " are read");
    }
    BinaryReader in(bytes->data(), kWidthFileBytes);
    for (int k = 0; k < kGlyphs; ++k) {
        const int32_t w = in.I32();
        // A damaged width such as -3 or 4000 becomes 0 or 255 and is logged, and the rest of the
        // file is still read.
        const int clamped = std::clamp<int32_t>(w, 0, kMaxWidth);
        if (clamped != w) engine_log::Write("width file " + path + ": glyph " + std::to_string(k) + " width " +
                                            std::to_string(w) + " out of range");
        widths_[static_cast<size_t>(k)] = clamped;
    }
    return true;
}

void Font::RebuildWidths(const Texture& texture) {
    BinaryWriter dat;
    std::string txt;
    const int w = texture.Width(), h = texture.Height();
    const std::vector<uint32_t>& pixels = texture.Pixels();
    // A texture without its full pixel array is not measured, so the half-cell defaults stay and
    // no files are written.
    if (pixels.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) {
        engine_log::Write("font " + name_ + ": no pixels to measure its widths from");
        return;
    }
    for (int k = 0; k < kGlyphs; ++k) {
        // Glyph k sits in column k % 10 and row k / 10; with size 12, glyph 23 starts at x 36, y
        // 24.
        const int left = (k % kColumns) * loadSize_;
        const int top = (k / kColumns) * loadSize_;
        int width = 0;
        for (int row = 0; row < loadSize_; ++row) {
            const int y = top + row;
            if (y >= h) break;
            for (int col = 0; col < loadSize_; ++col) {
                const int x = left + col;
                if (x >= w) break;
                // Only the low byte of each pixel is tested, and the width is the column offset of
                // the rightmost lit pixel, so a glyph lit only in column 0 measures 0, just like
                // an empty cell.
                if ((pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] & 0xFFu) != 0)
                    width = std::max(width, col);
            }
        }
        widths_[static_cast<size_t>(k)] = width;
        dat.I32(width);
        txt += std::to_string(width) + "\n";
        engine_log::Write("Width of char " + std::to_string(k) + " is " + std::to_string(width));
    }
    const std::string base = ".//data//" + name_;
    // The widths already stored in widths_ stay in use even when either write fails; the failure
    // is only logged.
    if (!fs_util::WriteFileAtomic(base + ".dat", dat.AsString()) || !fs_util::WriteFileAtomic(base + ".txt", txt))
        engine_log::Write("could not write the widths of font " + name_);
}

void Font::FillTextureCoordinates() {
    for (int k = 0; k < kGlyphs; ++k) {
        // Cells step by 0.09375 in both directions, so glyph 23 gets u 0.28125..0.375 and v
        // 0.1875..0.28125.
        const float u0 = static_cast<float>(k % kColumns) * kCellUV;
        const float v0 = static_cast<float>(k / kColumns) * kCellUV;
        const float u1 = u0 + kCellUV, v1 = v0 + kCellUV;
        GlyphUV& g = uv_[static_cast<size_t>(k)];
        g.u = {u0, u1, u0, u1};
        g.v = {v0, v0, v1, v1};
    }
}
