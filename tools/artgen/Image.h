// RGBA float picture, premultiplied alpha, with the few operations the
// painters share. Saved as 8-bit straight-alpha PNG.
#pragma once

#include "Vec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// Premultiplied colour.
struct Px {
    float r = 0, g = 0, b = 0, a = 0;
};
inline Px premul(Rgb c, float a) { return {c.r * a, c.g * a, c.b * a, a}; }
inline Px operator*(Px p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
inline Px operator+(Px a, Px b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Rgb unpremul(Px p) { return p.a > 1e-6f ? Rgb{p.r / p.a, p.g / p.a, p.b / p.a} : Rgb{}; }

class Image {
public:
    Image() = default;
    Image(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h) {}

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Px& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const Px& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }

    // Source-over with a premultiplied source.
    void over(int x, int y, Px s)
    {
        Px& d = at(x, y);
        const float k = 1.0f - s.a;
        d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
    }
    // Additive light (alpha grows too, capped later).
    void add(int x, int y, Px s)
    {
        Px& d = at(x, y);
        d = {d.r + s.r, d.g + s.g, d.b + s.b, std::min(1.0f, d.a + s.a)};
    }

    void fill(Px p);
    void clear() { fill(Px{}); }
    // Bilinear sample at pixel coordinates (pixel centres at +0.5), clamped.
    Px sample(float x, float y) const;
    void blit(const Image& src, int dx, int dy);
    // Box-filtered resample of src into the rectangle (dx, dy, w, h).
    void blitScaled(const Image& src, int dx, int dy, int w, int h);
    Image crop(int x, int y, int w, int h) const;
    Image downsampled(int factor) const;
    void blur(int radius, int passes = 3);
    // Clamp colour to the alpha (after additive painting).
    void normalise();

    // 8-bit straight alpha; colours of transparent texels are taken from their
    // nearest visible neighbours so bilinear filtering shows no dark fringes.
    std::vector<uint8_t> toRgba8() const;
    bool savePng(const std::string& path) const;
    // Call once before any thread saves.
    static void configurePng();

private:
    int w_ = 0, h_ = 0;
    std::vector<Px> px_;
};

} // namespace art
