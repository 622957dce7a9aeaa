#include "world/DataChecker.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <queue>
#include <set>

#include "platform/FileSystem.h"
#include "platform/Profile.h"
#include "world/Destination.h"
#include "world/IniListing.h"
#include "world/LevelHeader.h"

namespace {
constexpr int kModuleTypes = 18;
constexpr int kCargoCategories = 31;
constexpr const char* kModuleKeywords[kModuleTypes] = {
    "CABIN1", "ENGINE", "CABIN2",   "CARGO",    "FUEL",       "CREW",         "HAZARD", "PERISH", "SMUGGLE",
    "SICKBAY", "GALLEY", "QUANTUM", "HOLODECK", "TURBODRIVE", "FUELINJECTOR", "CABIN3", "REPAIR", "FUELSCOOP"};
enum { CABIN1, ENGINE, CABIN2, CARGO, FUEL, CREW, HAZARD, PERISH, SMUGGLE, SICKBAY, GALLEY, QUANTUM, HOLODECK,
       TURBODRIVE, FUELINJECTOR, CABIN3, REPAIR, FUELSCOOP };
enum { PILOT, NAVIGATOR, CARGOHAND, STEWARD, ENGINEER };
constexpr const char* kSkillKeys[5] = {"pilot", "navigator", "cargohand", "steward", "engineer"};
// Map units a ship of speed 1 covers in one game hour (step 800 / H per H / 12 ms).
constexpr double kUnitsPerHourAtSpeed1 = 800.0 / 12.0;
// Hops are planned with a tenth of the tank in reserve.
constexpr double kRangeReserve = 0.9;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && IniListing::SameName(std::string_view(s).substr(0, prefix.size()), prefix);
}

// The text after a prefix when it is a plain decimal number ("planet12" -> 12).
std::optional<int> NumberAfter(const std::string& s, const std::string& prefix) {
    if (!StartsWithNoCase(s, prefix) || s.size() == prefix.size() || s.size() > prefix.size() + 6) return std::nullopt;
    int v = 0;
    for (size_t i = prefix.size(); i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

bool IsWholeNumber(const std::string& v) {
    size_t i = 0;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
    if (i == v.size()) return false;
    for (; i < v.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(v[i]))) return false;
    return true;
}

bool IsRealNumber(const std::string& v) {
    if (v.empty()) return false;
    char* end = nullptr;
    std::strtod(v.c_str(), &end);
    return end && *end == '\0';
}

const std::string* Raw(const IniListing& ini, const std::string& section, const std::string& key) {
    const IniListing::Section* s = ini.Find(section);
    if (!s) return nullptr;
    for (const auto& e : s->entries)
        if (IniListing::SameName(e.key, key)) return &e.value;
    return nullptr;
}

// Entries a string section yields when loaded: indices from 0 up to the first
// missing or empty one, or a lone "-".
int LoadableCount(const IniListing& ini, const std::string& section) {
    int n = 0;
    for (;; ++n) {
        const std::string* v = Raw(ini, section, std::to_string(n));
        if (!v || v->empty() || *v == "-") return n;
    }
}

std::string Where(const std::string& section, const std::string& key) {
    std::string w;
    if (!section.empty()) w += "[" + section + "]";
    if (!key.empty()) w += (w.empty() ? "" : " ") + key;
    return w;
}

struct ShipPlan {
    int number = 0;  // 1-based section number
    int owner = -1;
    bool forSale = false;
    int docked = 0;  // 0-based planet
    std::string name;
    int counts[kModuleTypes] = {};
    int weight = 0;
    int crew[5] = {};
    int crewSkill[5] = {};
    int humans = 0;

    int Drives() const { return counts[ENGINE] + counts[TURBODRIVE]; }
    double Speed() const {
        if (weight <= 0) return 0.0;
        return (4.1 * counts[ENGINE] + 7.0 * counts[TURBODRIVE]) / weight;
    }
    // The crew a ship needs to leave a planet (speed and range need the module weights).
    bool CanFly() const { return crew[PILOT] >= 1 && (crew[ENGINEER] >= 1 || Drives() <= 1) && Drives() > 0; }
};
}  // namespace

// ---------------------------------------------------------------------------

void DataChecker::Add(bool error, const std::string& file, const std::string& section, const std::string& key,
                      const std::string& text) {
    problems_.push_back({error, file, section, key, text});
}

int DataChecker::Errors() const {
    return static_cast<int>(std::count_if(problems_.begin(), problems_.end(), [](const Problem& p) { return p.error; }));
}

int DataChecker::Warnings() const { return static_cast<int>(problems_.size()) - Errors(); }

std::string DataChecker::Report() const {
    std::string out;
    for (const auto& p : problems_) {
        out += p.error ? "ERROR   " : "warning ";
        out += p.file;
        const std::string w = Where(p.section, p.key);
        if (!w.empty()) out += " " + w;
        out += ": " + p.text + "\n";
    }
    out += "check-data: " + std::to_string(Errors()) + " error(s), " + std::to_string(Warnings()) + " warning(s)\n";
    return out;
}

