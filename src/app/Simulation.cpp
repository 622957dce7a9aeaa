/*
 * Runs the game without a screen: Start or Load opens the log, loads config and settings and
 * builds the level, and that state is what RunHours then moves. RunHours steps the virtual clock
 * frame by frame. After each frame it advances the world and gives every queued screen its default
 * answer. Checksum hashes the live state field by field in a fixed order. SavedStateChecksum
 * hashes only the serialised save image. Summary, CargoSummary and RivalSummary read the same
 * registry objects into text and end with the live checksum.
 */
#include "app/Simulation.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <cstring>

#include "business/AgentList.h"
#include "business/ScreenQueue.h"
#include "engine/FormatThousands.h"
#include "people/CargoManager.h"
#include "people/EmotionEngine.h"
#include "people/MarketBalance.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "platform/CRand.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Fnv.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "app/GameMain.h"
#include "shell/Settings.h"
#include "ships/Module.h"
#include "ships/ModuleTable.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/Destination.h"
#include "world/Destinations.h"
#include "world/FaultType.h"
#include "world/GSaveGamemanager.h"

namespace {
// Formats one double into a 64-byte buffer; snprintf cuts longer output short rather than
// overrunning it.
std::string Format(const char* fmt, double a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a);
    return buf;
}
}  // namespace

// The path is checked before anything is opened or loaded, so a missing scenario fails with the
// world untouched.
bool Simulation::Start(const std::string& scenarioPath, std::string& error) {
    if (!fs_util::FileExists(scenarioPath)) {
        error = "scenario not found: " + scenarioPath;
        return false;
    }
    Game& game = Registry::Get<Game>();
    Registry::Get<DebugLog>().Open(kBuildString);
    game.LoadConfig();
    Registry::Get<Settings>().Load();
    // Kept on the game so that Summary can report which scenario is running.
    game.scenarioPath = scenarioPath;
    // Saved games rebuild their level as play does; nobody plays, so nothing is autosaved.
    InstallSaveHooks(false);
    StartNewGame();
    // A mission starts paused behind its briefing; the simulation reads no briefing.
    if (game.IsPaused()) game.SetPaused(false);
    game.UpdateFrameTimer();
    return true;
}

// Unlike Start there is no file check first; a missing or bad file surfaces as the save manager's
// lastProblem.
bool Simulation::Load(const std::string& savePath, std::string& error) {
    Game& game = Registry::Get<Game>();
    Registry::Get<DebugLog>().Open(kBuildString);
    game.LoadConfig();
    Registry::Get<Settings>().Load();
    InstallSaveHooks(false);
    GSaveGamemanager& saves = Registry::Get<GSaveGamemanager>();
    if (!saves.LoadGame(savePath)) {
        error = "cannot load " + savePath + ": " + saves.lastProblem;
        return false;
    }
    Registry::Get<ScreenQueue>().Take();
    // A mission reloads paused behind its briefing, which nobody reads here.
    if (game.IsPaused()) game.SetPaused(false);
    game.UpdateFrameTimer();
    return true;
}

// On success error is left as it was; only a failed write fills it.
bool Simulation::Save(const std::string& savePath, std::string& error) {
    GSaveGamemanager& saves = Registry::Get<GSaveGamemanager>();
    if (saves.WriteSaveTo(savePath)) return true;
    error = "cannot save " + savePath + ": " + saves.lastProblem;
    return false;
}

// Two worlds that differ only in state the save image leaves out hash equal here, while Checksum
// tells them apart.
uint64_t Simulation::SavedStateChecksum() const {
    const std::string image = Registry::Get<GSaveGamemanager>().Serialise();
    Fnv h;
    h.Add(image.data(), image.size());
    return h.Value();
}

// Ships already under a captain (aiControlled nonzero) are skipped, so a second call takes 0 ships
// and does not rebuild the agent list.
int Simulation::FlyPlayerFleet() {
    ShipManager& fleet = Registry::Get<ShipManager>();
    int taken = 0;
    for (int i = 0; i < fleet.Count(); ++i) {
        Ship* s = fleet.GetShip(i);
        if (!s || !s->active || !s->IsPlayers() || s->state == Ship::kInShipyard || s->aiControlled != 0) continue;
        s->aiControlled = 1;
        ++taken;
    }
    // The captains are handed out again in fleet order; none has decided anything yet.
    if (taken > 0) Registry::Get<AgentList>().Build();
    return taken;
}

