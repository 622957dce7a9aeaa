/*
 * Sections live in a vector in order of their first Begin and are found by a linear name search.
 * Pointers into that vector can move when a new section is added.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Stopwatch.h"

// Named timing sections with a short per-frame history.
class Profiler {
public:
    struct Section {
        std::string name;
        Stopwatch total;
        // This watch is restarted and stopped by each FrameStart, so it sums only the current
        // frame's spans.
        Stopwatch frame;
        int calls = 0;
        std::array<float, 32> history{};
        // Counts frames up to 5; on the fifth, the frame time is recorded into history.
        int frameCounter = 0;
        uint32_t colour = 0;
    };

    void Begin(const std::string& name);
    void End(const std::string& name);
    void FrameStart();
    void FrameEnd();

    const std::vector<Section>& Sections() const { return sections_; }
    const Section* FindSection(const std::string& name) const;
    const std::string& Current() const { return current_; }

private:
    static constexpr std::array<uint32_t, 6> kPalette = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                                        0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF};
    Section* Find(const std::string& name);

    std::vector<Section> sections_;
    std::string current_ = "undefined";
    int nextColour_ = 0;
};
