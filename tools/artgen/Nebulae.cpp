// Backdrop nebulae: layered, softly lit gas clouds with dust lanes and a few
// embedded stars, fading to nothing well inside the square (they are drawn
// rotated).
#include "Noise.h"
#include "Painters.h"
#include "Rng.h"
#include "Shape.h"

namespace art {

namespace {

struct Layer {
    Rgb colour;
    float scale;   // noise frequency
    float offset;  // noise offset
    float bias;    // density threshold shift
    float weight;
};

struct NebulaStyle {
    uint64_t seed;
    int size;
    Layer layers[3];
    Rgb core;       // bright centre tint
    float dust;     // strength of dark lanes
    float stretch;  // elongation of the whole cloud
};

const NebulaStyle kStyles[] = {
    // 1: rose emission with blue reflection wisps
    {901, 1024, {{hex(0xff4f9a), 2.2f, 0.0f, 0.05f, 1.0f}, {hex(0x4a78ff), 3.0f, 7.0f, 0.12f, 0.8f}, {hex(0xffb070), 4.5f, 3.0f, 0.3f, 0.5f}},
     hex(0xffe0f0), 0.55f, 1.3f},
    // 2: teal and green veils
    {902, 1024, {{hex(0x1aa8a0), 2.0f, 1.0f, 0.12f, 0.85f}, {hex(0x4ac060), 3.2f, 5.0f, 0.22f, 0.5f}, {hex(0x3a6aff), 2.6f, 9.0f, 0.15f, 0.8f}},
     hex(0xc8f0ff), 0.55f, 1.1f},
    // 3: fiery orange and gold
    {903, 1024, {{hex(0xff6a2a), 2.4f, 2.0f, 0.06f, 1.0f}, {hex(0xffc040), 3.6f, 4.0f, 0.2f, 0.6f}, {hex(0xb02a6a), 2.0f, 8.0f, 0.1f, 0.7f}},
     hex(0xfff0c8), 0.6f, 1.5f},
    // 4: faint violet haze
    {904, 1024, {{hex(0x8a4aff), 1.8f, 3.0f, 0.05f, 1.0f}, {hex(0x4a9aff), 2.8f, 6.0f, 0.15f, 0.7f}, {hex(0xff60c0), 3.8f, 1.0f, 0.28f, 0.45f}},
     hex(0xe8e0ff), 0.4f, 1.0f},
};

} // namespace

Image paintNebula(int index)
{
    const NebulaStyle& st = kStyles[index % 4];
    const Noise noise(st.seed), warpN(st.seed + 1), fineN(st.seed + 2);
    Rng rng(st.seed + 3);
    const float rotation = rng.range(0, kPi);

    // Density and colour on a coarse grid: the clouds are soft, so the fine
    // grid only adds a little grain on top.
    constexpr int g = 256;
    Image coarse(g, g);
    for (int y = 0; y < g; ++y)
        for (int x = 0; x < g; ++x) {
            V2 p{(x + 0.5f) / g - 0.5f, (y + 0.5f) / g - 0.5f};
            const float edge = 1.0f - smoothstep(0.34f, 0.49f, len(p)); // never reaches the square's edge
            p = rot(p, rotation);
            p.x /= st.stretch;
            const float wx = warpN.fbm(p.x * 2.0f, p.y * 2.0f, 0.5f, 4) * 0.35f;
            const float wy = warpN.fbm(p.x * 2.0f + 4.1f, p.y * 2.0f + 2.7f, 0.5f, 4) * 0.35f;
            const V2 q{p.x + wx, p.y + wy};
            // Irregular envelope, zero well inside the square.
            const float env = 1.0f - smoothstep(0.12f, 0.46f, len(q) + noise.fbm(q.x * 3, q.y * 3, 2.2f, 3) * 0.12f);
            Rgb e{};
            for (const Layer& l : st.layers) {
                const float n = noise.fbm(q.x * l.scale + l.offset, q.y * l.scale, l.offset * 0.37f, 6, 0.55f);
                const float d = smoothstep(l.bias - 0.25f, l.bias + 0.45f, n + 0.15f) * l.weight;
                e = e + l.colour * (d * d);
            }
            // Dust lanes dim the light in ridged filaments.
            const float lane = noise.ridged(q.x * 3.5f + 11.0f, q.y * 3.5f, 1.7f, 4);
            const float dim = 1.0f - st.dust * smoothstep(0.65f, 0.92f, lane);
            const float core = std::exp(-len(q) * len(q) * 30.0f) * 0.55f;
            e = saturate(e * dim, 1.4f) * 1.15f;
            e = Rgb{std::max(e.r, 0.0f), std::max(e.g, 0.0f), std::max(e.b, 0.0f)};
            e = (e + st.core * core) * (env * edge);
            coarse.at(x, y) = Px{e.r, e.g, e.b, 1};
        }

    const int n = st.size;
    Image img(n, n);
    const float k = static_cast<float>(g) / n;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Px c = coarse.sample((x + 0.5f) * k, (y + 0.5f) * k);
            const float grain = 0.82f + 0.36f * (0.5f + 0.5f * fineN.at(x * 0.02f, y * 0.02f, 0.5f));
            // Kept well below full strength: this is the backdrop of the map.
            const float k = 0.72f * grain;
            const Rgb e{c.r * k, c.g * k, c.b * k};
            const float a = clamp01(std::max({e.r, e.g, e.b}) * 0.95f);
            if (a <= 0.002f) continue;
            const Rgb col{clamp01(e.r / a), clamp01(e.g / a), clamp01(e.b / a)};
            img.at(x, y) = premul(col, a);
        }

    // Embedded stars, mostly where the gas is bright.
    for (int i = 0; i < 45; ++i) {
        const V2 p{rng.range(0.15f, 0.85f) * n, rng.range(0.15f, 0.85f) * n};
        const Px under = img.at(static_cast<int>(p.x), static_cast<int>(p.y));
        if (under.a < 0.08f && !rng.chance(0.2f)) continue;
        const float big = rng.unit();
        const float r = 3.0f + big * big * 16.0f;
        const Rgb tint = mix(Rgb{1, 1, 1}, rng.chance(0.5f) ? hex(0xa8c8ff) : hex(0xffe0b0), rng.unit() * 0.6f);
        glow(img, p, r * 3.0f, tint, 0.25f + big * 0.3f, 3.0f);
        glow(img, p, r * 0.5f, Rgb{1, 1, 1}, 0.9f, 1.2f);
        if (big > 0.9f) {
            // Diffraction spikes on the brightest.
            for (int s = 0; s < 2; ++s) {
                const V2 dir = s ? V2{0, 1} : V2{1, 0};
                const float L = r * 4.0f;
                fillShape(img, boxAround(p, L, L), [&](V2 q) { return sdf::capsule(q, p - dir * L, p + dir * L, 0.6f); },
                          [&](V2 q, float) {
                              const float t = len(q - p) / L;
                              return Px{tint.r, tint.g, tint.b, 0.7f * (1.0f - t) * (1.0f - t)};
                          }, 1.5f);
            }
        }
    }
    img.normalise();
    return img;
}

} // namespace art
