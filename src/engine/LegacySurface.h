#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A bitmap of the older surface lists: loaded at a fixed size and kept until
// release. Nothing draws it.
struct LegacySurface {
    std::string name;   // at most 49 characters
    std::string path;   // at most 49 characters
    int width = 0;
    int height = 0;
    bool loaded = false;
    std::vector<uint32_t> argb;
};
