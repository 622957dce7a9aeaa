#pragma once
#include <optional>
#include <string>
#include <string_view>

// The line rules shared by every reader of INI-style files: white space
// trimmed around names and values, names compared without regard to case,
// "[name]" headers (a "[" without "]" is no header), "key=value" lines.
namespace ini_text {
std::string_view Trim(std::string_view s);
bool SameName(std::string_view a, std::string_view b);
// The section name of a header line, or nothing.
std::optional<std::string_view> SectionName(std::string_view line);

struct KeyValue {
    std::string_view key, value;
};
// The trimmed key and value of a line with "=", or nothing.
std::optional<KeyValue> ParseKey(std::string_view line);
// One pair of surrounding double quotes removed.
std::string_view Unquote(std::string_view v);
}  // namespace ini_text