// Each hour runs at most FramesPerHour frames and stops as soon as HourOfYear changes. hoursRun_
// counts passes of this loop. Example: a 1000 ms period gives 10 frames, nine of 100 ms and a last
// of 100.01 ms.
void Simulation::RunHours(long hours) {
    Game& game = Registry::Get<Game>();
    GDate& date = Registry::Get<GDate>();
    for (long h = 0; h < hours; ++h) {
        const int before = date.HourOfYear();
        // The last frame of an hour reaches the period; earlier ones move the world.
        // Its extra hundredth of a millisecond outweighs the clock's microsecond
        // rounding, so the hour is never missed.
        const double period = date.currentPeriod > 0 ? date.currentPeriod : 1;
        const int frames = FramesPerHour(period);
        // The hour test ends the inner loop early, so a frame that crosses the hour is the last
        // one AdvanceWorld sees for it.
        for (int f = 0; f < frames && date.HourOfYear() == before; ++f) {
            clock_.Advance(period / frames + (f == frames - 1 ? 0.01 : 0));
            game.UpdateFrameTimer();
            AdvanceWorld();
            // No screen: every question gets its default answer after each pass.
            Registry::Get<ScreenQueue>().AnswerByDefault();
        }
        ++hoursRun_;
    }
}

// Short periods are split into 1.2 ms frames, for example 6 ms gives int(6 / 1.2) = 5 frames, and
// at least 1. The negated test also sends non-numbers down this branch.
int Simulation::FramesPerHour(double periodMs) {
    // Every frame's factor (frame time / 12 ms) must stay inside its clamp of
    // 0.1 .. 10, that is frames of 1.2 .. 120 ms (with room for the last
    // frame's extra hundredth), or ships cover less ground than in play.
    if (!(periodMs >= 12.0)) return std::max(1, static_cast<int>(periodMs / 1.2));
    const double longest = 119.99;
    // Periods of 12 up to about 1200 ms get the minimum of 10 frames. Longer ones are divided by
    // 119.99, so 5000 ms gives ceil(41.67) = 42 frames of about 119 ms, below the clamp even with
    // the last frame's extra hundredth.
    return std::max(kFramesPerHour, static_cast<int>(std::ceil(periodMs / longest)));
}

