/*
 * Fills the firstNames and lastNames lists from an address book export, one display name per line,
 * keeping only names that pass AddDisplayName. The kept pairs are also written out to kExportPath.
 * If fewer than kMinimumPairs pairs are found, both lists are emptied again and Open fails.
 */
#include "people/WinAddrBook.h"

#include "platform/FileSystem.h"
#include "shell/DebugLog.h"

namespace {
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

void WinAddrBook::Clear() {
    firstNames.clear();
    lastNames.clear();
}

bool WinAddrBook::AddDisplayName(std::string_view display) {
    // Refuses addresses (anything with an '@') and names without a blank, which have no separate
    // first and last part.
    if (display.size() < 3 || display.find('@') != std::string_view::npos) return false;
    const size_t blank = display.find(' ');
    if (blank == std::string_view::npos) return false;
    std::string first;
    for (char c : display.substr(0, blank))
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) first += c;
    std::string last;
    for (char c : display.substr(blank + 1))
        if (IsLetter(c)) last += c;
    // The limits apply after filtering: "Al Smith" fails because the first name has only two
    // characters.
    if (first.size() < 3 || first.size() > 12 || last.size() < 3 || last.size() > 16) return false;
    firstNames.push_back(first);
    lastNames.push_back(last);
    return true;
}

bool WinAddrBook::Open(std::string_view path) {
    LogLine("Initialising windows address book");
    Clear();
    const auto text = fs_util::ReadWholeFile(path);
    if (!text) {
        LogLine("no address book file " + std::string(path));
        return false;
    }
    std::string exported;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string_view line(text->data() + start, end - start);
        start = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        // Each kept pair is written to the export as "first last" on a line of its own.
        if (AddDisplayName(line)) exported += firstNames.back() + " " + lastNames.back() + "\n";
    }
    // The export is written even when too few pairs are found and the lists are about to be
    // emptied.
    fs_util::WriteFileAtomic(kExportPath, exported);
    if (static_cast<int>(firstNames.size()) < kMinimumPairs) {
        LogLine("under 15 suitable address book entries found");
        Clear();
        return false;
    }
    return true;
}
