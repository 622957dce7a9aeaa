#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class IniListing;

// One scenario file, read with the rules of the INI helpers (section and key
// names match case-insensitively, "Header" and "header" are one section, the
// first matching section and key win, values are trimmed and unquoted and cut
// to the caller's buffer). The file is parsed once: a level load asks for
// hundreds of keys, and a hostile file of many thousand sections would
// otherwise be scanned again for every one of them. A file that does not
// exist, is not a regular file or is far larger than any real scenario cannot
// be opened: every read then gives the caller's default.
class ScenarioFile {
public:
    static constexpr size_t kMaxBytes = 4u * 1024u * 1024u;

    explicit ScenarioFile(std::string path);
    ~ScenarioFile();

    const std::string& Path() const { return path_; }
    bool CanOpen() const { return listing_ != nullptr; }

    // A whole number (GetPrivateProfileInt): the caller's default for a missing key.
    int Int(std::string_view section, std::string_view key, int fallback) const;
    // ReadIntKey: a missing key reads as 0.
    int IntKey(std::string_view section, std::string_view key) const { return Int(section, key, 0); }
    // Text of at most capacity - 1 characters; `fallback` when the key is missing.
    std::string Text(std::string_view section, std::string_view key, std::string_view fallback,
                     size_t capacity) const;
    // ReadStringKey: a missing key reads as a single space.
    std::string TextKey(std::string_view section, std::string_view key, size_t capacity) const;
    // A real number; `fallback` when the key is missing or empty.
    float Real(std::string_view section, std::string_view key, float fallback) const;
    bool HasKey(std::string_view section, std::string_view key) const;
    // Every section and key as parsed; null when the file cannot be opened.
    const IniListing* Listing() const { return listing_.get(); }

private:
    const std::string* Find(std::string_view section, std::string_view key) const;

    std::string path_;
    std::shared_ptr<const IniListing> listing_;
};
