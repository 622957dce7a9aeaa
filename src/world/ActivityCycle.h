#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// How lively a planet is over time: 50 steps of ten days each. Five random
// keyframes at steps 0, 10, 20, 30 and 40 with straight runs between the
// first four; steps 41..49 stay 0, so every planet has a quiet season.
class ActivityCycle {
public:
    static constexpr int kSteps = 50;
    static constexpr int kDaysPerStep = 10;

    void Reset();
    // Draws the five keyframes (25..399) in order and fills the runs.
    void Generate();
    // Sets the keyframes at steps 0, 10, 20, 30, 40 and fills the runs.
    void SetKeyframes(const std::array<int32_t, 5>& keys);
    // One day passes; true when the step advanced.
    bool DailyStep();
    int32_t Current() const { return table[static_cast<size_t>(index)]; }

    std::array<int32_t, kSteps> table{};
    int32_t index = 0;
    int32_t dayCounter = 0;

private:
    void FillRuns();
};
