#include "platform/Profile.h"

#include <climits>
#include <initializer_list>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/IniText.h"

namespace profile {
namespace {
using ini_text::ParseKey;
using ini_text::SectionName;
using ini_text::Trim;
constexpr auto EqualNoCase = ini_text::SameName;

// One physical line of the file: [begin, end) excludes the line break.
struct Line {
    size_t begin = 0, end = 0, next = 0;
};

std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        Line l;
        l.begin = pos;
        l.next = (nl == std::string::npos) ? text.size() : nl + 1;
        l.end = (nl == std::string::npos) ? text.size() : nl;
        if (l.end > l.begin && text[l.end - 1] == '\r') --l.end;
        lines.push_back(l);
        pos = l.next;
    }
    return lines;
}

struct Location {
    bool sectionFound = false;
    size_t sectionLine = 0;   // header line index
    size_t lastInSection = 0; // last non-blank line of the section (or the header)
    std::optional<size_t> keyLine;
};

Location Find(const std::string& text, const std::vector<Line>& lines, std::string_view section,
              std::string_view key) {
    Location loc;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line(text.data() + lines[i].begin, lines[i].end - lines[i].begin);
        if (auto name = SectionName(line)) {
            if (inSection) break;  // the first matching section wins
            if (EqualNoCase(*name, section)) {
                inSection = true;
                loc.sectionFound = true;
                loc.sectionLine = loc.lastInSection = i;
            }
            continue;
        }
        if (!inSection) continue;
        if (!Trim(line).empty()) loc.lastInSection = i;
        if (auto kv = ParseKey(line); kv && EqualNoCase(kv->key, key)) {
            loc.keyLine = i;
            break;
        }
    }
    return loc;
}

}  // namespace

std::string GetString(std::string_view section, std::string_view key, std::string_view fallback,
                      size_t bufferSize, std::string_view file) {
    if (bufferSize == 0) return {};
    std::string result(fallback);
    if (auto text = fs_util::ReadWholeFile(file)) {
        auto lines = SplitLines(*text);
        Location loc = Find(*text, lines, section, key);
        if (loc.keyLine) {
            const Line& l = lines[*loc.keyLine];
            auto kv = ParseKey(std::string_view(text->data() + l.begin, l.end - l.begin));
            result = std::string(ini_text::Unquote(kv->value));
        }
    }
    if (result.size() > bufferSize - 1) result.resize(bufferSize - 1);
    return result;
}

int GetInt(std::string_view section, std::string_view key, int fallback, std::string_view file) {
    // A marker no real value can hold tells a missing key from a present one.
    static const std::string kMissing = "\x01missing";
    std::string v = GetString(section, key, kMissing, 128, file);
    // As the Windows call does, a key that is present but empty reads as missing.
    if (v == kMissing || ini_text::Trim(v).empty()) return fallback;
    return WholeNumber(v);
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool WriteString(std::string_view section, std::string_view key, std::string_view value,
                 std::string_view file) {
    // A line break would add lines of its own to the file.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
    std::optional<std::string> existing = fs_util::ReadWholeFile(file);
    // Only a missing file may be created: one that exists but cannot be read
    // (permissions, a folder in its place) is left alone rather than replaced.
    if (!existing && fs_util::PathExists(file)) return false;
    std::string text = std::move(existing).value_or(std::string());
    const std::string eol = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    auto lines = SplitLines(text);
    Location loc = Find(text, lines, section, key);
    const std::string_view all(text);
    std::string out;
    auto put = [&out](std::initializer_list<std::string_view> pieces) {
        for (std::string_view p : pieces) out.append(p.data(), p.size());
    };
    if (loc.keyLine) {
        const Line& l = lines[*loc.keyLine];
        auto kv = ParseKey(all.substr(l.begin, l.end - l.begin));
        put({all.substr(0, l.begin), kv->key, "=", value, all.substr(l.end)});
    } else if (loc.sectionFound) {
        const Line& l = lines[loc.lastInSection];
        put({all.substr(0, l.next)});
        if (l.next == l.end) put({eol});  // the last line had no line break
        put({key, "=", value, eol, all.substr(l.next)});
    } else {
        put({all});
        if (!out.empty() && out.back() != '\n') put({eol});
        put({"[", section, "]", eol, key, "=", value, eol});
    }
    return fs_util::WriteFileAtomic(file, out);
}

int WholeNumber(std::string_view text) {
    text = ini_text::Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        any = true;
        if (v < 1LL << 40) v = v * 10 + (text[i] - '0');
        ++i;
    }
    if (!any) return 0;
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

double RealNumber(std::string_view text) {
    std::string s(text.substr(0, 512));
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str()) return 0.0;
    return v;
}
}  // namespace profile