bool DataChecker::Range(const std::string& file, const std::string& section, const std::string& key, long long v,
                        long long lo, long long hi, bool error) {
    if (v >= lo && v <= hi) return true;
    Add(error, file, section, key,
        std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return false;
}

void DataChecker::UnknownKeys(const std::string& file, const IniListing& ini, const std::string& section,
                              const std::vector<std::string>& known) {
    const IniListing::Section* s = ini.Find(section);
    if (!s) return;
    std::set<std::string> seen;
    for (const auto& e : s->entries) {
        const std::string lower = Lower(e.key);
        if (lower.find("surface") != std::string::npos) continue;  // texture-list lines are allowed anywhere
        bool ok = false;
        for (const auto& k : known) ok = ok || IniListing::SameName(k, e.key);
        if (!ok) Warning(file, s->name, e.key, "unknown key (line " + std::to_string(e.line) + "); it is never read");
        if (!seen.insert(lower).second)
            Warning(file, s->name, e.key, "repeated key (line " + std::to_string(e.line) + "); only the first counts");
    }
}

int DataChecker::StringCount(const std::string& section) const {
    if (!haveStrings_) return -1;
    auto it = stringCounts_.find(Lower(section));
    return it == stringCounts_.end() ? 0 : it->second;
}

void DataChecker::RequireStrings(const std::string& file, const IniListing& ini, const std::string& section,
                                 int count) {
    const int have = LoadableCount(ini, section);
    if (have < count)
        Error(file, section, "", "needs " + std::to_string(count) + " entries (0.." + std::to_string(count - 1) +
                                     "), has " + std::to_string(have));
}

// ---------------------------------------------------------------------------

void DataChecker::CheckAll() {
    referencesLoaded_ = false;
    LoadReferences();
    struct Required {
        const char* file;
        bool error;
        const char* text;
    };
    const Required required[] = {
        {"data/config.muf", true, "missing: the game reads its settings from it"},
        {"data/strings.muf", true, "missing: every text of the game comes from it"},
        {"data/modules.muf", true, "missing: no module has a weight, price or name"},
        {"data/rules.muf", true, "missing: name generation needs it"},
        {"data/cargo.muf", true, "missing: every cargo category is empty"},
        {"data/faults.muf", true, "missing: the game stops without its fault catalogue"},
    };
    for (const auto& r : required)
        if (!fs_util::FileExists(r.file)) Add(r.error, r.file, "", "", r.text);

    if (fs_util::FileExists("data/config.muf")) CheckConfig("data/config.muf");
    if (fs_util::FileExists("data/strings.muf")) CheckStrings("data/strings.muf");
    if (fs_util::FileExists("data/modules.muf")) CheckModules("data/modules.muf");
    if (fs_util::FileExists("data/cargo.muf")) CheckCargo("data/cargo.muf");
    if (fs_util::FileExists("data/faults.muf")) CheckFaults("data/faults.muf");

    const auto scenarios = fs_util::ListFiles("data/maps", "*.scn");
    if (scenarios.empty()) Error("data/maps", "", "", "no scenario (*.scn) found");
    for (const auto& s : scenarios) CheckScenario("data/maps/" + s);
    if (fs_util::FileExists("data/tutorial.sn")) CheckScenario("data/tutorial.sn");
    for (const auto& b : fs_util::ListFiles("data/maps", "*.dat")) CheckBackdrop("data/maps/" + b);
}

void DataChecker::LoadReferences() {
    if (referencesLoaded_) return;
    referencesLoaded_ = true;

    IniListing strings;
    haveStrings_ = strings.Load("data/strings.muf");
    stringCounts_.clear();
    if (haveStrings_) {
        for (const auto& s : strings.Sections()) {
            const std::string lower = Lower(s.name);
            if (stringCounts_.count(lower)) continue;  // the first section of a name wins
            stringCounts_[lower] = LoadableCount(strings, s.name);
        }
    }

    IniListing modules;
    haveModules_ = modules.Load("data/modules.muf");
    for (int t = 0; t < kModuleTypes; ++t) {
        ModuleInfo& m = modules_[t];
        m = ModuleInfo();
        if (!haveModules_ || !modules.Find(kModuleKeywords[t])) continue;
        m.present = true;
        auto num = [&](const char* key) {
            const std::string* v = Raw(modules, kModuleKeywords[t], key);
            return v ? profile::WholeNumber(*v) : 0;
        };
        m.weight = num("weight");
        m.freq = num("freq");
        m.price = num("price");
    }

    IniListing cargo;
    haveCargo_ = cargo.Load("data/cargo.muf");
    for (int c = 0; c < kCargoCategories; ++c) {
        CargoInfo& info = cargo_[c];
        info = CargoInfo();
        const std::string section = "cat" + std::to_string(c);
        if (!haveCargo_ || !cargo.Find(section)) continue;
        auto num = [&](const char* key) {
            const std::string* v = Raw(cargo, section, key);
            return v ? profile::WholeNumber(*v) : 0;
        };
        info.present = true;
        info.fixed = num("fixed") != 0;
        info.hazard = num("canbehazard") != 0;
        info.perishable = num("canbeperishable") != 0;
        info.minWeight = num("minweight");
        const std::string* name = Raw(cargo, section, "name");
        info.name = name ? *name : "";
    }

    IniListing config;
    haveConfig_ = config.Load("data/config.muf");
    auto configNumber = [&](const char* section, const char* key) {
        const std::string* v = Raw(config, section, key);
        return v ? profile::RealNumber(*v) : 0.0;
    };
    fuelTankCapacity_ = configNumber("globals", "FuelTankCapacity");
    baseFuelConsumption_ = configNumber("config", "BASE_FUEL_CONSUMPTION");
    const char* minimumKeys[5] = {"MINIMUM_PILOT_SKILL", "MINIMUM_NAVIGATOR_SKILL", "MINIMUM_CARGOHAND_SKILL",
                                  "MINIMUM_STEWARD_SKILL", "MINIMUM_ENGINEER_SKILL"};
    for (int j = 0; j < 5; ++j) minimumSkill_[j] = static_cast<int>(configNumber("config", minimumKeys[j]));

    textureNames_.clear();
    haveTextureList_ = false;
    for (const char* list : {"data/textures.muf", "data/preloadtex.muf"}) {
        auto text = fs_util::ReadWholeFile(list);
        if (!text) continue;
        haveTextureList_ = true;
        size_t pos = 0;
        while (pos < text->size()) {
            size_t nl = text->find('\n', pos);
            std::string line = text->substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
            pos = nl == std::string::npos ? text->size() : nl + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.find("surface") == std::string::npos) continue;
            const size_t a = line.find(',');
            if (a == std::string::npos) continue;
            const size_t b = line.find(',', a + 1);
            if (b == std::string::npos) continue;
            textureNames_.push_back(line.substr(a + 1, b - a - 1));
        }
    }
}

// ---------------------------------------------------------------------------

void DataChecker::CheckConfig(const std::string& file) {
    IniListing ini;
    if (!ini.Load(file)) return Error(file, "", "", "cannot be read");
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
        const std::string* v = Raw(ini, r.section, r.key);
        if (!v) {
            Error(file, r.section, r.key, std::string("missing (") + r.why + ")");
            continue;
        }
        if (!IsRealNumber(*v)) {
            Error(file, r.section, r.key, "'" + *v + "' is not a number");
            continue;
        }
        const double d = profile::RealNumber(*v);
        if (d < r.lo || d > r.hi) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "%g is outside %g..%g (", d, r.lo, r.hi);
            Error(file, r.section, r.key, std::string(buf) + r.why + ")");
        }
    }
    // Candidates are drawn until one skill qualifies; passengers promoted to the
    // bar have skills of at most 9.
    int lowest = INT_MAX;
    for (const char* key : {"MINIMUM_PILOT_SKILL", "MINIMUM_NAVIGATOR_SKILL", "MINIMUM_CARGOHAND_SKILL",
                            "MINIMUM_STEWARD_SKILL", "MINIMUM_ENGINEER_SKILL"}) {
        const std::string* v = Raw(ini, "config", key);
        const int m = v ? profile::WholeNumber(*v) : 0;
        lowest = std::min(lowest, m);
        Range(file, "config", key, m, 0, 10);
    }
    if (lowest > 9) Error(file, "config", "MINIMUM_*_SKILL", "at least one minimum must be 9 or less");
}

