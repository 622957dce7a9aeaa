#include "FontAtlas.h"

#include "CellIcons.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace {

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct SurfaceFreer {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Alpha of a pixel of a 32-bit surface, whatever its channel order.
std::uint8_t surfaceAlpha(const SDL_Surface* s, int x, int y) {
    std::uint32_t value = 0;
    std::memcpy(&value, static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4, sizeof value);
    return static_cast<std::uint8_t>((value & s->format->Amask) >> s->format->Ashift);
}

std::string describe(char32_t cp) {
    char buf[32];
    if (cp >= 33 && cp < 127) {
        std::snprintf(buf, sizeof buf, "'%c'", static_cast<char>(cp));
    } else {
        std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    }
    return buf;
}

// Ink of one glyph, cropped to its bounding box.
struct InkBox {
    int width = 0;
    int height = 0;
    int penOffset = 0;       // ink left edge minus pen x
    int baselineOffset = 0;  // baseline row minus ink top row
    int advance = 0;
    std::vector<std::uint8_t> alpha;
};

bool renderInk(TTF_Font* font, char32_t cp, InkBox& ink) {
    ink = InkBox{};
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &ink.advance) != 0) {
        return false;
    }
    std::unique_ptr<SDL_Surface, SurfaceFreer> surface(
        TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255}));
    if (!surface || surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface.get()) != 0) {
        return false;
    }
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (surfaceAlpha(surface.get(), x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= 0) {
        // The renderer puts the pen at max(0, -minx) and the baseline
        // `ascent` rows below the top of the surface.
        const int ascent = TTF_FontAscent(font);
        ink.width = right - left + 1;
        ink.height = bottom - top + 1;
        ink.penOffset = left - std::max(0, -minx);
        ink.baselineOffset = ascent + std::max(0, maxy - ascent) - top;
        ink.alpha.resize(static_cast<std::size_t>(ink.width) * ink.height);
        for (int y = 0; y < ink.height; ++y) {
            for (int x = 0; x < ink.width; ++x) {
                ink.alpha[static_cast<std::size_t>(y) * ink.width + x] =
                    surfaceAlpha(surface.get(), left + x, top + y);
            }
        }
    }
    SDL_UnlockSurface(surface.get());
    return true;
}

}  // namespace

char32_t FontAtlas::cellCodePoint(int k) {
    if (k >= 0 && k <= 93) {
        return static_cast<char32_t>(33 + k);
    }
    switch (k) {
    case 94: return 0xE7;  // c cedilla
    case 95: return 0xF6;  // o diaeresis (the game also maps capital thorn here)
    case 96: return 0xE4;  // a diaeresis
    case 97: return 0xFC;  // u diaeresis
    case 98: return 0xDF;  // sharp s
    default: return 0;
    }
}

bool FontAtlas::build(const FontFace& face, std::string& error) {
    face_ = face;
    texture_ = Image(kTextureSize, kTextureSize);
    widths_.fill(0);

    std::unique_ptr<TTF_Font, FontCloser> font(
        TTF_OpenFontDPI(face.ttfPath.c_str(), face.pointSize, face.horizontalDpi, face.verticalDpi));
    if (!font) {
        error = "cannot open " + face.ttfPath + ": " + TTF_GetError();
        return false;
    }
    TTF_SetFontHinting(font.get(), face.hinting);
    TTF_SetFontKerning(font.get(), 0);

    for (int k = 0; k < kGlyphs; ++k) {
        if ((face.cargoMarks && CellIcons::isCargoMark(k)) || cellCodePoint(k) == 0) {
            finishCell(k, CellIcons::draw(k, texture_, (k % kGrid) * kCell, (k / kGrid) * kCell));
        } else if (!drawGlyph(font.get(), k, error)) {
            return false;
        }
        if (!outerRingClear(k)) {
            error = face.name + ": ink on the border of cell " + std::to_string(k);
            return false;
        }
    }

    // The game measures the widths itself when a width file is missing; say
    // how many would differ from the ones we ship.
    const auto measured = measureWidths(texture_);
    const auto differing = std::inner_product(measured.begin(), measured.end(), widths_.begin(), 0, std::plus<>(),
                                              std::not_equal_to<>());
    // Left-aligned faces keep less advance than the ink spans, on purpose.
    if (differing != 0 && (verbose_ || !face.leftAligned)) {
        std::fprintf(stderr, "%s: %d widths differ from the texture measurement\n", face.name.c_str(), differing);
    }
    return true;
}

