#include "Image.h"

#include <stb_image_write.h>

Image Image::magnified(int factor) const {
    if (factor <= 1) {
        return *this;
    }
    Image out(width * factor, height * factor);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const std::uint8_t* src = pixel(x / factor, y / factor);
            std::uint8_t* dst = out.pixel(x, y);
            for (int c = 0; c < 4; ++c) {
                dst[c] = src[c];
            }
        }
    }
    return out;
}

bool Image::writePng(const std::string& path) const {
    // stb's deflate has no time or machine input, so equal pixels give equal files.
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}
