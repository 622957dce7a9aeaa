/*
 * Holds the module types read from the modules file and runs the planets' module market. Load
 * fills each type with its bounded numbers and a bubble text, and sums the frequencies that
 * RandomType draws from. PlaceRandomly, SeedMarket and HourlyUpdate use that draw to offer modules
 * at planets with a market, priced by PriceAt from the planet's multiplier. Scrap moves a module
 * from a docked ship back into that planet's market and pays the player half the list price.
 */
#include "ships/ModuleTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "business/ScreenQueue.h"
#include "engine/DataBounds.h"
#include "people/Person.h"
#include "platform/CRand.h"
#include "platform/Profile.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"
#include "shell/StringDatabase.h"
#include "ships/Module.h"
#include "ships/Ship.h"
#include "world/Destinations.h"
#include "world/ScenarioFile.h"

namespace {
constexpr const char* kModulesFile = ".\\data\\modules.muf";
}

ModuleTable::ModuleTable() { Load(); }

void ModuleTable::Load() {
    totalFreq_ = 0;
    StringDatabase& strings = Registry::Get<StringDatabase>();
    for (int t = 0; t < kModuleTypeCount; ++t) {
        ModuleType& m = types_[static_cast<size_t>(t)];
        m = ReadType(t, kModulesFile);
        totalFreq_ += m.freq;
        // The bubble joins the string database's "modulebubble" entry for the type with its
        // weight, capped at 255 characters.
        std::string bubble = strings.GetString("modulebubble", t) + "  Weight: " + std::to_string(m.weight) + " Tons";
        if (bubble.size() > 255) bubble.resize(255);
        m.bubbleText = bubble;
    }
    if (totalFreq_ <= 0) LogLine("modules.muf: no module frequencies; the market offers engines only");
    loaded_ = true;
}

ModuleType ModuleTable::ReadType(int t, std::string_view file) {
    ModuleType m;
    const char* section = ModuleType::Keyword(t);
    m.freq = ReadIntKey(section, "freq", file);
    m.weight = ReadIntKey(section, "weight", file);
    m.price = ReadIntKey(section, "price", file);
    m.maintenance = ReadIntKey(section, "maintenence", file);
    m.description = ReadStringKey(section, "description", file, 255);
    m.shortName = ReadStringKey(section, "shortname", file, 32);
    // Negative frequencies would break the weighted draw, negative prices would
    // pay the buyer and negative weights speed ships up; huge ones overflow sums.
    const std::string name = std::string(file);
    m.freq = static_cast<int>(DataBounds::Whole(name, section, "freq", m.freq, 0, DataBounds::kModuleFreqHi));
    m.weight = static_cast<int>(DataBounds::Whole(name, section, "weight", m.weight, 0, DataBounds::kModuleWeightHi));
    m.price = static_cast<int>(DataBounds::Whole(name, section, "price", m.price, 0, DataBounds::kModulePriceHi));
    m.maintenance = static_cast<int>(
        DataBounds::Whole(name, section, "maintenence", m.maintenance, 0, DataBounds::kModuleMaintenanceHi));
    return m;
}

const ModuleType& ModuleTable::Type(int t) const {
    // Out-of-range types read as the default none_ row instead of indexing past the array.
    if (t < 0 || t >= kModuleTypeCount) return none_;
    return types_[static_cast<size_t>(t)];
}

int ModuleTable::RandomType() const {
    if (totalFreq_ <= 0) return ENGINE;
    // For r from 0 to total - 1, the first type whose running sum reaches r + 1 wins, so
    // zero-frequency types are passed over: with frequencies 3, 0, 5, r = 2 gives type 0 and r = 3
    // gives type 2.
    const int r = crand::Next() % totalFreq_;
    int sum = 0;
    for (int t = 0; t < kModuleTypeCount; ++t) {
        sum += types_[static_cast<size_t>(t)].freq;
        if (sum >= r + 1) return t;
    }
    return ENGINE;
}

int ModuleTable::PriceAt(const Module& module, double costMultiplier) const {
    const int64_t price = Type(module.type).price;
    // Multipliers are written with a few decimals but reach us through a float
    // (0.9 arrives as 0.89999998), which truncation would turn into a whole
    // price step too little. They are taken to the nearest ten-thousandth and
    // the price is worked out in whole numbers, so 300 at 0.9 is exactly 270.
    const double scaled = std::round(costMultiplier * 10000.0);
    int64_t p = 0;
    // Huge multipliers fall back to a plain floating multiply capped at ±1e15, and a non-finite
    // one leaves the price at 0.
    if (std::fabs(scaled) < 1e9)
        p = price * static_cast<int64_t>(scaled) / 10000;
    else if (std::isfinite(scaled))
        p = static_cast<int64_t>(std::clamp(static_cast<double>(price) * costMultiplier, -1e15, 1e15));
    p = std::clamp<int64_t>(p, std::numeric_limits<int32_t>::min() + 5, std::numeric_limits<int32_t>::max());
    // Division truncates toward zero, so 333 becomes 330.
    return static_cast<int>(p / 5 * 5);
}

double ModuleTable::FareFactor(const Module* module) {
    if (!GASSERT(module != nullptr)) return 1.0;
    // CABIN2 scales the fare to 0.7 and CABIN3 to 0.5; every other type, and a null module, gives
    // 1.0.
    if (module->type == CABIN2) return 0.7;
    if (module->type == CABIN3) return 0.5;
    return 1.0;
}

int ModuleTable::PriceAt(const Module& module, const Destination& planet) const {
    return PriceAt(module, planet.moduleCostMultiplier);
}

