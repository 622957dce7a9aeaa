/*
 * Seeded gradient noise: the constructor shuffles the values 0..255 with the Rng and stores that
 * permutation twice in 512 entries, so the chained lattice hashes can index past 255 without
 * wrapping. at evaluates 3D improved-Perlin noise from the table, while periodic wraps its 2D
 * lattice cells to a period before hashing so its output tiles. fbm, ridged and fbmPeriodic sum
 * octaves of these and divide by the total amplitude, keeping the result within the range of one
 * octave.
 */
#include "Noise.h"

#include "Rng.h"

#include <cmath>

namespace art {

namespace {

// Quintic curve 6t^5 - 15t^4 + 10t^3, whose first and second derivatives vanish at 0 and 1, so
// cell borders leave no creases.
inline float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
inline float lerpf(float a, float b, float t) { return a + (b - a) * t; }

// Maps the low four hash bits to twelve edge gradients (four repeated) and dots one with the
// offset; for example, h = 13 gives -y + z.
inline float grad3(int h, float x, float y, float z)
{
    h &= 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

inline float grad2(int h, float x, float y)
{
    switch (h & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

} // namespace

Noise::Noise(uint64_t seed)
{
    Rng rng(seed);
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
    // Fisher–Yates shuffle, with j drawn by rng.below(i + 1).
    for (int i = 255; i > 0; --i) {
        const int j = rng.below(i + 1);
        std::swap(p[i], p[j]);
    }
    for (int i = 0; i < 512; ++i) perm_[i] = p[i & 255];
}

float Noise::at(float x, float y, float z) const
{
    const float fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    // Masking also folds negative cells into the table, so at repeats every 256 units.
    const int X = static_cast<int>(fx) & 255, Y = static_cast<int>(fy) & 255, Z = static_cast<int>(fz) & 255;
    x -= fx;
    y -= fy;
    z -= fz;
    const float u = fade(x), v = fade(y), w = fade(z);
    const auto& p = perm_;
    // A, AA and AB peak at 510, so A + 1, AA + 1 and AB + 1 still fit the 512-entry table.
    const int A = p[X] + Y, AA = p[A] + Z, AB = p[A + 1] + Z;
    const int B = p[X + 1] + Y, BA = p[B] + Z, BB = p[B + 1] + Z;
    return lerpf(lerpf(lerpf(grad3(p[AA], x, y, z), grad3(p[BA], x - 1, y, z), u),
                       lerpf(grad3(p[AB], x, y - 1, z), grad3(p[BB], x - 1, y - 1, z), u), v),
                 lerpf(lerpf(grad3(p[AA + 1], x, y, z - 1), grad3(p[BA + 1], x - 1, y, z - 1), u),
                       lerpf(grad3(p[AB + 1], x, y - 1, z - 1), grad3(p[BB + 1], x - 1, y - 1, z - 1), u), v),
                 w);
}

float Noise::periodic(float x, float y, int period) const
{
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    x -= fx;
    y -= fy;
    // Wraps negative cells too; for example, v = -1 with period 4 gives 3.
    auto wrap = [period](int v) { return ((v % period) + period) % period; };
    const int x0 = wrap(ix), x1 = wrap(ix + 1), y0 = wrap(iy), y1 = wrap(iy + 1);
    const auto& p = perm_;
    auto h = [&](int a, int b) { return p[p[a & 255] + (b & 255)]; };
    const float u = fade(x), v = fade(y);
    const float n = lerpf(lerpf(grad2(h(x0, y0), x, y), grad2(h(x1, y0), x - 1, y), u),
                          lerpf(grad2(h(x0, y1), x, y - 1), grad2(h(x1, y1), x - 1, y - 1), u), v);
    return n * 0.7071f;
}

float Noise::fbm(float x, float y, float z, int octaves, float gain, float lacunarity) const
{
    // With gain 0.5 and 4 octaves, norm is 1.875.
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * at(x, y, z);
        norm += amp;
        amp *= gain;
        // The offsets move each octave off the shared lattice origin.
        x = x * lacunarity + 17.31f;
        y = y * lacunarity + 5.17f;
        z = z * lacunarity + 11.73f;
    }
    return sum / norm;
}

float Noise::ridged(float x, float y, float z, int octaves, float gain) const
{
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // 1 - |n| peaks where the noise crosses zero, and squaring it sharpens those crests into
        // thin ridges.
        const float n = 1.0f - std::fabs(at(x, y, z));
        sum += amp * n * n;
        norm += amp;
        amp *= gain;
        x = x * 2.0f + 3.1f;
        y = y * 2.0f + 7.7f;
        z = z * 2.0f + 1.9f;
    }
    return sum / norm;
}

float Noise::fbmPeriodic(float x, float y, int period, int octaves, float gain) const
{
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * periodic(x, y, period);
        norm += amp;
        amp *= gain;
        // Doubling the period with the frequency keeps every octave wrapping over the same span of
        // input, so the sum tiles at the first period.
        x *= 2.0f;
        y *= 2.0f;
        period *= 2;
    }
    return sum / norm;
}

} // namespace art
