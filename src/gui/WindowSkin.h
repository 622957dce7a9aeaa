#pragma once
#include <cstdint>
#include <string_view>

// The look the player can change: the fill colour of window backgrounds and
// list frames, from the skin file.
class WindowSkin {
public:
    static constexpr const char* kFile = ".\\data\\skins\\classic.txt";

    // Missing file or key: "0,0,0,0"; each number is held to 0..255.
    void Load(std::string_view file = kFile);
    // "r,g,b,a" as ARGB, numbers outside 0..255 held to the nearest end.
    static uint32_t ParseColour(std::string_view text);

    uint32_t windowFillColour = 0;
};
