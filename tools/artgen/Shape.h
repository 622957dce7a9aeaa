// Signed distance functions (negative inside, in pixels) and the two ways
// the painters turn them into pixels: flat fills and bevelled relief.
#pragma once

#include "Image.h"
#include "Vec.h"

#include <vector>

namespace art {
namespace sdf {

inline float circle(V2 p, V2 c, float r) { return len(p - c) - r; }

// Box centred at c with half size h and corner radius r.
inline float box(V2 p, V2 c, V2 h, float r = 0)
{
    const float qx = std::fabs(p.x - c.x) - h.x + r, qy = std::fabs(p.y - c.y) - h.y + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Distance to the segment a-b (a capsule when r is subtracted).
inline float segment(V2 p, V2 a, V2 b)
{
    const V2 pa = p - a, ba = b - a;
    const float d2 = dot(ba, ba);
    const float h = d2 > 0 ? clamp01(dot(pa, ba) / d2) : 0.0f;
    return len(pa - ba * h);
}
inline float capsule(V2 p, V2 a, V2 b, float r) { return segment(p, a, b) - r; }

// Ellipse (a close approximation, exact on the axes).
inline float ellipse(V2 p, V2 c, V2 r)
{
    const V2 q{p.x - c.x, p.y - c.y};
    const float k0 = len(V2{q.x / r.x, q.y / r.y});
    const float k1 = len(V2{q.x / (r.x * r.x), q.y / (r.y * r.y)});
    if (k1 < 1e-6f) return -std::min(r.x, r.y);
    return k0 * (k0 - 1.0f) / k1;
}

// Signed distance to a closed polygon.
float polygon(V2 p, const std::vector<V2>& v);

inline float ring(V2 p, V2 c, float r, float halfWidth) { return std::fabs(len(p - c) - r) - halfWidth; }

inline float unite(float a, float b) { return std::min(a, b); }
inline float cut(float a, float b) { return std::max(a, -b); }
inline float inter(float a, float b) { return std::max(a, b); }
inline float smoothUnite(float a, float b, float k)
{
    const float h = clamp01(0.5f + 0.5f * (b - a) / k);
    return lerp(b, a, h) - k * h * (1.0f - h);
}

} // namespace sdf

// Coverage of a pixel by a shape at distance d (1-pixel soft edge by default).
inline float coverage(float d, float soft = 1.0f) { return clamp01(0.5f - d / soft); }

struct Box {
    int x0, y0, x1, y1; // x1, y1 exclusive
};
inline Box boxAround(V2 c, float rx, float ry)
{
    return {static_cast<int>(std::floor(c.x - rx - 2)), static_cast<int>(std::floor(c.y - ry - 2)),
            static_cast<int>(std::ceil(c.x + rx + 2)), static_cast<int>(std::ceil(c.y + ry + 2))};
}

// Light from the upper left, towards the viewer.
inline V3 lightDir() { return norm(V3{-0.5f, -0.65f, 0.75f}); }

// Plain lit surface: ambient + lambert + blinn specular.
inline Rgb shade(Rgb base, V3 n, float ambient = 0.35f, float shine = 0.35f, float shininess = 24.0f)
{
    const V3 L = lightDir();
    const float diff = std::max(0.0f, dot(n, L));
    const V3 H = norm(L + V3{0, 0, 1});
    const float s = std::pow(std::max(0.0f, dot(n, H)), shininess) * shine;
    return base * (ambient + (1.0f - ambient) * diff * 1.15f) + Rgb{s, s, s};
}

// Fills a shape: colour(p, d) gives the straight colour and alpha as Px
// (r, g, b straight, a opacity); the edge is antialiased.
template <class Sd, class Col>
void fillShape(Image& img, Box b, Sd sd, Col colour, float soft = 1.0f)
{
    b.x0 = std::max(b.x0, 0);
    b.y0 = std::max(b.y0, 0);
    b.x1 = std::min(b.x1, img.width());
    b.y1 = std::min(b.y1, img.height());
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const V2 p{x + 0.5f, y + 0.5f};
            const float d = sd(p);
            const float c = coverage(d, soft);
            if (c <= 0) continue;
            const Px s = colour(p, d);
            const float a = s.a * c;
            img.over(x, y, Px{s.r * a, s.g * a, s.b * a, a});
        }
}

template <class Sd>
void fillSolid(Image& img, Box b, Sd sd, Rgb c, float alpha = 1.0f, float soft = 1.0f)
{
    fillShape(img, b, sd, [&](V2, float) { return Px{c.r, c.g, c.b, alpha}; }, soft);
}

// Bevelled relief: the height rises over `bevel` pixels from the edge; the
// surface normal comes from the distance field's gradient. shader(p, d, n)
// returns straight colour + alpha as Px.
template <class Sd, class Shader>
void relief(Image& img, Box b, Sd sd, float bevel, float height, Shader shader)
{
    b.x0 = std::max(b.x0, 0);
    b.y0 = std::max(b.y0, 0);
    b.x1 = std::min(b.x1, img.width());
    b.y1 = std::min(b.y1, img.height());
    const float e = 0.5f;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const V2 p{x + 0.5f, y + 0.5f};
            const float d = sd(p);
            const float c = coverage(d);
            if (c <= 0) continue;
            V3 n{0, 0, 1};
            const float t = -d / bevel;
            if (t < 1.0f) {
                const float gx = (sd(V2{p.x + e, p.y}) - sd(V2{p.x - e, p.y})) / (2 * e);
                const float gy = (sd(V2{p.x, p.y + e}) - sd(V2{p.x, p.y - e})) / (2 * e);
                const float slope = 2.0f * (1.0f - clamp01(t)) * height / bevel;
                n = norm(V3{gx * slope, gy * slope, 1.0f});
            }
            const Px s = shader(p, d, n);
            const float a = s.a * c;
            img.over(x, y, Px{s.r * a, s.g * a, s.b * a, a});
        }
}

// Soft drop shadow of a shape, offset and blurred by `soft` pixels.
template <class Sd>
void dropShadow(Image& img, Box b, Sd sd, V2 offset, float soft, float strength)
{
    fillShape(
        img, Box{b.x0 - 4, b.y0 - 4, b.x1 + static_cast<int>(soft) + 6, b.y1 + static_cast<int>(soft) + 6},
        [&](V2 p) { return sd(p - offset); }, [&](V2, float) { return Px{0, 0, 0, strength}; }, soft);
}

// Radial glow added with additive light: intensity falls off as (1 - r/R)^k.
void glow(Image& img, V2 c, float radius, Rgb colour, float intensity, float power = 2.0f);

} // namespace art
