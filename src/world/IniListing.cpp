#include "world/IniListing.h"

#include "platform/FileSystem.h"
#include "platform/IniText.h"


bool IniListing::SameName(std::string_view a, std::string_view b) { return ini_text::SameName(a, b); }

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
        const std::string_view line = std::string_view(text).substr(pos, end - pos);
        pos = nl == std::string::npos ? text.size() : nl + 1;
        ++lineNo;
        if (auto name = ini_text::SectionName(line)) {
            sections_.push_back({std::string(*name), lineNo, {}});
            continue;
        }
        auto kv = ini_text::ParseKey(line);
        if (!kv || sections_.empty()) continue;
        sections_.back().entries.push_back(
            {std::string(kv->key), std::string(ini_text::Unquote(kv->value)), lineNo});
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
