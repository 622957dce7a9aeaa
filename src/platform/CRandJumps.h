#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/CRand.h"

namespace crand {
// The generator's state k steps on is one multiply and one add away from the
// state now (modulo 2^32). A loop that draws once per entry can work out each
// entry's draw from the state it starts with, without waiting on the draw
// before, and still leave the generator where drawing one by one would.
template <size_t N>
class Jumps {
public:
    constexpr Jumps() {
        constexpr uint32_t kMultiplier = Step(1u) - Step(0u);
        mul_[0] = 1u;
        add_[0] = 0u;
        for (size_t k = 1; k <= N; ++k) {
            mul_[k] = mul_[k - 1] * kMultiplier;
            add_[k] = Step(add_[k - 1]);
        }
    }
    // The state `k` steps (at most N) after `state`.
    constexpr uint32_t After(uint32_t state, size_t k) const { return mul_[k] * state + add_[k]; }

private:
    std::array<uint32_t, N + 1> mul_{};
    std::array<uint32_t, N + 1> add_{};
};
}  // namespace crand
