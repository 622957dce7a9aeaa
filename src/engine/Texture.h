#pragma once
#include <cstdint>
#include <vector>

struct SDL_Texture;

// A picture on the drawing device, with a copy of its ARGB pixels for code
// that measures them (the font width scan). Owned by the renderer's texture
// list; everyone else holds a plain pointer that a mode change invalidates.
class Texture {
public:
    Texture(SDL_Texture* native, int width, int height, std::vector<uint32_t> pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row-major ARGB, Width() × Height(); empty once released.
    const std::vector<uint32_t>& Pixels() const { return pixels_; }
    // The device holds the picture: the copy goes (nothing is held twice).
    void ReleasePixels() { std::vector<uint32_t>().swap(pixels_); }
    SDL_Texture* Native() const { return native_; }

    // Every texel has alpha 255: blending it changes nothing unless the vertex
    // colour fades it.
    bool Opaque() const { return opaque_; }

    // The filtering last applied to the device texture (renderer bookkeeping).
    int appliedScaleMode = -1;
    int appliedBlendMode = -1;

private:
    SDL_Texture* native_;
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    bool opaque_ = true;
};
