/*
 * Checks one scenario file against the rules the level load applies and reports each problem as an
 * error or a warning into the shared DataProblems. References::Load first gathers what scenarios
 * refer to: string table sizes, module types and weights, cargo categories, fuel and minimum-skill
 * settings. Run uses these through refs_. Run works in order through the header, the planets and
 * their placement, the goal, the ships, the people placed as crews, and the mission cargo and
 * modules. When config and modules are known, it then estimates whether the player's best ship can
 * reach the planets that matter and meet the time limit. ids_ outlives a single Run, so levels
 * sharing an id are caught across files.
 */
#include "world/ScenarioCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "people/Skill.h"
#include "platform/FileSystem.h"
#include "engine/DataBounds.h"
#include "shell/IniKeys.h"
#include "shell/Settings.h"
#include "shell/StringDatabase.h"
#include "ships/ModuleTable.h"
#include "ships/Ship.h"
#include "ships/ShipConfig.h"
#include "world/DataProblems.h"
#include "world/Destination.h"
#include "world/IniListing.h"
#include "world/LevelHeader.h"
#include "world/ScenarioFile.h"

namespace {
// Indexed by job number: a person with job j adds the skill under kSkillKeys[j] to crewSkill[j]
// and is compared with minimumSkill[j].
constexpr const char* kSkillKeys[5] = {"pilot", "navigator", "cargohand", "steward", "engineer"};
// Map units a ship of speed 1 covers in one game hour (step 800 / H per H / 12 ms).
constexpr double kUnitsPerHourAtSpeed1 = 800.0 / 12.0;
// Hops are planned with a tenth of the tank in reserve.
constexpr double kRangeReserve = 0.9;

// A starting ship as the level load builds it.
struct ShipPlan {
    int number = 0;  // 1-based section number
    // -1 means no owner, 0 the player and 1..3 the rival companies.
    int owner = -1;
    bool forSale = false;
    int docked = 0;  // 0-based planet
    std::string name;
    ShipConfig config;
    int32_t weight = 0;
    // Number of crew aboard for each job.
    std::array<int32_t, 5> crew{};
    // Sum of the skills of the crew in each job, later used for the crew check and the cargohand
    // limit.
    std::array<int32_t, 5> crewSkill{};
    // Everyone sent aboard, including people turned away for lack of a crew bunk.
    int humans = 0;
    bool weightsKnown = false;  // modules.muf was read

    int Drives() const { return config.DriveUnits(); }
    // Depends on the modules and the total weight, so it is only meaningful when weightsKnown is
    // true.
    double Speed() const { return Ship::BaseSpeedOf(config, weight); }
    // Zero means the crew agrees to leave; it is judged with the current crew, drive count and
    // weight, and no cargo.
    int Refusal() const { return Ship::CrewRefusal(crew, crewSkill, Drives(), weight, 0); }
    // Whether the ship can leave its planet and get anywhere (a hull of no
    // weight does not move).
    bool CanFly() const { return Refusal() == 0 && Drives() > 0 && (!weightsKnown || Speed() > 0); }
};

// Turns the refusal codes of the crew check into messages; any other code is reported by its
// number.
std::string RefusalText(int refusal) {
    switch (refusal) {
    case 6: return "no pilot aboard: the ship cannot leave";
    case 5: return "two or more drives need an engineer aboard";
    case 3: return "too little cargo handling for the cargo aboard";
    case 2: return "40 tons or more need a navigator aboard";
    default: return "the crew refuses to leave (message " + std::to_string(refusal) + ")";
    }
}

// A category read without a name (texts read a single blank when missing).
bool Unnamed(const CargoCategory& c) { return c.name.find_first_not_of(' ') == std::string::npos; }

// The number of entries the string database loads for a section, used as the count of valid level
// values.
int LoadedStrings(const char* section, const std::string& file) {
    return static_cast<int>(StringDatabase::ReadSection(section, file).size());
}
}  // namespace

// Resets every reference, then reuses one IniListing to test whether each data file can be read
// and which sections it holds; the typed values come from the game's own readers. A file that is
// missing leaves its have-flag false, and Run skips the checks that depend on it.
void ScenarioCheck::References::Load() {
    const std::string strings = "data/strings.muf", modulesFile = "data/modules.muf";
    const std::string cargoFile = "data/cargo.muf", config = "data/config.muf";
    *this = References();

    IniListing listing;
    haveStrings = listing.Load(strings);
    if (haveStrings) {
        techLevels = LoadedStrings("techlevel", strings);
        lawLevels = LoadedStrings("lawlevel", strings);
        atmospheres = LoadedStrings("atmosphere", strings);
    }

    // Without modules.muf the loop breaks at once, so modulePresent and modules keep their
    // defaults.
    haveModules = listing.Load(modulesFile);
    for (int t = 0; t < kModuleTypeCount; ++t) {
        if (!haveModules) break;
        modulePresent[static_cast<size_t>(t)] = listing.Find(ModuleType::Keyword(t)) != nullptr;
        modules[static_cast<size_t>(t)] = ModuleTable::ReadType(t, modulesFile);
    }

    haveCargo = listing.Load(cargoFile);
    if (haveCargo) {
        cargo = CargoCategory::ReadAll(cargoFile);
        for (int c = 0; c < CargoCategory::kCount; ++c)
            cargoPresent[static_cast<size_t>(c)] = listing.Find(CargoCategory::SectionName(c)) != nullptr;
    } else {
        // Default categories keep cargo indexable over 0..kCount-1 even without the file.
        cargo.assign(CargoCategory::kCount, CargoCategory());
    }

    // Only the file's existence is tested; the values then go through DataBounds, so an
    // out-of-range setting becomes the value the game would use.
    haveConfig = fs_util::FileExists(config);
    if (haveConfig) {
        // The values as the game uses them, inside their ranges.
        fuelTankCapacity = static_cast<float>(
            DataBounds::ConfigReal(config, "globals", "FuelTankCapacity", Settings::ReadGlobal("FuelTankCapacity", config)));
        auto whole = [&](const char* key) {
            return DataBounds::ConfigWhole(config, "config", key, ReadProfileInt("config", key, 0, config));
        };
        baseFuelConsumption = whole("BASE_FUEL_CONSUMPTION");
        minimumSkill[PILOT] = whole("MINIMUM_PILOT_SKILL");
        minimumSkill[NAVIGATOR] = whole("MINIMUM_NAVIGATOR_SKILL");
        minimumSkill[CARGOHAND] = whole("MINIMUM_CARGOHAND_SKILL");
        minimumSkill[STEWARD] = whole("MINIMUM_STEWARD_SKILL");
        minimumSkill[ENGINEER] = whole("MINIMUM_ENGINEER_SKILL");
    }
}

