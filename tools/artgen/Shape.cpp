/*
 * Holds the out-of-line shape helpers: the signed distance to an arbitrary polygon and an additive
 * radial glow.
 */
#include "Shape.h"

namespace art {
namespace sdf {

float polygon(V2 p, const std::vector<V2>& v)
{
    const size_t n = v.size();
    // The squared distance starts at the first vertex, then becomes the minimum over each edge's
    // clamped nearest point. A zero-length edge falls back to its vertex. The square root is taken
    // once at the end.
    float d = dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const V2 e = v[j] - v[i], w = p - v[i];
        const float ee = dot(e, e);
        const V2 b = w - e * (ee > 0 ? clamp01(dot(w, e) / ee) : 0.0f);
        d = std::min(d, dot(b, b));
        // An edge that crosses the horizontal through p, with p on the matching side, flips the
        // sign. An odd number of crossings leaves p inside and the distance negative.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

} // namespace sdf

void glow(Image& img, V2 c, float radius, Rgb colour, float intensity, float power)
{
    const Box b = boxAround(c, radius, radius);
    for (int y = std::max(b.y0, 0); y < std::min(b.y1, img.height()); ++y)
        for (int x = std::max(b.x0, 0); x < std::min(b.x1, img.width()); ++x) {
            // r is the distance divided by the radius. Example with power 2 and intensity 0.55: at
            // r = 0.5, k = 0.25 × 0.55 ≈ 0.14, added to colour and alpha.
            const float r = len(V2{x + 0.5f, y + 0.5f} - c) / radius;
            if (r >= 1.0f) continue;
            const float k = std::pow(1.0f - r, power) * intensity;
            img.add(x, y, Px{colour.r * k, colour.g * k, colour.b * k, k});
        }
}

} // namespace art
