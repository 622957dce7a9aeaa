/*
 * Builds a planet's 50-step activity table from five keyframes and advances through it one step
 * every ten days. Generate or SetKeyframes must run before Current returns anything but zero, and
 * Reset clears the table back to zeros.
 */
#include "world/ActivityCycle.h"

#include "platform/CRand.h"

void ActivityCycle::Reset() {
    table.fill(0);
    index = 0;
    dayCounter = 0;
}

void ActivityCycle::Generate() {
    std::array<int32_t, 5> keys{};
    for (auto& k : keys) k = crand::Next() % 375 + 25;
    SetKeyframes(keys);
}

void ActivityCycle::SetKeyframes(const std::array<int32_t, 5>& keys) {
    table.fill(0);
    for (size_t k = 0; k < keys.size(); ++k) table[k * 10] = keys[k];
    FillRuns();
}

void ActivityCycle::FillRuns() {
    for (size_t s = 0; s <= 30; s += 10) {
        // Integer division truncating toward zero: a falling run steps by -37,
        // not -38, for keyframes 399 and 25.
        const int32_t step = (table[s + 10] - table[s]) / 10;
        for (size_t k = s + 1; k <= s + 9; ++k) table[k] = table[k - 1] + step;
    }
}

bool ActivityCycle::DailyStep() {
    dayCounter += 1;
    if (dayCounter < kDaysPerStep) return false;
    dayCounter = 0;
    index = (index + 1) % kSteps;
    // Keeps the index non-negative even if a negative value was loaded, since the modulo of a
    // negative number stays negative.
    if (index < 0) index = 0;
    return true;
}