// Every value is fed to FNV in a fixed order, integers widened to int64 and floats to double.
// Changing the order or the set of fields changes every checksum.
uint64_t Simulation::Checksum() const {
    const Game& game = Registry::Get<Game>();
    const GDate& date = Registry::Get<GDate>();
    Fnv h;
    // List sizes are hashed before their elements, so moving an entry from one list to the next
    // still changes the value.
    auto n = [&h](int64_t v) { h.Add(v); };
    // A missing link hashes as -1.
    auto idOf = [](const GameObject* o) { return static_cast<int64_t>(o ? o->id : -1); };
    auto people = [&](const std::vector<Person*>& list) {
        n(static_cast<int64_t>(list.size()));
        for (const Person* p : list) n(p ? p->id : -1);
    };
    // Modules with the ids the counter handed out, so a stray extra module shows.
    auto modules = [&](const GameObject& o) {
        n(static_cast<int64_t>(o.modules.size()));
        for (const auto& m : o.modules) {
            n(m->id);
            n(m->type);
            n(m->value);
            n(m->isCabin ? 1 : 0);
            n(m->occupant ? m->occupant->id : -1);
        }
    };

    n(date.HourOfYear());
    // The random generator's state is included, so an extra draw shows even when it changed
    // nothing visible.
    n(static_cast<int64_t>(crand::State()));
    for (const Company& c : game.companies) {
        h.Add(c.cash);
        for (double v : c.ledger) h.Add(v);
        n(c.popularity);
        n(c.historyPos);
        for (int32_t v : c.cashHistory) n(v);
        people(c.employees);
    }
    const MarketBalance& balance = Registry::Get<MarketBalance>();
    // The three market factors are widened to double before hashing.
    for (float f : {balance.priceFactor, balance.wageFactor, balance.repairFactor}) h.Add(static_cast<double>(f));

    // Every planet: its economy, atmosphere, activity, who waits there and the
    // modules its market offers at their prices.
    Destinations& planets = Registry::Get<Destinations>();
    n(planets.Count());
    for (int i = 0; i < planets.Count(); ++i) {
        const Destination& d = planets.Get(i);
        n(d.active);
        h.Add(d.x);
        h.Add(d.y);
        for (int32_t v : {d.techlevel, d.lawlevel, d.starport, d.landingfee, d.activityLevel, d.produce_agro,
                          d.produce_indust, d.produce_commerce})
            n(v);
        h.Add(d.passengerGoingRate);
        h.Add(d.cargoGoingRate);
        for (int32_t v : d.passengerQueue.entries) n(v);
        for (int32_t v : d.cargoQueue.entries) n(v);
        for (int32_t v : d.cycle.table) n(v);
        n(d.cycle.index);
        n(d.cycle.dayCounter);
        const Atmosphere& a = d.atmosphere;
        n(a.failing ? 1 : 0);
        n(a.type);
        n(a.failureStart);
        n(a.failureDuration);
        n(a.cooldown);
        h.Add(static_cast<double>(a.integrity));
        h.Add(static_cast<double>(d.moduleCostMultiplier));
        people(d.passengers);
        people(d.crew);
        n(static_cast<int64_t>(d.cargo.size()));
        modules(d);
    }
    const ModuleTable& market = Registry::Get<ModuleTable>();
    n(market.lastShuffleHour);

    const ShipManager& fleet = Registry::Get<ShipManager>();
    n(fleet.Count());
    for (int i = 0; i < fleet.Count(); ++i) {
        const Ship& s = *fleet.GetShip(i);
        n(s.state);
        n(s.active);
        n(s.owner ? s.owner->index : -1);
        h.Add(s.x);
        h.Add(s.y);
        h.Add(static_cast<double>(s.fuel.capacity));
        for (float g : s.fuel.grade) h.Add(static_cast<double>(g));
        for (int32_t v : {s.wear, s.lowFuelWarned, s.totalWeight, s.shipFlags, s.crewTotal, s.passengerRate,
                          s.cargoRate, s.cargoSpace, s.aiControlled, s.towFee, s.salePrice})
            n(v);
        for (double v : {s.range, s.fuelRate, s.baseSpeed, s.currentSpeed, s.effectiveSpeed}) h.Add(v);
        for (const Destination* link : {s.target, s.towTarget, s.dockedAt, s.orbiting}) n(idOf(link));
        for (int32_t v : s.config.counts) n(v);
        for (int32_t v : s.crewCount) n(v);
        for (int32_t v : s.crewSkill) n(v);
        for (int32_t v : s.cargoBay.tons) n(v);
        for (int32_t v : {s.cargoBay.freeGeneral, s.cargoBay.freeContraband, s.cargoBay.freePerishable,
                          s.cargoBay.freeHazardous})
            n(v);
        people(s.crew);
        people(s.passengers);
        n(static_cast<int64_t>(s.cargo.size()));
        modules(s);
        // Faults by type, state, hours and grown cost.
        n(s.faults.Count());
        for (const auto& f : s.faults.Items()) {
            n(f->type->value);
            n(f->repairState);
            n(f->hoursLeft);
            h.Add(static_cast<double>(f->cost));
        }
    }
    n(static_cast<int64_t>(Registry::Get<PersonManager>().Digest()));

    // The cargo pool: every active slot with its holder named by number.
    CargoManager& cargo = Registry::Get<CargoManager>();
    n(cargo.ActiveCount());
    for (int i = 0; i < cargo.ActiveCount(); ++i) {
        const CargoItem& c = cargo.Item(i);
        // Ship holders are offset by 1000 so a ship and a planet with the same id hash
        // differently.
        n(c.holder ? (c.holder->isShip ? 1000 + c.holder->id : c.holder->id) : -1);
        for (int32_t v : {c.category, c.price, c.weight, c.destination, c.id, c.agreedRate, c.recalcCountdown,
                          c.deadlineHour, c.deadlineHours, c.origin, c.stasisHours, c.explosionCounter})
            n(v);
        h.Add(static_cast<double>(c.priceMultiplier));
        // The five flags are packed into one value as bits 1, 2, 4, 8 and 16.
        n((c.hazardous ? 1 : 0) | (c.stolen ? 2 : 0) | (c.hazardousInHold ? 4 : 0) | (c.perishable ? 8 : 0) |
          (c.stolenInHold ? 16 : 0));
    }
    for (int32_t v : cargo.Deliveries()) n(v);
    return h.Value();
}

