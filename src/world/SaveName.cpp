/*
 * Decides which typed strings may name a saved game and builds its path. CanAppend gates typing
 * one character at a time. Clean cuts trailing spaces and dots. IsValid combines the checks for
 * length, first character, character set, trimming and reserved device names, and PathFor builds a
 * path only for a name IsValid accepts.
 */
#include "world/SaveName.h"

#include <array>
#include <cctype>

namespace {
// Compares an upper-cased copy, so "con" and "Lpt3" are reserved too; "COM0" and "COM10" are not.
bool IsReserved(std::string_view name) {
    std::string upper;
    for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static constexpr std::array<const char*, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
    for (const char* r : kPlain)
        if (upper == r) return true;
    // COM1..COM9 and LPT1..LPT9.
    if (upper.size() == 4 && (upper.rfind("COM", 0) == 0 || upper.rfind("LPT", 0) == 0))
        return upper[3] >= '1' && upper[3] <= '9';
    return false;
}
}  // namespace

bool SaveName::AcceptsChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    // The u < 128 test limits isalnum to ASCII letters and digits, whatever the locale.
    return (u < 128 && std::isalnum(u)) || c == ' ' || c == '-' || c == '_';
}

bool SaveName::CanAppend(std::string_view name, char c) {
    // With kCapacity 64, a name of 63 characters accepts nothing more.
    if (!AcceptsChar(c) || name.size() + 1 >= kCapacity) return false;
    // Nothing may start with a space or a dash (a file name that looks like an option).
    return !(name.empty() && (c == ' ' || c == '-'));
}

std::string SaveName::Clean(std::string_view name) {
    std::string out(name.substr(0, kCapacity - 1));
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    return out;
}

bool SaveName::IsValid(std::string_view name) {
    if (name.empty() || name.size() >= kCapacity) return false;
    if (name.front() == ' ' || name.front() == '-' || name.front() == '.') return false;
    for (char c : name)
        if (!AcceptsChar(c)) return false;
    // A name ending in a space differs from its cleaned form, so it is rejected rather than
    // silently trimmed.
    if (Clean(name) != name) return false;
    return !IsReserved(name);
}

std::string SaveName::PathFor(std::string_view name) {
    // An empty result marks an unusable name, so callers must test for it before using the path.
    if (!IsValid(name)) return std::string();
    return ".\\savegames\\" + std::string(name) + ".sav";
}
