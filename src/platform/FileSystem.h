#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File access below the game root. Paths may use any of the game's spellings.
namespace fs_util {
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
// Anything at all under that name: file, folder, device or a dangling link.
bool PathExists(std::string_view path);
bool MakeDirectories(std::string_view path);
// Names (not paths) of the regular files in a folder matching "*.ext" (or "*"),
// case-insensitive on the extension, sorted by name so listings repeat.
std::vector<std::string> ListFiles(std::string_view dir, std::string_view pattern);
std::optional<std::string> ReadWholeFile(std::string_view path);
// Writes a temporary file beside the target and renames it into place, so a
// crash mid-write never leaves a truncated file.
bool WriteFileAtomic(std::string_view path, std::string_view bytes);
}  // namespace fs_util
