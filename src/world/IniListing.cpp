#include "world/IniListing.h"

#include "platform/FileSystem.h"

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

bool IniListing::SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool IniListing::Load(std::string_view path) {
    sections_.clear();
    auto text = fs_util::ReadWholeFile(path);
    if (!text) return false;
    Parse(*text);
    return true;
}

void IniListing::Parse(const std::string& text) {
    sections_.clear();
    size_t pos = 0;
    int lineNo = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        const size_t end = nl == std::string::npos ? text.size() : nl;
        std::string_view line = Trim(std::string_view(text).substr(pos, end - pos));
        pos = nl == std::string::npos ? text.size() : nl + 1;
        ++lineNo;
        if (!line.empty() && line.front() == '[') {
            const size_t close = line.rfind(']');
            if (close != std::string_view::npos) {
                sections_.push_back({std::string(Trim(line.substr(1, close - 1))), lineNo, {}});
                continue;
            }
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos || sections_.empty()) continue;
        std::string_view value = Trim(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        sections_.back().entries.push_back({std::string(Trim(line.substr(0, eq))), std::string(value), lineNo});
    }
}

const IniListing::Section* IniListing::Find(std::string_view name) const {
    for (const auto& s : sections_)
        if (SameName(s.name, name)) return &s;
    return nullptr;
}

int IniListing::CountNamed(std::string_view name) const {
    int n = 0;
    for (const auto& s : sections_)
        if (SameName(s.name, name)) ++n;
    return n;
}
