// Text rasterised with SDL2_ttf from the DejaVu fonts into a coverage mask.
#pragma once

#include "Image.h"

#include <string>

namespace art {

class TextMask {
public:
    // Opens the font at the pixel size; `ok()` is false when it is missing.
    TextMask(const std::string& fontFile, int pixelSize);
    ~TextMask();
    TextMask(const TextMask&) = delete;
    TextMask& operator=(const TextMask&) = delete;

    bool ok() const { return font_ != nullptr; }
    // White text, alpha = coverage; empty image when the font is missing.
    Image render(const std::string& text) const;

    static std::string dejavu(const std::string& file);

private:
    void* font_ = nullptr;
};

// Draws text centred at c in the given colour (no-op when the font is missing).
void drawText(Image& img, const std::string& fontFile, int size, const std::string& text, V2 c, Rgb colour,
              float alpha = 1.0f);

} // namespace art
