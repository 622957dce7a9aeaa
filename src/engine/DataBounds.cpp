/*
 * Holds the range table for the configuration, preference and globals keys, and the clamping
 * helpers that read values through it. Find picks a key's row by a linear scan. ConfigWhole and
 * ConfigReal look the row up and hand the value to Whole or Real, which clamp it and log through
 * engine_log::DebugLog. ClampWhole clamps by the same row but returns the log line for its caller
 * instead. The whole-number paths round the row's ends inward, and every log line is built by Line
 * so all read the same way.
 */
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
    {"config", "MINIMUM_PILOT_SKILL", 0, 11, "skills are 0..10; 11 lets nobody qualify", false},
    {"config", "MINIMUM_NAVIGATOR_SKILL", 0, 11, "skills are 0..10; 11 lets nobody qualify", false},
    {"config", "MINIMUM_CARGOHAND_SKILL", 0, 11, "skills are 0..10; 11 lets nobody qualify", false},
    {"config", "MINIMUM_STEWARD_SKILL", 0, 11, "skills are 0..10; 11 lets nobody qualify", false},
    {"config", "MINIMUM_ENGINEER_SKILL", 0, 11, "skills are 0..10; 11 lets nobody qualify", false},
    {"config", "MORALE_SHORE_VALUE_PER_DAY", -100, 100, "morale points on a scale of 0..100", false},
    {"config", "MORALE_SICKNESS_PENALTY", -100, 100, "morale points on a scale of 0..100", false},
    {"config", "MORALE_EXPLOSION_PENALTY", -100, 100, "morale points on a scale of 0..100", false},
    {"config", "MORALE_FAULT_MODIFIER", -100, 100, "morale points on a scale of 0..100", false},
    {"config", "MORALE_NOFAULTS_MODIFIER", -100, 100, "morale points on a scale of 0..100", false},
    {"config", "MORALE_ADRIFT_MODIFIER", -100, 100, "morale points on a scale of 0..100", false},
    {"config", "MORALE_TOW_MODIFIER", -100, 100, "morale points on a scale of 0..100", false},
    {"config", "MORALE_UNREFINED_MODIFIER", -100, 100, "morale points on a scale of 0..100", false},
    {"config", "MORALE_EXPLOSIVE_MODIFIER", -100, 100, "morale points on a scale of 0..100", false},
    {"config", "MORALE_ILLEGAL_MODIFIER", -100, 100, "morale points on a scale of 0..100", false},
    {"config", "MORALE_SHORE_VALUE_UPDATE_HOURS", 0, 8760, "hours between two shore-leave steps", false},
    {"config", "MORALE_RESIGN_MODIFIER", 0, 1000, "hundredths; 0 means nobody resigns, above 100 the unhappy do", false},
    {"config", "EE_NOBOARD_LIMIT", -100, 100, "opinion points; opinions start at 50", false},
    {"config", "EE_SACK_PENALTY", -100, 100, "opinion points; opinions start at 50", false},
    {"config", "EE_OKTRIP_BONUS", -100, 100, "opinion points; opinions start at 50", false},
    {"config", "EE_TRIPSTOP_PENALTY", -100, 100, "opinion points; opinions start at 50", false},
    {"config", "EE_TOW_PENALTY", -100, 100, "opinion points; opinions start at 50", false},
    {"config", "EE_VIEWTOW_PENALTY", -100, 100, "opinion points; opinions start at 50", false},
    {"config", "EE_DUMP_PASSENGER", -100, 100, "opinion points; opinions start at 50", false},
    {"config", "EE_EXPLOSION_PENALTY", -100, 100, "opinion points; opinions start at 50", false},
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

