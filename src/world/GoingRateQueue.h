#pragma once
#include <array>
#include <cstdint>

// Recent fares (or cargo rates) of one planet. Only the first q entries are
// used, q being GOINGRATE_QUEUE_LENGTH; entry q - 1 is the newest.
class GoingRateQueue {
public:
    static constexpr int kCapacity = 20;

    // q clamped into 1..20: a queue with no entries has nothing to average.
    static int UsableLength(int q);

    void Fill(int32_t value) { entries.fill(value); }
    // Drops the oldest of the q entries and appends `value` as the newest.
    void Push(int32_t value, int q);
    // Mean of the q usable entries.
    double Average(int q) const;

    std::array<int32_t, kCapacity> entries{};
};
