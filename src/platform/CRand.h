#pragma once
#include <cstdint>

// The classic C-runtime generator (values 0..32767). One program-wide state,
// seeded with 1 at start-up, so a run with the same calls repeats on every
// platform.
namespace crand {
inline constexpr int kMax = 32767;
void Seed(uint32_t seed);
int Next();
uint32_t State();
void SetState(uint32_t state);
}  // namespace crand
