// The game's sound effects, one per channel of the sound list.
#pragma once

#include <vector>

#include "Dsp.h"

namespace snd {

struct Effect {
    int channel;       // line number in the [sounds] list
    const char* file;  // file name under sounds/
    int attenuation;   // hundredths of a dB, as written in the list
    bool loops;        // played looped by the game: must join end to start
    Mono (*make)();
};

// All 13 effects in channel order.
const std::vector<Effect>& effects();

}  // namespace snd
