// Flat antialiased primitives shared by the illustration painters.
#pragma once

#include "Shape.h"

#include <vector>

namespace art::draw {

// Fills the signed-distance circle over a square box reaching r on each side of the centre; a
// scales the alpha of the whole disc.
inline void disc(Image& img, V2 c, float r, Rgb col, float a = 1.0f)
{
    fillSolid(img, boxAround(c, r, r), [&](V2 p) { return sdf::circle(p, c, r); }, col, a);
}

inline void line(Image& img, V2 a, V2 b, float w, Rgb col, float alpha = 1.0f)
{
    // The box grows by the full stroke width w, though the capsule's radius is only w/2. The extra
    // 2 texels low and 3 high cover the antialiased fringe and the truncation done by the int
    // casts.
    const Box bx{static_cast<int>(std::min(a.x, b.x) - w) - 2, static_cast<int>(std::min(a.y, b.y) - w) - 2,
                 static_cast<int>(std::max(a.x, b.x) + w) + 3, static_cast<int>(std::max(a.y, b.y) + w) + 3};
    fillSolid(img, bx, [&](V2 p) { return sdf::capsule(p, a, b, w * 0.5f); }, col, alpha);
}

inline void poly(Image& img, const std::vector<V2>& pts, Rgb col, float a = 1.0f)
{
    // The bounds start at ±1e9 so the first point replaces them. An empty list keeps the sentinels
    // and gives an inverted box.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (V2 p : pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    fillSolid(img, Box{static_cast<int>(x0) - 2, static_cast<int>(y0) - 2, static_cast<int>(x1) + 3, static_cast<int>(y1) + 3},
              [&](V2 p) { return sdf::polygon(p, pts); }, col, a);
}

inline void ring(Image& img, V2 c, float r, float w, Rgb col, float a = 1.0f)
{
    // r is the radius of the ring's centre line and w its full thickness, so the shape reaches r +
    // w/2. The box allows r + w.
    fillSolid(img, boxAround(c, r + w, r + w), [&](V2 p) { return sdf::ring(p, c, r, w * 0.5f); }, col, a);
}

// Five-pointed star.
inline std::vector<V2> star(V2 c, float outer, float inner)
{
    std::vector<V2> pts;
    // There are ten vertices 36° apart, starting at −90°, which is straight up when y grows
    // downward. Even indices use the outer radius and odd ones the inner, so the outline
    // alternates between tips and notches.
    for (int i = 0; i < 10; ++i) {
        const float a = -kPi / 2 + i * kPi / 5;
        const float r = (i % 2) ? inner : outer;
        pts.push_back(V2{c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return pts;
}

} // namespace art::draw