void DataChecker::CheckStrings(const std::string& file) {
    IniListing ini;
    if (!ini.Load(file)) return Error(file, "", "", "cannot be read");
    for (const auto& s : ini.Sections()) {
        if (ini.CountNamed(s.name) > 1 && ini.Find(s.name) != &s) {
            Warning(file, s.name, "", "repeated section (line " + std::to_string(s.line) + "); only the first is read");
            continue;
        }
        if (IniListing::SameName(s.name, "strings")) continue;  // named keys, read one by one
        // The highest plain index present, and where loading stops.
        int highest = -1;
        for (const auto& e : s.entries)
            if (IsWholeNumber(e.key) && e.key[0] != '-' && e.key[0] != '+') highest = std::max(highest, std::atoi(e.key.c_str()));
        const bool directKeys = IniListing::SameName(s.name, "disease");  // read key by key, not as a group
        for (int n = 0; n <= highest; ++n) {
            const std::string* v = Raw(ini, s.name, std::to_string(n));
            if (!v || v->empty()) {
                Error(file, s.name, std::to_string(n),
                      directKeys ? "missing entry" : "missing or empty: the section stops here and hides the entries up to " +
                                                         std::to_string(highest));
                break;
            }
            if (*v == "-") {
                if (n < highest)
                    Error(file, s.name, std::to_string(n), "a lone '-' ends the section and hides the entries after it");
                break;
            }
            if ((*v)[0] == '-') {
                const std::string k = v->substr(1);
                if (!IsWholeNumber(k) || profile::WholeNumber(k) <= 0) {
                    Error(file, s.name, std::to_string(n), "text may not begin with '-' (variant entries are '-k', k >= 1)");
                    continue;
                }
                const int count = profile::WholeNumber(k);
                for (int i = 0; i < count; ++i) {
                    const std::string key = std::to_string(n) + "-" + std::to_string(i);
                    const std::string* alt = Raw(ini, s.name, key);
                    if (!alt || alt->empty()) Error(file, s.name, key, "variant missing or empty");
                }
            }
            if (v->size() > 1023) Error(file, s.name, std::to_string(n), "longer than 1023 characters");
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
                          {"notenoughstewards", 1}};
    for (const auto& n : needs) {
        if (!ini.Find(n.section))
            Error(file, n.section, "", "section missing");
        else
            RequireStrings(file, ini, n.section, n.count);
    }
    for (int k = 0; k <= 12; ++k)
        if (!Raw(ini, "disease", std::to_string(k))) Error(file, "disease", std::to_string(k), "missing entry");
    for (const char* key : {"STR_TAUNCASH", "STR_TAUNTIME"}) {
        const std::string* v = Raw(ini, "strings", key);
        if (!v || v->empty()) Error(file, "strings", key, "missing");
        else if (v->size() > 254) Error(file, "strings", key, "longer than 254 characters");
    }
    const std::string* notes = Raw(ini, "planetwindowtabs", "1");
    if (notes && *notes != "NOTES") Warning(file, "planetwindowtabs", "1", "should read NOTES (a play-test counter looks for it)");
}

void DataChecker::CheckModules(const std::string& file) {
    IniListing ini;
    if (!ini.Load(file)) return Error(file, "", "", "cannot be read");
    long long totalFreq = 0;
    for (int t = 0; t < kModuleTypes; ++t) {
        const std::string s = kModuleKeywords[t];
        if (!ini.Find(s)) {
            Error(file, s, "", "section missing: the module type has no weight, price or name");
            continue;
        }
        auto num = [&](const char* key) {
            const std::string* v = Raw(ini, s, key);
            if (v && !IsWholeNumber(*v)) Error(file, s, key, "'" + *v + "' is not a whole number");
            return v ? profile::WholeNumber(*v) : 0;
        };
        const int freq = num("freq");
        Range(file, s, "freq", freq, 0, 1000000);
        totalFreq += std::max(freq, 0);
        Range(file, s, "weight", num("weight"), 1, 1000);
        Range(file, s, "price", num("price"), 1, 10000000);
        Range(file, s, "maintenence", num("maintenence"), 0, 1000);
        const std::string* shortName = Raw(ini, s, "shortname");
        if (!shortName || shortName->empty()) Error(file, s, "shortname", "missing");
        else if (shortName->size() > 31) Error(file, s, "shortname", "longer than 31 characters");
        const std::string* description = Raw(ini, s, "description");
        if (!description || description->empty()) Warning(file, s, "description", "missing");
        else if (description->size() > 254) Error(file, s, "description", "longer than 254 characters");
        UnknownKeys(file, ini, s, {"freq", "weight", "price", "maintenence", "shortname", "description"});
    }
    if (totalFreq <= 0) Error(file, "", "freq", "the frequencies add up to 0: the market cannot draw a module");
}

void DataChecker::CheckCargo(const std::string& file) {
    IniListing ini;
    if (!ini.Load(file)) return Error(file, "", "", "cannot be read");
    for (int c = 0; c < kCargoCategories; ++c) {
        const std::string s = "cat" + std::to_string(c);
        if (!ini.Find(s)) {
            Error(file, s, "", "section missing: an empty, unnamed category that can still be generated");
            continue;
        }
        auto num = [&](const char* key) {
            const std::string* v = Raw(ini, s, key);
            if (v && !IsWholeNumber(*v)) Error(file, s, key, "'" + *v + "' is not a whole number");
            return v ? profile::WholeNumber(*v) : 0;
        };
        const int minWeight = num("minweight"), maxWeight = num("maxweight");
        Range(file, s, "minweight", minWeight, 1, 1000);
        Range(file, s, "maxweight", maxWeight, minWeight, 1000);
        for (const char* k : {"fixed", "canbehazard", "canbeperishable"}) Range(file, s, k, num(k), 0, 1);
        for (const char* k : {"prod_agro", "prod_commerce", "prod_indust"}) Range(file, s, k, num(k), 0, 100);
        Range(file, s, "catfreq", num("catfreq"), 0, 1000);
        if (num("canbehazard") && num("canbeperishable"))
            Error(file, s, "canbeperishable", "a category cannot be both hazardous and perishable");
        const std::string* name = Raw(ini, s, "name");
        if (!name || name->empty()) Error(file, s, "name", "missing");
        else if (name->size() > 63) Error(file, s, "name", "longer than 63 characters");
        const std::string* description = Raw(ini, s, "description");
        if (!description || description->empty()) Warning(file, s, "description", "missing: the cargo panel stays empty");
        UnknownKeys(file, ini, s, {"fixed", "maxweight", "minweight", "canbehazard", "canbeperishable", "prod_agro",
                                   "prod_commerce", "prod_indust", "catfreq", "name", "description"});
    }
    for (const auto& s : ini.Sections()) {
        auto k = NumberAfter(s.name, "cat");
        if (k && *k >= kCargoCategories) Warning(file, s.name, "", "never read: there are 31 categories, cat0 to cat30");
    }
}

void DataChecker::CheckFaults(const std::string& file) {
    IniListing ini;
    if (!ini.Load(file)) return Error(file, "", "", "cannot be read");
    std::set<std::string> descriptions;
    bool unreservedOne = false;
    int n = 0;
    for (;; ++n) {
        const std::string s = "fault" + std::to_string(n);
        const std::string* value = Raw(ini, s, "value");
        if (!value) break;
        auto num = [&](const char* key) {
            const std::string* t = Raw(ini, s, key);
            if (!t) Error(file, s, key, "missing");
            else if (!IsWholeNumber(*t)) Error(file, s, key, "'" + *t + "' is not a whole number");
            return t ? profile::WholeNumber(*t) : 0;
        };
        // Fault rolls divide by the value and repair progress by the repair time.
        const int v = num("value");
        Range(file, s, "value", v, 1, 1000000);
        Range(file, s, "baserepaircost", num("baserepaircost"), 0, 10000000);
        Range(file, s, "baserepairtime", num("baserepairtime"), 1, 10000);
        for (const char* flag : {"reserved", "bDriveFailure", "bMinorEngineFault", "bLifeSupportFailure",
                                 "bMinorFuelLeak", "bMajorEngineFault"})
            if (Raw(ini, s, flag)) Range(file, s, flag, num(flag), 0, 1);
        const std::string* system = Raw(ini, s, "systemaffected");
        if (!system || system->empty()) Error(file, s, "systemaffected", "missing");
        else if (system->size() > 63) Error(file, s, "systemaffected", "longer than 63 characters");
        UnknownKeys(file, ini, s, {"value", "baserepaircost", "baserepairtime", "description", "systemaffected",
                                   "mintechlevel", "reserved", "bDriveFailure", "bMinorEngineFault",
                                   "bLifeSupportFailure", "bMinorFuelLeak", "bMajorEngineFault"});
        const std::string* d = Raw(ini, s, "description");
        if (!d || d->empty()) Error(file, s, "description", "missing");
        else {
            if (d->size() > 63) Error(file, s, "description", "longer than 63 characters");
            if (!descriptions.insert(*d).second) Error(file, s, "description", "repeated: faults are found by description");
            const std::string* drive = Raw(ini, s, "bDriveFailure");
            if (*d == "Critical drive failure" && !(drive && profile::WholeNumber(*drive) != 0))
                Error(file, s, "bDriveFailure", "must be 1 for the critical drive failure");
        }
        const std::string* tech = Raw(ini, s, "mintechlevel");
        Range(file, s, "mintechlevel", tech ? profile::WholeNumber(*tech) : 0, 0, 10);
        const std::string* reserved = Raw(ini, s, "reserved");
        if (v == 1 && !(reserved && profile::WholeNumber(*reserved) != 0)) unreservedOne = true;
    }
    if (n == 0) Error(file, "fault0", "value", "no fault types: the catalogue stops at the first section without a value");
    else if (ini.Find("fault" + std::to_string(n)))
        Error(file, "fault" + std::to_string(n), "value", "missing: the catalogue ends before this section");
    for (const auto& s : ini.Sections()) {
        auto k = NumberAfter(s.name, "fault");
        if (k && *k > n) Error(file, s.name, "", "never read: the catalogue stops at fault" + std::to_string(n));
    }
    for (const char* required : {"Critical drive failure", "Exterior hull damage", "Vandalised airlock",
                                 "Vandalised landing gear", "Laser blast damage", "Plasma-clutch failure",
                                 "Coolant leak"})
        if (!descriptions.count(required))
            Error(file, "", "description", std::string("no fault named \"") + required + "\" (the game asks for it by name)");
    if (n > 0 && !unreservedOne)
        Warning(file, "", "value", "no unreserved fault of value 1: well-kept ships can never develop a fault");
}

void DataChecker::CheckBackdrop(const std::string& file) {
    auto text = fs_util::ReadWholeFile(file);
    if (!text) return Error(file, "", "", "cannot be read");
    size_t pos = 0;
    int lineNo = 0, pictures = 0;
    while (pos < text->size()) {
        size_t nl = text->find('\n', pos);
        std::string line = text->substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text->size() : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] != '#') continue;
        const std::string where = "line " + std::to_string(lineNo);
        if (line.size() > 127) Error(file, "", where, "longer than 127 characters");
        std::vector<std::string> fields;
        size_t start = 0;
        for (;;) {
            size_t comma = line.find(',', start);
            fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (fields.size() < 6) {
            Error(file, "", where, "a picture line is #,texturename,x,y,size,angle");
            continue;
        }
        ++pictures;
        const std::string& tex = fields[1];
        if (tex.empty() || tex.size() > 31) Error(file, "", where, "texture name empty or longer than 31 characters");
        else if (haveTextureList_ && std::find(textureNames_.begin(), textureNames_.end(), tex) == textureNames_.end())
            Error(file, "", where, "texture \"" + tex + "\" is in no texture list");
        for (size_t i = 2; i < 6; ++i)
            if (!IsWholeNumber(fields[i])) Error(file, "", where, "field " + std::to_string(i + 1) + " is not a whole number");
        if (IsWholeNumber(fields[4]) && profile::WholeNumber(fields[4]) <= 0) Error(file, "", where, "size must be positive");
    }
    if (pictures == 0) Warning(file, "", "", "no picture lines (#,texture,x,y,size,angle)");
}

