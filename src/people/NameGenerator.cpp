/*
 * Builds person names either from address-book first and last names or by growing words from
 * syllable rules. LoadRules reads syllable sets, each keyed by the letter it continues, and
 * formats, which are min/max length pairs with text appended between words. MakeName picks a
 * format, and GrowWord appends a random starting key, then syllables chosen by the name's current
 * last letter until the word is long enough; Capitalise then upper-cases word starts. A missing
 * rule set and a dead-end letter each log once until the next load.
 */
#include "people/NameGenerator.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "people/RulesFile.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"

namespace {
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsLower(c) || (c >= 'A' && c <= 'Z'); }

// Format bounds parse as decimal, non-numbers give 0 and values are clamped to 0..31, so "40"
// becomes 31.
int Number(const std::string& text) {
    const long v = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp(v, 0L, static_cast<long>(NameGenerator::kMaxWordLength)));
}
}  // namespace

NameGenerator::NameGenerator() {
    LoadRules();
    SetAddressBook(Registry::Get<Settings>().GetFlag(Settings::kAddressBook));
}

bool NameGenerator::LoadRules(std::string_view path) {
    sets_.clear();
    formats_.clear();
    // Resetting the warning flags lets a reloaded rule set log its problems again.
    warnedNoRules_ = false;
    warnedDeadEnd_ = false;
    RulesFile file;
    if (!file.Load(path)) return false;
    for (const RulesFile::Entry* e : file.Entries("humans", "infix")) {
        SyllableSet set;
        for (const std::string& v : e->values)
            if (!v.empty()) set.values.push_back(v);
        // A key alone, or an empty key, cannot grow a word.
        if (set.values.size() < 2 || e->values.front().empty()) {
            LogLine("rules: syllable set \"" + (e->values.empty() ? std::string() : e->values.front()) +
                    "\" has no syllables; left out");
            continue;
        }
        sets_.push_back(std::move(set));
    }
    for (const RulesFile::Entry* e : file.Entries("humans", "format")) {
        if (e->values.size() < 2) {
            LogLine("rules: a format needs at least a minimum and a maximum; left out");
            continue;
        }
        formats_.push_back(e->values);
    }
    if (sets_.empty() || formats_.empty()) LogLine("rules: no usable syllable sets or formats in " + std::string(path));
    return true;
}

void NameGenerator::SetAddressBook(bool on) {
    addressBook_ = on;
    if (on) addressBook_ = book_.Open();
}

// Returns the first set whose key starts with the letter, so a later set with the same initial is
// never used.
const NameGenerator::SyllableSet* NameGenerator::SetFor(char last) const {
    for (const SyllableSet& s : sets_)
        if (s.values.front().front() == last) return &s;
    return nullptr;
}

void NameGenerator::GrowWord(std::string& name, int min, int max) {
    // Both draws are taken before the empty check, so the random sequence advances by two even
    // without sets.
    const int64_t c = crand::Next();
    const int64_t d = crand::Next();
    const int64_t k = static_cast<int64_t>(sets_.size());
    if (k == 0) return;
    // With 4 sets and d at half of kMax, 4*0.5-1 = 1 picks the second set; the clamps keep the
    // index within 0..k-1.
    const int64_t start = std::max<int64_t>(d * k / crand::kMax - 1, 0);
    name += sets_[static_cast<size_t>(std::min(start, k - 1))].values.front();
    // The target counts only syllables after the key: min 3, max 7 and c at half of kMax give 3+2
    // = 5.
    const int64_t target = min + c * (max - min) / crand::kMax;
    int64_t added = 0;
    while (added < target) {
        const SyllableSet* set = name.empty() ? nullptr : SetFor(name.back());
        if (!set) {
            // The rules leave this letter without a continuation: the word ends here.
            if (!warnedDeadEnd_) LogLine(std::string("rules: no syllable set continues '") + name.back() + "'");
            warnedDeadEnd_ = true;
            break;
        }
        const int64_t e = crand::Next();
        const int64_t f = static_cast<int64_t>(set->values.size());
        // n is at least 2, so values[0], the key, is never appended; with 5 values and e near
        // zero, n = 2 picks values[1].
        const int64_t n = std::min(std::max<int64_t>(e * f / crand::kMax, 2), f);
        const std::string& syllable = set->values[static_cast<size_t>(n - 1)];
        name += syllable;
        added += static_cast<int64_t>(syllable.size());
    }
}

std::string NameGenerator::Capitalise(std::string text) {
    if (!text.empty() && IsLower(text[0])) text[0] = static_cast<char>(text[0] - 'a' + 'A');
    // Starting at index 2 leaves the second character as it is, even after a non-letter first
    // character.
    for (size_t i = 2; i < text.size(); ++i)
        if (IsLower(text[i]) && !IsLetter(text[i - 1])) text[i] = static_cast<char>(text[i] - 'a' + 'A');
    return text;
}

std::string NameGenerator::MakeName() {
    std::string name;
    if (addressBook_ && !book_.firstNames.empty() && !book_.lastNames.empty()) {
        const std::string& first = book_.firstNames[static_cast<size_t>(crand::Next()) % book_.firstNames.size()];
        const std::string& last = book_.lastNames[static_cast<size_t>(crand::Next()) % book_.lastNames.size()];
        name = first + " " + last;
    } else {
        // This draw is discarded; it advances the random sequence whether or not rules exist.
        crand::Next();
        if (formats_.empty() || sets_.empty()) {
            if (!warnedNoRules_) LogLine("rules: no name rules; persons get a blank name");
            warnedNoRules_ = true;
            return " ";
        }
        const std::vector<std::string>& format = formats_[static_cast<size_t>(crand::Next()) % formats_.size()];
        size_t i = 0;
        // A format is read as min/max pairs, each optionally followed by text; with ["2","5","
        // ","3","6"] the name is word, space, word, and a lone trailing value is ignored.
        while (i + 1 < format.size()) {
            GrowWord(name, Number(format[i]), Number(format[i + 1]));
            i += 2;
            if (i < format.size()) name += format[i++];
        }
        name = Capitalise(name);
    }
    // Names are cut to 31 characters, and an empty result is returned as a single space.
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    return name.empty() ? " " : name;
}
