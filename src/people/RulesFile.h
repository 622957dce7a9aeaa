#pragma once
#include <string>
#include <string_view>
#include <vector>

// A list-valued INI file: "[section]" lines, "key=v1,v2,…" lines where a key
// may repeat (each line is an entry of its own), spaces and tabs dropped
// outside double quotes, ";" comments outside quotes. Profile readers keep
// only the first of repeated keys, so these files get a reader of their own.
class RulesFile {
public:
    struct Entry {
        std::string key;
        std::vector<std::string> values;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    // False, with "cannot open file" on the console, when the file cannot be read.
    bool Load(std::string_view path);
    void Parse(std::string_view text);

    // Section names match without regard to case; null when absent.
    const Section* Find(std::string_view name) const;
    // The entries of one key in file order.
    std::vector<const Entry*> Entries(std::string_view section, std::string_view key) const;

    const std::vector<Section>& Sections() const { return sections_; }

private:
    void ParseLine(std::string_view line);

    std::vector<Section> sections_;
};