// ---------------------------------------------------------------------------

void DataChecker::CheckScenario(const std::string& file) {
    LoadReferences();
    IniListing ini;
    if (!ini.Load(file)) return Error(file, "", "", "cannot be read");
    if (ini.Sections().empty()) return Error(file, "", "", "no sections: an empty level");

    // Whole numbers as the game reads them; a value that is not a plain number
    // is reported (the game would read its leading digits or 0).
    auto num = [&](const std::string& section, const std::string& key, long long fallback) -> long long {
        const std::string* v = Raw(ini, section, key);
        if (!v) return fallback;
        if (!IsWholeNumber(*v)) Error(file, section, key, "'" + *v + "' is not a whole number");
        return profile::WholeNumber(*v);
    };
    auto has = [&](const std::string& section, const std::string& key) { return Raw(ini, section, key) != nullptr; };
    auto text = [&](const std::string& section, const std::string& key) -> std::string {
        const std::string* v = Raw(ini, section, key);
        return v ? *v : std::string();
    };
    auto textLength = [&](const std::string& section, const std::string& key, size_t max, bool required) {
        const std::string* v = Raw(ini, section, key);
        if (!v || v->empty()) {
            if (required) Warning(file, section, key, "missing or empty");
            return;
        }
        if (v->size() > max) Error(file, section, key, "longer than " + std::to_string(max) + " characters (" +
                                                           std::to_string(v->size()) + "); the game cuts it");
    };

    for (const auto& s : ini.Sections())
        if (ini.Find(s.name) != &s)
            Warning(file, s.name, "", "repeated section (line " + std::to_string(s.line) + "); only the first is read");

    // ---- header
    const std::string H = "Header";
    if (!ini.Find(H)) Error(file, H, "", "section missing: no planets, no cash, no goal");
    const long long id = num(H, "id", 0);
    if (id != 0) {
        auto it = scenarioIds_.find(static_cast<int>(id));
        if (it != scenarioIds_.end() && it->second != file)
            Warning(file, H, "id", "the same id as " + it->second + ": completing one marks both");
        scenarioIds_[static_cast<int>(id)] = file;
    }
    const long long n = num(H, "activedestinations", 0);
    Range(file, H, "activedestinations", n, 1, LevelHeader::kMaxDestinations);
    const int planets = static_cast<int>(std::clamp<long long>(n, 0, LevelHeader::kMaxDestinations));
    const long long credits = num(H, "CreditsAtStart", 0);
    if (credits <= 0) Error(file, H, "CreditsAtStart", "the player is bankrupt at the first hour with no cash");
    Range(file, H, "CreditsAtStart", credits, 1, 100000000);
    for (int d = 1; d <= 6; ++d) textLength(H, "Briefing" + std::to_string(d), 255, true);
    textLength(H, "TauntCurrentLevel", 254, true);
    textLength(H, "SuccessCurrentLevel", 254, true);
    const long long mapSize = num(H, "mapsize", LevelHeader::kDefaultMapSize);
    Range(file, H, "mapsize", mapSize, 800, LevelHeader::kMaxMapSize);
    const std::string backdrop = text(H, "backdrop");
    if (backdrop.empty()) {
        Warning(file, H, "backdrop", "no backdrop: the level has no nebulas");
    } else {
        if (backdrop.size() > 63) Error(file, H, "backdrop", "longer than the 63 characters the map keeps");
        if (!fs_util::FileExists(backdrop)) Error(file, H, "backdrop", "file " + backdrop + " does not exist");
    }
    Range(file, H, "activegreeblys", num(H, "activegreeblys", 0), 0, LevelHeader::kMaxGreeblys);
    const long long placed = num(H, "placedpeople", 0);
    Range(file, H, "placedpeople", placed, 0, LevelHeader::PersonPoolSize(file));
    std::vector<std::string> headerKeys = {"id", "activedestinations", "CreditsAtStart", "TauntCurrentLevel",
                                           "SuccessCurrentLevel", "VictoryConditionType", "VictoryConditionObject",
                                           "VictoryConditionTimeLimit", "VictoryConditionCash",
                                           "VictoryConditionQuantity", "VictoryConditionHomeworld", "mapsize",
                                           "backdrop", "activegreeblys", "placedpeople", "gametype"};
    for (int d = 1; d <= 6; ++d) headerKeys.push_back("Briefing" + std::to_string(d));
    UnknownKeys(file, ini, H, headerKeys);

    // ---- planets
    struct PlanetInfo {
        bool present = false;
        std::string name;
        long long x = 0, y = 0;
        int size = 90;
        int starport = 0;
    };
    std::vector<PlanetInfo> info(static_cast<size_t>(planets));
    const int techCount = StringCount("techlevel"), lawCount = StringCount("lawlevel");
    const int atmosphereCount = StringCount("atmosphere");
    std::set<std::string> names;
    for (int i = 1; i <= planets; ++i) {
        const std::string s = "planet" + std::to_string(i);
        PlanetInfo& p = info[static_cast<size_t>(i - 1)];
        if (!ini.Find(s)) {
            Error(file, s, "", "section missing: an unnamed planet at 0,0");
            continue;
        }
        p.present = true;
        p.name = text(s, "name");
        if (p.name.empty()) Error(file, s, "name", "missing: the planet is called \"undefined\"");
        else if (p.name.size() > 29) Error(file, s, "name", "longer than 29 characters");
        else if (!names.insert(Lower(p.name)).second) Error(file, s, "name", "\"" + p.name + "\" is used twice");
        for (const char* key : {"xpos", "ypos", "active", "bitmap", "techlevel", "lawlevel", "starport", "landingfee",
                                "produce_indust", "produce_commerce", "produce_agro", "atmosphere_integrity",
                                "atmosphere_type", "notes", "ModuleCostMultiplier"})
            if (!has(s, key)) Warning(file, s, key, "missing: the default is used");
        const long long bitmap = num(s, "bitmap", 0);
        if (Range(file, s, "bitmap", bitmap, 0, 15)) {
            p.size = Destination::SizeForBitmap(static_cast<int>(bitmap));
            if (bitmap == 15) Warning(file, s, "bitmap", "picture 15 of the sheet is the selection marker");
        }
        p.x = num(s, "xpos", 0);
        p.y = num(s, "ypos", 0);
        const long long half = p.size / 2;
        if (p.x - half < 0 || p.y - half < 0 || p.x + half > mapSize || p.y + half > mapSize)
            Error(file, s, "xpos/ypos",
                  std::to_string(p.x) + "," + std::to_string(p.y) + " puts the planet off the map (0.." +
                      std::to_string(mapSize) + ")");
        if (num(s, "active", 0) != 1) Warning(file, s, "active", "not 1: rival captains never fly there");
        const long long tech = num(s, "techlevel", 0), law = num(s, "lawlevel", 0);
        Range(file, s, "techlevel", tech, 0, techCount > 0 ? techCount - 1 : 999);
        Range(file, s, "lawlevel", law, 0, lawCount > 0 ? lawCount - 1 : 999);
        p.starport = static_cast<int>(num(s, "starport", 0));
        Range(file, s, "starport", p.starport, 0, 5);
        const long long fee = num(s, "landingfee", 0);
        if (Range(file, s, "landingfee", fee, 0, 100000) && fee > 100)
            Warning(file, s, "landingfee", std::to_string(fee) + " CR per ton is steep");
        const std::string* multiplier = Raw(ini, s, "ModuleCostMultiplier");
        if (multiplier) {
            if (!IsRealNumber(*multiplier)) {
                Error(file, s, "ModuleCostMultiplier", "'" + *multiplier + "' is not a number");
            } else {
                const double m = profile::RealNumber(*multiplier);
                if (m < 0) Error(file, s, "ModuleCostMultiplier", "negative (1.0 is used)");
                else if (m == 0) Warning(file, s, "ModuleCostMultiplier", "0 makes every module here free");
                else if (m > 10) Warning(file, s, "ModuleCostMultiplier", "above 10");
            }
        }
        for (const char* key : {"produce_indust", "produce_commerce", "produce_agro"}) Range(file, s, key, num(s, key, 0), 0, 100);
        textLength(s, "notes", 254, false);
        Range(file, s, "atmosphere_integrity", num(s, "atmosphere_integrity", 5), 0, 10);
        Range(file, s, "atmosphere_type", num(s, "atmosphere_type", 0), 0, atmosphereCount > 0 ? atmosphereCount - 1 : 999);
        UnknownKeys(file, ini, s, {"name", "xpos", "ypos", "active", "bitmap", "techlevel", "lawlevel", "starport",
                                   "landingfee", "ModuleCostMultiplier", "produce_indust", "produce_commerce",
                                   "produce_agro", "notes", "atmosphere_integrity", "atmosphere_type"});
    }
    for (int i = 0; i < planets; ++i)
        for (int j = i + 1; j < planets; ++j) {
            const PlanetInfo &a = info[static_cast<size_t>(i)], &b = info[static_cast<size_t>(j)];
            if (!a.present || !b.present) continue;
            const double d = std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
            if (d < (a.size + b.size) / 2.0)
                Error(file, "planet" + std::to_string(j + 1), "xpos/ypos",
                      "overlaps planet" + std::to_string(i + 1) + " (" + a.name + ")");
        }
    auto distance = [&](int a, int b) {
        const PlanetInfo &p = info[static_cast<size_t>(a)], &q = info[static_cast<size_t>(b)];
        return std::hypot(static_cast<double>(p.x - q.x), static_cast<double>(p.y - q.y));
    };

    // ---- goal
    const long long type = num(H, "VictoryConditionType", 0);
    const long long object = num(H, "VictoryConditionObject", 0);
    const long long limit = num(H, "VictoryConditionTimeLimit", 0);
    const long long cash = num(H, "VictoryConditionCash", 0);
    const long long quantity = num(H, "VictoryConditionQuantity", 0);
    const long long home = num(H, "VictoryConditionHomeworld", 0);
    Range(file, H, "VictoryConditionType", type, 0, 3);
    if (type == 0 && limit < 8760)
        Warning(file, H, "VictoryConditionType", "no goal: played as a mission it can only be lost by time");
    if (limit <= 0) Error(file, H, "VictoryConditionTimeLimit", "missing or 0: a mission is lost after its first hour");
    if (type == 1) {
        if (Range(file, H, "VictoryConditionObject", object, 0, kModuleTypes - 1) && haveModules_ &&
            !modules_[object].present)
            Error(file, H, "VictoryConditionObject", std::string("module type ") + kModuleKeywords[object] +
                                                         " is not in modules.muf");
    }
    if (type == 2) {
        if (Range(file, H, "VictoryConditionObject", object, 0, kCargoCategories - 1) && haveCargo_ &&
            (!cargo_[object].present || cargo_[object].name.empty()))
            Error(file, H, "VictoryConditionObject", "cargo category " + std::to_string(object) + " is not in cargo.muf");
        if (quantity <= 0) Error(file, H, "VictoryConditionQuantity", "must be above 0");
    }
    if (type == 3 && cash <= credits)
        Error(file, H, "VictoryConditionCash", "not above CreditsAtStart: the mission is won at once");
    if ((type == 1 || type == 2) && planets > 0) Range(file, H, "VictoryConditionHomeworld", home, 0, planets - 1);
    const int homeIndex = (home >= 0 && home < planets) ? static_cast<int>(home) : -1;

    // ---- ships
    const long long numShips = num("ShipTotal", "numships", 10);
    if (!ini.Find("ShipTotal")) Warning(file, "ShipTotal", "numships", "missing: the game reads ten ship sections");
    Range(file, "ShipTotal", "numships", numShips, 0, 200);
    std::vector<ShipPlan> ships;
    for (int i = 1; i <= std::clamp<long long>(numShips, 0, 200); ++i) {
        const std::string s = "ship" + std::to_string(i);
        ShipPlan ship;
        ship.number = i;
        if (!ini.Find(s)) {
            Error(file, s, "", "section missing: an ownerless ship docked at planet 1");
            ships.push_back(ship);
            continue;
        }
        ship.owner = static_cast<int>(num(s, "owner", -1));
        Range(file, s, "owner", ship.owner, -1, 3);
        ship.name = text(s, "name");
        if (ship.name.empty()) Error(file, s, "name", "missing");
        else if (ship.name.size() > 29) Error(file, s, "name", "longer than 29 characters");
        ship.forSale = num(s, "shipyard", 0) != 0;
        Range(file, s, "bitmap", num(s, "bitmap", 0), 0, 3);
        const long long docked = num(s, "docked", 0);
        if (Range(file, s, "docked", docked, 1, std::max(planets, 1)) && planets > 0) ship.docked = static_cast<int>(docked - 1);
        if (ship.forSale) {
            if (planets > 0 && info[static_cast<size_t>(ship.docked)].starport != 1)
                Error(file, s, "shipyard", "for sale at planet" + std::to_string(ship.docked + 1) + ", which has no shipyard (starport 1)");
            if (ship.owner != -1) Warning(file, s, "owner", "a ship for sale should have no owner");
        }
        const std::string modules = text(s, "modules");
        if (modules.size() > 255) Error(file, s, "modules", "longer than 255 characters");
        size_t start = 0;
        while (start <= modules.size() && !modules.empty()) {
            size_t comma = modules.find(',', start);
            std::string token = modules.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            while (!token.empty() && token.front() == ' ') token.erase(token.begin());
            while (!token.empty() && token.back() == ' ') token.pop_back();
            if (!IsWholeNumber(token) || profile::WholeNumber(token) < 0 || profile::WholeNumber(token) >= kModuleTypes) {
                Error(file, s, "modules", "'" + token + "' is not a module type 0..17 (skipped)");
            } else {
                const int t = profile::WholeNumber(token);
                ship.counts[t] += 1;
                ship.weight += modules_[t].weight;
            }
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (ship.Drives() == 0) Error(file, s, "modules", "no drive: the ship can never move");
        if (ship.counts[FUEL] == 0) Error(file, s, "modules", "no fuel tank: the ship runs dry at once");
        UnknownKeys(file, ini, s, {"owner", "name", "shipyard", "bitmap", "docked", "modules", "fuel"});
        ships.push_back(ship);
    }
    for (const auto& s : ini.Sections()) {
        if (auto k = NumberAfter(s.name, "ship"); k && (*k < 1 || *k > numShips))
            Warning(file, s.name, "", "never read (numships is " + std::to_string(numShips) + ")");
        if (auto k = NumberAfter(s.name, "planet"); k && (*k < 1 || *k > planets))
            Warning(file, s.name, "", "never read (activedestinations is " + std::to_string(planets) + ")");
        if (auto k = NumberAfter(s.name, "person"); k && (*k < 1 || *k > placed))
            Warning(file, s.name, "", "never read (placedpeople is " + std::to_string(placed) + ")");
    }

    // ---- people
    for (int k = 1; k <= std::clamp<long long>(placed, 0, 1600); ++k) {
        const std::string s = "person" + std::to_string(k);
        if (!ini.Find(s)) {
            Error(file, s, "", "section missing: a nameless person with no place");
            continue;
        }
        const std::string name = text(s, "name");
        if (name.empty()) Error(file, s, "name", "missing");
        else if (name.size() > 31) Error(file, s, "name", "longer than 31 characters");
        const long long destination = num(s, "destination", 0);
        Range(file, s, "destination", destination, 0, std::max(planets - 1, 0));
        const long long job = num(s, "job", 0);
        Range(file, s, "job", job, 0, 4);
        int skill[5];
        for (int j = 0; j < 5; ++j) {
            skill[j] = static_cast<int>(num(s, kSkillKeys[j], 0));
            Range(file, s, kSkillKeys[j], skill[j], 0, 10);
        }
        const long long where = num(s, "locationtype", 0), index = num(s, "locationindex", 0);
        if (where == 1) {
            Range(file, s, "locationindex", index, 0, std::max(planets - 1, 0));
        } else if (where == 2) {
            if (Range(file, s, "locationindex", index, 1, std::max<long long>(numShips, 1)) && index <= static_cast<long long>(ships.size())) {
                ShipPlan& ship = ships[static_cast<size_t>(index - 1)];
                ship.humans += 1;
                if (ship.humans > ship.counts[CREW])
                    Error(file, s, "locationindex", "ship" + std::to_string(index) + " has no free crew bunk: the person is not taken aboard");
                else if (job >= 0 && job <= 4) {
                    ship.crew[job] += 1;
                    ship.crewSkill[job] += skill[job];
                    if (skill[job] < minimumSkill_[job])
                        Warning(file, s, kSkillKeys[job], "below the minimum skill of the job");
                }
            }
        } else {
            Error(file, s, "locationtype", "must be 1 (a starport bar) or 2 (aboard a ship)");
        }
        UnknownKeys(file, ini, s, {"name", "destination", "locationtype", "locationindex", "job", "pilot", "navigator",
                                   "engineer", "steward", "cargohand", "wages"});
    }

    // Crews the ships need to leave a planet.
    bool playerCanFly = false;
    int playerFleet = 0;
    bool rivals[4] = {false, false, false, false};
    for (const ShipPlan& ship : ships) {
        if (ship.forSale || ship.owner < 0 || ship.owner > 3) continue;
        const std::string s = "ship" + std::to_string(ship.number);
        const bool player = ship.owner == 0;
        rivals[ship.owner] = true;
        if (player) ++playerFleet;
        auto need = [&](bool ok, const std::string& what) {
            if (!ok) Add(player, file, s, "crew", what);
        };
        need(ship.crew[PILOT] >= 1, "no pilot aboard: the ship cannot leave");
        need(ship.crew[ENGINEER] >= 1 || ship.Drives() <= 1, "two or more drives need an engineer aboard");
        need(ship.crew[NAVIGATOR] >= 1 || ship.weight < 40, "40 tons or more need a navigator aboard");
        if (player && ship.CanFly()) playerCanFly = true;
    }
    if (playerFleet == 0) Warning(file, "", "owner", "the player starts without a ship");
    else if (!playerCanFly) Error(file, "", "crew", "no ship of the player can leave its planet");
    for (int c = 1; c <= 3; ++c)
        if (!rivals[c]) Warning(file, "", "owner", "rival company " + std::to_string(c) + " has no ship");

    // ---- mission cargo and modules
    const long long cargoCount = num("loadcargo", "cargotoload", 0);
    Range(file, "loadcargo", "cargotoload", cargoCount, 0, 10);
    long long goalTons = 0;
    struct Haul {
        int from, to, tons;
        bool hazard;
    };
    std::vector<Haul> hauls;
    for (int c = 0; c < std::clamp<long long>(cargoCount, 0, 10); ++c) {
        const std::string s = "cargo" + std::to_string(c);
        if (!ini.Find(s)) {
            Error(file, s, "", "section missing: a 0-ton item of category 0 at planet 0");
            continue;
        }
        const long long category = num(s, "type", 0), location = num(s, "location", 0);
        const long long weight = num(s, "weight", 0), dest = num(s, "destination", 0);
        const bool catOk = Range(file, s, "type", category, 0, kCargoCategories - 1);
        if (catOk && haveCargo_ && !cargo_[category].present) Error(file, s, "type", "category not in cargo.muf");
        const bool fromOk = Range(file, s, "location", location, 0, std::max(planets - 1, 0));
        const bool toOk = Range(file, s, "destination", dest, 0, std::max(planets - 1, 0));
        Range(file, s, "weight", weight, 1, 1000);
        if (location == dest) Error(file, s, "destination", "the same planet as its location");
        if (catOk && category == object && type == 2) goalTons += std::max<long long>(weight, 0);
        if (catOk && category == object && type == 2 && homeIndex >= 0 && dest != homeIndex)
            Warning(file, s, "destination", "mission cargo not bound for the home planet");
        if (fromOk && toOk && planets > 0 && catOk)
            hauls.push_back({static_cast<int>(location), static_cast<int>(dest), static_cast<int>(weight),
                             cargo_[category].hazard});
        UnknownKeys(file, ini, s, {"type", "location", "weight", "destination"});
    }
    if (type == 2 && object >= 0 && object < kCargoCategories && haveCargo_ && cargo_[object].fixed && goalTons < quantity)
        Error(file, H, "VictoryConditionQuantity",
              std::to_string(quantity) + " tons asked, but the level places only " + std::to_string(goalTons) +
                  " tons of this fixed category");
    if (type == 2 && object >= 0 && object < kCargoCategories && haveCargo_ && cargo_[object].present &&
        !cargo_[object].fixed && goalTons == 0)
        Warning(file, H, "VictoryConditionObject", "the goal relies on randomly generated cargo of this category");

    const long long moduleCount = num("loadmodules", "modulestoload", 0);
    Range(file, "loadmodules", "modulestoload", moduleCount, 0, 300);
    std::vector<int> goalModuleAt;
    for (int m = 0; m < std::clamp<long long>(moduleCount, 0, 300); ++m) {
        const std::string s = "modules" + std::to_string(m);
        if (!ini.Find(s)) {
            Error(file, s, "", "section missing: a first-class cabin at planet 0");
            continue;
        }
        const long long t = num(s, "type", 0), location = num(s, "location", 0);
        Range(file, s, "type", t, 0, kModuleTypes - 1);
        if (Range(file, s, "location", location, 0, std::max(planets - 1, 0)) && t == object && type == 1)
            goalModuleAt.push_back(static_cast<int>(location));
        UnknownKeys(file, ini, s, {"type", "location"});
    }
    if (type == 1 && object >= 0 && object < kModuleTypes && goalModuleAt.empty() && haveModules_ &&
        modules_[object].freq <= 0)
        Error(file, H, "VictoryConditionObject", "the module is never offered: no loadmodules entry and market frequency 0");
    if (type == 1 && object == 18) Error(file, H, "VictoryConditionObject", "18 is no module type");

    // ---- playable as designed: range of the starting ships and time to the goal
    if (!haveConfig_ || !haveModules_ || planets == 0 || fuelTankCapacity_ <= 0 || baseFuelConsumption_ <= 0) return;
    const ShipPlan* best = nullptr;
    double bestRange = 0;
    for (const ShipPlan& ship : ships) {
        if (ship.owner != 0 || ship.forSale || !ship.CanFly()) continue;
        double rate = ship.Drives() * baseFuelConsumption_;
        if (ship.counts[FUELINJECTOR] > 0) rate *= 0.5;
        if (ship.counts[FUELSCOOP] > 0) rate *= 0.75;
        const double fuel = std::trunc(ship.counts[FUEL] * fuelTankCapacity_);
        const double range = rate > 0 ? fuel / (rate * 0.01) * ship.Speed() : 1e12;
        if (!best || range > bestRange) {
            best = &ship;
            bestRange = range;
        }
    }
    if (!best) return;
    const double hop = bestRange * kRangeReserve;
    // Shortest routes over hops within the range, from every planet.
    const double kFar = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> route(static_cast<size_t>(planets), std::vector<double>(static_cast<size_t>(planets), kFar));
    for (int a = 0; a < planets; ++a) {
        std::vector<double>& dist = route[static_cast<size_t>(a)];
        dist[static_cast<size_t>(a)] = 0;
        std::vector<bool> done(static_cast<size_t>(planets), false);
        for (int round = 0; round < planets; ++round) {
            int u = -1;
            for (int v = 0; v < planets; ++v)
                if (!done[static_cast<size_t>(v)] && (u < 0 || dist[static_cast<size_t>(v)] < dist[static_cast<size_t>(u)])) u = v;
            if (u < 0 || dist[static_cast<size_t>(u)] == kFar) break;
            done[static_cast<size_t>(u)] = true;
            for (int v = 0; v < planets; ++v) {
                const double d = distance(u, v);
                if (d <= hop && dist[static_cast<size_t>(u)] + d < dist[static_cast<size_t>(v)])
                    dist[static_cast<size_t>(v)] = dist[static_cast<size_t>(u)] + d;
            }
        }
    }
    const int start = best->docked;
    const std::string shipSection = "ship" + std::to_string(best->number);
    std::set<int> critical;
    if (homeIndex >= 0 && (type == 1 || type == 2)) critical.insert(homeIndex);
    for (int at : goalModuleAt) critical.insert(at);
    for (const Haul& h : hauls) {
        critical.insert(h.from);
        critical.insert(h.to);
    }
    for (int p = 0; p < planets; ++p) {
        if (route[static_cast<size_t>(start)][static_cast<size_t>(p)] != kFar) continue;
        char buf[200];
        std::snprintf(buf, sizeof buf, "out of reach of %s (range %.0f, hops up to %.0f) from planet%d",
                      best->name.c_str(), bestRange, hop, start + 1);
        Add(critical.count(p) > 0, file, "planet" + std::to_string(p + 1), "xpos/ypos", buf);
    }
    const double unitsPerHour = best->Speed() * kUnitsPerHourAtSpeed1;
    auto hours = [&](double units) { return units / unitsPerHour; };
    auto leg = [&](int a, int b) { return route[static_cast<size_t>(a)][static_cast<size_t>(b)]; };
    if (type == 1 && homeIndex >= 0 && !goalModuleAt.empty() && limit < 8760) {
        double bestTrip = kFar;
        for (int at : goalModuleAt) bestTrip = std::min(bestTrip, leg(start, at) + leg(at, homeIndex));
        if (bestTrip != kFar) {
            const double h = hours(bestTrip);
            char buf[200];
            std::snprintf(buf, sizeof buf, "the fastest ship needs %.0f hours just to fetch the module and bring it home", h);
            if (h > limit) Error(file, H, "VictoryConditionTimeLimit", buf);
            else if (h * 3 > limit) Warning(file, H, "VictoryConditionTimeLimit", std::string(buf) + " (tight)");
        }
    }
    // Without the cargo categories the kind of the goal cargo is unknown.
    if (type == 2 && limit < 8760 && haveCargo_) {
        // What one trip of the best starting ship can lift: the safe space for
        // the kind of cargo, bounded by what its cargohands can handle.
        int flyers = 0, capacity = 0;
        const bool hazardous = object >= 0 && object < kCargoCategories && cargo_[object].hazard;
        for (const ShipPlan& ship : ships) {
            if (ship.owner != 0 || ship.forSale || !ship.CanFly()) continue;
            ++flyers;
            const int space = hazardous ? ship.counts[HAZARD] : ship.counts[CARGO];
            capacity = std::max(capacity, std::min(space, ship.crewSkill[CARGOHAND] / 2 + 2));
        }
        // Items packed first-fit into trips per route; each trip is there and back.
        std::map<std::pair<int, int>, std::vector<int>> routes;
        for (const Haul& h : hauls)
            if (h.from != h.to) routes[{h.from, h.to}].push_back(h.tons);
        double total = 0;
        for (auto& [ends, tons] : routes) {
            std::sort(tons.rbegin(), tons.rend());
            std::vector<int> trips;
            for (int t : tons) {
                bool placed = false;
                for (int& load : trips)
                    if (!placed && load + t <= capacity) {
                        load += t;
                        placed = true;
                    }
                if (!placed) trips.push_back(t);
                if (t > capacity)
                    Warning(file, "loadcargo", "", std::to_string(t) + "-ton mission item: no starting ship can lift it safely (" +
                                                       std::to_string(capacity) + " tons per trip)");
            }
            const double d = leg(ends.first, ends.second);
            if (d != kFar) total += 2 * d * static_cast<double>(trips.size());
        }
        const double h = hours(total) / std::max(flyers, 1);
        char buf[200];
        std::snprintf(buf, sizeof buf, "about %.0f hours of flying to carry the mission cargo (%d tons per trip)", h, capacity);
        if (h > limit) Error(file, H, "VictoryConditionTimeLimit", buf);
        else if (h * 1.5 > limit) Warning(file, H, "VictoryConditionTimeLimit", std::string(buf) + " (tight)");
    }
}
