// Deterministic maths for the sound generator.
//
// The generated WAV files must come out byte-identical on every machine, so
// the few transcendental functions we need are computed here with plain IEEE
// arithmetic (range reduction + fixed polynomials) instead of the platform
// libm, whose last-bit results may differ between versions.
#pragma once

#include <cmath>
#include <cstdint>

namespace dm {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kLn2 = 0.69314718055994530942;
constexpr double kLn10 = 2.30258509299404568402;

// sin(x) for any moderate x; error well below 1e-13.
inline double sin(double x) {
    const double k = std::floor(x / kTwoPi + 0.5);
    double r = x - k * kTwoPi;  // [-pi, pi]
    if (r > kPi / 2.0) {
        r = kPi - r;
    } else if (r < -kPi / 2.0) {
        r = -kPi - r;
    }
    const double r2 = r * r;
    double p = 1.0 / 355687428096000.0;  // 1/17!
    p = -1.0 / 1307674368000.0 + r2 * p;
    p = 1.0 / 6227020800.0 + r2 * p;
    p = -1.0 / 39916800.0 + r2 * p;
    p = 1.0 / 362880.0 + r2 * p;
    p = -1.0 / 5040.0 + r2 * p;
    p = 1.0 / 120.0 + r2 * p;
    p = -1.0 / 6.0 + r2 * p;
    p = 1.0 + r2 * p;
    return r * p;
}

inline double cos(double x) { return dm::sin(x + kPi / 2.0); }

inline double tan(double x) { return dm::sin(x) / dm::cos(x); }

inline double exp(double x) {
    if (x < -700.0) {
        return 0.0;
    }
    if (x > 700.0) {
        x = 700.0;
    }
    const double k = std::floor(x / kLn2 + 0.5);
    const double r = x - k * kLn2;  // |r| <= ln2/2
    double p = 1.0 / 6227020800.0;  // 1/13!
    p = 1.0 / 479001600.0 + r * p;
    p = 1.0 / 39916800.0 + r * p;
    p = 1.0 / 3628800.0 + r * p;
    p = 1.0 / 362880.0 + r * p;
    p = 1.0 / 40320.0 + r * p;
    p = 1.0 / 5040.0 + r * p;
    p = 1.0 / 720.0 + r * p;
    p = 1.0 / 120.0 + r * p;
    p = 1.0 / 24.0 + r * p;
    p = 1.0 / 6.0 + r * p;
    p = 0.5 + r * p;
    p = 1.0 + r * p;
    p = 1.0 + r * p;
    return std::ldexp(p, static_cast<int>(k));
}

inline double exp2(double x) { return dm::exp(x * kLn2); }

inline double tanh(double x) {
    if (x > 20.0) {
        return 1.0;
    }
    if (x < -20.0) {
        return -1.0;
    }
    const double e = dm::exp(2.0 * x);
    return (e - 1.0) / (e + 1.0);
}

// Linear gain from decibels.
inline double dbToGain(double db) { return dm::exp(db / 20.0 * kLn10); }

// Frequency of a MIDI note number (A4 = 69 = 440 Hz); fractional notes allowed.
inline double noteHz(double note) { return 440.0 * dm::exp2((note - 69.0) / 12.0); }

}  // namespace dm
