#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Every section and key of an INI-style file in file order, read with the
// same line rules as the profile reader. The data checker uses it to see what
// a file holds (gaps, unknown keys, repeated or ignored sections); the game
// itself reads values through the INI helpers.
class IniListing {
public:
    struct Entry {
        std::string key, value;
        int line = 0;
    };
    struct Section {
        std::string name;
        int line = 0;
        std::vector<Entry> entries;
    };

    // False when the file cannot be read.
    bool Load(std::string_view path);
    void Parse(const std::string& text);

    const std::vector<Section>& Sections() const { return sections_; }
    // The first section of that name (case-insensitive), or null.
    const Section* Find(std::string_view name) const;
    // How many sections carry that name (case-insensitive).
    int CountNamed(std::string_view name) const;
    static bool SameName(std::string_view a, std::string_view b);

private:
    struct Named {
        size_t first = 0;
        int count = 0;
    };
    static std::string Lower(std::string_view s);

    std::vector<Section> sections_;
    // By lower-case name: a file of many sections is looked up without scanning it.
    std::unordered_map<std::string, Named> byName_;
};
