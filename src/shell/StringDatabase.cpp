/*
 * Loads sections of a profile file on first request and keeps each as a named group of strings. A
 * section is read from keys "0", "1", ... in order; an entry "-k" instead names k variant keys
 * "n-0" to "n-(k-1)", which become a group of their own named "-var" plus a program-wide counter,
 * with that name stored in the section at the entry's place. GetString resolves such a name to one
 * variant picked at random, and every lookup loads its section first and answers "" or 0 when
 * something is missing.
 */
#include "shell/StringDatabase.h"

#include "engine/DataBounds.h"
#include "platform/CRand.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

namespace string_variants {
namespace {
int g_counter = 0;
}
int Counter() { return g_counter; }
void ResetCounter() { g_counter = 0; }
// Returns the current value and then advances it, so the first variant group is named "-var0".
static int Take() { return g_counter++; }
}  // namespace string_variants

// Only the first 127 characters of the path are kept.
void StringDatabase::SetPath(const std::string& path) { path_ = path.substr(0, 127); }

std::vector<StringDatabase::Entry> StringDatabase::ReadSection(const std::string& section, const std::string& file) {
    std::vector<Entry> entries;
    for (int n = 0;; ++n) {
        std::string value = profile::GetString(section, std::to_string(n), "", 1024, file);
        // A missing or empty key ends the section, so entries after a gap are never read.
        if (value.empty()) break;
        Entry entry;
        if (value[0] == '-') {
            // A lone "-" also ends the section rather than making an entry.
            if (value.size() == 1) break;
            // Each alternative is a key of its own: a huge count would read forever.
            const int k = static_cast<int>(DataBounds::Whole(file, section, std::to_string(n),
                                                             profile::WholeNumber(std::string_view(value).substr(1)),
                                                             0, DataBounds::kVariantsHi));
            entry.variant = true;
            for (int i = 0; i < k; ++i)
                entry.variants.push_back(
                    profile::GetString(section, std::to_string(n) + "-" + std::to_string(i), "", 1022, file));
        } else {
            entry.text = std::move(value);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void StringDatabase::LoadSection(const std::string& section, const std::string& file) {
    groups_.push_back({section.substr(0, 31), {}});
    // An index, not a reference: pushing variant groups below may reallocate groups_.
    const size_t groupIndex = groups_.size() - 1;
    for (Entry& entry : ReadSection(section, file)) {
        if (entry.variant) {
            const std::string variantName = "-var" + std::to_string(string_variants::Take());
            groups_.push_back({variantName, std::move(entry.variants)});
            groups_[groupIndex].strings.push_back(variantName);
            continue;
        }
        groups_[groupIndex].strings.push_back(std::move(entry.text));
    }
}

StringDatabase::Group* StringDatabase::FindGroup(std::string_view name) {
    for (auto& g : groups_)
        if (g.name == name) return &g;
    return nullptr;
}

StringDatabase::Group* StringDatabase::FindOrLoad(std::string_view section) {
    if (Group* g = FindGroup(section)) return g;
    if (path_.empty()) {
        msgbox::Show("Lib: Problem Detected", "String database path not set", msgbox::Kind::Warning);
        return nullptr;
    }
    LoadSection(std::string(section), path_);
    return FindGroup(section);
}

std::string StringDatabase::GetString(std::string_view section, int index) {
    Group* g = FindOrLoad(section);
    if (!g || index < 0 || static_cast<size_t>(index) >= g->strings.size()) return {};
    const std::string& s = g->strings[static_cast<size_t>(index)];
    // Only variant names start with "-", since ReadSection sends every value beginning with "-"
    // down the variant path.
    if (!s.empty() && s[0] == '-') {
        Group* variant = FindGroup(s);
        if (!variant || variant->strings.empty()) return {};
        return variant->strings[static_cast<size_t>(crand::Next()) % variant->strings.size()];
    }
    return s;
}

std::string StringDatabase::GetRandomString(std::string_view section) {
    Group* g = FindOrLoad(section);
    if (!g || g->strings.empty()) return {};
    // The index is chosen first, and a variant entry then picks again among its own texts.
    const int index = static_cast<int>(static_cast<size_t>(crand::Next()) % g->strings.size());
    return GetString(section, index);
}

bool StringDatabase::Has(std::string_view section, int index) {
    Group* g = FindOrLoad(section);
    return g && index >= 0 && static_cast<size_t>(index) < g->strings.size();
}

int StringDatabase::Count(std::string_view section) {
    Group* g = FindOrLoad(section);
    return g ? static_cast<int>(g->strings.size()) : 0;
}
