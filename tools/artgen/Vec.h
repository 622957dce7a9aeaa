// Small value types shared by every painter: 2D/3D vectors and colours.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

constexpr float kPi = 3.14159265358979f;

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float smoothstep(float e0, float e1, float x)
{
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

struct V2 {
    float x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
inline V2 operator*(float s, V2 a) { return {a.x * s, a.y * s}; }
inline float dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline float len(V2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
// Rotates counter-clockwise in a y-up frame: (1, 0) rotated by kPi / 2 gives about (0, 1).
inline V2 rot(V2 p, float radians)
{
    const float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

struct V3 {
    float x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float len(V3 a) { return std::sqrt(dot(a, a)); }
// A zero-length vector returns +z instead of dividing by zero.
inline V3 norm(V3 a)
{
    const float l = len(a);
    return l > 0 ? a * (1.0f / l) : V3{0, 0, 1};
}

// Straight (not premultiplied) colour, components 0..1.
struct Rgb {
    float r = 0, g = 0, b = 0;
};
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float s) { return {a.r * s, a.g * s, a.b * s}; }
// Component-wise product, used to tint one colour by another.
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Rgb mix(Rgb a, Rgb b, float t) { return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)}; }
// Reads 0xRRGGBB and ignores the top byte; 0xFF8000 gives (1, 128/255 ≈ 0.502, 0).
inline Rgb hex(uint32_t v)
{
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f};
}
// Luma weights of Rec. 601.
inline float luma(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
// s = 0 gives the grey of equal luma, s = 1 returns c unchanged, and s > 1 pushes the colour
// further from grey.
inline Rgb saturate(Rgb c, float s) { return mix(Rgb{luma(c), luma(c), luma(c)}, c, s); }

// Colour ramp: stops must be sorted by position.
struct Stop {
    float t;
    Rgb c;
};
template <size_t N>
Rgb ramp(const Stop (&stops)[N], float t)
{
    if (t <= stops[0].t) return stops[0].c;
    for (size_t i = 1; i < N; ++i)
        if (t <= stops[i].t)
            return mix(stops[i - 1].c, stops[i].c, (t - stops[i - 1].t) / (stops[i].t - stops[i - 1].t));
    return stops[N - 1].c;
}

} // namespace art
