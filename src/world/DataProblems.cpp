/*
 * Collects the problems the data checks find, in the order they are found, and formats them as a
 * report; it also holds text helpers the checks share for reading raw values. Errors and warnings
 * differ only by their flag, and the warning count is derived as the total minus the errors. The
 * helpers work on IniListing sections and plain strings and never convert values through the
 * game's readers.
 */
#include "world/DataProblems.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

#include "world/IniListing.h"

namespace {
// Formats the location, e.g. section "cat3" and key "name" give "[cat3] name", a key alone gives
// "name", and both empty give "", so Report then prints nothing after the file.
std::string Where(const std::string& section, const std::string& key) {
    std::string w;
    if (!section.empty()) w += "[" + section + "]";
    if (!key.empty()) w += (w.empty() ? "" : " ") + key;
    return w;
}
}  // namespace

void DataProblems::Add(bool error, const std::string& file, const std::string& section, const std::string& key,
                       const std::string& text) {
    list_.push_back({error, file, section, key, text});
}

int DataProblems::Errors() const {
    return static_cast<int>(std::count_if(list_.begin(), list_.end(), [](const Problem& p) { return p.error; }));
}

// Every problem that is not an error counts as a warning.
int DataProblems::Warnings() const { return static_cast<int>(list_.size()) - Errors(); }

std::string DataProblems::Report() const {
    std::string out;
    for (const auto& p : list_) {
        // Both prefixes are eight characters wide, so the file names line up.
        out += p.error ? "ERROR   " : "warning ";
        out += p.file;
        const std::string w = Where(p.section, p.key);
        if (!w.empty()) out += " " + w;
        out += ": " + p.text + "\n";
    }
    out += "check-data: " + std::to_string(Errors()) + " error(s), " + std::to_string(Warnings()) + " warning(s)\n";
    return out;
}

bool DataProblems::Range(const std::string& file, const std::string& section, const std::string& key, long long v,
                         long long lo, long long hi, bool error) {
    // Both bounds are inclusive; v 0 with 1..1000 adds "0 is outside 1..1000" and returns false.
    if (v >= lo && v <= hi) return true;
    Add(error, file, section, key, std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return false;
}

void DataProblems::UnknownKeys(const std::string& file, const IniListing& ini, const std::string& section,
                               const std::vector<std::string>& known) {
    const IniListing::Section* s = ini.Find(section);
    // A missing section yields no warnings at all.
    if (!s) return;
    std::set<std::string> seen;
    for (const auto& e : s->entries) {
        const std::string lower = Lower(e.key);
        // Such keys are skipped before both checks, so they are never reported as unknown or
        // repeated.
        if (lower.find("surface") != std::string::npos) continue;  // texture-list lines are allowed anywhere
        bool ok = false;
        // Each key is compared with every known name through SameName, not by exact text.
        for (const auto& k : known) ok = ok || IniListing::SameName(k, e.key);
        if (!ok) Warning(file, s->name, e.key, "unknown key (line " + std::to_string(e.line) + "); it is never read");
        // Repetition is judged on the lowercased key, so "Name" after "name" counts as a repeat;
        // the first occurrence is never warned for repetition.
        if (!seen.insert(lower).second)
            Warning(file, s->name, e.key, "repeated key (line " + std::to_string(e.line) + "); only the first counts");
    }
}

// Returns a pointer into ini, which stays valid only while ini does; taking the first matching
// entry fits the "only the first counts" rule.
const std::string* DataProblems::Raw(const IniListing& ini, std::string_view section, std::string_view key) {
    const IniListing::Section* s = ini.Find(section);
    if (!s) return nullptr;
    for (const auto& e : s->entries)
        if (IniListing::SameName(e.key, key)) return &e.value;
    return nullptr;
}

// Accepts an optional sign followed by at least one digit, so "", "+", "1.0" and " 5" fail; there
// is no length limit, so an arbitrarily long digit string passes.
bool DataProblems::IsWholeNumber(const std::string& v) {
    size_t i = 0;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
    if (i == v.size()) return false;
    for (; i < v.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(v[i]))) return false;
    return true;
}

// strtod must consume the whole string, so trailing text fails while forms strtod accepts, such as
// leading spaces or "1e3", pass.
bool DataProblems::IsRealNumber(const std::string& v) {
    if (v.empty()) return false;
    char* end = nullptr;
    std::strtod(v.c_str(), &end);
    return end && *end == '\0';
}

std::string DataProblems::Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<int> DataProblems::NumberAfter(const std::string& s, const std::string& prefix) {
    const bool starts =
        s.size() >= prefix.size() && IniListing::SameName(std::string_view(s).substr(0, prefix.size()), prefix);
    // At most six digits after the prefix keep v inside int; "cat" alone or "cat1234567" gives
    // nothing.
    if (!starts || s.size() == prefix.size() || s.size() > prefix.size() + 6) return std::nullopt;
    int v = 0;
    for (size_t i = prefix.size(); i < s.size(); ++i) {
        // Any non-digit rejects the whole name, so "cat-1" and "cat+1" give nothing, while "cat31"
        // gives 31.
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}