// Slots are counted in three independent tallies. Planet-held items are waiting, and items with no
// holder and stasis hours left are in stasis. Ship-held items count per owning company, but only
// for company indices 0 to 3.
std::string Simulation::CargoSummary() {
    CargoManager& cargo = Registry::Get<CargoManager>();
    const Game& game = Registry::Get<Game>();
    int waiting = 0, inStasis = 0;
    std::array<int, 4> inTransit{};
    for (int i = 0; i < cargo.ActiveCount(); ++i) {
        const CargoItem& c = cargo.Item(i);
        if (c.IsHeldByPlanet()) ++waiting;
        if (!c.holder && c.stasisHours > 0) ++inStasis;
        if (c.IsHeldByShip()) {
            const Company* owner = static_cast<const Ship*>(c.holder)->owner;
            if (owner && owner->index >= 0 && owner->index < 4) ++inTransit[static_cast<size_t>(owner->index)];
        }
    }
    std::string out = "cargo: " + std::to_string(cargo.ActiveCount()) + " slots, waiting " + std::to_string(waiting) +
                      ", in stasis " + std::to_string(inStasis) + "\n";
    for (const Company& c : game.companies) {
        const auto k = static_cast<size_t>(c.index);
        out += " company " + std::to_string(c.index) + ": in transit " + std::to_string(inTransit[k]) +
               ", delivered " + std::to_string(cargo.Deliveries()[k]) + ", haulage " +
               FormatThousands(c.ledger[Company::kHaulage]) + " CR, fines " +
               FormatThousands(c.ledger[Company::kFines]) + " CR\n";
    }
    return out;
}

// Non-player companies are always listed.
std::string Simulation::RivalSummary() {
    const Game& game = Registry::Get<Game>();
    const AgentList& agents = Registry::Get<AgentList>();
    std::string out = "rivals: " + std::to_string(agents.Count()) + " captains\n";
    for (const Company& c : game.companies) {
        // The player's company has a line only when captains fly its ships.
        bool flown = !c.IsPlayer();
        for (int i = 0; i < agents.Count() && !flown; ++i) {
            const Ship* s = agents.At(i).ship;
            // The match is by address, so the owner must point at this very entry of
            // game.companies.
            flown = s && s->owner == &c;
        }
        if (!flown) continue;
        const AIAgent::Tally t = agents.TallyFor(c.index);
        out += " company " + std::to_string(c.index) + " \"" + c.name + "\": cash " + FormatThousands(c.cash) +
               " CR, trips " + std::to_string(t.trips) + ", passengers " + std::to_string(t.passengers) +
               " (fares " + FormatThousands(t.fares) + " CR), cargo " + std::to_string(t.cargoItems) + " items " +
               std::to_string(t.cargoTons) + " t\n";
    }
    return out;
}

std::string Simulation::Summary() const {
    const Game& game = Registry::Get<Game>();
    const GDate& date = Registry::Get<GDate>();
    std::string out;
    out += "scenario: " + game.scenarioPath + "\n";
    out += "hours: " + std::to_string(hoursRun_) + "  date: " + date.FormatDate() + " " +
           std::to_string(date.hour) + ":00\n";
    for (const Company& c : game.companies) {
        out += "company " + std::to_string(c.index) + " \"" + c.name + "\" cash " + FormatThousands(c.cash) + " CR\n ";
        // Ledger entries share one line, separated by commas, and the newline follows the last
        // entry only.
        for (int i = 0; i < Company::kLedgerCount; ++i)
            out += std::string(" ") + Company::LedgerLabel(i) + " " + Format("%.0f", c.ledger[static_cast<size_t>(i)]) +
                   (i + 1 < Company::kLedgerCount ? "," : "\n");
    }
    const ShipManager& fleet = Registry::Get<ShipManager>();
    for (int i = 0; i < fleet.Count(); ++i) {
        const Ship& s = *fleet.GetShip(i);
        // A ship line longer than 159 characters is cut short by snprintf.
        char line[160];
        std::snprintf(line, sizeof line, "ship %d \"%s\" owner %d %s at (%.1f, %.1f) fuel %.2f/%.0f", i, s.name.c_str(),
                      s.owner ? s.owner->index : -1, Ship::StateName(s.state), s.x, s.y,
                      static_cast<double>(s.fuel.Total()), static_cast<double>(s.fuel.capacity));
        out += line;
        if (s.target) out += " to " + s.target->name;
        out += "\n";
    }
    const PersonManager::Census people = Registry::Get<PersonManager>().TakeCensus();
    out += "people: " + std::to_string(Registry::Get<PersonManager>().Persons().size()) + "  passengers waiting " +
           std::to_string(people.waiting) + ", aboard " + std::to_string(people.aboard) + "  candidates " +
           std::to_string(people.candidates) + "  droids for sale " + std::to_string(people.droidsForSale) +
           "  employees " + std::to_string(people.employees) + " (" + std::to_string(people.onShoreLeave) +
           " ashore)\n";
    out += Registry::Get<EmotionEngine>().SummaryLine();
    out += CargoSummary();
    out += RivalSummary();
    char sum[32];
    // Printed as 16 hex digits with leading zeros.
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(Checksum()));
    out += std::string("checksum: ") + sum + "\n";
    return out;
}
