// "planets": 4 x 4 sheet of 128-pixel cells; frames 0..14 are worlds lit
// from the upper left, frame 15 is the selection marker.
#include "Noise.h"
#include "Painters.h"
#include "Rng.h"
#include "Shape.h"

#include <vector>

namespace art {

namespace {

// Cell edge in sheet pixels; the style radii are given at this scale, and renderWorld rescales
// them.
constexpr int kCell = 128;

enum class Kind { Terran, Ocean, Gas, Ice, Desert, Lava, Rock, Mars, Toxic, Arctic, Alien, Sulfur };

// The styles table fills these fields by position, so reordering them changes every entry.
struct WorldStyle {
    Kind kind;
    uint64_t seed;
    float radius;       // disc radius in texels
    Rgb atmosphere;     // rim and halo colour
    float atmoStrength; // 0 = airless
    float tilt, spin;   // orientation of the surface
    Rgb a, b, c, d;     // palette, meaning depends on the kind
    bool ring = false;
    bool clouds = false;
    bool cityLights = false;
};

// renderWorld interpolates every field bilinearly between half-resolution samples, so each field
// must blend sensibly.
struct Sample {
    Rgb albedo;
    float height = 0;  // for bump shading
    float glint = 0;   // ocean glint
    Rgb emit{};        // self light (lava, cities)
    float cloud = 0;   // cloud cover 0..1
};

V3 rotY(V3 v, float a)
{
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
V3 rotZ(V3 v, float a)
{
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Adds up every crater within 1.6 sizes of q, so overlapping craters stack: the bowl is -0.9 at
// the centre, rises to a 0.25 rim at d = 1, and falls to 0 by d = 1.6.
float crater(const std::vector<V3>& centres, const std::vector<float>& sizes, V3 q)
{
    float h = 0;
    for (size_t i = 0; i < centres.size(); ++i) {
        const float d = len(q - centres[i]) / sizes[i];
        if (d > 1.6f) continue;
        // Bowl with a raised rim.
        if (d < 1.0f) h += (d * d - 1.0f) * 0.9f + 0.25f * smoothstep(0.7f, 1.0f, d);
        else h += 0.25f * (1.0f - smoothstep(1.0f, 1.6f, d));
    }
    return h;
}

class World {
public:
    // n2_ takes a seed derived from the style seed, so the warp and detail field differs from n_.
    explicit World(const WorldStyle& s) : s_(s), n_(s.seed), n2_(s.seed * 7 + 3)
    {
        Rng r(s.seed ^ 0xC0FFEEull);
        // Rock gets 60 craters, Sulfur 34, Mars and Ice 28, and every other kind 14; only ice,
        // rock and sulfur read them.
        const int count = s.kind == Kind::Rock ? 60 : (s.kind == Kind::Sulfur ? 34 : (s.kind == Kind::Mars || s.kind == Kind::Ice ? 28 : 14));
        for (int i = 0; i < count; ++i) {
            // Each centre is a random cube point pushed onto the unit sphere. Cubing k favours
            // small craters: k = 0.5 gives 0.05, and the largest is 0.19.
            const V3 c = norm(V3{r.range(-1, 1), r.range(-1, 1), r.range(-1, 1)});
            craterC_.push_back(c);
            const float k = r.unit();
            craterS_.push_back(0.03f + 0.16f * k * k * k);
        }
        // A separate Rng fixes the storm position, whatever number of draws the crater loop made.
        Rng st(s.seed ^ 0x5707ull);
        stormLat_ = st.range(-0.5f, 0.5f);
        stormLon_ = st.range(-1.0f, 1.0f);
    }

    // q is a unit-sphere point in the surface frame; an unmatched kind returns a default Sample.
    Sample at(V3 q) const
    {
        switch (s_.kind) {
        case Kind::Terran: return terran(q, 0.02f, false);
        case Kind::Ocean: return terran(q, 0.22f, false);
        case Kind::Arctic: return terran(q, 0.0f, true);
        case Kind::Gas:
        case Kind::Toxic: return gas(q);
        case Kind::Ice: return ice(q);
        case Kind::Desert: return desert(q);
        case Kind::Lava: return lava(q);
        case Kind::Rock:
        case Kind::Mars: return rock(q);
        case Kind::Alien: return alien(q);
        case Kind::Sulfur: return sulfur(q);
        }
        return {};
    }

private:
    // Domain warp: low-frequency n2_ noise shifts x and y before n_ is sampled, while z stays as
    // it is.
    float warped(V3 q, float f, int oct) const
    {
        const float wx = n2_.fbm(q.x * 1.5f, q.y * 1.5f, q.z * 1.5f, 3);
        const float wy = n2_.fbm(q.x * 1.5f + 5.2f, q.y * 1.5f + 1.3f, q.z * 1.5f, 3);
        return n_.fbm(q.x * f + wx * 0.9f, q.y * f + wy * 0.9f, q.z * f, oct);
    }

    float cloudCover(V3 q, float amount) const
    {
        // Streaky clouds: stretched along latitude, swirled by a warp.
        const float w = n2_.fbm(q.x * 2.0f, q.y * 2.0f, q.z * 2.0f, 3) * 1.6f;
        // Scaling y by 7 against 3 for x and z stretches the streaks along latitude. A larger
        // amount lowers the ramp: at 0.12, cover rises from c = -0.10 to 0.23.
        const float c = n_.fbm(q.x * 3.0f + w, q.y * 7.0f, q.z * 3.0f - w, 5, 0.55f);
        return smoothstep(0.02f - amount, 0.35f - amount, c);
    }

    Sample terran(V3 q, float sea, bool frozen) const
    {
        Sample o;
        // Sea level is 0.02 for Terran, 0.22 for Ocean and 0 for Arctic, so Ocean drowns the most
        // land.
        const float h = warped(q, 1.8f, 6) + 0.12f * n_.ridged(q.x * 3, q.y * 3, q.z * 3, 4) - 0.06f;
        const float lat = std::fabs(q.y);
        const float polar = smoothstep(0.72f, 0.8f, lat + 0.08f * n2_.at(q.x * 6, q.y * 6, q.z * 6));
        if (h < sea) {
            // Water 0.25 below sea level takes the full deep colour a.
            const float depth = clamp01((sea - h) * 4.0f);
            o.albedo = mix(s_.b, s_.a, depth);
            o.glint = 1.0f;
            // Water is flattened to sea level, so bump shading draws no relief on it.
            o.height = sea;
            if (frozen) {
                const float floe = smoothstep(-0.1f, 0.2f, n2_.fbm(q.x * 9, q.y * 9, q.z * 9, 4));
                o.albedo = mix(o.albedo, hex(0xdfeaf5), floe * 0.85f);
                o.glint = 1.0f - floe;
            }
        } else {
            const float e = clamp01((h - sea) * 3.0f);
            // Multiplying by (1 - lat) keeps high latitudes towards palette c.
            const float dry = smoothstep(-0.1f, 0.3f, n2_.fbm(q.x * 4 + 3, q.y * 4, q.z * 4, 4)) * (1.0f - lat);
            Rgb land = mix(s_.c, s_.d, dry);
            // e = (h - sea) * 3, so rock starts about 0.12 above sea level and snow about 0.25
            // above it.
            land = mix(land, hex(0x6b5a48), smoothstep(0.35f, 0.7f, e));
            land = mix(land, hex(0xf2f5f8), smoothstep(0.75f, 0.9f, e));
            if (frozen) land = mix(land, hex(0xe8eef4), 0.75f);
            // The sand band covers e < 0.05, roughly h within 0.017 of sea level.
            o.albedo = mix(hex(0xc8b890), land, smoothstep(0.0f, 0.05f, e)); // beaches
            o.height = h;
            if (s_.cityLights) {
                const float city = n_.at(q.x * 40, q.y * 40, q.z * 40);
                const float region = smoothstep(0.0f, 0.25f, n2_.fbm(q.x * 5, q.y * 5, q.z * 5, 3));
                // Lights only appear on lower land (e < 0.5) in regions of positive noise, and
                // they reach full strength as city goes from 0.25 to 0.5.
                if (city > 0.25f && e < 0.5f) o.emit = hex(0xffc870) * (clamp01((city - 0.25f) * 4.0f) * region * 0.9f);
            }
        }
        o.albedo = mix(o.albedo, hex(0xf4f8fc), polar);
        // Polar ice takes no specular glint.
        if (polar > 0.5f) o.glint = 0;
        if (s_.clouds) o.cloud = cloudCover(q, s_.kind == Kind::Ocean ? 0.12f : 0.0f);
        return o;
    }

    Sample gas(V3 q) const
    {
        Sample o;
        // Storm: swirl the coordinates around one spot.
        V3 p = q;
        // The storm centre on the unit sphere comes from its latitude and longitude angles.
        const V3 sc = norm(V3{std::sin(stormLon_) * std::cos(stormLat_), std::sin(stormLat_),
                              std::cos(stormLon_) * std::cos(stormLat_)});
        const float sd = len(q - sc);
        // The weight is 1 at the centre and falls to 0 at distance 0.22.
        const float storm = 1.0f - smoothstep(0.0f, 0.22f, sd);
        if (storm > 0) {
            // The angle grows with the square of the weight, so the twist stays tight near the
            // centre, up to 5 radians.
            const float ang = storm * storm * 5.0f;
            p = rotZ(p - sc, ang) + sc;
        }
        const float turb = n_.fbm(p.x * 3.0f, p.y * 9.0f, p.z * 3.0f, 5) * 0.35f +
                           n2_.fbm(p.x * 10.0f, p.y * 24.0f, p.z * 10.0f, 3) * 0.08f;
        // Bands follow p.y, and the turbulence wobbles their edges.
        const float v = p.y * 4.2f + turb;
        // The inner sine phase-modulates the outer one, so band widths vary.
        const float band = 0.5f + 0.5f * std::sin(v * kPi * 1.3f + 0.7f * std::sin(v * 2.1f));
        const float fine = 0.5f + 0.5f * std::sin(v * kPi * 5.3f);
        Rgb c = mix(s_.a, s_.b, band);
        c = mix(c, s_.c, fine * 0.35f * (1.0f - band));
        c = mix(c, s_.d, storm * 0.85f);
        o.albedo = c;
        // renderWorld sets bump to 0 for Gas and Toxic, so this height does not reach the shading.
        o.height = band * 0.15f;
        return o;
    }

    Sample ice(V3 q) const
    {
        Sample o;
        const float cracks = n_.ridged(q.x * 3.5f, q.y * 3.5f, q.z * 3.5f, 5, 0.55f);
        const float base = n2_.fbm(q.x * 3, q.y * 3, q.z * 3, 5);
        Rgb c = mix(s_.a, s_.b, smoothstep(-0.3f, 0.4f, base));
        c = mix(c, s_.c, smoothstep(0.78f, 0.95f, cracks) * 0.8f);
        const float cr = crater(craterC_, craterS_, q);
        // Rims brighten and bowls darken; at a crater centre (cr = -0.9) the factor is about 0.89.
        c = c * (1.0f + cr * 0.12f);
        o.albedo = c;
        // Deep crack values lower the height, so the cracks shade as grooves.
        o.height = base * 0.3f + cr * 0.5f - smoothstep(0.8f, 0.95f, cracks) * 0.2f;
        o.glint = 0.25f;
        return o;
    }

    Sample desert(V3 q) const
    {
        Sample o;
        const float dunes = n_.ridged(q.x * 4, q.y * 9, q.z * 4, 3);
        const float region = warped(q, 2.2f, 5);
        Rgb c = mix(s_.a, s_.b, smoothstep(-0.35f, 0.35f, region));
        c = mix(c, s_.c, smoothstep(0.2f, 0.5f, region) * 0.7f);
        c = c * (0.9f + dunes * 0.18f);
        const float canyon = smoothstep(0.86f, 0.96f, n2_.ridged(q.x * 1.6f, q.y * 1.6f, q.z * 1.6f, 3));
        c = mix(c, s_.d, canyon * 0.8f);
        o.albedo = c;
        o.height = region * 0.6f + dunes * 0.2f - canyon * 0.4f;
        // A negative amount raises the threshold, so clouds stay sparse.
        if (s_.clouds) o.cloud = cloudCover(q, -0.28f);
        return o;
    }

    Sample lava(V3 q) const
    {
        Sample o;
        const float plates = n_.ridged(q.x * 3.2f, q.y * 3.2f, q.z * 3.2f, 5, 0.5f);
        const float crust = n2_.fbm(q.x * 4, q.y * 4, q.z * 4, 5);
        // glowK can reach 1.5, so both uses clamp it.
        const float glowK = smoothstep(0.72f, 0.93f, plates) + 0.5f * smoothstep(0.35f, 0.6f, -crust);
        o.albedo = mix(s_.a, s_.b, smoothstep(-0.4f, 0.4f, crust));
        // Glowing areas darken the albedo towards half of c, and the emit term supplies their
        // light.
        o.albedo = mix(o.albedo, s_.c * 0.5f, clamp01(glowK));
        o.emit = mix(s_.c, s_.d, smoothstep(0.85f, 1.0f, plates)) * (clamp01(glowK) * 1.25f);
        o.height = crust * 0.5f - glowK * 0.3f;
        return o;
    }

    Sample rock(V3 q) const
    {
        Sample o;
        const float base = warped(q, 2.5f, 6);
        const float cr = crater(craterC_, craterS_, q);
        Rgb c = mix(s_.a, s_.b, smoothstep(-0.4f, 0.4f, base));
        c = mix(c, s_.c, smoothstep(0.15f, 0.45f, n2_.fbm(q.x * 2, q.y * 2, q.z * 2, 4)) * 0.6f);
        c = c * (1.0f + cr * 0.15f);
        if (s_.kind == Kind::Mars) {
            const float polar = smoothstep(0.8f, 0.86f, std::fabs(q.y) + 0.05f * n2_.at(q.x * 7, q.y * 7, q.z * 7));
            c = mix(c, hex(0xf3ece6), polar);
        }
        o.albedo = c;
        o.height = base * 0.5f + cr * 0.6f;
        return o;
    }

    Sample alien(V3 q) const
    {
        Sample o;
        const float h = warped(q, 2.0f, 6);
        // The sea reaches the dark colour a at h = -0.25.
        const Rgb sea = mix(s_.b, s_.a, clamp01(-h * 4.0f));
        const float k = n2_.fbm(q.x * 2.5f, q.y * 2.5f, q.z * 2.5f, 3);
        Rgb land = mix(s_.c, s_.d, smoothstep(-0.25f, 0.35f, k));
        land = mix(hex(0xf0d8ff), land, smoothstep(0.0f, 0.05f, h));
        // The sea-to-land blend happens in the narrow band h = -0.01 to 0.015.
        const float t = smoothstep(-0.01f, 0.015f, h);
        o.albedo = mix(sea, land, t);
        o.glint = 0.8f * (1.0f - t);
        o.height = std::max(h, 0.0f);
        o.cloud = s_.clouds ? cloudCover(q, -0.1f) : 0.0f;
        return o;
    }

    Sample sulfur(V3 q) const
    {
        Sample o;
        const float base = warped(q, 2.6f, 6);
        Rgb c = mix(s_.a, s_.b, smoothstep(-0.4f, 0.5f, base));
        float spots = 0, rings = 0;
        for (size_t i = 0; i < craterC_.size(); ++i) {
            // The crater size is widened here. Spots fill d < 0.3 to 0.5 and rings cover about 0.5
            // to 1.7; taking the max keeps overlapping craters from adding.
            const float d = len(q - craterC_[i]) / (0.09f + craterS_[i] * 0.6f);
            spots = std::max(spots, 1.0f - smoothstep(0.3f, 0.5f, d));
            rings = std::max(rings, (1.0f - smoothstep(0.8f, 1.7f, d)) * smoothstep(0.5f, 0.8f, d));
        }
        c = mix(c, s_.c, rings * 0.7f);
        c = mix(c, s_.d, spots);
        o.albedo = c;
        o.height = base * 0.5f - spots * 0.3f;
        // Spots also glow, and renderWorld keeps most of that glow in daylight for Sulfur.
        o.emit = hex(0xff6a20) * (spots * 0.35f);
        return o;
    }

    // This is a reference, so a World must not outlive the style it was built from; renderWorld
    // passes its local copy.
    const WorldStyle& s_;
    Noise n_, n2_;
    std::vector<V3> craterC_;
    std::vector<float> craterS_;
    float stormLat_ = 0, stormLon_ = 0;
};

// Renders one world into an n x n picture (n = cell size x supersampling).
void renderWorld(Image& img, int ox, int oy, const WorldStyle& style, int n)
{
    // The copy rescales the radius to render resolution; 56 at n = 256 becomes 112.
    WorldStyle s = style;
    s.radius = style.radius * n / kCell;
    const World world(s);
    // Negative x and y put the light to the upper left, and positive z tilts it towards the
    // viewer.
    const V3 L = norm(V3{-0.66f, -0.52f, 0.48f});
    const float R = s.radius;
    std::vector<Sample> samples;
    std::vector<uint8_t> valid;
    // Ring plane (for the ringed giant): tilted towards the viewer.
    const V3 ringN = norm(V3{0.18f, -0.95f, 0.32f});
    // The ring spans 1.32 to 2.05 planet radii, measured in pixels in 3D.
    const float ringIn = R * 1.32f, ringOut = R * 2.05f;
    Noise ringNoise(s.seed + 99);

    // Rotates a view-space normal by tilt about z, then by spin about y; swapping the order would
    // change the orientation.
    auto toSurface = [&](V3 nv) { return rotY(rotZ(nv, s.tilt), s.spin); };
    // Pass 1: surface samples on a grid of half the resolution; the noise
    // holds no detail finer than that, and the edge and light are resolved
    // at full resolution below.
    const int m = n / 2;
    samples.assign(static_cast<size_t>(m) * m, Sample{});
    valid.assign(static_cast<size_t>(m) * m, 0);
    for (int y = 0; y < m; ++y)
        for (int x = 0; x < m; ++x) {
            // Dividing by R / 2 makes the half-resolution disc the unit circle.
            const float px = (x + 0.5f - m * 0.5f) / (R * 0.5f), py = (y + 0.5f - m * 0.5f) / (R * 0.5f);
            const float r2 = px * px + py * py;
            // Samples out to r of about 1.14 are kept, pushed onto the limb, so full-resolution
            // interpolation at the edge has neighbours.
            if (r2 > 1.3f) continue;
            const float k = r2 > 1.0f ? 1.0f / std::sqrt(r2) : 1.0f; // clamp onto the limb
            const float qx = px * k, qy = py * k;
            const float pz = std::sqrt(std::max(0.0f, 1.0f - qx * qx - qy * qy));
            samples[static_cast<size_t>(y) * m + x] = world.at(toSurface(norm(V3{qx, qy, pz})));
            valid[static_cast<size_t>(y) * m + x] = 1;
        }
    // Clamping makes lookups beyond the grid repeat its edge samples.
    auto coarse = [&](int x, int y) -> const Sample& {
        x = std::clamp(x, 0, m - 1);
        y = std::clamp(y, 0, m - 1);
        return samples[static_cast<size_t>(y) * m + x];
    };
    auto lerpS = [](const Sample& a, const Sample& b, float t) {
        Sample o;
        o.albedo = mix(a.albedo, b.albedo, t);
        o.height = lerp(a.height, b.height, t);
        o.glint = lerp(a.glint, b.glint, t);
        o.emit = mix(a.emit, b.emit, t);
        o.cloud = lerp(a.cloud, b.cloud, t);
        return o;
    };
    auto fine = [&](int x, int y) {
        // Maps a full-resolution pixel centre onto half-resolution sample positions: x = 3 gives u
        // = 1.25, so x0 = 1 and tx = 0.25.
        const float u = (x + 0.5f) * 0.5f - 0.5f, v = (y + 0.5f) * 0.5f - 0.5f;
        const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
        const float tx = u - x0, ty = v - y0;
        return lerpS(lerpS(coarse(x0, y0), coarse(x0 + 1, y0), tx), lerpS(coarse(x0, y0 + 1), coarse(x0 + 1, y0 + 1), tx), ty);
    };
    auto hAt = [&](int x, int y) { return fine(x, y).height; };
    // The bump is 0 for gases, 3.5 for desert and 5.5 otherwise, scaled by R / 56 so the relief
    // follows the disc size (factor 2 at R = 112).
    const float bump = (s.kind == Kind::Gas || s.kind == Kind::Toxic ? 0.0f : (s.kind == Kind::Desert ? 3.5f : 5.5f)) * R / 56.0f;

    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Offsets are in pixels from the disc centre, and r is measured in radii.
            const float px = (x + 0.5f - n * 0.5f), py = (y + 0.5f - n * 0.5f);
            const float r = std::sqrt(px * px + py * py) / R;
            Px out{};
            // Atmosphere halo behind the disc.
            if (s.atmoStrength > 0 && r > 0.9f) {
                // t runs from 0 at the limb to 1 at 1.13 R; the final factor limits the halo to r
                // > 1.
                const float t = clamp01((r - 1.0f) / 0.13f);
                const V3 dir = norm(V3{px, py, 0});
                // The halo is brighter towards the light but keeps at least a quarter of its
                // strength on the far side.
                const float lit = smoothstep(-0.5f, 0.6f, dot(dir, L) + 0.1f);
                const float a = std::pow(1.0f - t, 2.2f) * s.atmoStrength * (0.25f + 0.75f * lit) * (r > 1 ? 1.0f : 0.0f);
                out = premul(s.atmosphere, clamp01(a));
            }
            // Ring behind the planet.
            auto ringAt = [&](bool front) -> Px {
                if (!s.ring) return {};
                // zr is the depth of the ring plane under this pixel, solved from ringN · p = 0.
                // Positive zr is the near half, drawn after the planet.
                const float zr = -(px * ringN.x + py * ringN.y) / ringN.z;
                if ((zr > 0) != front) return {};
                const V3 p{px, py, zr};
                const float rho = len(p);
                if (rho < ringIn || rho > ringOut) return {};
                const float u = (rho - ringIn) / (ringOut - ringIn);
                float dens = 0.6f + 0.3f * ringNoise.at(u * 16.0f, 0.5f, 0.5f) + 0.15f * ringNoise.at(u * 45.0f, 2.5f, 0.5f);
                // The density fades in over the inner 5% and out over the last 7%.
                dens *= smoothstep(0.0f, 0.05f, u) * (1.0f - smoothstep(0.93f, 1.0f, u));
                // The gap between u = 0.5 and 0.57 drops the density to 15%.
                dens *= 1.0f - 0.85f * (1.0f - smoothstep(0.55f, 0.57f, u)) * smoothstep(0.5f, 0.52f, u); // gap
                // Planet shadow on the ring.
                const V3 pl = p * (1.0f / R);
                const float tca = -dot(pl, L);
                const float d2 = dot(pl, pl) - tca * tca;
                const float shadow = (tca < 0 && d2 < 1.0f) ? 0.15f : 1.0f;
                // Shadowed ring material gets about 0.46 of the light, against 1.1 when lit.
                const Rgb col = mix(s.c, s.d, u) * (0.35f + 0.75f * shadow);
                return premul(col, clamp01(dens * 0.85f));
            };
            const Px back = ringAt(false);
            // Premultiplied "over": the back ring covers the halo.
            if (back.a > 0) out = Px{back.r + out.r * (1 - back.a), back.g + out.g * (1 - back.a), back.b + out.b * (1 - back.a),
                                     back.a + out.a * (1 - back.a)};
            // Antialiased edge about one pixel wide: 0.5 exactly at the limb, 1 half a pixel
            // inside.
            const float cov = clamp01((1.0f - r) * R + 0.5f);
            if (cov > 0) {
                const Sample sm = fine(x, y);
                const float pz = std::sqrt(std::max(0.0f, 1.0f - r * r));
                V3 nv{px / R, py / R, pz};
                if (bump > 0) {
                    // Central differences of the interpolated height form a gradient; removing its
                    // normal component and subtracting it tilts the normal against the slope.
                    const V3 g{(hAt(x + 1, y) - hAt(x - 1, y)) * 0.5f * bump, (hAt(x, y + 1) - hAt(x, y - 1)) * 0.5f * bump, 0};
                    const V3 gt = g - nv * dot(g, nv);
                    nv = norm(nv - gt);
                }
                const float ndl = dot(nv, L);
                // Light wraps a little past the terminator (ndl = -0.08) above a 0.025 ambient
                // floor.
                const float diff = smoothstep(-0.08f, 0.85f, ndl) * 1.08f;
                Rgb col = sm.albedo * (0.025f + diff);
                // Ocean glint.
                if (sm.glint > 0) {
                    // Blinn half vector between the light and the view (0, 0, 1); exponent 60
                    // gives a small highlight from the unbumped sphere normal.
                    const V3 H = norm(L + V3{0, 0, 1});
                    const float sp = std::pow(std::max(0.0f, dot(V3{px / R, py / R, pz}, H)), 60.0f) * sm.glint * 0.8f;
                    col = col + Rgb{sp, sp * 0.95f, sp * 0.85f};
                }
                // Clouds with a soft shadow.
                if (sm.cloud > 0) {
                    const float cl = sm.cloud;
                    // Clouds first darken the surface by up to 35%, then blend towards white lit
                    // by the smooth sphere.
                    col = col * (1.0f - 0.35f * cl);
                    col = mix(col, Rgb{1, 1, 1} * (0.03f + smoothstep(-0.1f, 0.8f, dot(V3{px / R, py / R, pz}, L))), cl * 0.92f);
                }
                // Self light shows on the night side too.
                const float night = 1.0f - smoothstep(-0.15f, 0.25f, ndl);
                const bool lava = s.kind == Kind::Lava || s.kind == Kind::Sulfur;
                // Lava and sulfur glow at 0.55 or more even by day, while other emission (city
                // lights) shows only at night; clouds hide it.
                col = col + sm.emit * (lava ? (0.55f + 0.45f * night) : night) * (1.0f - sm.cloud);
                // Limb: atmosphere scattering on the day side, darkening elsewhere.
                const float fres = std::pow(1.0f - pz, 2.5f);
                if (s.atmoStrength > 0) {
                    const float lit = smoothstep(-0.3f, 0.5f, dot(V3{px / R, py / R, pz}, L));
                    col = mix(col, s.atmosphere * (0.25f + lit), clamp01(fres * s.atmoStrength * 1.1f));
                } else {
                    // Airless bodies darken by up to 25% at the limb.
                    col = col * (1.0f - 0.25f * fres);
                }
                // Ring shadow on the planet.
                if (s.ring) {
                    // The surface point in pixel units casts a ray towards the light; if it
                    // crosses the ring annulus, the pixel darkens to 45%. The denominator test
                    // skips light almost parallel to the ring plane.
                    const V3 sp{px, py, pz * R};
                    const float denom = dot(L, ringN);
                    if (std::fabs(denom) > 1e-3f) {
                        const float t = -dot(sp, ringN) / denom;
                        if (t > 0) {
                            const V3 hit = sp + L * t;
                            const float rho = len(hit);
                            if (rho > ringIn && rho < ringOut) col = col * 0.45f;
                        }
                    }
                }
                const Px planet = premul(col, cov);
                // The planet goes over the halo and the back ring with its edge coverage as alpha.
                out = Px{planet.r + out.r * (1 - cov), planet.g + out.g * (1 - cov), planet.b + out.b * (1 - cov),
                         cov + out.a * (1 - cov)};
            }
            const Px front = ringAt(true);
            if (front.a > 0)
                out = Px{front.r + out.r * (1 - front.a), front.g + out.g * (1 - front.a), front.b + out.b * (1 - front.a),
                         front.a + out.a * (1 - front.a)};
            // Only covered pixels are written, so neighbouring cells stay untouched.
            if (out.a > 0) img.at(ox + x, oy + y) = out;
        }
}

void paintWorld(Image& img, int ox, int oy, const WorldStyle& s)
{
    // Renders at twice the cell size and then downsamples, antialiasing the fine detail.
    constexpr int kSuper = 2;
    Image big(kCell * kSuper, kCell * kSuper);
    renderWorld(big, 0, 0, s, kCell * kSuper);
    img.blit(big.downsampled(kSuper), ox, oy);
}

void paintMarker(Image& img, int ox, int oy)
{
    const V2 c{ox + kCell * 0.5f, oy + kCell * 0.5f};
    const Box b{ox, oy, ox + kCell, oy + kCell};
    const Rgb col = hex(0x6cffc4);
    // Soft glow under the marks.
    fillShape(img, b, [&](V2 p) { return sdf::ring(p, c, 55.0f, 2.0f); },
              [&](V2, float d) { return Px{col.r, col.g, col.b, 0.22f * clamp01(-d / 4.0f + 0.6f)}; }, 5.0f);
    // Thin full circle.
    fillSolid(img, b, [&](V2 p) { return sdf::ring(p, c, 55.0f, 0.7f); }, col, 0.55f);
    // Four thick arcs and inward ticks.
    for (int i = 0; i < 4; ++i) {
        // Arc centres sit at 45, 135, 225 and 315 degrees.
        const float a0 = i * kPi * 0.5f + kPi * 0.25f;
        fillSolid(img, b,
                  [&](V2 p) {
                      const V2 d = p - c;
                      float ang = std::atan2(d.y, d.x) - a0;
                      while (ang > kPi) ang -= 2 * kPi;
                      while (ang < -kPi) ang += 2 * kPi;
                      // Angle times the 59-pixel radius gives arc length; taking the max with the
                      // ring distance keeps a 15-pixel half-length of the ring.
                      const float arc = std::fabs(ang) * 59.0f - 15.0f; // arc half-length in px
                      return std::max(sdf::ring(p, c, 59.0f, 1.8f), arc);
                  },
                  col);
        // Each tick is 45 degrees past its arc, so the ticks fall on the axes between the arcs:
        // triangles from radius 52 out to 61.5 with an 8-pixel base.
        const V2 dir{std::cos(a0 + kPi * 0.25f), std::sin(a0 + kPi * 0.25f)};
        const V2 nrm{-dir.y, dir.x};
        const std::vector<V2> tick{c + dir * 52.0f, c + dir * 61.5f + nrm * 4.0f, c + dir * 61.5f - nrm * 4.0f};
        fillSolid(img, b, [&](V2 p) { return sdf::polygon(p, tick); }, col);
    }
}

} // namespace

Image paintPlanets()
{
    Image img(kCell * 4, kCell * 4);
    // Frame: kind, seed, radius, atmosphere, strength, tilt, spin, palette a..d.
    const std::vector<WorldStyle> styles{
        // 0: banded giant, cream and rust
        {Kind::Gas, 11, 56, hex(0xffd9a8), 0.55f, 0.12f, 0.3f, hex(0xe9d6b0), hex(0xb8703c), hex(0x7a4424), hex(0xc4452a)},
        // 1: ocean world
        {Kind::Ocean, 12, 56, hex(0x7ec4ff), 1.0f, -0.3f, 1.1f, hex(0x08245a), hex(0x1a6aa8), hex(0x3d8a44), hex(0xb8a060), false,
         true},
        // 2: earth-like
        {Kind::Terran, 13, 56, hex(0x8cc8ff), 1.0f, 0.35f, 2.2f, hex(0x0a2a62), hex(0x1d5f9a), hex(0x3f7f36), hex(0xb49a62),
         false, true, true},
        // 3: blue ice giant with storms
        {Kind::Gas, 14, 56, hex(0xa8e0ff), 0.7f, -0.18f, 0.9f, hex(0x5fa8d8), hex(0x2c5e9a), hex(0xc8ecff), hex(0xf4fbff)},
        // 4: ice moon
        {Kind::Ice, 15, 55, hex(0xd8f0ff), 0.25f, 0.5f, 0.2f, hex(0xdfeaf2), hex(0xa9c4d8), hex(0x4a7ca8), {}},
        // 5: desert
        {Kind::Desert, 16, 56, hex(0xffc890), 0.6f, 0.2f, 1.7f, hex(0xe0a860), hex(0xb8683a), hex(0xf0d6a0), hex(0x5a2e1e),
         false, true},
        // 6: ringed giant
        {Kind::Gas, 17, 30, hex(0xffe2c8), 0.45f, 0.35f, 0.4f, hex(0xf0dcb8), hex(0xc89a68), hex(0xd8c8a8), hex(0x9a7a5a), true},
        // 7: lava world
        {Kind::Lava, 18, 55, hex(0xff6a30), 0.55f, -0.4f, 0.7f, hex(0x2a2422), hex(0x4a3a34), hex(0xff5a14), hex(0xffe080)},
        // 8: grey cratered rock
        {Kind::Rock, 19, 55, {}, 0.0f, 0.1f, 2.9f, hex(0x8a8784), hex(0x5e5b58), hex(0xb0aca6), {}},
        // 9: toxic green
        {Kind::Toxic, 20, 56, hex(0xd8ff80), 0.8f, 0.5f, 1.2f, hex(0xb8c850), hex(0x6a8a28), hex(0xe8f0a0), hex(0x4a6a18)},
        // 10: red planet
        {Kind::Mars, 21, 55, hex(0xffb088), 0.45f, -0.25f, 0.5f, hex(0xc0603a), hex(0x7a3420), hex(0xd89060), {}},
        // 11: ochre giant
        {Kind::Gas, 22, 56, hex(0xffe0b0), 0.55f, -0.05f, 2.0f, hex(0xd8b070), hex(0x8a5a34), hex(0xf4e2c0), hex(0xf8f0e0)},
        // 12: frozen sea world
        {Kind::Arctic, 23, 55, hex(0xbfe6ff), 0.9f, 0.6f, 0.6f, hex(0x0c2c50), hex(0x2a6a94), hex(0x7a8a88), hex(0xa8b0a8),
         false, true},
        // 13: violet alien world
        {Kind::Alien, 24, 55, hex(0xff9ce8), 0.9f, -0.5f, 1.4f, hex(0x3a0a4a), hex(0x8a2a8a), hex(0x2aa890), hex(0xc8e060),
         false, true},
        // 14: sulfur moon
        {Kind::Sulfur, 25, 54, {}, 0.0f, 0.3f, 0.8f, hex(0xe8d070), hex(0xd89a40), hex(0xb84a20), hex(0x2a1a10)},
    };
    // Frame i goes to column i % 4 and row i / 4, so the fifteen worlds fill cells 0..14 and leave
    // cell 15, at (3, 3), for the marker.
    for (size_t i = 0; i < styles.size(); ++i)
        paintWorld(img, static_cast<int>(i % 4) * kCell, static_cast<int>(i / 4) * kCell, styles[i]);
    paintMarker(img, 3 * kCell, 3 * kCell);
    img.normalise();
    return img;
}

} // namespace art
