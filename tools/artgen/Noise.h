// Gradient noise (improved Perlin) with a seeded permutation, plus fractal sums.
#pragma once

#include <array>
#include <cstdint>

namespace art {

class Noise {
public:
    explicit Noise(uint64_t seed);

    // Roughly in [-1, 1].
    float at(float x, float y, float z) const;
    // Wraps every `period` units in x and y (period 1..256).
    float periodic(float x, float y, int period) const;

    float fbm(float x, float y, float z, int octaves, float gain = 0.5f, float lacunarity = 2.0f) const;
    float ridged(float x, float y, float z, int octaves, float gain = 0.5f) const;
    float fbmPeriodic(float x, float y, int period, int octaves, float gain = 0.5f) const;

private:
    std::array<uint8_t, 512> perm_{};
};

} // namespace art
