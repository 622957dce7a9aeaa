#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The map's star twinkle: four current colours that step through four base
// colours about every 15 frame units; the starfield's layers take them.
class MapObject {
public:
    static constexpr std::array<uint32_t, 4> kBase = {0xC0698C96, 0xC0C6C8C6, 0xC0F5FFF8, 0xC0D0C3CD};
    static constexpr float kStepAfter = 15.0f;

    // One pass of the simulation step, also while paused.
    void Update(float frameFactor);

    std::array<uint32_t, 4> current = {0xC0FFFFFF, 0xC0D2D2D2, 0xC0AAAAAA, 0xC06E6E6E};
    std::array<int, 4> index = {0, 3, 2, 1};
    float accumulator = 0.0f;
};
