/*
 * Splits INI text into lines, starts a Section at each header line and appends each key/value
 * Entry to the latest Section, keeping 1-based line numbers. An index keyed by lower-cased name
 * records each name's first Section and how often it occurs, and Find and CountNamed read only
 * that index. Load and Parse both clear everything first, so a failed Load leaves an empty
 * listing.
 */
#include "world/IniListing.h"

#include "platform/FileSystem.h"
#include "platform/IniText.h"


bool IniListing::SameName(std::string_view a, std::string_view b) { return ini_text::SameName(a, b); }

std::string IniListing::Lower(std::string_view s) {
    // Folds only ASCII A-Z and leaves every other byte unchanged, so index keys match names that
    // differ only in ASCII case.
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool IniListing::Load(std::string_view path) {
    sections_.clear();
    byName_.clear();
    auto text = fs_util::ReadWholeFile(path);
    if (!text) return false;
    Parse(*text);
    return true;
}

void IniListing::Parse(const std::string& text) {
    sections_.clear();
    byName_.clear();
    size_t pos = 0;
    int lineNo = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        const size_t end = nl == std::string::npos ? text.size() : nl;
        const std::string_view line = std::string_view(text).substr(pos, end - pos);
        pos = nl == std::string::npos ? text.size() : nl + 1;
        ++lineNo;
        if (auto name = ini_text::SectionName(line)) {
            // try_emplace keeps the position of the first section of a name; a later section with
            // that name only raises the count.
            auto it = byName_.try_emplace(Lower(*name), Named{sections_.size(), 0}).first;
            ++it->second.count;
            sections_.push_back({std::string(*name), lineNo, {}});
            continue;
        }
        auto kv = ini_text::ParseKey(line);
        // Key lines that come before any section header are dropped.
        if (!kv || sections_.empty()) continue;
        sections_.back().entries.push_back(
            {std::string(kv->key), std::string(ini_text::Unquote(kv->value)), lineNo});
    }
}

const IniListing::Section* IniListing::Find(std::string_view name) const {
    auto it = byName_.find(Lower(name));
    return it == byName_.end() ? nullptr : &sections_[it->second.first];
}

int IniListing::CountNamed(std::string_view name) const {
    auto it = byName_.find(Lower(name));
    return it == byName_.end() ? 0 : it->second.count;
}
