#include "world/ConfigCheck.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/DataBounds.h"
#include "shell/IniKeys.h"
#include "shell/Settings.h"
#include "world/DataProblems.h"
#include "world/IniListing.h"

void ConfigCheck::Run(const std::string& file) {
    IniListing ini;
    if (!ini.Load(file)) {
        problems_.Error(file, "", "", "cannot be read");
        return;
    }
    // The same ranges the game brings these values into when it reads them.
    for (const DataBounds::Bound& r : DataBounds::ConfigBounds()) {
        const std::string* v = DataProblems::Raw(ini, r.section, r.key);
        if (!v) {
            if (r.required) problems_.Error(file, r.section, r.key, std::string("missing (") + r.why + ")");
            continue;
        }
        if (!DataProblems::IsRealNumber(*v)) {
            problems_.Error(file, r.section, r.key, "'" + *v + "' is not a number");
            continue;
        }
        // The economy values are real numbers; every other key is read whole.
        const bool real = IniListing::SameName(r.section, "globals");
        const double d = real ? Settings::ReadGlobal(r.key, file)
                              : static_cast<double>(ReadProfileInt(r.section, r.key, 0, file));
        if (!real && !DataProblems::IsWholeNumber(*v))
            problems_.Error(file, r.section, r.key,
                            "'" + *v + "' is not a whole number (the game reads " + std::to_string(static_cast<long long>(d)) + ")");
        if (!DataBounds::Contains(r, d)) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "%g is outside %g..%g (", d, r.lo, r.hi);
            problems_.Error(file, r.section, r.key, std::string(buf) + r.why + ")");
        }
    }
    // Candidates are drawn until one skill qualifies; passengers promoted to the
    // bar have skills of at most 9.
    int lowest = INT_MAX;
    for (const char* key : {"MINIMUM_PILOT_SKILL", "MINIMUM_NAVIGATOR_SKILL", "MINIMUM_CARGOHAND_SKILL",
                            "MINIMUM_STEWARD_SKILL", "MINIMUM_ENGINEER_SKILL"}) {
        const int m = ReadProfileInt("config", key, 0, file);
        lowest = std::min(lowest, m);
        // 11 is inside the range the game reads (nobody qualifies) but no skill reaches it.
        if (m == 11) problems_.Range(file, "config", key, m, 0, 10);
    }
    if (lowest > 9) problems_.Error(file, "config", "MINIMUM_*_SKILL", "at least one minimum must be 9 or less");
}
