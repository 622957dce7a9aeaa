#include "engine/DataBounds.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/EngineLog.h"
#include "platform/IniText.h"

namespace {
// One place for every range of the configuration file. Shipped values lie well
// inside; the ends keep sums, products and conversions to whole numbers safe.
constexpr DataBounds::Bound kConfig[] = {
    {"config", "GOINGRATE_QUEUE_LENGTH", 1, 20, "the going-rate queues hold 1..20 entries", true},
    {"config", "STOLEN_GOODS_PROPENSITY", 1, 1e9, "a modulus: must be at least 1", true},
    {"config", "EMPLOYEE_CHURN", 1, 1e9, "a modulus: must be at least 1", true},
    {"config", "PEOPLE_UPDATE_FREQUENCY", 1, 1e9, "a modulus: must be at least 1", true},
    {"config", "ACTIVE_CARGO_ITEMS", 16, 2000, "the pool has 2000 slots; ten are kept for mission cargo", true},
    {"config", "BASE_FUEL_CONSUMPTION", 1, 1e6, "ships burn no fuel without it", true},
    {"config", "TOW_SPEED", 1, 1e6, "a tow never arrives without it", true},
    {"config", "FAULT_DRIVEFAILTHRESHOLD", 1, 1e9, "without it any four faults are critical", true},
    {"config", "SLOWSPEED", 1, 1e7, "milliseconds per game hour", true},
    {"config", "MEDIUMSPEED", 1, 1e7, "milliseconds per game hour", true},
    {"config", "FASTSPEED", 1, 1e7, "milliseconds per game hour", true},
    {"config", "CARGO_RECALC_INTERVAL", 1, 1e6, "hours between repricings", true},
    {"config", "CREW_WAGE_MULTIPLIER", 0, 1000, "credits a day per skill point", false},
    {"config", "MINIMUM_PILOT_SKILL", 0, 10, "skills are 0..10", false},
    {"config", "MINIMUM_NAVIGATOR_SKILL", 0, 10, "skills are 0..10", false},
    {"config", "MINIMUM_CARGOHAND_SKILL", 0, 10, "skills are 0..10", false},
    {"config", "MINIMUM_STEWARD_SKILL", 0, 10, "skills are 0..10", false},
    {"config", "MINIMUM_ENGINEER_SKILL", 0, 10, "skills are 0..10", false},
    {"pref", "SCREEN_WIDTH", DataBounds::kScreenMinWidth, DataBounds::kScreenMaxWidth,
     "the game needs at least 800 x 600 and draws at most 4096 x 4096", true},
    {"pref", "SCREEN_HEIGHT", DataBounds::kScreenMinHeight, DataBounds::kScreenMaxHeight,
     "the game needs at least 800 x 600 and draws at most 4096 x 4096", true},
    {"pref", "Difficulty", 0, 4, "difficulty levels are 0..4", true},
    {"pref", "RefuelMode", 0, 3, "refuel modes are 0..3", true},
    {"globals", "FuelTankCapacity", 1, 1e6, "tons per fuel module", true},
    {"globals", "FuelCost", 0.01, 1e6, "credits per ton of fuel", true},
    {"globals", "AveragePassengerPrice", 25.01, 499.99, "going rates are checked to lie in (25, 500)", true},
    {"globals", "AverageCargoPrice", 25.01, 499.99, "going rates are checked to lie in (25, 500)", true},
    {"globals", "TowCostPerLightyear", 0, 1e6, "credits per light year", false},
    {"globals", "SmuggleFinePerTon", 0, 1e6, "credits per ton", false},
    {"globals", "BaseDroidPrice", 0, 1e7, "credits", false},
    {"globals", "NewShipFaultReduct", 0, 1e6, "wear a new ship starts below zero", false},
    {"globals", "FaultWorsenMod", 0, 100, "a factor", false},
};

std::string Describe(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

void Report(std::string_view file, std::string_view section, std::string_view key, const std::string& from,
            const std::string& to) {
    std::string line(file);
    line += ": [" + std::string(section) + "] " + std::string(key) + "=" + from + " is out of range, using " + to;
    engine_log::DebugLog(line);
}
}  // namespace

std::span<const DataBounds::Bound> DataBounds::ConfigBounds() { return kConfig; }

const DataBounds::Bound* DataBounds::Find(std::string_view section, std::string_view key) {
    for (const Bound& b : kConfig)
        if (ini_text::SameName(b.section, section) && ini_text::SameName(b.key, key)) return &b;
    return nullptr;
}

long long DataBounds::Whole(std::string_view file, std::string_view section, std::string_view key, long long v,
                            long long lo, long long hi) {
    const long long to = v < lo ? lo : v > hi ? hi : v;
    if (to != v) Report(file, section, key, std::to_string(v), std::to_string(to));
    return to;
}

double DataBounds::Real(std::string_view file, std::string_view section, std::string_view key, double v, double lo,
                        double hi) {
    const double to = std::isnan(v) || v < lo ? lo : v > hi ? hi : v;
    if (to != v || std::isnan(v)) Report(file, section, key, Describe(v), Describe(to));
    return to;
}

int DataBounds::ConfigWhole(std::string_view file, std::string_view section, std::string_view key, int v) {
    const Bound* b = Find(section, key);
    if (!b) return v;
    return static_cast<int>(Whole(file, section, key, v, static_cast<long long>(std::ceil(b->lo)),
                                  static_cast<long long>(std::floor(b->hi))));
}

double DataBounds::ConfigReal(std::string_view file, std::string_view section, std::string_view key, double v) {
    const Bound* b = Find(section, key);
    if (!b) return std::isfinite(v) ? v : 0.0;
    return Real(file, section, key, v, b->lo, b->hi);
}
