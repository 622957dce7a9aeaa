#pragma once
#include <cstdint>

// The classic C-runtime generator (values 0..32767). One program-wide state,
// seeded with 1 at start-up, so a run with the same calls repeats on every
// platform. The step is inline: people and cargo draw millions a game year.
namespace crand {
inline constexpr int kMax = 32767;
namespace detail {
inline uint32_t state = 1;
}
inline void Seed(uint32_t seed) { detail::state = seed; }
inline int Next() {
    detail::state = detail::state * 214013u + 2531011u;
    return static_cast<int>((detail::state >> 16) & 0x7FFF);
}
inline uint32_t State() { return detail::state; }
inline void SetState(uint32_t state) { detail::state = state; }
}  // namespace crand
