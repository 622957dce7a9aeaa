/*
 * Reads the window fill colour from the skin file and turns a comma-separated "r,g,b,a" text into
 * one packed ARGB value.
 */
#include "gui/WindowSkin.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "shell/IniKeys.h"

uint32_t WindowSkin::ParseColour(std::string_view text) {
    long parts[4] = {0, 0, 0, 0};
    size_t start = 0;
    // At most four fields are read: text after a fourth comma is ignored, and fields that are
    // missing stay 0.
    for (int i = 0; i < 4 && start <= text.size(); ++i) {
        const size_t comma = text.find(',', start);
        const std::string field(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        parts[i] = std::clamp(std::strtol(field.c_str(), nullptr, 10), 0L, 255L);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    const auto c = [&](int i) { return static_cast<uint32_t>(parts[i]); };
    // Alpha goes on top, then red, green and blue, so "255,128,0,64" packs as 0x40FF8000.
    return (c(3) << 24) | (c(0) << 16) | (c(1) << 8) | c(2);
}

void WindowSkin::Load(std::string_view file) {
    const std::string value = ReadStringKey("skin", "WindowFillColor", file, 64);
    windowFillColour = ParseColour(value == " " ? "0,0,0,0" : value);
}
