/*
 * Loads pictures through SDL_image into arrays of ARGB words and writes them out as PNG through
 * stb_image_write. It also picks free numbered file names for saved pictures.
 */
#include "platform/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stb_image_write.h>

#include <cstdio>

#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace image_file {

std::optional<ImageData> Load(std::string_view path) {
    const std::string file = paths::Resolve(path);
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return std::nullopt;
    ImageData out;
    out.width = argb->w;
    out.height = argb->h;
    out.argb.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    SDL_LockSurface(argb);
    const auto* base = static_cast<const uint8_t*>(argb->pixels);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are read through the surface pitch, which may be wider than width * 4 bytes, and
        // packed tightly into out.argb.
        const auto* row = reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(y) * argb->pitch);
        std::copy(row, row + argb->w, out.argb.begin() + static_cast<ptrdiff_t>(y) * argb->w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    // A zero-sized picture counts as a failed load.
    if (out.argb.empty()) return std::nullopt;
    return out;
}

bool SavePng(std::string_view path, const ImageData& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.argb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return false;
    std::vector<uint8_t> rgba(image.argb.size() * 4);
    for (size_t i = 0; i < image.argb.size(); ++i) {
        const uint32_t p = image.argb[i];
        // Each ARGB word is split into R, G, B, A bytes: 0x80FF2010 gives FF 20 10 80.
        rgba[i * 4 + 0] = static_cast<uint8_t>(p >> 16);
        rgba[i * 4 + 1] = static_cast<uint8_t>(p >> 8);
        rgba[i * 4 + 2] = static_cast<uint8_t>(p);
        rgba[i * 4 + 3] = static_cast<uint8_t>(p >> 24);
    }
    const std::string file = paths::Resolve(path);
    // The row stride passed is width * 4 bytes, matching the packed RGBA buffer.
    return stbi_write_png(file.c_str(), image.width, image.height, 4, rgba.data(), image.width * 4) != 0;
}

std::string NextNumberedName(std::string_view dir, std::string_view prefix) {
    char number[8];
    std::string name;
    for (int n = 0; n < 1000; ++n) {
        // Three digits with leading zeros: n = 7 gives "<dir>/<prefix>007.png".
        std::snprintf(number, sizeof number, "%03d", n);
        name = std::string(dir) + "/" + std::string(prefix) + number + ".png";
        if (!fs_util::FileExists(name)) return name;
    }
    // When every number is taken, the name for 999 is returned again.
    return name;
}

}  // namespace image_file