bool FontAtlas::drawGlyph(TTF_Font* font, int k, std::string& error) {
    const char32_t cp = cellCodePoint(k);
    const int firstColumn = std::min(kSafeFirst, face_.penColumn);
    const int maxWidth = kSafeLast - firstColumn + 1;
    const int maxHeight = kSafeLast - kSafeFirst + 1;

    // A glyph too wide for the safe area is drawn again a little narrower;
    // only W and @ need it. One too tall loses its lowest rows.
    unsigned hdpi = face_.horizontalDpi;
    InkBox ink;
    for (;;) {
        if (!renderInk(font, cp, ink)) {
            error = face_.name + ": cannot render " + describe(cp) + ": " + TTF_GetError();
            return false;
        }
        if (ink.width <= maxWidth || hdpi <= face_.horizontalDpi / 2) {
            break;
        }
        --hdpi;
        TTF_SetFontSizeDPI(font, face_.pointSize, hdpi, face_.verticalDpi);
    }
    if (hdpi != face_.horizontalDpi) {
        if (verbose_) {
            std::fprintf(stderr, "%s: %s drawn at %u dpi across to fit its cell\n", face_.name.c_str(),
                         describe(cp).c_str(), hdpi);
        }
        TTF_SetFontSizeDPI(font, face_.pointSize, face_.horizontalDpi, face_.verticalDpi);
    }
    if (verbose_ && ink.height > maxHeight) {
        std::fprintf(stderr, "%s: %s loses %d row(s) at the bottom\n", face_.name.c_str(), describe(cp).c_str(),
                     ink.height - maxHeight);
    }

    int advance = ink.advance;
    if (ink.width > 0) {
        int left = face_.leftAligned ? face_.penColumn : face_.penColumn + ink.penOffset;
        // Ink pushed right keeps its distance to the next glyph.
        if (left < firstColumn) {
            advance += firstColumn - left;
            left = firstColumn;
        }
        left = std::min(left, std::max(firstColumn, kSafeLast - ink.width + 1));
        // Symbols reaching too far up or down (underscore, bar) move in.
        const int top = std::clamp(face_.baselineRow - ink.baselineOffset, kSafeFirst,
                                   std::max(kSafeFirst, kSafeLast - ink.height + 1));
        const int drawnWidth = std::min(ink.width, kSafeLast - left + 1);
        const int drawnHeight = std::min(ink.height, kSafeLast - top + 1);
        const int cellX = (k % kGrid) * kCell;
        const int cellY = (k / kGrid) * kCell;
        for (int y = 0; y < drawnHeight; ++y) {
            for (int x = 0; x < drawnWidth; ++x) {
                std::uint8_t* px = texture_.pixel(cellX + left + x, cellY + top + y);
                px[0] = px[1] = px[2] = 255;
                px[3] = ink.alpha[static_cast<std::size_t>(y) * ink.width + x];
            }
        }
        if (face_.leftAligned) {
            advance = ink.width + face_.letterGap;
        } else {
            // Ink never runs into the next glyph's first column.
            advance = std::max(advance, left + drawnWidth - 1 + face_.spacing);
        }
    }
    finishCell(k, advance - face_.spacing);
    return true;
}

void FontAtlas::finishCell(int k, int width) {
    const int cellX = (k % kGrid) * kCell;
    const int cellY = (k / kGrid) * kCell;
    width = std::clamp(width, 0, kCell - 1);
    // Clear texels up to the advance stay white: bilinear filtering then never
    // blends a dark colour into glyph edges, and the game's fallback width
    // measurement (rightmost texel with blue) finds the advance.
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x <= width; ++x) {
            std::uint8_t* px = texture_.pixel(cellX + x, cellY + y);
            px[0] = px[1] = px[2] = 255;
        }
    }
    widths_[k] = width;
}

bool FontAtlas::outerRingClear(int k) const {
    const int cellX = (k % kGrid) * kCell;
    const int cellY = (k / kGrid) * kCell;
    const int firstColumn = std::min(kSafeFirst, face_.penColumn);
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const bool inside = y >= kSafeFirst && y <= kSafeLast && x >= firstColumn && x <= kSafeLast;
            if (!inside && texture_.pixel(cellX + x, cellY + y)[3] != 0) {
                return false;
            }
        }
    }
    return true;
}

std::array<std::int32_t, FontAtlas::kGlyphs> FontAtlas::measureWidths(const Image& texture) {
    std::array<std::int32_t, kGlyphs> widths{};
    for (int k = 0; k < kGlyphs; ++k) {
        const int cellX = (k % kGrid) * kCell;
        const int cellY = (k / kGrid) * kCell;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                if (texture.pixel(cellX + x, cellY + y)[2] != 0) {
                    widths[k] = std::max(widths[k], static_cast<std::int32_t>(x));
                }
            }
        }
    }
    return widths;
}

bool FontAtlas::writeWidths(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    for (const std::int32_t w : widths_) {
        const auto u = static_cast<std::uint32_t>(w);
        const char bytes[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                               static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
        out.write(bytes, sizeof bytes);
    }
    return static_cast<bool>(out);
}