void ModuleTable::PlaceRandomly(std::unique_ptr<Module> module) {
    if (!GASSERT(module != nullptr)) return;
    Destinations& planets = Registry::Get<Destinations>();
    bool anyMarket = false;
    // The draw loop below ends only if some planet has a market, so that is checked first.
    for (int i = 0; i < planets.Count(); ++i) anyMarket = anyMarket || planets.Find(i)->starport <= 2;
    if (!anyMarket) return;  // nowhere to offer it
    Destination* planet = nullptr;
    do {
        planet = planets.RandomDestination();
    } while (planet->starport > 2);
    // The module keeps its id but gets a new type, cabin flag and the drawn planet's price.
    module->type = RandomType();
    module->isCabin = ModuleType::IsCabin(module->type);
    module->value = PriceAt(*module, *planet);
    planet->InsertModule(std::move(module));
}

void ModuleTable::SeedMarket(const ScenarioFile& file, int gameType) {
    for (int i = 0; i < kMarketSize; ++i) PlaceRandomly(std::make_unique<Module>());
    // Freeform games stop after the random stock. Other games also read the scenario's sections
    // modules0 to modules(n-1), at most 10000 of them.
    if (gameType == Game::kFreeform) return;
    Destinations& planets = Registry::Get<Destinations>();
    const int n = file.Int("loadmodules", "modulestoload", 0);
    for (int i = 0; i < n && i < 10000; ++i) {
        const std::string section = "modules" + std::to_string(i);
        const int type = file.Int(section, "type", 0);
        const int location = file.Int(section, "location", 0);
        Destination* planet = planets.Find(location);
        // An unknown type or planet skips only that section, with a log line.
        if (type < 0 || type >= kModuleTypeCount || !planet) {
            LogLine(section + ": type " + std::to_string(type) + " at planet " + std::to_string(location) +
                    " cannot be offered, skipped");
            continue;
        }
        auto module = std::make_unique<Module>(type);
        module->value = PriceAt(*module, *planet);
        planet->InsertModule(std::move(module));
    }
}

void ModuleTable::HourlyUpdate() {
    GDate& date = Registry::Get<GDate>();
    // Runs once the shuffle interval (24 hours unless changed) has passed; the hour is recorded
    // even when nothing moves.
    if (date.HoursSince(lastShuffleHour) < shuffleInterval) return;
    lastShuffleHour = date.HourOfYear();
    Destination* planet = Registry::Get<Destinations>().RandomDestination();
    if (!planet || planet->modules.empty()) return;
    Module* picked = planet->GetModule(crand::Next() % static_cast<int>(planet->modules.size()));
    // QUANTUM modules stay put; any other picked module is taken off the planet and placed again
    // with a fresh type, planet and price.
    if (picked->type == QUANTUM) return;
    PlaceRandomly(planet->RemoveModule(picked));
}

int ModuleTable::Scrap(Ship* ship, Module* module) {
    if (!ship || !module) return -1;
    // Only a module of this ship, sold to the planet it stands at.
    Destination* planet = ship->dockedAt;
    const bool fitted = std::any_of(ship->modules.begin(), ship->modules.end(),
                                    [module](const auto& m) { return m.get() == module; });
    // Without a fitted module and a docked planet nothing happens, and -1 comes back.
    if (!GASSERT(fitted && planet != nullptr)) return -1;
    // Each refusal is the crew-speaker dialog with its "messages" entry.
    const auto refuse = [ship](int message) {
        ship->CrewSays(message);
        return message;
    };
    // The last module is never sold (message 77), nor a cabin with an occupant (message 78).
    if (ship->modules.size() <= 1) return refuse(77);
    if (module->isCabin && module->occupant) return refuse(78);
    const ShipConfig& c = ship->config;
    const GCargoBay& bay = ship->cargoBay;
    // A hold or quarters module is refused while what it holds already reaches the ship's count of
    // that type. For example, two CARGO modules and two general tons in use refuse with 20.
    switch (module->type) {
    case CARGO:
        if (bay.GeneralTons() >= c.counts[CARGO]) return refuse(20);
        break;
    case CREW:
        if (ship->QuartersNeeded() >= c.counts[CREW]) return refuse(19);
        break;
    case HAZARD:
        if (bay.tons[0] >= c.counts[HAZARD]) return refuse(20);
        break;
    case PERISH:
        if (bay.tons[2] >= c.counts[PERISH]) return refuse(20);
        break;
    case SMUGGLE:
        if (bay.tons[4] >= c.counts[SMUGGLE]) return refuse(20);
        break;
    default:
        break;
    }
    // Someone sleeping in a scrapped bunk moves to a free one (there is one:
    // the count check passed).
    if (Person* sleeper = module->occupant) {
        Module* spare = nullptr;
        for (const auto& m : ship->modules)
            if (!spare && m.get() != module && m->type == CREW && !m->occupant) spare = m.get();
        sleeper->OccupyModule(spare);
        module->occupant = nullptr;
    }
    // Half the list price, rounded down: a 301 CR module pays 150.
    Registry::Get<Game>().Player().cash += Type(module->type).price / 2;
    // Ownership passes from the ship to the planet's market; the ship then rebuilds its
    // configuration and weight, and its window is asked to refresh.
    planet->InsertModule(ship->RemoveModule(module));
    ship->Reconfigure();
    ship->UpdateWeight();
    ScreenRequest refresh;
    refresh.kind = ScreenRequest::kRefreshShipWindow;
    refresh.ship = ship->id;
    Registry::Get<ScreenQueue>().Request(refresh);
    return 0;
}
