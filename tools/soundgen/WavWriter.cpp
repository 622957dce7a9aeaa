/*
 * Turns floating-point samples into 16-bit PCM and writes them as a WAVE file with a 44-byte
 * header. quantise rounds and clamps each sample, and toPcm16 applies it per channel, interleaving
 * stereo as left then right. writeWav builds the whole file in memory with little-endian field
 * helpers, then writes it in one call.
 */
#include "WavWriter.h"

#include <cmath>
#include <cstdio>
#include <fstream>

namespace snd {

namespace {

std::int16_t quantise(double v) {
    // Adding 0.5 before floor rounds halves upward, so 0.5 becomes 16384; inputs past ±1 clamp,
    // and -1 maps to -32767.
    const double s = std::floor(v * 32767.0 + 0.5);
    if (s > 32767.0) {
        return 32767;
    }
    if (s < -32768.0) {
        return -32768;
    }
    return static_cast<std::int16_t>(s);
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    }
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

}  // namespace

std::vector<std::int16_t> toPcm16(const Mono& x) {
    std::vector<std::int16_t> out;
    out.reserve(x.size());
    for (double v : x) {
        out.push_back(quantise(v));
    }
    return out;
}

std::vector<std::int16_t> toPcm16(const Stereo& x) {
    std::vector<std::int16_t> out;
    out.reserve(x.size() * 2);
    for (std::size_t i = 0; i < x.size(); ++i) {
        out.push_back(quantise(x.left[i]));
        out.push_back(quantise(x.right[i]));
    }
    return out;
}

bool writeWav(const std::string& path, int channels, int rate, const std::vector<std::int16_t>& frames) {
    const std::uint16_t bitsPerSample = 16;
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
    // Each int16 takes two bytes, and frames already holds every channel's samples interleaved.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames.size() * 2);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // 36 is 4 bytes for "WAVE", 24 for the fmt chunk with its header, and 8 for the data chunk
    // header.
    put32(out, 36 + dataBytes);  // RIFF size: everything after this field
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);                                      // fmt chunk size
    put16(out, 1);                                       // PCM
    put16(out, static_cast<std::uint16_t>(channels));    // channels
    put32(out, static_cast<std::uint32_t>(rate));        // samples per second
    // For example, 44100 Hz stereo gives blockAlign 4 and 176400 bytes per second.
    put32(out, static_cast<std::uint32_t>(rate) * blockAlign);  // average bytes per second
    put16(out, blockAlign);                              // bytes per frame
    put16(out, bitsPerSample);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t s : frames) {
        // The cast keeps the two's-complement bits, so -1 is written as FF FF.
        put16(out, static_cast<std::uint16_t>(s));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        std::fprintf(stderr, "corvanta_soundgen: cannot open %s for writing\n", path.c_str());
        return false;
    }
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) {
        std::fprintf(stderr, "corvanta_soundgen: write failed for %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace snd
