/*
 * Checks a strings file in three passes over one parsed IniListing. First, each indexed section is
 * walked from entry 0 the way the loader reads it, so gaps, a lone '-' and malformed '-k' variant
 * markers that would hide later texts are reported. Then each section the game needs is checked
 * for presence and a minimum entry count via StringDatabase::ReadSection. Finally a few single
 * entries (rival names, disease keys, the taunt strings, the NOTES tab) get their own checks, and
 * every finding goes to DataProblems as an error or a warning with file, section and key.
 */
#include "world/StringsCheck.h"

#include <algorithm>
#include <cstdlib>

#include "engine/DataBounds.h"
#include "platform/Profile.h"
#include "shell/StringDatabase.h"
#include "world/DataProblems.h"
#include "world/IniListing.h"

void StringsCheck::Run(const std::string& file) {
    IniListing ini;
    if (!ini.Load(file)) {
        problems_.Error(file, "", "", "cannot be read");
        return;
    }
    for (const auto& s : ini.Sections()) {
        // Find returns the first of same-named sections, so later copies are warned about and not
        // checked further.
        if (ini.CountNamed(s.name) > 1 && ini.Find(s.name) != &s) {
            problems_.Warning(file, s.name, "", "repeated section (line " + std::to_string(s.line) + "); only the first is read");
            continue;
        }
        if (IniListing::SameName(s.name, "strings")) continue;  // named keys, read one by one
        // The highest plain index present, and where loading stops.
        int highest = -1;
        for (const auto& e : s.entries)
            if (DataProblems::IsWholeNumber(e.key) && e.key[0] != '-' && e.key[0] != '+') highest = std::max(highest, profile::WholeNumber(e.key));
        const bool directKeys = IniListing::SameName(s.name, "disease");  // read key by key, not as a group
        for (int n = 0; n <= highest; ++n) {
            const std::string* v = DataProblems::Raw(ini, s.name, std::to_string(n));
            // The walk stops at the first gap, as loading does; for sections other than disease
            // the message names the last index that the gap hides.
            if (!v || v->empty()) {
                problems_.Error(file, s.name, std::to_string(n),
                      directKeys ? "missing entry" : "missing or empty: the section stops here and hides the entries up to " +
                                                         std::to_string(highest));
                break;
            }
            if (*v == "-") {
                // A '-' on the last index hides nothing, so only an earlier one is an error.
                if (n < highest)
                    problems_.Error(file, s.name, std::to_string(n), "a lone '-' ends the section and hides the entries after it");
                break;
            }
            if ((*v)[0] == '-') {
                const std::string k = v->substr(1);
                // '-k' marks entry n as having k alternatives stored under keys "n-0" to
                // "n-(k-1)"; "-0" or "-x" is rejected and the walk moves on to n + 1 without
                // checking alternatives.
                if (!DataProblems::IsWholeNumber(k) || profile::WholeNumber(k) <= 0) {
                    problems_.Error(file, s.name, std::to_string(n), "text may not begin with '-' (variant entries are '-k', k >= 1)");
                    continue;
                }
                const int count = profile::WholeNumber(k);
                if (!DataProblems::IsWholeNumber(k) || count > DataBounds::kVariantsHi) {
                    problems_.Error(file, s.name, std::to_string(n),
                                    "more than " + std::to_string(DataBounds::kVariantsHi) +
                                        " alternatives (the game reads only that many)");
                    continue;
                }
                // For example "-3" at index 5 requires keys 5-0, 5-1 and 5-2, each present and
                // non-empty.
                for (int i = 0; i < count; ++i) {
                    const std::string key = std::to_string(n) + "-" + std::to_string(i);
                    const std::string* alt = DataProblems::Raw(ini, s.name, key);
                    if (!alt || alt->empty()) problems_.Error(file, s.name, key, "variant missing or empty");
                }
            }
            // Reached for plain texts and valid variant markers alike.
            if (v->size() > 1023) problems_.Error(file, s.name, std::to_string(n), "longer than 1023 characters");
        }
    }
    struct Need {
        const char* section;
        int count;
    };
    const Need needs[] = {{"messages", 128},        {"buttons", 80},          {"bubble", 94},
                          {"modulebubble", 18},     {"difficulty", 5},        {"jobtitles", 5},
                          {"planetwindowtabs", 2},  {"Thoughts", 9},          {"advice", 1},
                          {"illrecovery", 1},       {"techlevel", 10},        {"lawlevel", 10},
                          {"atmosphere", 3},        {"RandomShipNames", 40},  {"RandomPlanetNames", 30},
                          {"RandomDescriptions", 5}, {"NewsStrings", 9},      {"SportsPrefix", 10},
                          {"SportsPostfix", 11},    {"advice_cash", 1},       {"advice_faults", 1},
                          {"advice_morale", 1},     {"advice_perish", 1},     {"advice_satisfaction", 1},
                          {"damaged_inport", 1},    {"warning_lowlaw", 1},    {"notenoughcabins", 1},
                          {"notenoughstewards", 1},  {"rivals", 3}};
    for (const auto& n : needs) {
        if (!ini.Find(n.section)) {
            problems_.Error(file, n.section, "", "section missing");
            continue;
        }
        // As many entries as the game loads.
        const int have = static_cast<int>(StringDatabase::ReadSection(n.section, file).size());
        if (have < n.count)
            problems_.Error(file, n.section, "", "needs " + std::to_string(n.count) + " entries (0.." +
                                                     std::to_string(n.count - 1) + "), has " + std::to_string(have));
    }
    // The rival companies' names: plain texts that fit a company's name.
    for (int k = 0; k < 3; ++k) {
        const std::string* v = DataProblems::Raw(ini, "rivals", std::to_string(k));
        // A missing rival entry is left to the count check above.
        if (!v) continue;
        if (!v->empty() && (*v)[0] == '-') problems_.Warning(file, "rivals", std::to_string(k), "a company name has no variants; the default name is kept");
        else if (v->size() > 63) problems_.Warning(file, "rivals", std::to_string(k), "cut to 63 characters");
    }
    for (int k = 0; k <= 12; ++k)
        if (!DataProblems::Raw(ini, "disease", std::to_string(k))) problems_.Error(file, "disease", std::to_string(k), "missing entry");
    for (const char* key : {"STR_TAUNCASH", "STR_TAUNTIME"}) {
        const std::string* v = DataProblems::Raw(ini, "strings", key);
        if (!v || v->empty()) problems_.Error(file, "strings", key, "missing");
        else if (v->size() > 254) problems_.Error(file, "strings", key, "longer than 254 characters");
    }
    const std::string* notes = DataProblems::Raw(ini, "planetwindowtabs", "1");
    if (notes && *notes != "NOTES") problems_.Warning(file, "planetwindowtabs", "1", "should read NOTES (a play-test counter looks for it)");
}
