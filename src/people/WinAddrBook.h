#pragma once
#include <string>
#include <string_view>
#include <vector>

// Real first and last names the player supplies for the crews and passengers.
// There is no system address book to ask here: the player keeps a plain text
// file, one display name per line ("Ada Quill"), and the same rules as for an
// address book decide which entries are usable.
class WinAddrBook {
public:
    static constexpr const char* kPath = "data/addressbook.txt";
    static constexpr const char* kExportPath = "names.txt";
    static constexpr int kMinimumPairs = 15;

    // Reads the file; true when at least 15 usable names were found. The kept
    // pairs are also written to names.txt, one "first last" per line.
    bool Open(std::string_view path = kPath);
    // Keeps a display name when it has a blank, no "@", a first word of 3..12
    // characters and 3..16 letters after it. True when kept.
    bool AddDisplayName(std::string_view display);
    void Clear();

    std::vector<std::string> firstNames;
    std::vector<std::string> lastNames;
};
