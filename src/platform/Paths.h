#pragma once
#include <string>
#include <string_view>

// Every spelling the data uses for a file (".\data\x", "data\x", ".//data//x",
// "data//x") names the same file below the game root.
namespace paths {
void SetRoot(const std::string& dir);
const std::string& Root();
// Forward slashes, no repeated separators, no leading "./" segments.
std::string Normalise(std::string_view spelling);
// The normalised spelling resolved against the game root (absolute paths stay).
std::string Resolve(std::string_view spelling);
}  // namespace paths
