#pragma once
#include <string>
#include <string_view>

// The name a player types for a saved game. It becomes a file name inside
// savegames/, so only characters that are safe in a file name on every
// system get in: letters A-Z and a-z, digits, space, '-' and '_'. A name is
// at most 63 characters, may not be empty or all spaces, may not start with
// a space, '-' or '.', and may not be a reserved device name (CON, NUL, COM1 ...).
class SaveName {
public:
    static constexpr size_t kCapacity = 64;  // 63 characters and the terminator of the record

    static bool AcceptsChar(char c);
    // Whether one more character may be typed onto the name.
    static bool CanAppend(std::string_view name, char c);
    // The name as it will be used: trailing spaces and dots cut.
    static std::string Clean(std::string_view name);
    static bool IsValid(std::string_view name);
    // The path in the savegames folder, or empty for a name that is not valid.
    static std::string PathFor(std::string_view name);
};
