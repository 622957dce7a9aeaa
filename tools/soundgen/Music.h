// Background music: calm space ambience that loops seamlessly.
#pragma once

#include "Dsp.h"

namespace snd {

// One full loop, stereo. Notes that ring past the end are wrapped onto the
// start, so playing the file end-to-start is the same as playing on.
Stereo makeMusic();

}  // namespace snd
