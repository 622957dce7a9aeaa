#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Private-profile (INI) files with the Windows rules: section and key names
// match case-insensitively, white space around names and values is trimmed,
// one pair of surrounding double quotes is removed, the first matching section
// and key win, and values are cut to the caller's buffer size (size - 1
// characters). Each file is read and parsed once and looked up in memory while
// it stays unchanged on disk (inode, size and nanosecond modification time).
namespace profile {
std::string GetString(std::string_view section, std::string_view key, std::string_view fallback,
                      size_t bufferSize, std::string_view file);
int GetInt(std::string_view section, std::string_view key, int fallback, std::string_view file);
// Replaces the value in place keeping every other byte, appends a missing key
// at the end of its section and a missing section at the end of the file, and
// creates a missing file. The file is replaced atomically. Refuses (false,
// nothing written) a name or value holding a line break, and a file that
// exists but cannot be read.
bool WriteString(std::string_view section, std::string_view key, std::string_view value,
                 std::string_view file);

// Whole-number conversion: optional white space, sign and digits; anything else
// stops it; no digits give 0; values beyond int32 saturate.
int WholeNumber(std::string_view text);
// The same for a decimal real number; no number gives 0.
double RealNumber(std::string_view text);
}  // namespace profile
