// Writes 16-bit PCM RIFF/WAVE files, every header field spelled out little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Dsp.h"

namespace snd {

// Converts [-1, 1] samples to 16-bit with rounding and clamping.
std::vector<std::int16_t> toPcm16(const Mono& x);
std::vector<std::int16_t> toPcm16(const Stereo& x);  // interleaved L, R

// Returns false (after printing why) when the file cannot be written.
bool writeWav(const std::string& path, int channels, int rate, const std::vector<std::int16_t>& frames);

}  // namespace snd
