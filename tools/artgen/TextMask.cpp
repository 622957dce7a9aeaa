/*
 * Rasterises UTF-8 text into an Image mask and composites it onto other images. The constructor
 * initialises the font library if needed and opens one font at one pixel size; render draws the
 * text in white, converts it to ARGB8888 and copies the alpha byte into all four channels.
 * drawText builds a fresh mask on each call and blends the colour, scaled by that coverage,
 * centred on a point. Every font-library call goes through one process-wide mutex, because several
 * painting threads share the library.
 */
#include "TextMask.h"

#include <SDL_ttf.h>

#include <mutex>

namespace art {

namespace {
// The font library is shared between the painting threads.
std::mutex& ttfLock()
{
    // Function-local static, so it is built once on first use and shared by every TextMask.
    static std::mutex m;
    return m;
}
} // namespace

TextMask::TextMask(const std::string& fontFile, int pixelSize)
{
    const std::lock_guard<std::mutex> lock(ttfLock());
    // If initialisation fails, font_ stays null, so ok() is false and render returns an empty
    // image.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return;
    font_ = TTF_OpenFont(fontFile.c_str(), pixelSize);
}

TextMask::~TextMask()
{
    const std::lock_guard<std::mutex> lock(ttfLock());
    if (font_) TTF_CloseFont(static_cast<TTF_Font*>(font_));
}

std::string TextMask::dejavu(const std::string& file) { return "/usr/share/fonts/truetype/dejavu/" + file; }

Image TextMask::render(const std::string& text) const
{
    if (!font_ || text.empty()) return {};
    const std::lock_guard<std::mutex> lock(ttfLock());
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(font_), text.c_str(), white);
    if (!s) return {};
    // Converting fixes the channel order, so the top byte read below is always alpha.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return {};
    Image out(c->w, c->h);
    SDL_LockSurface(c);
    for (int y = 0; y < c->h; ++y) {
        // Rows are addressed by the byte pitch, which can be wider than w * 4.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch);
        for (int x = 0; x < c->w; ++x) {
            const float a = ((row[x] >> 24) & 255) / 255.0f;
            // All four channels equal the coverage, which is white premultiplied by it.
            out.at(x, y) = Px{a, a, a, a};
        }
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return out;
}

void drawText(Image& img, const std::string& fontFile, int size, const std::string& text, V2 c, Rgb colour,
              float alpha)
{
    TextMask tm(fontFile, size);
    const Image m = tm.render(text);
    if (m.width() == 0) return;
    // For example, a 41-pixel-wide mask centred at x = 100 gives 100 - 20.5 = 79.5, which rounds
    // to 80.
    const int x0 = static_cast<int>(std::lround(c.x - m.width() * 0.5f));
    const int y0 = static_cast<int>(std::lround(c.y - m.height() * 0.5f));
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) {
            const float a = m.at(x, y).a * alpha;
            // Texels with no coverage and texels outside the target are skipped.
            if (a > 0 && img.inside(x0 + x, y0 + y)) img.over(x0 + x, y0 + y, premul(colour, a));
        }
}

} // namespace art
