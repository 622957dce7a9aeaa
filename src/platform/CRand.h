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
// One step of the generator from a given state, and the value a state
// gives: a hot loop can keep the state in a local and store it once.
inline constexpr uint32_t Step(uint32_t s) { return s * 214013u + 2531011u; }
inline constexpr int ValueOf(uint32_t s) { return static_cast<int>((s >> 16) & 0x7FFF); }
inline int Next() {
    detail::state = Step(detail::state);
    return ValueOf(detail::state);
}
inline uint32_t State() { return detail::state; }
inline void SetState(uint32_t state) { detail::state = state; }
}  // namespace crand
