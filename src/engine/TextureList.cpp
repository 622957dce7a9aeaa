/*
 * Turns the text of texture and surface lists into records. SplitLines cuts a file into the lines
 * a fixed-buffer reader would deliver, and each line then goes to ParseTextureLine or
 * ParseSurfaceLine. Both parsers ignore lines without "surface" and split fields at commas through
 * Tokens. Field cuts every name and path to kFieldChars.
 */
#include "engine/TextureList.h"

#include "platform/Profile.h"

namespace texture_list {
namespace {
// Comma-separated fields the way a tokenizer that skips empty fields sees them.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> out;
    size_t pos = 0;
    // Empty fields, as from "a,,b" or a leading comma, are dropped, so "a,,b" gives two tokens and
    // the later field indexes shift past the gap.
    while (pos < text.size()) {
        size_t comma = text.find(',', pos);
        if (comma == std::string_view::npos) comma = text.size();
        if (comma > pos) out.push_back(text.substr(pos, comma - pos));
        // After the last comma this makes pos exceed the size, which ends the loop, so a trailing
        // comma adds nothing.
        pos = comma + 1;
    }
    return out;
}
}  // namespace

std::vector<std::string> SplitLines(std::string_view text, size_t maxChars) {
    std::vector<std::string> lines;
    // A zero-size buffer could never fill, so the result is no lines at all.
    if (maxChars == 0) return lines;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Only the '\r' of a "\r\n" pair is skipped; a lone '\r' stays in the line as text.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        current += c;
        // With maxChars 4, "abcdefg\n" gives "abcd" and "efg\n", because the kept line break
        // counts toward the limit.
        if (c == '\n' || current.size() == maxChars) {
            lines.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

std::string Field(std::string_view text) { return std::string(text.substr(0, kFieldChars)); }

std::optional<TextureEntry> ParseTextureLine(std::string_view line) {
    if (line.find("surface") == std::string_view::npos) return std::nullopt;
    const auto fields = Tokens(line);
    if (fields.size() < 3) return std::nullopt;
    std::string_view path = fields[2];
    path.remove_suffix(1);  // the line break (or, on a last line without one, a real character)
    return TextureEntry{Field(fields[1]), Field(path)};
}

std::optional<SurfaceEntry> ParseSurfaceLine(std::string_view line) {
    if (line.find("surface") == std::string_view::npos) return std::nullopt;
    // Only the first '=' matters. With "surface=ship,64,32,ship.png\r\n" the fields are "ship",
    // "64", "32" and "ship.png\r\n", and the middle two go to profile::WholeNumber.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const auto fields = Tokens(line.substr(eq + 1));
    if (fields.size() < 4) return std::nullopt;
    std::string path;
    // Every '\n' and '\r' is removed from the path wherever it stands, unlike the one-character
    // trim on texture lines.
    for (char c : fields[3])
        if (c != '\n' && c != '\r') path += c;
    return SurfaceEntry{Field(fields[0]), profile::WholeNumber(fields[1]), profile::WholeNumber(fields[2]),
                        Field(path)};
}
}  // namespace texture_list
