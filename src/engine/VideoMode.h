#pragma once
#include <cstdint>

// One display mode the options screen may offer.
struct VideoMode {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bitsPerPixel = 0;
    uint32_t refreshRate = 0;
};
