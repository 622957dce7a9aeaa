/*
 * Owns an SDL texture and destroys it along with the object. Construction scans the pixel copy and
 * clears opaque_ at the first texel whose alpha is not 255.
 */
#include "engine/Texture.h"

#include <SDL.h>

#include <utility>

Texture::Texture(SDL_Texture* native, int width, int height, std::vector<uint32_t> pixels)
    : native_(native), width_(width), height_(height), pixels_(std::move(pixels)) {
    for (uint32_t p : pixels_)
        if ((p >> 24) != 0xFF) {
            opaque_ = false;
            break;
        }
}

Texture::~Texture() {
    if (native_) SDL_DestroyTexture(native_);
}
