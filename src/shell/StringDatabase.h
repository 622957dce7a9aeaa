#pragma once
#include <string>
#include <string_view>
#include <vector>

// Every shown text, by section name and index, from ".\data\strings.muf".
// A missing entry reads as "" so callers can always use the result as text.
class StringDatabase {
public:
    struct Group {
        std::string name;
        std::vector<std::string> strings;
    };

    // One entry of a section as loaded: a text, or ("-k") a set of k variants.
    struct Entry {
        std::string text;
        bool variant = false;
        std::vector<std::string> variants;
    };
    // The entries a section yields: indices from 0 up to the first missing or
    // empty one, or a lone "-".
    static std::vector<Entry> ReadSection(const std::string& section, const std::string& file);

    void SetPath(const std::string& path);
    const std::string& Path() const { return path_; }
    void LoadSection(const std::string& section, const std::string& file);
    // The text at that index; "" when the section, the index or a variant is missing.
    std::string GetString(std::string_view section, int index);
    std::string GetRandomString(std::string_view section);
    // Whether an entry exists (after loading its section).
    bool Has(std::string_view section, int index);
    // Number of strings in a section (loading it on first use).
    int Count(std::string_view section);

    const std::vector<Group>& Groups() const { return groups_; }

private:
    Group* FindGroup(std::string_view name);
    Group* FindOrLoad(std::string_view section);

    std::vector<Group> groups_;
    std::string name_ = "General";
    std::string path_;
};

// The program-wide variant counter runs across all sections in load order.
namespace string_variants {
int Counter();
void ResetCounter();
}  // namespace string_variants
