#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "people/WinAddrBook.h"

// Names for passengers and bar candidates, grown syllable by syllable from
// the rules in ".\data\rules.muf", or taken from the player's address book.
class NameGenerator {
public:
    static constexpr const char* kRulesFile = ".\\data\\rules.muf";
    static constexpr size_t kMaxNameLength = 31;
    static constexpr int kMaxWordLength = 31;

    // A syllable set: values[0] is the key, whose first letter is the one the
    // set continues; values[1…] are the syllables.
    struct SyllableSet {
        std::vector<std::string> values;
    };

    // Reads the rules and takes the "AddressBook" flag from the settings.
    NameGenerator();

    // Section "humans" of a rules file. Sets without syllables and formats
    // without a word are left out (each with a log line).
    bool LoadRules(std::string_view path = kRulesFile);
    // On only when the address book can be opened.
    void SetAddressBook(bool on);
    bool UsingAddressBook() const { return addressBook_; }

    std::string MakeName();
    // Appends a word of min … max characters after its key (more by the last syllable).
    void GrowWord(std::string& name, int min, int max);
    // First letter, and any letter after a non-letter from the third character on, upper case.
    static std::string Capitalise(std::string text);

    const std::vector<SyllableSet>& Sets() const { return sets_; }
    const std::vector<std::vector<std::string>>& Formats() const { return formats_; }

private:
    const SyllableSet* SetFor(char last) const;

    std::vector<SyllableSet> sets_;
    std::vector<std::vector<std::string>> formats_;
    bool addressBook_ = false;
    bool warnedNoRules_ = false;
    bool warnedDeadEnd_ = false;
    WinAddrBook book_;
};