void ScenarioCheck::Run(const std::string& file) {
    const ScenarioFile scenario(file);
    // Nothing else can be read from a file that cannot be opened, so the check ends here.
    if (!scenario.CanOpen()) {
        problems_.Error(file, "", "", "cannot be read: the game loads an empty level");
        return;
    }
    // The raw text of each key is taken from the listing, which tells a missing key apart from a
    // malformed one.
    const IniListing& ini = *scenario.Listing();
    if (ini.Sections().empty()) {
        problems_.Error(file, "", "", "no sections: an empty level");
        return;
    }

    // Whole numbers as the game reads them; a value that is not a plain number
    // is reported (the game would read its leading digits or 0).
    auto num = [&](const std::string& section, const std::string& key, long long fallback) -> long long {
        const std::string* v = DataProblems::Raw(ini, section, key);
        // A missing key gives the fallback and no report; missing keys are reported separately
        // where it matters, through has.
        if (!v) return fallback;
        if (!DataProblems::IsWholeNumber(*v)) problems_.Error(file, section, key, "'" + *v + "' is not a whole number");
        // Later range checks therefore judge the value the game actually uses, not the raw text.
        return scenario.Int(section, key, static_cast<int>(fallback));
    };
    auto has = [&](const std::string& section, const std::string& key) { return DataProblems::Raw(ini, section, key) != nullptr; };
    auto text = [&](const std::string& section, const std::string& key) -> std::string {
        const std::string* v = DataProblems::Raw(ini, section, key);
        return v ? *v : std::string();
    };
    // A missing or empty text is only warned about when it is required; one over max is an error
    // because the game cuts it.
    auto textLength = [&](const std::string& section, const std::string& key, size_t max, bool required) {
        const std::string* v = DataProblems::Raw(ini, section, key);
        if (!v || v->empty()) {
            if (required) problems_.Warning(file, section, key, "missing or empty");
            return;
        }
        if (v->size() > max) problems_.Error(file, section, key, "longer than " + std::to_string(max) + " characters (" +
                                                           std::to_string(v->size()) + "); the game cuts it");
    };

    // Find returns the first section of each name, so any other section with the same name, such
    // as a second "planet3", is a repeat.
    for (const auto& s : ini.Sections())
        if (ini.Find(s.name) != &s)
            problems_.Warning(file, s.name, "", "repeated section (line " + std::to_string(s.line) + "); only the first is read");

    // ---- header
    const std::string H = "Header";
    if (!ini.Find(H)) problems_.Error(file, H, "", "section missing: no planets, no cash, no goal");
    // The header as a mission loads it.
    LevelHeader header;
    // Game type 2 makes Read load the taunt and success texts as well. header holds the game's
    // clamped values, while num gives the raw values for reporting.
    header.Read(scenario, 2);
    const long long id = num(H, "id", 0);
    // Id 0 is never registered, so any number of files may leave the id unset.
    if (id != 0) {
        // ids_ maps each id to the last file seen with it; checking the same file twice does not
        // warn against itself.
        auto it = ids_.find(header.id);
        if (it != ids_.end() && it->second != file)
            problems_.Warning(file, H, "id", "the same id as " + it->second + ": completing one marks both");
        ids_[header.id] = file;
    }
    const long long n = num(H, "activedestinations", 0);
    // The raw count is checked from 1, but planets takes the header's value clamped to 0..30,
    // which bounds every planet loop below.
    problems_.Range(file, H, "activedestinations", n, 1, LevelHeader::kMaxDestinations);
    const int planets = header.activeDestinations;
    const long long credits = num(H, "CreditsAtStart", 0);
    // A count of 0 or less gives this error as well as the range error below.
    if (credits <= 0) problems_.Error(file, H, "CreditsAtStart", "the player is bankrupt at the first hour with no cash");
    problems_.Range(file, H, "CreditsAtStart", credits, 1, 100000000);
    for (int d = 1; d <= 6; ++d) textLength(H, "Briefing" + std::to_string(d), 255, true);
    textLength(H, "TauntCurrentLevel", 254, true);
    textLength(H, "SuccessCurrentLevel", 254, true);
    // The lower bound of 800 is stricter than the header's bound of 1, so the game still loads
    // maps reported here; mapSize takes the header's value, the one planets are placed on.
    problems_.Range(file, H, "mapsize", num(H, "mapsize", LevelHeader::kDefaultMapSize), 800, LevelHeader::kMaxMapSize);
    const long long mapSize = header.mapSize;
    const std::string backdrop = text(H, "backdrop");
    if (backdrop.empty()) {
        problems_.Warning(file, H, "backdrop", "no backdrop: the level has no nebulas");
    } else {
        if (backdrop.size() > 63) problems_.Error(file, H, "backdrop", "longer than the 63 characters the map keeps");
        if (!fs_util::FileExists(backdrop)) problems_.Error(file, H, "backdrop", "file " + backdrop + " does not exist");
    }
    problems_.Range(file, H, "activegreeblys", num(H, "activegreeblys", 0), 0, LevelHeader::kMaxGreeblys);
    const long long placed = num(H, "placedpeople", 0);
    // Same limit as the game's: 1600 when the path contains "random", otherwise 800.
    problems_.Range(file, H, "placedpeople", placed, 0, LevelHeader::PersonPoolSize(file));
    // "gametype" is an accepted key even though this check does not read it.
    std::vector<std::string> headerKeys = {"id", "activedestinations", "CreditsAtStart", "TauntCurrentLevel",
                                           "SuccessCurrentLevel", "VictoryConditionType", "VictoryConditionObject",
                                           "VictoryConditionTimeLimit", "VictoryConditionCash",
                                           "VictoryConditionQuantity", "VictoryConditionHomeworld", "mapsize",
                                           "backdrop", "activegreeblys", "placedpeople", "gametype"};
    for (int d = 1; d <= 6; ++d) headerKeys.push_back("Briefing" + std::to_string(d));
    problems_.UnknownKeys(file, ini, H, headerKeys);

    // ---- planets
    struct PlanetInfo {
        bool present = false;
        std::string name;
        long long x = 0, y = 0;
        // 90 stays the size when the bitmap is out of range.
        int size = 90;
        // 1 marks a shipyard, as checked for ships for sale.
        int starport = 0;
    };
    // One slot per planet, 0-based for section planet1 and up; absent sections keep present false
    // and are skipped by the placement checks.
    std::vector<PlanetInfo> info(static_cast<size_t>(planets));
    // A count of 0, as when strings.muf is missing, lifts the upper limit for the level values
    // below to 999.
    const int techCount = refs_.techLevels, lawCount = refs_.lawLevels;
    const int atmosphereCount = refs_.atmospheres;
    // Names are stored lower-cased, so "Terra" and "terra" count as the same name.
    std::set<std::string> names;
    for (int i = 1; i <= planets; ++i) {
        const std::string s = "planet" + std::to_string(i);
        PlanetInfo& p = info[static_cast<size_t>(i - 1)];
        if (!ini.Find(s)) {
            problems_.Error(file, s, "", "section missing: an unnamed planet at 0,0");
            continue;
        }
        p.present = true;
        p.name = text(s, "name");
        if (p.name.empty()) problems_.Error(file, s, "name", "missing: the planet is called \"undefined\"");
        else if (p.name.size() > 29) problems_.Error(file, s, "name", "longer than 29 characters");
        else if (!names.insert(DataProblems::Lower(p.name)).second) problems_.Error(file, s, "name", "\"" + p.name + "\" is used twice");
        for (const char* key : {"xpos", "ypos", "active", "bitmap", "techlevel", "lawlevel", "starport", "landingfee",
                                "produce_indust", "produce_commerce", "produce_agro", "atmosphere_integrity",
                                "atmosphere_type", "notes", "ModuleCostMultiplier"})
            if (!has(s, key)) problems_.Warning(file, s, key, "missing: the default is used");
        const long long bitmap = num(s, "bitmap", 0);
        // Range returns true only for an in-range value, and only then does the bitmap set the
        // planet's size; picture 15 is accepted with a warning.
        if (problems_.Range(file, s, "bitmap", bitmap, 0, 15)) {
            p.size = Destination::SizeForBitmap(static_cast<int>(bitmap));
            if (bitmap == 15) problems_.Warning(file, s, "bitmap", "picture 15 of the sheet is the selection marker");
        }
        p.x = num(s, "xpos", 0);
        p.y = num(s, "ypos", 0);
        // The planet must fit wholly on the map: with size 90 and mapSize 3000, each centre
        // coordinate must lie in 45..2955.
        const long long half = p.size / 2;
        if (p.x - half < 0 || p.y - half < 0 || p.x + half > mapSize || p.y + half > mapSize)
            problems_.Error(file, s, "xpos/ypos",
                  std::to_string(p.x) + "," + std::to_string(p.y) + " puts the planet off the map (0.." +
                      std::to_string(mapSize) + ")");
        if (num(s, "active", 0) != 1) problems_.Warning(file, s, "active", "not 1: rival captains never fly there");
        const long long tech = num(s, "techlevel", 0), law = num(s, "lawlevel", 0);
        problems_.Range(file, s, "techlevel", tech, 0, techCount > 0 ? techCount - 1 : 999);
        problems_.Range(file, s, "lawlevel", law, 0, lawCount > 0 ? lawCount - 1 : 999);
        p.starport = static_cast<int>(num(s, "starport", 0));
        problems_.Range(file, s, "starport", p.starport, 0, 5);
        const long long fee = num(s, "landingfee", 0);
        // A fee within 0..100000 but above 100 only warns; one outside that range is an error
        // reported by Range.
        if (problems_.Range(file, s, "landingfee", fee, 0, 100000) && fee > 100)
            problems_.Warning(file, s, "landingfee", std::to_string(fee) + " CR per ton is steep");
        const std::string* multiplier = DataProblems::Raw(ini, s, "ModuleCostMultiplier");
        if (multiplier) {
            if (!DataProblems::IsRealNumber(*multiplier)) {
                problems_.Error(file, s, "ModuleCostMultiplier", "'" + *multiplier + "' is not a number");
            } else {
                const double m = scenario.Real(s, "ModuleCostMultiplier", 1.0f);
                // Checked in order: negative first, then outside the DataBounds range, then the
                // zero and above-10 warnings.
                if (m < 0) problems_.Error(file, s, "ModuleCostMultiplier", "negative (1.0 is used)");
                else if (!DataBounds::Contains(m, DataBounds::kCostMultiplierLo, DataBounds::kCostMultiplierHi))
                    problems_.Error(file, s, "ModuleCostMultiplier",
                                    "above " + std::to_string(static_cast<int>(DataBounds::kCostMultiplierHi)) +
                                        " (the game uses " + std::to_string(static_cast<int>(DataBounds::kCostMultiplierHi)) + ")");
                else if (m == 0) problems_.Warning(file, s, "ModuleCostMultiplier", "0 makes every module here free");
                else if (m > 10) problems_.Warning(file, s, "ModuleCostMultiplier", "above 10");
            }
        }
        for (const char* key : {"produce_indust", "produce_commerce", "produce_agro"}) problems_.Range(file, s, key, num(s, key, 0), 0, 100);
        textLength(s, "notes", 254, false);
        problems_.Range(file, s, "atmosphere_integrity", num(s, "atmosphere_integrity", 5), 0, 10);
        problems_.Range(file, s, "atmosphere_type", num(s, "atmosphere_type", 0), 0, atmosphereCount > 0 ? atmosphereCount - 1 : 999);
        problems_.UnknownKeys(file, ini, s, {"name", "xpos", "ypos", "active", "bitmap", "techlevel", "lawlevel", "starport",
                                   "landingfee", "ModuleCostMultiplier", "produce_indust", "produce_commerce",
                                   "produce_agro", "notes", "atmosphere_integrity", "atmosphere_type"});
    }
    // Each pair is tested once; planets overlap when their centres are closer than the sum of
    // their radii, e.g. two size-90 planets 80 units apart.
    for (int i = 0; i < planets; ++i)
        for (int j = i + 1; j < planets; ++j) {
            const PlanetInfo &a = info[static_cast<size_t>(i)], &b = info[static_cast<size_t>(j)];
            if (!a.present || !b.present) continue;
            const double d = std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
            if (d < (a.size + b.size) / 2.0)
                problems_.Error(file, "planet" + std::to_string(j + 1), "xpos/ypos",
                      "overlaps planet" + std::to_string(i + 1) + " (" + a.name + ")");
        }
    // Straight-line distance between two planets by 0-based index, used for the hops below.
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
    problems_.Range(file, H, "VictoryConditionType", type, 0, 3);
    // A time limit of 8760 or more counts as no deadline here, and the same bound gates the
    // travel-time estimates below.
    if (type == 0 && limit < 8760)
        problems_.Warning(file, H, "VictoryConditionType", "no goal: played as a mission it can only be lost by time");
    // A limit of 0 or less is reported whatever the goal type is.
    if (limit <= 0) problems_.Error(file, H, "VictoryConditionTimeLimit", "missing or 0: a mission is lost after its first hour");
    if (type == 1) {
        // The range check comes first so that object is a valid index into modulePresent.
        if (problems_.Range(file, H, "VictoryConditionObject", object, 0, kModuleTypeCount - 1) && refs_.haveModules &&
            !refs_.modulePresent[static_cast<size_t>(object)])
            problems_.Error(file, H, "VictoryConditionObject", std::string("module type ") +
                                                                   ModuleType::Keyword(static_cast<int>(object)) +
                                                                   " is not in modules.muf");
    }
    if (type == 2) {
        // A category that is absent from cargo.muf, or read without a name, counts as missing.
        if (problems_.Range(file, H, "VictoryConditionObject", object, 0, CargoCategory::kCount - 1) && refs_.haveCargo &&
            (!refs_.cargoPresent[static_cast<size_t>(object)] || Unnamed(refs_.cargo[static_cast<size_t>(object)])))
            problems_.Error(file, H, "VictoryConditionObject", "cargo category " + std::to_string(object) + " is not in cargo.muf");
        if (quantity <= 0) problems_.Error(file, H, "VictoryConditionQuantity", "must be above 0");
    }
    // The goal cash must exceed the starting credits, e.g. a goal of 50000 with 50000 at the start
    // is won at once.
    if (type == 3 && cash <= credits)
        problems_.Error(file, H, "VictoryConditionCash", "not above CreditsAtStart: the mission is won at once");
    // The home planet is checked only for module and cargo goals.
    if ((type == 1 || type == 2) && planets > 0) problems_.Range(file, H, "VictoryConditionHomeworld", home, 0, planets - 1);
    // -1 when the home value is out of range, which turns off the home-planet checks further on.
    const int homeIndex = (home >= 0 && home < planets) ? static_cast<int>(home) : -1;

    // ---- ships
    const long long numShips = num("ShipTotal", "numships", 10);
    // Without a ShipTotal section, num returns its fallback of 10, the same number the game reads.
    if (!ini.Find("ShipTotal")) problems_.Warning(file, "ShipTotal", "numships", "missing: the game reads ten ship sections");
    problems_.Range(file, "ShipTotal", "numships", numShips, 0, 200);
    std::vector<ShipPlan> ships;
    // The count is clamped to 0..200. A missing section still adds a placeholder ShipPlan, so
    // ships[i-1] always belongs to section ship i, which the people loop depends on.
    for (int i = 1; i <= std::clamp<long long>(numShips, 0, 200); ++i) {
        const std::string s = "ship" + std::to_string(i);
        ShipPlan ship;
        ship.number = i;
        if (!ini.Find(s)) {
            problems_.Error(file, s, "", "section missing: an ownerless ship docked at planet 1");
            ships.push_back(ship);
            continue;
        }
        ship.owner = static_cast<int>(num(s, "owner", -1));
        problems_.Range(file, s, "owner", ship.owner, -1, 3);
        ship.name = text(s, "name");
        if (ship.name.empty()) problems_.Error(file, s, "name", "missing");
        else if (ship.name.size() > 29) problems_.Error(file, s, "name", "longer than 29 characters");
        ship.forSale = num(s, "shipyard", 0) != 0;
        problems_.Range(file, s, "bitmap", num(s, "bitmap", 0), 0, 3);
        const long long docked = num(s, "docked", 0);
        // docked is 1-based in the file; ship.docked stays 0 when the value is out of range or the
        // level has no planets.
        if (problems_.Range(file, s, "docked", docked, 1, std::max(planets, 1)) && planets > 0) ship.docked = static_cast<int>(docked - 1);
        if (ship.forSale) {
            // The planets > 0 guard is needed because info is empty when the level has no planets.
            if (planets > 0 && info[static_cast<size_t>(ship.docked)].starport != 1)
                problems_.Error(file, s, "shipyard", "for sale at planet" + std::to_string(ship.docked + 1) + ", which has no shipyard (starport 1)");
            if (ship.owner != -1) problems_.Warning(file, s, "owner", "a ship for sale should have no owner");
        }
        const std::string modules = text(s, "modules");
        // The capacity includes a terminator, so one character fewer fits in the list.
        if (modules.size() > ShipConfig::kModuleListCapacity - 1)
            problems_.Error(file, s, "modules", "longer than 255 characters");
        // The list as the ship loads it: cut to its buffer, unreadable tokens skipped.
        std::vector<std::string> skipped;
        const std::vector<int> types = ShipConfig::ParseModuleList(
            scenario.Text(s, "modules", "", ShipConfig::kModuleListCapacity), &skipped);
        for (const std::string& token : skipped)
            problems_.Error(file, s, "modules", "'" + token + "' is not a module type 0..17 (skipped)");
        // Recount derives the per-kind module counts that the drive, fuel, crew, cargo and hazard
        // checks below use; the weight comes from the module weights in refs_.
        ship.config.Recount(types);
        ship.weight = Ship::WeightOf(types, refs_.modules);
        ship.weightsKnown = refs_.haveModules;
        if (ship.Drives() == 0) problems_.Error(file, s, "modules", "no drive: the ship can never move");
        if (ship.config.Count(FUEL) == 0) problems_.Error(file, s, "modules", "no fuel tank: the ship runs dry at once");
        problems_.UnknownKeys(file, ini, s, {"owner", "name", "shipyard", "bitmap", "docked", "modules", "fuel"});
        ships.push_back(ship);
    }
    // Sections beyond the counts are never loaded; NumberAfter gives, for example, 12 for
    // "ship12".
    for (const auto& s : ini.Sections()) {
        if (auto k = DataProblems::NumberAfter(s.name, "ship"); k && (*k < 1 || *k > numShips))
            problems_.Warning(file, s.name, "", "never read (numships is " + std::to_string(numShips) + ")");
        if (auto k = DataProblems::NumberAfter(s.name, "planet"); k && (*k < 1 || *k > planets))
            problems_.Warning(file, s.name, "", "never read (activedestinations is " + std::to_string(planets) + ")");
        if (auto k = DataProblems::NumberAfter(s.name, "person"); k && (*k < 1 || *k > placed))
            problems_.Warning(file, s.name, "", "never read (placedpeople is " + std::to_string(placed) + ")");
    }

    // ---- people
    for (int k = 1; k <= std::clamp<long long>(placed, 0, 1600); ++k) {
        // The loop runs up to the raw placedpeople clamped to 1600, the larger pool, even when the
        // range check above already rejected the count.
        const std::string s = "person" + std::to_string(k);
        if (!ini.Find(s)) {
            problems_.Error(file, s, "", "section missing: a nameless person with no place");
            continue;
        }
        const std::string name = text(s, "name");
        if (name.empty()) problems_.Error(file, s, "name", "missing");
        else if (name.size() > 31) problems_.Error(file, s, "name", "longer than 31 characters");
        const long long destination = num(s, "destination", 0);
        problems_.Range(file, s, "destination", destination, 0, std::max(planets - 1, 0));
        const long long job = num(s, "job", 0);
        problems_.Range(file, s, "job", job, 0, 4);
        int skill[5];
        for (int j = 0; j < 5; ++j) {
            const long long v = num(s, kSkillKeys[j], 0);
            problems_.Range(file, s, kSkillKeys[j], v, 0, 10);
            skill[j] = static_cast<int>(std::clamp<long long>(v, 0, 10));  // as the game reads it
        }
        const long long where = num(s, "locationtype", 0), index = num(s, "locationindex", 0);
        // Type 1 means a 0-based planet index; type 2 means a 1-based ship section.
        if (where == 1) {
            problems_.Range(file, s, "locationindex", index, 0, std::max(planets - 1, 0));
        } else if (where == 2) {
            // The size test guards ships, which holds at most 200 plans while numShips is only
            // clamped here to at least 1.
            if (problems_.Range(file, s, "locationindex", index, 1, std::max<long long>(numShips, 1)) && index <= static_cast<long long>(ships.size())) {
                ShipPlan& ship = ships[static_cast<size_t>(index - 1)];
                // Every person sent aboard counts; once the count passes the ship's crew bunks,
                // later people are reported and add nothing to the crew.
                ship.humans += 1;
                if (ship.humans > ship.config.Count(CREW))
                    problems_.Error(file, s, "locationindex", "ship" + std::to_string(index) + " has no free crew bunk: the person is not taken aboard");
                else if (job >= 0 && job <= 4) {
                    // An out-of-range job was only reported above, so the check just before this
                    // keeps job a valid index.
                    const auto j = static_cast<size_t>(job);
                    ship.crew[j] += 1;
                    ship.crewSkill[j] += skill[j];
                    if (skill[j] < refs_.minimumSkill[j])
                        problems_.Warning(file, s, kSkillKeys[job], "below the minimum skill of the job");
                }
            }
        } else {
            problems_.Error(file, s, "locationtype", "must be 1 (a starport bar) or 2 (aboard a ship)");
        }
        problems_.UnknownKeys(file, ini, s, {"name", "destination", "locationtype", "locationindex", "job", "pilot", "navigator",
                                   "engineer", "steward", "cargohand", "wages"});
    }

    // Crews the ships need to leave a planet.
    bool playerCanFly = false;
    int playerFleet = 0;
    bool rivals[4] = {false, false, false, false};
    // Only owned ships not for sale are judged; owner 0 is the player and 1..3 are the rivals.
    for (const ShipPlan& ship : ships) {
        if (ship.forSale || ship.owner < 0 || ship.owner > 3) continue;
        const std::string s = "ship" + std::to_string(ship.number);
        const bool player = ship.owner == 0;
        // rivals[0] is set for the player's ships, but only 1..3 are checked for a missing fleet.
        rivals[ship.owner] = true;
        if (player) ++playerFleet;
        // The crew's first refusal at the first departure, nothing aboard yet.
        if (const int refusal = ship.Refusal()) problems_.Add(player, file, s, "crew", RefusalText(refusal));
        if (player && ship.CanFly()) playerCanFly = true;
    }
    // No fleet is a warning, but a fleet where no ship can leave is an error.
    if (playerFleet == 0) problems_.Warning(file, "", "owner", "the player starts without a ship");
    else if (!playerCanFly) problems_.Error(file, "", "crew", "no ship of the player can leave its planet");
    for (int c = 1; c <= 3; ++c)
        if (!rivals[c]) problems_.Warning(file, "", "owner", "rival company " + std::to_string(c) + " has no ship");

    // ---- mission cargo and modules
    const long long cargoCount = num("loadcargo", "cargotoload", 0);
    // Cargo sections are numbered from 0 (cargo0 and up), unlike the ship and person sections.
    problems_.Range(file, "loadcargo", "cargotoload", cargoCount, 0, 10);
    long long goalTons = 0;
    struct Haul {
        int from, to, tons;
        bool hazard;
    };
    std::vector<Haul> hauls;
    // The count is clamped to 0..10 in the same way as the game's own limit.
    for (int c = 0; c < std::clamp<long long>(cargoCount, 0, 10); ++c) {
        const std::string s = "cargo" + std::to_string(c);
        if (!ini.Find(s)) {
            problems_.Error(file, s, "", "section missing: a 0-ton item of category 0 at planet 0");
            continue;
        }
        const long long category = num(s, "type", 0), location = num(s, "location", 0);
        const long long weight = num(s, "weight", 0), dest = num(s, "destination", 0);
        const bool catOk = problems_.Range(file, s, "type", category, 0, CargoCategory::kCount - 1);
        if (catOk && refs_.haveCargo && !refs_.cargoPresent[static_cast<size_t>(category)]) problems_.Error(file, s, "type", "category not in cargo.muf");
        const bool fromOk = problems_.Range(file, s, "location", location, 0, std::max(planets - 1, 0));
        const bool toOk = problems_.Range(file, s, "destination", dest, 0, std::max(planets - 1, 0));
        problems_.Range(file, s, "weight", weight, 1, 1000);
        if (location == dest) problems_.Error(file, s, "destination", "the same planet as its location");
        // Negative weights add nothing to the total of goal tons.
        if (catOk && category == object && type == 2) goalTons += std::max<long long>(weight, 0);
        if (catOk && category == object && type == 2 && homeIndex >= 0 && dest != homeIndex)
            problems_.Warning(file, s, "destination", "mission cargo not bound for the home planet");
        // Only items with valid ends and category feed the travel estimate, with their tons
        // clamped to 0..1000.
        if (fromOk && toOk && planets > 0 && catOk)
            hauls.push_back({static_cast<int>(location), static_cast<int>(dest),
                             static_cast<int>(std::clamp<long long>(weight, 0, 1000)),
                             refs_.haveCargo && refs_.cargo[static_cast<size_t>(category)].canBeHazard});
        problems_.UnknownKeys(file, ini, s, {"type", "location", "weight", "destination"});
    }
    // Non-null only for a cargo goal with a valid category and cargo.muf read.
    const CargoCategory* goalCargo = type == 2 && object >= 0 && object < CargoCategory::kCount && refs_.haveCargo
                                         ? &refs_.cargo[static_cast<size_t>(object)]
                                         : nullptr;
    const bool goalCargoPresent = goalCargo && refs_.cargoPresent[static_cast<size_t>(object)];
    // For a fixed category the placed tons are compared with the quantity, e.g. three 100-ton
    // items against 500 asked is an error.
    if (goalCargo && goalCargo->fixed && goalTons < quantity)
        problems_.Error(file, H, "VictoryConditionQuantity",
              std::to_string(quantity) + " tons asked, but the level places only " + std::to_string(goalTons) +
                  " tons of this fixed category");
    // A non-fixed category with nothing placed can only be met by cargo the market generates.
    if (goalCargoPresent && !goalCargo->fixed && goalTons == 0)
        problems_.Warning(file, H, "VictoryConditionObject", "the goal relies on randomly generated cargo of this category");

    const long long moduleCount = num("loadmodules", "modulestoload", 0);
    problems_.Range(file, "loadmodules", "modulestoload", moduleCount, 0, 300);
    std::vector<int> goalModuleAt;
    // Module sections are numbered from 0 (modules0 and up).
    for (int m = 0; m < std::clamp<long long>(moduleCount, 0, 300); ++m) {
        const std::string s = "modules" + std::to_string(m);
        if (!ini.Find(s)) {
            problems_.Error(file, s, "", "section missing: a first-class cabin at planet 0");
            continue;
        }
        const long long t = num(s, "type", 0), location = num(s, "location", 0);
        problems_.Range(file, s, "type", t, 0, kModuleTypeCount - 1);
        // Every valid location of the goal module is kept for the trip estimate.
        if (problems_.Range(file, s, "location", location, 0, std::max(planets - 1, 0)) && t == object && type == 1)
            goalModuleAt.push_back(static_cast<int>(location));
        problems_.UnknownKeys(file, ini, s, {"type", "location"});
    }
    // With no placed module, a market frequency of 0 means the goal module can never be bought.
    if (type == 1 && object >= 0 && object < kModuleTypeCount && goalModuleAt.empty() && refs_.haveModules &&
        refs_.modules[static_cast<size_t>(object)].freq <= 0)
        problems_.Error(file, H, "VictoryConditionObject", "the module is never offered: no loadmodules entry and market frequency 0");
    if (type == 1 && object == 18) problems_.Error(file, H, "VictoryConditionObject", "18 is no module type");

    // ---- playable as designed: range of the starting ships and time to the goal
    if (!refs_.haveConfig || !refs_.haveModules || planets == 0 || refs_.fuelTankCapacity <= 0 ||
        refs_.baseFuelConsumption <= 0)
        return;
    // The estimate below needs config, modules, at least one planet and positive fuel values,
    // which the check just before ensures. best is the player's flyable ship, not for sale, with
    // the longest range; a fuel rate of 0 counts as a range of 1e12.
    const ShipPlan* best = nullptr;
    double bestRange = 0;
    for (const ShipPlan& ship : ships) {
        if (ship.owner != 0 || ship.forSale || !ship.CanFly()) continue;
        // A new ship: tanks full, no leaks, no wear.
        const double rate = Ship::FuelRateOf(ship.config, refs_.baseFuelConsumption, 0);
        const double fuel = Ship::StartingFuel(ship.config, refs_.fuelTankCapacity);
        const double range = rate > 0 ? Ship::RangeOf(fuel, rate, ship.Speed()) : 1e12;
        // On a tie the earlier ship is kept.
        if (!best || range > bestRange) {
            best = &ship;
            bestRange = range;
        }
    }
    // Without a flyable player ship there is nothing to estimate; that case was reported with the
    // crews.
    if (!best) return;
    // E.g. a range of 1000 allows hops of up to 900 units.
    const double hop = bestRange * kRangeReserve;
    // Shortest routes over hops within the range, from every planet.
    const double kFar = std::numeric_limits<double>::infinity();
    // route[a][b] is the shortest distance from a to b using only hops within range, and infinity
    // when b cannot be reached.
    std::vector<std::vector<double>> route(static_cast<size_t>(planets), std::vector<double>(static_cast<size_t>(planets), kFar));
    // Dijkstra's algorithm from every planet, picking the nearest unfinished planet by a linear
    // scan; with at most 30 planets this stays small.
    for (int a = 0; a < planets; ++a) {
        std::vector<double>& dist = route[static_cast<size_t>(a)];
        dist[static_cast<size_t>(a)] = 0;
        std::vector<bool> done(static_cast<size_t>(planets), false);
        for (int round = 0; round < planets; ++round) {
            int u = -1;
            for (int v = 0; v < planets; ++v)
                if (!done[static_cast<size_t>(v)] && (u < 0 || dist[static_cast<size_t>(v)] < dist[static_cast<size_t>(u)])) u = v;
            // Stops once the nearest unfinished planet is unreachable, leaving the rest at
            // infinity.
            if (u < 0 || dist[static_cast<size_t>(u)] == kFar) break;
            done[static_cast<size_t>(u)] = true;
            for (int v = 0; v < planets; ++v) {
                const double d = distance(u, v);
                // Only jumps no longer than hop may shorten a route.
                if (d <= hop && dist[static_cast<size_t>(u)] + d < dist[static_cast<size_t>(v)])
                    dist[static_cast<size_t>(v)] = dist[static_cast<size_t>(u)] + d;
            }
        }
    }
    const int start = best->docked;
    const std::string shipSection = "ship" + std::to_string(best->number);
    // Planets that matter for the goal: the home planet, every location of the goal module and
    // both ends of every haul. They are passed to Add as true, the rest as false.
    std::set<int> critical;
    if (homeIndex >= 0 && (type == 1 || type == 2)) critical.insert(homeIndex);
    for (int at : goalModuleAt) critical.insert(at);
    for (const Haul& h : hauls) {
        critical.insert(h.from);
        critical.insert(h.to);
    }
    // Each planet the best ship cannot reach from its dock is reported.
    for (int p = 0; p < planets; ++p) {
        if (route[static_cast<size_t>(start)][static_cast<size_t>(p)] != kFar) continue;
        char buf[200];
        std::snprintf(buf, sizeof buf, "out of reach of %s (range %.0f, hops up to %.0f) from planet%d",
                      best->name.c_str(), bestRange, hop, start + 1);
        problems_.Add(critical.count(p) > 0, file, "planet" + std::to_string(p + 1), "xpos/ypos", buf);
    }
    // Map units per game hour, e.g. speed 3 gives 3 × 800 / 12 = 200 units.
    const double unitsPerHour = best->Speed() * kUnitsPerHourAtSpeed1;
    auto hours = [&](double units) { return units / unitsPerHour; };
    auto leg = [&](int a, int b) { return route[static_cast<size_t>(a)][static_cast<size_t>(b)]; };
    // For a module goal the quickest trip is start to module to home over the best location. It is
    // an error when the trip takes more hours than the limit and a warning when three times its
    // hours exceed the limit.
    if (type == 1 && homeIndex >= 0 && !goalModuleAt.empty() && limit < 8760) {
        double bestTrip = kFar;
        for (int at : goalModuleAt) bestTrip = std::min(bestTrip, leg(start, at) + leg(at, homeIndex));
        if (bestTrip != kFar) {
            const double h = hours(bestTrip);
            char buf[200];
            std::snprintf(buf, sizeof buf, "the fastest ship needs %.0f hours just to fetch the module and bring it home", h);
            // E.g. 400 hours against a limit of 1000 is tight because 3 × 400 > 1000.
            if (h > limit) problems_.Error(file, H, "VictoryConditionTimeLimit", buf);
            else if (h * 3 > limit) problems_.Warning(file, H, "VictoryConditionTimeLimit", std::string(buf) + " (tight)");
        }
    }
    // Without the cargo categories the kind of the goal cargo is unknown.
    if (type == 2 && limit < 8760 && refs_.haveCargo) {
        // What one trip of the best starting ship can lift: the safe space for
        // the kind of cargo, bounded by what its cargohands can handle.
        int flyers = 0, capacity = 0;
        // Hazardous categories have to go in hazard space, all others in cargo space.
        const bool hazardous = goalCargo && goalCargo->canBeHazard;
        for (const ShipPlan& ship : ships) {
            if (ship.owner != 0 || ship.forSale || !ship.CanFly()) continue;
            ++flyers;
            const int space = hazardous ? ship.config.Count(HAZARD) : ship.config.Count(CARGO);
            // The capacity per trip is the largest over flyable player ships of min(space,
            // cargohand skill / 2 + 2), with integer division; e.g. 10 cargo modules and skill 8
            // give min(10, 6) = 6 tons.
            capacity = std::max(capacity, std::min(space, ship.crewSkill[CARGOHAND] / 2 + 2));
        }
        // Items packed first-fit into trips per route; each trip is there and back.
        std::map<std::pair<int, int>, std::vector<int>> routes;
        // Items are grouped by their from/to pair, so items on the same route share trips.
        for (const Haul& h : hauls)
            if (h.from != h.to) routes[{h.from, h.to}].push_back(h.tons);
        double total = 0;
        for (auto& [ends, tons] : routes) {
            // Largest first, then first-fit: with capacity 10 and items 6, 5 and 4, the trips end
            // as 10 (6 + 4) and 5.
            std::sort(tons.rbegin(), tons.rend());
            std::vector<int> trips;
            for (int t : tons) {
                bool placed = false;
                for (int& load : trips)
                    if (!placed && load + t <= capacity) {
                        load += t;
                        placed = true;
                    }
                // An item heavier than capacity still gets a trip of its own, so it is counted
                // while the warning below reports it.
                if (!placed) trips.push_back(t);
                if (t > capacity)
                    problems_.Warning(file, "loadcargo", "", std::to_string(t) + "-ton mission item: no starting ship can lift it safely (" +
                                                       std::to_string(capacity) + " tons per trip)");
            }
            const double d = leg(ends.first, ends.second);
            // Every trip flies there and back; an unreachable route adds nothing because it was
            // reported above.
            if (d != kFar) total += 2 * d * static_cast<double>(trips.size());
        }
        // The flying is shared evenly among the flyable ships; the max keeps the divisor at least
        // 1.
        const double h = hours(total) / std::max(flyers, 1);
        char buf[200];
        std::snprintf(buf, sizeof buf, "about %.0f hours of flying to carry the mission cargo (%d tons per trip)", h, capacity);
        // An error when over the limit, a warning when 1.5 times the hours exceed it.
        if (h > limit) problems_.Error(file, H, "VictoryConditionTimeLimit", buf);
        else if (h * 1.5 > limit) problems_.Warning(file, H, "VictoryConditionTimeLimit", std::string(buf) + " (tight)");
    }
}