// Up to 17 significant digits, enough for the logged number to read back as the same double, so
// 25.01 prints as 25.010000000000002.
std::string Describe(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// The returned line reads, for example, "x.ini: [config] TOW_SPEED 0 outside 1..1000000, using 1".
std::string Line(std::string_view file, std::string_view section, std::string_view key, const std::string& from,
                 const std::string& lo, const std::string& hi, const std::string& to) {
    return std::string(file) + ": [" + std::string(section) + "] " + std::string(key) + " " + from + " outside " + lo +
           ".." + hi + ", using " + to;
}
}  // namespace

// The span views the static table itself, so it stays valid for the whole run.
std::span<const DataBounds::Bound> DataBounds::ConfigBounds() { return kConfig; }

// The first row whose section and key both match by ini_text::SameName is returned; null is read
// by every caller here as a key without a range.
const DataBounds::Bound* DataBounds::Find(std::string_view section, std::string_view key) {
    for (const Bound& b : kConfig)
        if (ini_text::SameName(b.section, section) && ini_text::SameName(b.key, key)) return &b;
    return nullptr;
}

long long DataBounds::Whole(std::string_view file, std::string_view section, std::string_view key, long long v,
                            long long lo, long long hi) {
    // With lo..hi of 1..20, v = 0 gives 1, v = 25 gives 20 and v = 7 stays 7; nothing is logged
    // when v was already inside.
    const long long to = v < lo ? lo : v > hi ? hi : v;
    if (to != v)
        engine_log::DebugLog(Line(file, section, key, std::to_string(v), std::to_string(lo), std::to_string(hi),
                                  std::to_string(to)));
    return to;
}

double DataBounds::Real(std::string_view file, std::string_view section, std::string_view key, double v, double lo,
                        double hi) {
    // NaN compares false against both ends, so it is tested first and sent to lo; without that
    // test it would pass through unchanged.
    const double to = std::isnan(v) || v < lo ? lo : v > hi ? hi : v;
    // Logged when the value moved or was NaN; an infinity also falls to the nearer end and is
    // logged.
    if (to != v || std::isnan(v))
        engine_log::DebugLog(Line(file, section, key, Describe(v), Describe(lo), Describe(hi), Describe(to)));
    return to;
}

std::string DataBounds::ClampWhole(std::string_view file, std::string_view section, std::string_view key, int& v) {
    const Bound* b = Find(section, key);
    if (!b) return {};
    // Rounding the ends inward keeps a whole result inside the real range: 25.01..499.99 becomes
    // 26..499, while 1e9 becomes 1000000000.
    const long long lo = static_cast<long long>(std::ceil(b->lo)), hi = static_cast<long long>(std::floor(b->hi));
    if (v >= lo && v <= hi) return {};
    // Every rounded end in the table lies between -100 and 1000000000, so the cast to int keeps
    // the value.
    const int to = static_cast<int>(v < lo ? lo : hi);
    const std::string line =
        Line(file, section, key, std::to_string(v), std::to_string(lo), std::to_string(hi), std::to_string(to));
    // v is overwritten only after the line is built, so the line shows the value as it was read.
    v = to;
    return line;
}

// Unlike ClampWhole, this logs at once through Whole and returns the clamped value instead of
// changing its argument.
int DataBounds::ConfigWhole(std::string_view file, std::string_view section, std::string_view key, int v) {
    const Bound* b = Find(section, key);
    // A key without a row passes unchanged and leaves no log line.
    if (!b) return v;
    return static_cast<int>(Whole(file, section, key, v, static_cast<long long>(std::ceil(b->lo)),
                                  static_cast<long long>(std::floor(b->hi))));
}

double DataBounds::ConfigReal(std::string_view file, std::string_view section, std::string_view key, double v) {
    const Bound* b = Find(section, key);
    // Without a row, only non-finite values are touched: NaN or an infinity becomes 0.0, with no
    // log line.
    if (!b) return std::isfinite(v) ? v : 0.0;
    // With a row, Real clamps to the row's ends as they stand, without the inward rounding of the
    // whole-number paths, so 25.005 becomes 25.01.
    return Real(file, section, key, v, b->lo, b->hi);
}
