// Light effects: "lensflare" (sun and flare elements), "atmosphere" (the
// glow of a failing atmosphere) and "forcefield" (the tileable tow beam).
#include "Noise.h"
#include "Painters.h"
#include "Rng.h"
#include "Shape.h"

namespace art {

namespace {

// Sets a pixel from straight colour and alpha.
void put(Image& img, int x, int y, Rgb c, float a)
{
    // Alpha and each channel are clamped to [0,1] before premultiplying. The texel is overwritten,
    // not blended.
    a = clamp01(a);
    img.at(x, y) = premul(Rgb{clamp01(c.r), clamp01(c.g), clamp01(c.b)}, a);
}

// Paints an n×n tile at (ox, oy). r reaches 1 at h−2 texels from the tile centre, which leaves a
// 2-texel transparent margin.
void flareRing(Image& img, int ox, int oy, int n)
{
    const float h = n * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float r = len(V2{x + 0.5f - h, y + 0.5f - h}) / (h - 2);
            if (r >= 1) continue;
            // Thin bright ring, a faint inner wash and a soft outer fade.
            const float ring = std::exp(-std::pow((r - 0.78f) / 0.045f, 2.0f));
            const float halo = std::exp(-std::pow((r - 0.74f) / 0.16f, 2.0f)) * 0.35f;
            const float inner = (1.0f - smoothstep(0.0f, 0.78f, r)) * 0.08f;
            // The outer smoothstep takes alpha to zero between r = 0.92 and 1. The r ≥ 1 cutoff
            // above therefore never leaves a hard edge.
            const float a = (ring + halo + inner) * (1.0f - smoothstep(0.92f, 1.0f, r));
            put(img, ox + x, oy + y, Rgb{1, 1, 1}, a);
        }
}

void sun(Image& img, int ox, int oy, int n)
{
    const float h = n * 0.5f;
    // The fixed seeds make the sun's noise, ray lengths and ray widths the same on every run.
    Noise noise(77);
    Rng rng(78);
    float rays[12], widths[12];
    for (int i = 0; i < 12; ++i) {
        rays[i] = rng.range(0.55f, 1.0f);
        widths[i] = rng.range(0.06f, 0.12f);
    }
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const V2 d{x + 0.5f - h, y + 0.5f - h};
            const float r = len(d) / (h - 2);
            if (r >= 1) continue;
            const float ang = std::atan2(d.y, d.x);
            // Core, corona and long soft rays.
            const float core = 1.0f - smoothstep(0.14f, 0.22f, r);
            const float corona = std::exp(-r * 5.0f);
            const float haze = std::exp(-r * 2.6f) * 0.5f;
            float ray = 0;
            for (int i = 0; i < 12; ++i) {
                const float a = i * kPi / 6.0f + 0.13f;
                // std::remainder wraps the angle difference into [−π, π], so a ray stays whole
                // across the atan2 seam. For example, ang = −3.0 and a = 3.0 give a raw difference
                // of −6.0 but da ≈ 0.28.
                float da = std::fabs(std::remainder(ang - a, 2 * kPi));
                // Each ray is a Gaussian in angle, with its own width, and fades out by its own
                // normalised length rays[i].
                ray += std::exp(-std::pow(da / widths[i], 2.0f)) * (1.0f - smoothstep(0.0f, rays[i], r));
            }
            // The noise is sampled through cos and sin of the angle rather than the angle itself.
            // This keeps the turbulence continuous where atan2 jumps from π to −π.
            const float turb = 0.85f + 0.3f * noise.fbm(std::cos(ang) * 3 + r * 6, std::sin(ang) * 3, r * 4, 3);
            const float fade = 1.0f - smoothstep(0.85f, 1.0f, r);
            // Near the centre, core, corona and rays together exceed 1, hence the clamp.
            const float a = clamp01((core + corona * 1.2f + haze + ray * 0.4f * turb) * fade);
            // White-hot centre, yellow corona, orange outskirts.
            const Rgb c = mix(Rgb{1, 1, 0.97f}, mix(hex(0xfff0b8), hex(0xffa040), smoothstep(0.2f, 0.75f, r)),
                              smoothstep(0.12f, 0.24f, r));
            put(img, ox + x, oy + y, c, a);
        }
}

void disc(Image& img, int ox, int oy, int n)
{
    const float h = n * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Normalised by h−4, leaving a 4-texel margin. Alpha rises from 0.55 in the middle to
            // 1.0 near the rim before the edge fade.
            const float r = len(V2{x + 0.5f - h, y + 0.5f - h}) / (h - 4);
            if (r >= 1) continue;
            const float edge = 1.0f - smoothstep(0.86f, 1.0f, r);
            const float a = (0.55f + 0.45f * smoothstep(0.5f, 0.92f, r)) * edge;
            put(img, ox + x, oy + y, Rgb{1, 1, 1}, a);
        }
}

