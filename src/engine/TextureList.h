#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The plain-text lists that fill the texture store.
//
// Texture lists (preloadtex.muf, textures.muf): a line takes part only when it
// contains "surface"; split at commas, the second field is the texture's name
// and the third its image file, minus the line's last character (the line
// break — so a last line without one loses a real character).
//
// Surface lists (preload.muf, config.muf): in lines containing "surface", the
// text after the first "=" is name, width, height, path.
namespace texture_list {
inline constexpr size_t kTextureLineChars = 127;
inline constexpr size_t kSurfaceLineChars = 255;
// Names and paths of records hold at most 49 characters.
inline constexpr size_t kFieldChars = 49;

// The file's lines as a line-at-a-time reader with a buffer of maxChars
// characters sees them: "\r\n" read as "\n", the line break kept, and a longer
// line handed over in pieces of maxChars characters.
std::vector<std::string> SplitLines(std::string_view text, size_t maxChars);

struct TextureEntry {
    std::string name;
    std::string path;
};
std::optional<TextureEntry> ParseTextureLine(std::string_view line);

struct SurfaceEntry {
    std::string name;
    int width = 0;
    int height = 0;
    std::string path;
};
std::optional<SurfaceEntry> ParseSurfaceLine(std::string_view line);

// The first kFieldChars characters.
std::string Field(std::string_view text);
}  // namespace texture_list
