#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniListing;

// The problems the data checks find, each with its file, section and key, and
// the small helpers every check uses to report them.
class DataProblems {
public:
    struct Problem {
        bool error = true;
        std::string file, section, key, text;
    };

    void Add(bool error, const std::string& file, const std::string& section, const std::string& key,
             const std::string& text);
    void Error(const std::string& file, const std::string& section, const std::string& key, const std::string& text) {
        Add(true, file, section, key, text);
    }
    void Warning(const std::string& file, const std::string& section, const std::string& key,
                 const std::string& text) {
        Add(false, file, section, key, text);
    }
    // Checks that a whole number lies in lo..hi; true when it does.
    bool Range(const std::string& file, const std::string& section, const std::string& key, long long v, long long lo,
               long long hi, bool error = true);
    // Keys of a section that nothing reads, and repeated keys.
    void UnknownKeys(const std::string& file, const IniListing& ini, const std::string& section,
                     const std::vector<std::string>& known);

    const std::vector<Problem>& List() const { return list_; }
    int Errors() const;
    int Warnings() const;
    std::string Report() const;

    // ---- reading what a file holds, as text
    // The value as written (first section and key of the name), or null.
    static const std::string* Raw(const IniListing& ini, std::string_view section, std::string_view key);
    static bool IsWholeNumber(const std::string& v);
    static bool IsRealNumber(const std::string& v);
    static std::string Lower(std::string s);
    // The text after a prefix when it is a plain decimal number ("planet12" -> 12).
    static std::optional<int> NumberAfter(const std::string& s, const std::string& prefix);

private:
    std::vector<Problem> list_;
};