// Hexagonal iris ghost with a brighter rim.
void hexagon(Image& img, int ox, int oy, int n)
{
    const float h = n * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            V2 d{x + 0.5f - h, y + 0.5f - h};
            d = d * (1.0f / (h - 6));
            float hexd = 0;
            // The maximum of |projection| onto three directions 60° apart is a hexagon's distance,
            // with flat sides facing those directions. Dividing by 0.866 makes the apothem 0.866
            // at r = 1, so the corners land on the unit circle.
            for (int i = 0; i < 3; ++i) {
                const float a = i * kPi / 3.0f;
                hexd = std::max(hexd, std::fabs(d.x * std::cos(a) + d.y * std::sin(a)));
            }
            const float r = hexd / 0.866f;
            if (r >= 1) continue;
            const float edge = 1.0f - smoothstep(0.9f, 1.0f, r);
            const float a = (0.25f + 0.55f * smoothstep(0.65f, 0.95f, r)) * edge;
            put(img, ox + x, oy + y, Rgb{1, 1, 1}, a);
        }
}

} // namespace

Image paintLensFlare()
{
    // Four 256-texel tiles fill a 512×512 image: ring top left, sun top right, disc bottom left
    // and hexagon bottom right.
    constexpr int n = 256;
    Image img(n * 2, n * 2);
    flareRing(img, 0, 0, n);
    sun(img, n, 0, n);
    disc(img, 0, n, n);
    hexagon(img, n, n, n);
    return img;
}

Image paintAtmosphere()
{
    constexpr int n = 256;
    Image img(n, n);
    const Noise noise(501);
    const float h = n * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const V2 d{x + 0.5f - h, y + 0.5f - h};
            // Here r = 1 at the tile edge itself, with no margin. The 0.88–1 fade keeps the border
            // transparent.
            const float r = len(d) / h;
            if (r >= 1) continue;
            const float ang = std::atan2(d.y, d.x);
            // Swirling shell just outside the planet's edge (planet ~0.54 of the radius).
            const float w = noise.fbm(std::cos(ang) * 2.5f + r * 3.0f, std::sin(ang) * 2.5f, r * 2.0f, 5);
            // Noise pushes the radius by up to 0.08 per unit of w, which makes the shell wobble in
            // and out.
            const float rr = r + w * 0.08f;
            const float shell = std::exp(-std::pow((rr - 0.6f) / 0.1f, 2.0f));
            const float outer = std::exp(-std::pow((rr - 0.68f) / 0.22f, 2.0f)) * 0.45f;
            const float streak = 0.65f + 0.35f * noise.at(std::cos(ang) * 4.0f + 9.0f, std::sin(ang) * 4.0f, r * 10.0f);
            const float fade = 1.0f - smoothstep(0.88f, 1.0f, r);
            const float a = clamp01((shell * streak + outer) * fade * 0.95f);
            // The base colour is a pale grey-blue that turns white where the shell term is
            // strongest.
            put(img, x, y, mix(Rgb{0.78f, 0.8f, 0.85f}, Rgb{1, 1, 1}, shell), a);
        }
    return img;
}

Image paintForceField()
{
    constexpr int n = 128;
    Image img(n, n);
    const Noise noise(601);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // u and v are texel centres in (0, 1), so they never reach exactly 0 or 1.
            const float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
            // Filaments along v, wobbling across u; periodic in both directions.
            const float warp = noise.fbmPeriodic(u * 4, v * 4, 4, 3) * 0.35f;
            // |sin(kπu)| with an integer k has period 1/k in u, so the pattern repeats across the
            // tile. Here k = 6 gives filament centres at u = 0, 1/6, …, 1, where 1 − f1 peaks. The
            // power of 6 narrows them.
            const float f1 = std::fabs(std::sin((u + warp) * kPi * 6.0f));
            const float f2 = std::fabs(std::sin((u - warp * 0.7f + 0.13f) * kPi * 10.0f));
            const float strands = std::pow(1.0f - f1, 6.0f) + 0.6f * std::pow(1.0f - f2, 10.0f);
            const float pulse = 0.6f + 0.4f * noise.fbmPeriodic(u * 2 + 7, v * 8, 8, 3);
            const float across = std::pow(std::sin(kPi * u), 1.5f); // beam fades at both sides
            const float core = std::exp(-std::pow((u - 0.5f) / 0.16f, 2.0f));
            // The 0.1 term keeps a faint fill between strands. The "across" factor still takes it
            // to zero at u = 0 and 1.
            const float a = clamp01((strands * pulse * 0.9f + core * 0.45f + 0.1f) * across);
            const Rgb c = mix(hex(0x6aa8ff), Rgb{1, 1, 1}, clamp01(strands * 0.8f + core * 0.6f));
            put(img, x, y, c, a);
        }
    return img;
}

} // namespace art
