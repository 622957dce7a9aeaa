/*
 * Reads a list-valued INI text into sections of entries in file order. Load reads the whole file
 * and hands it to Parse. Parse splits the text into lines for ParseLine, which either opens a
 * section or appends an entry to the latest one. Find and Entries then search by name, ignoring
 * case.
 */
#include "people/RulesFile.h"

#include <cstdio>

#include "platform/FileSystem.h"
#include "platform/IniText.h"
#include "shell/DebugLog.h"


bool RulesFile::Load(std::string_view path) {
    sections_.clear();
    const auto text = fs_util::ReadWholeFile(path);
    if (!text) {
        std::fprintf(stderr, "cannot open file\n");
        LogLine("cannot open file " + std::string(path));
        return false;
    }
    Parse(*text);
    return true;
}

void RulesFile::Parse(std::string_view text) {
    size_t start = 0;
    // Uses <= so the text after the last newline is parsed too; an empty last piece adds nothing.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ParseLine(text.substr(start, end - start));
        start = end + 1;
    }
}

void RulesFile::ParseLine(std::string_view line) {
    // Fields of the line: before the first '=' the key, after it the values.
    bool quoted = false;
    bool wasQuoted = false;
    bool seenEquals = false;
    std::string key;
    std::vector<std::string> values;
    std::string current;
    for (char c : line) {
        // Quote marks are dropped and only switch the mode: inside quotes, spaces, ';', '=' and
        // ',' are kept. For example, a = "x, y", z ;c gives key a with the values "x, y" and z.
        if (c == '"') {
            quoted = !quoted;
            wasQuoted = true;
            continue;
        }
        if (!quoted) {
            if (c == ';') break;
            if (c == ' ' || c == '\t' || c == '\r') continue;
            if (c == '=' && !seenEquals) {
                seenEquals = true;
                key = current;
                current.clear();
                continue;
            }
            if (c == ',' && seenEquals) {
                values.push_back(current);
                current.clear();
                continue;
            }
        }
        current += c;
    }
    // Only an unquoted line without '=' can open a section; spaces are already gone, so "[ Cargo
    // ]" names the section Cargo.
    if (!seenEquals) {
        if (!wasQuoted && current.size() >= 2 && current.front() == '[' && current.back() == ']')
            sections_.push_back({current.substr(1, current.size() - 2), {}});
        return;
    }
    values.push_back(current);
    if (key.empty()) return;
    // Entries that come before any section header go into a section with an empty name.
    if (sections_.empty()) sections_.push_back({"", {}});
    sections_.back().entries.push_back({key, values});
}

const RulesFile::Section* RulesFile::Find(std::string_view name) const {
    for (const Section& s : sections_)
        if (ini_text::SameName(s.name, name)) return &s;
    return nullptr;
}

std::vector<const RulesFile::Entry*> RulesFile::Entries(std::string_view section, std::string_view key) const {
    std::vector<const Entry*> out;
    // Every section with the same name is searched, so a section that appears twice is merged
    // here, whereas Find returns only the first.
    for (const Section& s : sections_) {
        if (!ini_text::SameName(s.name, section)) continue;
        for (const Entry& e : s.entries)
            if (ini_text::SameName(e.key, key)) out.push_back(&e);
    }
    return out;
}
