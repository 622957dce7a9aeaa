#include "engine/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/Vertex.h"

namespace software_raster {
namespace {
bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// The whole-pixel range of x where lo <= f(x) < hi for f(x) = f0 + df * x.
bool Range(double f0, double df, double& xMin, double& xMax) {
    if (df == 0.0) return f0 >= 0.0 && f0 < 1.0;
    double a = (0.0 - f0) / df, b = (1.0 - f0) / df;
    if (df < 0) std::swap(a, b);
    xMin = std::max(xMin, a);
    xMax = std::min(xMax, b);
    return true;
}

// x / 255 rounded down, for 0 <= x <= 255 * 255, in both 16-bit lanes at once.
inline uint32_t DivideLanes255(uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; }
inline uint32_t Divide255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// One texel tinted by the vertex colour: alpha, red and blue in two lanes,
// green. Alpha 0 never shows.
struct Tinted {
    uint32_t a = 0, rb = 0, g = 0;
};
inline Tinted Tint(uint32_t texel, uint32_t ca, uint32_t cr, uint32_t cg, uint32_t cb, bool white) {
    Tinted t;
    const uint32_t ta = texel >> 24;
    if (ta == 0) return t;
    t.a = Divide255(ta * ca);
    if (white) {
        t.rb = texel & 0x00FF00FFu;
        t.g = (texel >> 8) & 0xFFu;
    } else {
        t.rb = (Divide255(((texel >> 16) & 0xFFu) * cr) << 16) | Divide255((texel & 0xFFu) * cb);
        t.g = Divide255(((texel >> 8) & 0xFFu) * cg);
    }
    return t;
}

// A tinted texel blended source-alpha over dst.
inline void Blend(uint32_t& dst, const Tinted& t) {
    if (t.a == 0) return;
    if (t.a == 255) {
        dst = 0xFF000000u | t.rb | (t.g << 8);
        return;
    }
    const uint32_t d = dst, inv = 255 - t.a;
    const uint32_t outRB = DivideLanes255(t.rb * t.a + (d & 0x00FF00FFu) * inv);
    const uint32_t outG = Divide255(t.g * t.a + ((d >> 8) & 0xFFu) * inv);
    const uint32_t outA = t.a + Divide255((d >> 24) * inv);
    dst = (outA << 24) | outRB | (outG << 8);
}
}  // namespace

bool BlendQuad(const Target& target, const Source& source, const Vertex* q) {
    if (!target.pixels || !source.pixels || source.width <= 0 || source.height <= 0) return false;
    const uint32_t colour = q[0].diffuse;
    for (int i = 1; i < 4; ++i)
        if (q[i].diffuse != colour) return false;
    if (!Near(q[3].x, q[1].x + q[2].x - q[0].x, 0.01f) || !Near(q[3].y, q[1].y + q[2].y - q[0].y, 0.01f) ||
        !Near(q[3].u, q[1].u + q[2].u - q[0].u, 1e-4f) || !Near(q[3].v, q[1].v + q[2].v - q[0].v, 1e-4f))
        return false;

    const double e1x = q[1].x - q[0].x, e1y = q[1].y - q[0].y;
    const double e2x = q[2].x - q[0].x, e2y = q[2].y - q[0].y;
    const double det = e1x * e2y - e1y * e2x;
    if (std::fabs(det) < 1e-9) return true;  // no area: nothing to draw

    // s runs along edge 0-1, t along edge 0-2; both are affine in screen space.
    const double dsdx = e2y / det, dsdy = -e2x / det;
    const double dtdx = -e1y / det, dtdy = e1x / det;
    const double du1 = q[1].u - q[0].u, du2 = q[2].u - q[0].u;
    const double dv1 = q[1].v - q[0].v, dv2 = q[2].v - q[0].v;

    const float minX = std::min({q[0].x, q[1].x, q[2].x, q[3].x});
    const float maxX = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    const float minY = std::min({q[0].y, q[1].y, q[2].y, q[3].y});
    const float maxY = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(target.height - 1, static_cast<int>(std::ceil(maxY)));
    const int xClip0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int xClip1 = std::min(target.width - 1, static_cast<int>(std::ceil(maxX)));
    if (y0 > y1 || xClip0 > xClip1) return true;

    const uint32_t ca = colour >> 24, cr = (colour >> 16) & 0xFF, cg = (colour >> 8) & 0xFF, cb = colour & 0xFF;
    const bool white = (colour & 0xFFFFFFu) == 0xFFFFFFu;
    // The last texel is remembered: runs of one texel (a window's fill, a
    // stretched piece) are tinted once.
    uint32_t lastTexel = 0;
    Tinted tinted;
    auto tint = [&](uint32_t texel) -> const Tinted& {
        if (texel != lastTexel) {
            lastTexel = texel;
            tinted = Tint(texel, ca, cr, cg, cb, white);
        }
        return tinted;
    };
    const double tw = source.width, th = source.height;

    for (int y = y0; y <= y1; ++y) {
        // s and t at x = 0 of this row (pixel centres on whole coordinates).
        const double dy = y - q[0].y;
        const double sRow = (0 - q[0].x) * dsdx + dy * dsdy;
        const double tRow = (0 - q[0].x) * dtdx + dy * dtdy;
        double xMin = xClip0, xMax = xClip1 + 1.0;
        if (!Range(sRow, dsdx, xMin, xMax) || !Range(tRow, dtdx, xMin, xMax)) continue;
        int xa = static_cast<int>(std::ceil(xMin));
        int xb = static_cast<int>(std::ceil(xMax)) - 1;
        xa = std::max(xa, xClip0);
        xb = std::min(xb, xClip1);
        if (xa > xb) continue;

        uint32_t* row = target.pixels + static_cast<ptrdiff_t>(y) * target.pitchPixels;
        // Texel coordinates in 16.16 fixed point, stepped along the row.
        const double s0 = sRow + xa * dsdx, t0 = tRow + xa * dtdx;
        const double u0 = (q[0].u + s0 * du1 + t0 * du2) * tw, v0 = (q[0].v + s0 * dv1 + t0 * dv2) * th;
        int64_t U = static_cast<int64_t>(u0 * 65536.0), V = static_cast<int64_t>(v0 * 65536.0);
        const int64_t dU = static_cast<int64_t>((dsdx * du1 + dtdx * du2) * tw * 65536.0);
        const int64_t dV = static_cast<int64_t>((dsdx * dv1 + dtdx * dv2) * th * 65536.0);
        if (dV == 0) {
            // One texel row for the whole span (axis-aligned or sheared along x).
            const int ty = std::clamp(static_cast<int>(V >> 16), 0, source.height - 1);
            const uint32_t* texels = source.pixels + static_cast<ptrdiff_t>(ty) * source.width;
            // U only grows or shrinks: the span reads texels between its two ends. When
            // those are all one texel (a window's fill), one tinted colour is blended.
            const int ua = std::clamp(static_cast<int>(U >> 16), 0, source.width - 1);
            const int ub = std::clamp(static_cast<int>((U + dU * (xb - xa)) >> 16), 0, source.width - 1);
            const uint32_t* first = texels + std::min(ua, ub);
            const uint32_t* last = texels + std::max(ua, ub);
            if (std::all_of(first, last + 1, [first](uint32_t t) { return t == *first; })) {
                const Tinted one = tint(*first);
                for (int x = xa; x <= xb; ++x) Blend(row[x], one);
                continue;
            }
            for (int x = xa; x <= xb; ++x, U += dU)
                Blend(row[x], tint(texels[std::clamp(static_cast<int>(U >> 16), 0, source.width - 1)]));
            continue;
        }
        for (int x = xa; x <= xb; ++x, U += dU, V += dV) {
            const int tx = std::clamp(static_cast<int>(U >> 16), 0, source.width - 1);
            const int ty = std::clamp(static_cast<int>(V >> 16), 0, source.height - 1);
            Blend(row[x], tint(source.pixels[static_cast<ptrdiff_t>(ty) * source.width + tx]));
        }
    }
    return true;
}
}  // namespace software_raster
