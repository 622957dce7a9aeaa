#include "world/ConfigCheck.h"

#include <algorithm>
#include <climits>
#include <cstdio>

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
    struct Rule {
        const char* section;
        const char* key;
        double lo, hi;
        const char* why;
    };
    const Rule rules[] = {
        {"config", "GOINGRATE_QUEUE_LENGTH", 1, 20, "the going-rate queues hold 1..20 entries"},
        {"config", "STOLEN_GOODS_PROPENSITY", 1, 1e9, "a modulus: must be at least 1"},
        {"config", "EMPLOYEE_CHURN", 1, 1e9, "a modulus: must be at least 1"},
        {"config", "PEOPLE_UPDATE_FREQUENCY", 1, 1e9, "a modulus: must be at least 1"},
        {"config", "ACTIVE_CARGO_ITEMS", 16, 2000, "the pool has 2000 slots; ten are kept for mission cargo"},
        {"config", "BASE_FUEL_CONSUMPTION", 1, 1e6, "ships burn no fuel without it"},
        {"config", "TOW_SPEED", 1, 1e6, "a tow never arrives without it"},
        {"config", "FAULT_DRIVEFAILTHRESHOLD", 1, 1e9, "without it any four faults are critical"},
        {"config", "SLOWSPEED", 1, 1e7, "milliseconds per game hour"},
        {"config", "MEDIUMSPEED", 1, 1e7, "milliseconds per game hour"},
        {"config", "FASTSPEED", 1, 1e7, "milliseconds per game hour"},
        {"config", "CARGO_RECALC_INTERVAL", 1, 1e6, "hours between repricings"},
        {"pref", "SCREEN_WIDTH", 800, 16384, "the game needs at least 800 x 600"},
        {"pref", "SCREEN_HEIGHT", 600, 16384, "the game needs at least 800 x 600"},
        {"pref", "Difficulty", 0, 4, "difficulty levels are 0..4"},
        {"pref", "RefuelMode", 0, 3, "refuel modes are 0..3"},
        {"globals", "FuelTankCapacity", 1, 1e6, "tons per fuel module"},
        {"globals", "FuelCost", 0.01, 1e6, "credits per ton of fuel"},
        {"globals", "AveragePassengerPrice", 25.01, 499.99, "going rates are checked to lie in (25, 500)"},
        {"globals", "AverageCargoPrice", 25.01, 499.99, "going rates are checked to lie in (25, 500)"},
    };
    for (const auto& r : rules) {
        const std::string* v = DataProblems::Raw(ini, r.section, r.key);
        if (!v) {
            problems_.Error(file, r.section, r.key, std::string("missing (") + r.why + ")");
            continue;
        }
        if (!DataProblems::IsRealNumber(*v)) {
            problems_.Error(file, r.section, r.key, "'" + *v + "' is not a number");
            continue;
        }
        // The economy values are real numbers; every other key is read whole.
        const bool real = IniListing::SameName(r.section, "globals");
        const double d = real ? static_cast<double>(Settings::ReadGlobal(r.key, file))
                              : static_cast<double>(ReadProfileInt(r.section, r.key, 0, file));
        if (!real && !DataProblems::IsWholeNumber(*v))
            problems_.Error(file, r.section, r.key,
                            "'" + *v + "' is not a whole number (the game reads " + std::to_string(static_cast<long long>(d)) + ")");
        if (d < r.lo || d > r.hi) {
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
        problems_.Range(file, "config", key, m, 0, 10);
    }
    if (lowest > 9) problems_.Error(file, "config", "MINIMUM_*_SKILL", "at least one minimum must be 9 or less");
}
