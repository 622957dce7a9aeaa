#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Pictures as plain 32-bit ARGB words (alpha in the top byte), row by row.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
};

namespace image_file {
// PNG, BMP or anything else SDL_image reads, converted to ARGB with alpha.
// Paths may use any of the game's spellings. Nothing on a missing or broken file.
std::optional<ImageData> Load(std::string_view path);
// Writes a PNG (alpha kept). False when the picture is empty or the file cannot be written.
bool SavePng(std::string_view path, const ImageData& image);
// "<dir>/<prefix>NNN.png" with the lowest free number 000..999 (999 is reused when all are taken).
std::string NextNumberedName(std::string_view dir, std::string_view prefix);
}  // namespace image_file
