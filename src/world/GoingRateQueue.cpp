/*
 * Keeps a sliding window of recent values in the first q slots of a fixed array, with q clamped so
 * pushes and averages stay inside it.
 */
#include "world/GoingRateQueue.h"

#include <algorithm>

int GoingRateQueue::UsableLength(int q) { return std::clamp(q, 1, kCapacity); }

void GoingRateQueue::Push(int32_t value, int q) {
    q = UsableLength(q);
    // For q = 3, entries 1 and 2 move down to 0 and 1, and the new value then lands in entry 2.
    for (int i = 0; i + 1 < q; ++i) entries[static_cast<size_t>(i)] = entries[static_cast<size_t>(i + 1)];
    entries[static_cast<size_t>(q - 1)] = value;
}

double GoingRateQueue::Average(int q) const {
    q = UsableLength(q);
    double sum = 0.0;
    for (int i = 0; i < q; ++i) sum += entries[static_cast<size_t>(i)];
    return sum / q;
}
