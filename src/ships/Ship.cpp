/*
 * Simulates one ship: where it is, what it carries, its crew, fuel and wear, and the player
 * commands that change these. A ship comes from a scenario section or a binary save record, and
 * both paths end by recomputing its derived values. HourlyUpdate recomputes crew counts, module
 * counts, wear, fuel rate, weight, speed and range, in that order, because each step reads values
 * set by the earlier ones. Move runs each frame, steering toward the target, burning fuel and
 * ending in Arrive or RunDry, and the docking, refuelling, fare and departure commands follow from
 * there. Shared services are reached through Registry, and screen effects go out as requests,
 * dialogs and queued messages.
 */
#include "ships/Ship.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "business/Company.h"
#include "business/DialogRequest.h"
#include "business/EventManager.h"
#include "business/MessageSystem.h"
#include "business/ScreenQueue.h"
#include "engine/FormatThousands.h"
#include "people/CargoItem.h"
#include "people/CargoManager.h"
#include "people/EmotionEngine.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "platform/BinaryIO.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "shell/StringDatabase.h"
#include "ships/Module.h"
#include "ships/ModuleTable.h"
#include "ships/ShipManager.h"
#include "world/Destinations.h"
#include "world/ScenarioFile.h"

// Calls into subsystems that do not exist yet are marked LATER(<subsystem>)
// with what they must do, so whoever builds that subsystem finds every place to wire.

namespace {
// Sound channel for the looped tow sound: AcceptTow starts it, and a towed arrival or RunDry stops
// it.
constexpr int kTowChannel = 10;
constexpr int kArrivalSound = 6;
// Pi over 180, used by Advance; BearingToTarget converts with the full value of pi instead.
constexpr double kDegToRad = 0.017453292;
// A tow without a configured speed still has to arrive.
constexpr double kFallbackTowSpeed = 10.0;

// Each accessor looks its service up in Registry at the point of use.
Game& TheGame() { return Registry::Get<Game>(); }
Settings& TheSettings() { return Registry::Get<Settings>(); }
Destinations& Planets() { return Registry::Get<Destinations>(); }
ScreenQueue& Screen() { return Registry::Get<ScreenQueue>(); }
MessageSystem& Messages() { return Registry::Get<MessageSystem>(); }
std::string MessageText(int k) { return Registry::Get<StringDatabase>().GetString("messages", k); }

// The log links a line to a ship by its number plus kShipLink.
int LinkTo(const Ship& ship) { return ship.id + MessageLine::kShipLink; }

// A screen request naming this ship, with planet -1 when no planet is given.
ScreenRequest ForShip(ScreenRequest::Kind kind, const Ship& ship, const Destination* planet = nullptr) {
    ScreenRequest r;
    r.kind = kind;
    r.ship = ship.id;
    r.planet = planet ? planet->id : -1;
    return r;
}

// The notice shown when a planet's failing atmosphere keeps a ship from docking or leaving:
// "<atmosphere> Docking at <planet>" or "<atmosphere> Leaving <planet>".
void AtmosphereNotice(const Destination& planet, const char* what) {
    const std::string atmosphere = Registry::Get<StringDatabase>().GetString("atmosphere", planet.atmosphere.Type());
    Screen().Ask(DialogRequest::Notice(DialogRequest::kAtmosphere, atmosphere + " " + what + " " + planet.name));
}

// NaN gives 0; anything else saturates to the int32 range and is then truncated toward zero, so
// 3e9 gives 2147483647 and -2.7 gives -2.
int32_t ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    v = std::clamp(v, static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(v);
}

// Saved form of a planet link, read back by PlanetFromIndex.
int PlanetIndex(const Destination* p) { return p ? p->id : -1; }

// Tons of one module type; an unknown type weighs nothing.
int64_t TypeWeight(int type, const std::array<ModuleType, kModuleTypeCount>& catalogue) {
    return type >= 0 && type < kModuleTypeCount ? catalogue[static_cast<size_t>(type)].weight : 0;
}

// A saved planet index: -1 for none, otherwise a planet of the level.
bool PlanetFromIndex(int32_t index, Destination*& out) {
    // The function returns false for an index that names no planet of the current level, so Load
    // rejects the record.
    if (index == -1) {
        out = nullptr;
        return true;
    }
    out = Planets().Find(index);
    return out != nullptr;
}

void StopTowSound() { Screen().StopChannel(kTowChannel); }
}  // namespace

// The constructor runs Reset, so a new ship, including the scratch ship used by Load, starts from
// the same defaults as a reset one.
Ship::Ship() { Reset(); }
Ship::~Ship() = default;

// ---------------------------------------------------------------- lifecycle

void Ship::Reset() {
    GameObject::Reset();
    // These speeds stay at 0.3 until UpdateSpeed finds a crewed ship with weight.
    baseSpeed = currentSpeed = effectiveSpeed = 0.3;
    range = 0.0;
    fuelRate = 0.0;
    lowFuelWarned = 0;
    totalWeight = 0;
    shipFlags = 0;
    active = 0;
    cargoSpace = 0;
    isShip = true;
    isPlanet = false;
    crewTotal = 0;
    // 64 is the default sprite size; LoadFromScenario shrinks it for bitmaps 1 to 3.
    width = height = 64;
    state = kUnplaced;
    owner = nullptr;
    wear = 0;
    const Settings& settings = TheSettings();
    passengerRate = ClampToInt(settings.AveragePassengerPrice);
    cargoRate = ClampToInt(settings.AverageCargoPrice);
    crewCount.fill(0);
    crewSkill.fill(0);
    aiControlled = 1;
    towFee = 0;
    salePrice = kBaseSalePrice;
    fuel.Clear();
    config.counts.fill(0);
    cargoBay = GCargoBay();
    dockedAt = orbiting = target = towTarget = nullptr;
    bitmap = 0;
    beamUp_ = beamDown_ = 0;
    faults.Clear();
}

void Ship::LoadFromScenario(const ScenarioFile& file, int index) {
    // The reset comes first so no value from an earlier ship survives in this slot.
    Reset();
    id = index;
    active = 1;
    // Sections are numbered from 1: index 0 reads "[ship1]".
    const std::string section = "ship" + std::to_string(index + 1);

    int ownerIndex = file.Int(section, "owner", -1);
    // Owners 0 to 3 are entries of the game's company array; -1 means no owner.
    if (ownerIndex < -1 || ownerIndex > 3) {
        LogLine(section + ": owner " + std::to_string(ownerIndex) + " is no company, using none");
        ownerIndex = -1;
    }
    owner = ownerIndex >= 0 ? &TheGame().companies[static_cast<size_t>(ownerIndex)] : nullptr;
    SetName(file.TextKey(section, "name", kNameCapacity));
    bitmap = file.IntKey(section, "bitmap");
    // Bitmap 1 gives 50, bitmaps 2 and 3 give 30, and any other value gives 64.
    width = height = bitmap == 1 ? 50 : (bitmap == 2 || bitmap == 3) ? 30 : 64;
    const bool forSale = file.IntKey(section, "shipyard") != 0;

    Destinations& planets = Planets();
    // The key counts planets from 1, so 1 means planet 0; any value outside the level's planets is
    // logged and replaced by planet 0.
    int64_t d = static_cast<int64_t>(file.IntKey(section, "docked")) - 1;
    if (d < 0 || d >= planets.Count()) {
        LogLine("invalid docked value for ship");
        d = 0;
    }
    Destination* planet = planets.Find(static_cast<int>(d));
    if (!planet) return;  // a level without planets places no ship
    x = planet->x;
    y = planet->y;

    if (!forSale) {
        // Only company 0, the player's company (see IsPlayers), flies a ship that the AI does not
        // control.
        aiControlled = ownerIndex != 0 ? 1 : 0;
        SetState(kDocked);
    } else {
        SetState(kInShipyard);
        // A ship for sale at a planet without a shipyard is simply never offered.
        if (GASSERT(planet->starport == 1)) {
            // LATER(shipyard): planet's GShipyard::Add(this).
        }
        salePrice = kBaseSalePrice;
        aiControlled = 1;
    }
    dockedAt = planet;

    fuel.grade = {0.0f, 0.0f, 0.0f};
    const ModuleTable& table = Registry::Get<ModuleTable>();
    int64_t price = salePrice;
    std::vector<std::string> skipped;
    const std::vector<int> types =
        ShipConfig::ParseModuleList(file.Text(section, "modules", "", ShipConfig::kModuleListCapacity), &skipped);
    for (const std::string& token : skipped) LogLine(section + ": module \"" + token + "\" skipped");
    for (int type : types) {
        auto module = std::make_unique<Module>(type);
        module->value = table.Type(type).price;
        // A ship for sale costs its base price plus 80% of each module's price: two modules at
        // 1000 add 1600.
        if (forSale) price += static_cast<int64_t>(0.8 * table.Type(type).price);
        InsertModule(std::move(module));
    }
    salePrice = ClampToInt(static_cast<double>(price));
    // Wear starts below zero by NewShipFaultReduct, so a new ship has a margin before wear turns
    // positive; UpdateWear repairs only positive wear.
    wear = -ClampToInt(TheSettings().NewShipFaultReduct);

    // The hourly recompute runs before fuelling, so Reconfigure has set the tank capacity and the
    // FUEL count that StartingFuel reads.
    HourlyUpdate();
    fuel.Add(StartingFuel(config, TheSettings().FuelTankCapacity), 1);
}

// The function accepts two runs of state constants, kDocked to kTowed and kInShipyard to
// kUnplaced, and rejects the values in between.
bool Ship::IsValidState(int s) { return (s >= kDocked && s <= kTowed) || (s >= kInShipyard && s <= kUnplaced); }

void Ship::SetState(int s) {
    // An invalid state is reported by the assertion and the old state is kept.
    if (!GASSERT(IsValidState(s))) return;
    state = s;
}

const char* Ship::StateName(int s) {
    switch (s) {
    case kDocked: return "docked";
    case kInTransit: return "in transit";
    case kInOrbit: return "in orbit";
    case kDisabled: return "disabled";
    case kTowed: return "towed";
    case kInShipyard: return "in shipyard";
    case kAwaitingOrders: return "awaiting orders";
    case kUnplaced: return "unplaced";
    default: return "unknown";
    }
}

// ---------------------------------------------------------------- save record

void Ship::Save(BinaryWriter& out) const {
    // The field order here must match the read order in Load: base object, fuel tank, ten int32
    // values, faults, then cargo bay.
    GameObject::Save(out);
    fuel.Save(out);
    out.I32(aiControlled);
    out.I32(PlanetIndex(dockedAt));
    out.I32(PlanetIndex(orbiting));
    out.I32(PlanetIndex(target));
    out.I32(PlanetIndex(towTarget));
    out.I32(wear);
    out.I32(owner ? owner->index : -1);
    out.I32(state);
    out.I32(passengerRate);
    out.I32(cargoRate);
    faults.Save(out);
    cargoBay.Save(out);
}

bool Ship::Load(BinaryReader& in) {
    // The whole record is checked on a scratch ship first, so a damaged one changes nothing.
    if (!probing) {
        BinaryReader probe = in;
        Ship scratch;
        scratch.probing = true;
        // On the probing pass, a failure returns before this ship is touched.
        if (!scratch.Load(probe)) return false;
    }
    if (!GameObject::Load(in)) return false;
    FuelTank tank;
    if (!tank.Load(in)) return false;
    // All ten values are read before any is checked; in.Ok then covers the whole batch.
    const int32_t ai = in.I32();
    const int32_t docked = in.I32();
    const int32_t orbit = in.I32();
    const int32_t goal = in.I32();
    const int32_t tow = in.I32();
    const int32_t savedWear = in.I32();
    const int32_t ownerIndex = in.I32();
    const int32_t savedState = in.I32();
    const int32_t savedPassengerRate = in.I32();
    const int32_t savedCargoRate = in.I32();
    if (!in.Ok()) return false;
    Destination *d = nullptr, *o = nullptr, *t = nullptr, *w = nullptr;
    if (!PlanetFromIndex(docked, d) || !PlanetFromIndex(orbit, o) || !PlanetFromIndex(goal, t) ||
        !PlanetFromIndex(tow, w))
        return false;
    // The owner must be -1 to 3 and the state must pass IsValidState, the same rules
    // LoadFromScenario and SetState keep.
    if (ownerIndex < -1 || ownerIndex > 3 || !IsValidState(savedState)) return false;

    fuel.grade = tank.grade;
    aiControlled = ai != 0 ? 1 : 0;
    dockedAt = d;
    orbiting = o;
    target = t;
    towTarget = w;
    wear = savedWear;
    owner = ownerIndex >= 0 ? &TheGame().companies[static_cast<size_t>(ownerIndex)] : nullptr;
    SetState(savedState);
    passengerRate = savedPassengerRate;
    cargoRate = savedCargoRate;
    Reconfigure();

    // The faults reader is told whether this is the probing pass.
    if (!faults.Load(in, probing)) return false;
    GCargoBay bay;
    if (!bay.Load(in)) return false;
    cargoBay = bay;

    // The probing pass ends here, before any crew, employer or derived value is changed.
    if (probing) return true;

    // Crew of the player's ship work for the player: a mismatch is mended on
    // both sides, so staff list, employer and wages agree.
    if (owner && IsPlayers()) {
        for (Person* p : crew) {
            if (p->employer == owner) continue;
            LogLine("load error");
            if (p->employer) p->employer->RemoveEmployee(p);
            owner->AddEmployee(p);
        }
    }
    ReseatBunkless();
    // Counts from before the load must not let a ship without its pilot depart.
    RecountCrew();
    // Weight comes before speed, because UpdateSpeed divides thrust by totalWeight.
    UpdateWeight();
    UpdateSpeed();
    return true;
}

// A human crew member who occupies no module gets the first free CREW module; non-humans need
// none. When no bunk is free, the member is logged and stays aboard without one.
void Ship::ReseatBunkless() {
    for (Person* p : crew) {
        if (!p->isHuman || (p->module && p->module->occupant == p)) continue;
        Module* bunk = FreeBunk();
        if (!bunk) {
            LogLine("crew member " + p->name + " of " + name + " has no bunk");
            continue;
        }
        p->OccupyModule(bunk);
    }
}

// ---------------------------------------------------------------- recomputations

void Ship::Reconfigure() {
    // Fuel capacity is the FUEL count times FuelTankCapacity, for example 3 tanks of 100 give 300;
    // a negative setting gives 0.
    config.Recount(*this);
    const double capacity = config.counts[FUEL] * static_cast<double>(TheSettings().FuelTankCapacity);
    fuel.SetCapacity(static_cast<float>(std::max(0.0, capacity)));
    cargoSpace = config.CargoSpace();
    UpdateRange();
}

void Ship::UpdateWeight() {
    // Every hour for every ship: summed in place rather than through a list of types.
    const auto& catalogue = Registry::Get<ModuleTable>().Types();
    int64_t sum = 0;
    for (const auto& m : modules) sum += TypeWeight(m->type, catalogue);
    // The int64 sum is saturated to int32 rather than wrapped.
    totalWeight = ClampToInt(static_cast<double>(sum));
}

void Ship::UpdateSpeed() {
    // baseSpeed is zeroed first, so an uncrewed or weightless ship reads 0, while effectiveSpeed
    // and currentSpeed keep their earlier values.
    baseSpeed = 0.0;
    const bool crewed = CrewCanFly(crewCount, config.DriveUnits());
    // Without weight there is nothing to push: that counts as not moving at all.
    if (!crewed || totalWeight <= 0) return;
    baseSpeed = BaseSpeedOf(config, totalWeight);
    effectiveSpeed = baseSpeed;
    // The speed factor in percent is 100 minus wear/50, minus 15 for a minor engine fault and 30
    // for a major one, clamped to 0..100: wear 1000 with a minor fault gives 100-20-15 = 65%.
    int d = 100 - wear / 50;
    if (faults.minorEngineFlag) d -= 15;
    if (faults.majorEngineFlag) d -= 30;
    d = std::clamp(d, 0, 100);
    effectiveSpeed = baseSpeed * d * 0.01;
    // Only a ship in transit takes the new speed at once; Move sets the speed of a towed ship
    // itself.
    if (state == kInTransit) currentSpeed = effectiveSpeed;
}

void Ship::UpdateFuelRate() {
    // A leak that starts during a voyage therefore changes the burn only after the ship leaves
    // transit.
    if (state == kInTransit) return;  // frozen for the voyage
    const int leaks = faults.FuelLeakCount();
    fuelRate = FuelRateOf(config, static_cast<double>(TheGame().baseFuelConsumption), leaks);
    UpdateRange();
}

void Ship::UpdateRange() {
    // With a rate of 0, range keeps its previous value instead of dividing by zero.
    if (fuelRate > 0) range = RangeOf(fuel.Total(), fuelRate, effectiveSpeed);
}

// ---------------------------------------------------------------- rules of a fitted hull

int32_t Ship::WeightOf(const std::vector<int>& types, const std::array<ModuleType, kModuleTypeCount>& catalogue) {
    int64_t sum = 0;
    for (int t : types) sum += TypeWeight(t, catalogue);
    return ClampToInt(static_cast<double>(sum));
}

bool Ship::CrewCanFly(const std::array<int32_t, 5>& count, int driveUnits) {
    // A pilot is always required; an engineer only from two drive units up, so a one-drive ship
    // flies with a pilot alone.
    return count[PILOT] >= 1 && (count[ENGINEER] >= 1 || driveUnits <= 1);
}

double Ship::BaseSpeedOf(const ShipConfig& c, int32_t weight) { return weight > 0 ? c.Thrust() / weight : 0.0; }

double Ship::FuelRateOf(const ShipConfig& c, double baseFuelConsumption, int leaks) {
    // The multipliers stack: 2 drive units at base 1.0 give 2, 2 leaks make 2.6, an injector
    // halves that to 1.3, and a scoop makes 0.975.
    double rate = c.DriveUnits() * baseFuelConsumption;
    rate *= 1.0 + 0.15 * leaks;
    if (c.Count(FUELINJECTOR) > 0) rate *= 0.5;
    if (c.Count(FUELSCOOP) > 0) rate *= 0.75;
    return rate;
}

// This matches Move, which burns rate*0.01 per step and covers speed per step: 100 tons at rate 2
// last 5000 steps, or 1500 units at speed 0.3. The rate must be positive, which UpdateRange
// ensures.
double Ship::RangeOf(double fuelTons, double rate, double speed) { return fuelTons / (rate * 0.01) * speed; }

float Ship::StartingFuel(const ShipConfig& c, float tankCapacity) {
    // Full tanks for every FUEL module, truncated to whole tons.
    return static_cast<float>(ClampToInt(c.Count(FUEL) * static_cast<double>(tankCapacity)));
}

// The checks run in order and the first failure wins; the result is a "messages" entry that
// CrewSays shows, and 0 means the crew will fly.
int Ship::CrewRefusal(const std::array<int32_t, 5>& count, const std::array<int32_t, 5>& skill, int driveUnits,
                      int32_t weight, int tonsAboard) {
    if (count[PILOT] <= 0) return 6;
    if (count[ENGINEER] <= 0 && driveUnits >= 2) return 5;
    // Half the summed cargo-hand skill must reach the tons aboard minus 2: skill 10 handles up to
    // 7 tons.
    if (skill[CARGOHAND] / 2 < tonsAboard - 2) return 3;
    if (count[NAVIGATOR] <= 0 && weight >= 40) return 2;
    return 0;
}

void Ship::UpdateWear() {
    // Only ships the AI does not control wear down, and only in transit.
    if (aiControlled != 0 || state != kInTransit) return;
    // A ship whose pilot fell ill keeps flying; its base speed is then 0.
    const double g = baseSpeed > 0 ? (currentSpeed * 100 / baseSpeed) * totalWeight * 0.01 : 0.0;
    const double m = config.MaintenanceLoad(*this);
    const double q = fuel.Quality() * 0.5;
    // Fuel quality q cuts maintenance wear to m*(1-q), on top of the speed term g.
    double h = m - q * m + g;
    if (HasModule(REPAIR)) h *= 0.5;
    wear = ClampToInt(static_cast<double>(wear) + std::trunc(h));
    // Repair each hour is 4 times the summed engineer skill, or 20 with no working engineer; it
    // never takes positive wear below 0 and leaves negative wear alone.
    const int repair = crewSkill[ENGINEER] != 0 ? 4 * crewSkill[ENGINEER] : 20;
    if (wear > 0) wear -= std::min(repair, wear);
}

void Ship::RecountCrew() {
    crewCount.fill(0);
    crewSkill.fill(0);
    // crewTotal counts everyone aboard, while the per-job counts and skills below include only
    // healthy members whose job lies from PILOT to ENGINEER.
    crewTotal = static_cast<int32_t>(crew.size());
    for (const Person* p : crew) {
        if (p->illnessHours > 0) continue;
        if (p->job < PILOT || p->job > ENGINEER) continue;
        const auto j = static_cast<size_t>(p->job);
        crewCount[j] += 1;
        crewSkill[j] += p->skills[j].value;
    }
}

// ---------------------------------------------------------------- simulation

void Ship::HourlyUpdate() {
    // Crew counts come first because wear, speed and the departure rules read them; UpdateWear
    // still sees last hour's weight and speed, since those are recomputed after it.
    RecountCrew();
    Reconfigure();
    UpdateWear();
    UpdateFuelRate();
    UpdateWeight();
    UpdateSpeed();
    UpdateRange();
    faults.HourlyUpdate();
    // Port damage is rolled only for the player's ship while it is docked.
    if (state == kDocked && dockedAt && IsPlayers()) Registry::Get<EventManager>().PortDamageCheck(*this, *dockedAt);
}

double Ship::BearingToTarget() const {
    if (!target) return 0.0;
    // The bearing is measured clockwise from screen-up, where y decreases: a target straight above
    // gives 0, one straight to the right gives 90.
    double b = std::atan2(target->x - x, -(target->y - y)) * 180.0 / 3.14159265358979323846;
    if (b < 0) b += 360.0;
    return b;
}

// This is the inverse of BearingToTarget: bearing 90 adds to x, bearing 0 subtracts from y.
void Ship::Advance(double move, double bearing) {
    x += move * std::sin(bearing * kDegToRad);
    y -= move * std::cos(bearing * kDegToRad);
}

double Ship::TowSpeed() const {
    const double configured = TheGame().towSpeed;
    // With the fallback, a tow moves at 10*0.1 = 1.0, as AcceptTow's log line says.
    return configured > 0 ? configured : kFallbackTowSpeed;
}

void Ship::Move() {
    if (!target) return;
    const double dx = target->x - x;
    const double dy = target->y - y;
    const double dist = std::sqrt(dx * dx + dy * dy);
    const double bearing = BearingToTarget();
    const int period = Registry::Get<GDate>().currentPeriod;
    // A configured period of 0 or less still moves ships, as at one millisecond per hour.
    const double step = TheGame().frameFactor * 800.0 / std::max(period, 1);

    switch (state) {
    case kInTransit: {
        UpdateRange();
        if (!Company::CheatActive(Company::kFreeFuel) && fuel.Total() > 0)
            fuel.Burn(static_cast<float>(fuelRate * 0.01 * step));
        if (fuel.Total() <= 0) {
            RunDry();
            return;
        }
        // The warning is shown once for as long as the flag stays set.
        if (fuel.IsLow() && !lowFuelWarned) {
            lowFuelWarned = 1;
            Screen().AddMessage("Ship " + name + " is low on fuel", MessageLine::kYellow, LinkTo(*this));
        }
        const double move = step * currentSpeed;
        // The ship arrives when less than one frame's move remains, so it never overshoots; its
        // position is not snapped onto the target.
        if (dist < move) {
            Arrive();
            return;
        }
        Advance(move, bearing);
        break;
    }
    case kTowed: {
        currentSpeed = TowSpeed() * 0.1;
        const double move = step * currentSpeed;
        if (dist < move) {
            Arrive();
            StopTowSound();
            return;
        }
        Advance(move, bearing);
        break;
    }
    default:
        // Docked, orbiting, disabled and waiting ships report a speed of zero.
        currentSpeed = 0.0;
        break;
    }
}

void Ship::RunDry() {
    Screen().AddMessage(name + " has run out of fuel", MessageLine::kYellow, LinkTo(*this));
    SetState(kDisabled);
    // The tow destination and fee are computed now, when the dialog is raised; AcceptTow computes
    // both again when the answer comes.
    towTarget = ChooseTowTarget();
    towFee = TowFeeTo(towTarget);
    StopTowSound();
    DialogRequest ask;
    ask.type = DialogRequest::kOutOfFuel;
    ask.title = MessageText(31);
    ask.text = MessageText(28);
    ask.parameter = id;
    ask.value = Spokesperson();
    ask.Offer(DialogRequest::kClose, nullptr);
    // The answer may come after the ship is gone (a new level): then it does nothing.
    ask.Offer(DialogRequest::kAcceptTow, [this, alive = std::weak_ptr<char>(alive_)] {
        if (!alive.expired()) AcceptTow();
    });
    Screen().Ask(std::move(ask));
}

void Ship::Arrive() {
    Destinations& planets = Planets();
    Destination* near = nullptr;
    // The first planet in index order whose centre lies within its width of the ship counts as
    // reached.
    for (int i = 0; i < planets.Count(); ++i) {
        Destination* p = planets.Find(i);
        if (IntDistance(x, y, p->x, p->y) < p->width) {
            near = p;
            break;
        }
    }
    if (!near) {
        // The ship stops where it is and keeps its target.
        SetState(kAwaitingOrders);
        Screen().AddMessage("ship " + name + " awaiting orders", MessageLine::kGreen);
        return;
    }
    if (state == kTowed && owner) {
        EmotionEngine& emotions = Registry::Get<EmotionEngine>();
        // A towed arrival lowers the owner's standing on the planet where it ends.
        emotions.OpinionEvent(EmotionEngine::kPlanetEvent, -emotions.Settings().viewTowPenalty, near->id,
                              owner->index);
    }
    TheGame().PlaySound(kArrivalSound);
    SetState(kInOrbit);
    // orbiting takes the course target, not the planet found by the search above.
    orbiting = target;
    target = nullptr;
    Screen().AddMessage("ship " + name + " has arrived in orbit around " + near->name, MessageLine::kGreen);
    if (TheSettings().GetFlag(Settings::kAutoDock)) RequestDocking();
}

int Ship::IntDistance(double x1, double y1, double x2, double y2) {
    // Coordinates are clamped to plus or minus 1e9 and truncated toward zero before they are
    // subtracted, so 3.9 and 0.2 are 3 apart.
    const auto whole = [](double v) { return static_cast<int64_t>(std::clamp(v, -1e9, 1e9)); };
    const double dx = static_cast<double>(whole(x1) - whole(x2));
    const double dy = static_cast<double>(whole(y1) - whole(y2));
    return ClampToInt(std::sqrt(dx * dx + dy * dy));
}

Destination* Ship::ChooseTowTarget() const {
    Destinations& planets = Planets();
    if (planets.Count() <= 0) return nullptr;
    const bool empty = fuel.Total() <= 0;
    int best = 40000;
    Destination* found = nullptr;
    for (int i = 0; i < planets.Count(); ++i) {
        Destination* p = planets.Find(i);
        // With fuel left, only planets of tech level 8 or more and law level below 9 qualify; an
        // empty tank accepts any planet.
        if (!empty && !(p->techlevel >= 8 && p->lawlevel < 9)) continue;
        const int d = IntDistance(x, y, p->x, p->y);
        if (d < best) {
            best = d;
            found = p;
        }
    }
    // When no planet is nearer than 40000, planet 0 is the fallback.
    return found ? found : planets.Find(0);
}

int Ship::TowFeeTo(const Destination* planet) const {
    if (!planet) return kMinimumTowFee;
    // Distance is counted in whole units of 30: 95 gives 3, and at a cost of 10 per unit a 50-ton
    // ship pays 3*10*50 = 1500, never less than kMinimumTowFee.
    const int t = IntDistance(x, y, planet->x, planet->y) / 30;
    const double perTon = std::trunc(t * static_cast<double>(TheSettings().TowCostPerLightyear));
    return std::max(kMinimumTowFee, ClampToInt(perTon * totalWeight));
}

// ---------------------------------------------------------------- commands

bool Ship::AcceptTow() {
    // Only a disabled ship can be towed, and not one marked with kDriveFailureMark.
    if (state != kDisabled || (shipFlags & kDriveFailureMark)) return false;
    Destination* to = ChooseTowTarget();
    if (!to) return false;
    target = to;
    SetState(kTowed);
    towFee = TowFeeTo(target);
    // The fee is booked to the player's company, whoever owns the ship.
    TheGame().Player().Book(Company::kTowingFees, towFee);
    const int towPenalty = Registry::Get<PersonManager>().towPenalty;
    for (Person* p : passengers) p->personality->ChangeOpinion(owner, -towPenalty);
    Registry::Get<EmotionEngine>().CrewEvent(EmotionEngine::kShipEvent, -20.0, id, 0);
    if (TheGame().towSpeed <= 0) LogLine("TOW_SPEED missing: towing at 1.0");
    Screen().PlayLooped(kTowChannel);
    return true;
}

void Ship::RequestDocking() {
    if (state != kInOrbit || !orbiting) return;
    // The checks run in order: atmosphere, then whether the player can pay the landing fee, then
    // the port's landing check, which may start its own payment exchange.
    if (orbiting->IsDockingBlocked()) {
        AtmosphereNotice(*orbiting, "Docking at");
        return;
    }
    if (orbiting->landingfee > TheGame().Player().cash) {
        Screen().AddMessage("Insufficient funds to pay landing fee", MessageLine::kRed);
        return;
    }
    // A strict port may refuse a faulty ship until the player pays.
    if (!Registry::Get<EventManager>().LandingCheck(*this, *orbiting)) return;
    Dock();
}

void Ship::PayAndDock(double demand) {
    if (state != kInOrbit || !orbiting) return;
    // The demanded sum comes straight off the player's cash, unbooked; Dock then charges the usual
    // landing fee on top.
    TheGame().Player().cash -= demand;
    Dock();
}

void Ship::Dock() {
    if (!GASSERT(orbiting != nullptr)) return;
    Game& game = TheGame();
    // The landing fee is per ton: 5 per ton on a 60-ton ship is 300, booked to the player's
    // company.
    const double fee = static_cast<double>(orbiting->landingfee) * totalWeight;
    game.Player().Book(Company::kLandingFees, fee);
    Screen().AddMessage(name + " just paid " + FormatThousands(fee) + " CR in Docking Fees", MessageLine::kGreen);
    dockedAt = orbiting;
    orbiting = nullptr;
    SetState(kDocked);
    // The ship counts as docked before fares and cargo are settled, so both see dockedAt set.
    PayFares();
    Registry::Get<CargoManager>().DeliverAtPort(*this);
    Screen().AddMessage("ship " + name + " docked at " + dockedAt->name, MessageLine::kGreen);
    Screen().AddMessage(dockedAt->name + " : " + dockedAt->dockingMessage, MessageLine::kGreen, -1);
    // At most one low-morale member of the staff is drawn to resign at each docking.
    Registry::Get<EmotionEngine>().ResignationCheck();
    // Resignations that waited for a port take effect now; queued, since Resign leaves the crew list.
    MessageSystem& messages = Messages();
    for (Person* p : crew)
        if (p->ResignationPending()) messages.Post(MessageSystem::kResign, p);
    messages.Flush();
    if (TheSettings().GetFlag(Settings::kPauseOnDock) && !game.IsPaused()) game.SetPaused(true);
    Refuel();
}

void Ship::Refuel() {
    const Game& game = TheGame();
    if (game.refuelMode == 0 || !owner) return;
    // The tank is filled to capacity at a grade and price set by refuelMode: missing 40 tons at a
    // price of 3 in mode 3 cost 240 at grade 2.
    const double missing = fuel.capacity - fuel.Total();
    const double price = TheSettings().FuelCost;
    int grade = 1;
    double cost = 0.0;
    switch (game.refuelMode) {
    case 1: grade = 0, cost = missing * price * 0.5; break;
    case 2: grade = 1, cost = missing * price; break;
    case 3: grade = 2, cost = missing * price * 2; break;
    default: break;
    }
    const int32_t whole = ClampToInt(cost);
    // The owner's cash must exceed the cost; otherwise the crew shows "messages" entry 22 and
    // nothing is bought.
    if (owner->cash > whole) {
        owner->Book(Company::kFuel, whole);
        fuel.Add(static_cast<float>(missing), grade);
        Screen().AddMessage(name + " just paid " + FormatThousands(whole) + " CR to refuel", MessageLine::kGreen);
    } else {
        CrewSays(22);
    }
}

void Ship::PayFares() {
    if (!dockedAt) return;
    const int stasis = TheGame().stasisHoursRemaining;
    const PersonManager& people = Registry::Get<PersonManager>();
    MessageSystem& messages = Messages();
    for (Person* p : passengers) {
        // A passenger bound elsewhere stays aboard, and their opinion of the owner drops by
        // tripStopPenalty.
        if (p->destination != dockedAt->id) {
            p->personality->ChangeOpinion(owner, -people.tripStopPenalty);
            continue;
        }
        if (owner) owner->Book(Company::kFares, p->fare);
        Screen().AddMessage(p->name + " just paid his " + FormatThousands(p->fare) + " CR Fare", MessageLine::kGreen);
        p->personality->ChangeOpinion(owner, people.okTripBonus);
        // Reboarding waits for the remaining stasis hours plus a random 0 to 9 plus a tenth of the
        // port's activity level.
        p->boardingDelay = stasis + crand::Next() % 10 + dockedAt->activityLevel / 10;
        p->LeaveCabin();
        p->location = dockedAt;
        dockedAt->AddPassenger(p);
        // The removal is queued and flushed after the loop, so the passenger list is not changed
        // while it is walked.
        messages.Post(MessageSystem::kRemovePassenger, this, p);
    }
    messages.Flush();
    ScreenRequest view = ForShip(ScreenRequest::kOpenTradingView, *this, dockedAt);
    view.onlyIfCurrent = true;
    Screen().Request(view);
}

int Ship::DepartureRefusal() const {
    // Crew refusals come first, then repairs in progress (7), a blocked atmosphere, and an empty
    // tank (83); 0 clears departure.
    if (const int crew = CrewRefusal(crewCount, crewSkill, config.DriveUnits(), totalWeight, cargoBay.TotalTons()))
        return crew;
    if (faults.RepairsInProgress()) return 7;
    if (dockedAt && dockedAt->IsDockingBlocked()) return kAtmosphereRefusal;
    if (fuel.Total() <= 0) return 83;
    return 0;
}

bool Ship::CanDepart() {
    const int refusal = DepartureRefusal();
    // An atmosphere refusal shows the planet notice instead of a crew message.
    if (refusal == kAtmosphereRefusal) {
        AtmosphereNotice(*dockedAt, "Leaving");
        return false;
    }
    if (refusal != 0) {
        CrewSays(refusal);
        return false;
    }
    ScreenRequest view = ForShip(ScreenRequest::kCloseTradingView, *this);
    view.onlyIfCurrent = true;
    Screen().Request(view);
    Game& game = TheGame();
    // The game is resumed only when pause-on-dock is set, undoing the pause Dock makes.
    if (TheSettings().GetFlag(Settings::kPauseOnDock) && game.IsPaused()) game.SetPaused(false);
    return true;
}

bool Ship::PlotCourse(double mapX, double mapY) {
    // A ship without drives leaves course selection unchanged.
    if (config.DriveUnits() == 0) {
        Screen().Request({ScreenRequest::kLeaveCourseSelection});
        return false;
    }
    // Only a docked ship must pass the departure checks; a ship in orbit or waiting leaves at
    // once.
    if (state == kDocked && !CanDepart()) return false;
    Destinations& planets = Planets();
    Destination* nearest = nullptr;
    double best = 32000.0;
    for (int i = 0; i < planets.Count(); ++i) {
        Destination* p = planets.Find(i);
        // The planet nearest the clicked point wins by x plus y distance: a click at (100,100) is
        // 40 from a planet at (130,90). Only planets within 32000 count.
        const double d = std::fabs(p->x - mapX) + std::fabs(p->y - mapY);
        if (d < best) {
            best = d;
            nearest = p;
        }
    }
    if (!nearest) {
        Screen().Request({ScreenRequest::kLeaveCourseSelection});
        return false;
    }
    dockedAt = nullptr;
    orbiting = nullptr;
    target = nearest;
    SetState(kInTransit);
    // The state is set first, so UpdateSpeed also sets currentSpeed for the voyage.
    UpdateSpeed();
    Screen().AddMessage("New course plotted.", MessageLine::kGreen, LinkTo(*this));
    Screen().Request({ScreenRequest::kLeaveCourseSelection});
    return true;
}

int Ship::BuyModule(Module* module) {
    // The result is -1 for a call with no module, no owner, no port, or a module this port does
    // not offer, a "messages" entry for a refusal, and 0 for success.
    if (!GASSERT(module != nullptr) || !owner || !dockedAt) return -1;
    const bool offeredHere = std::any_of(dockedAt->modules.begin(), dockedAt->modules.end(),
                                         [module](const auto& m) { return m.get() == module; });
    if (!GASSERT(offeredHere)) return -1;
    const ModuleType& type = Registry::Get<ModuleTable>().Type(module->type);
    // Each refusal shows its "messages" entry: 79 without a speaker, 81 and 82 from the crew.
    if (!(owner->cash > module->value)) {
        Screen().Ask(DialogRequest::CrewMessage(MessageText(79), -1, ""));
        return 79;
    }
    const bool drive = module->type == ENGINE || module->type == TURBODRIVE;
    const auto refuse = [this](int message) {
        CrewSays(message);
        return message;
    };
    if (owner->IsPlayer() && crewCount[ENGINEER] < 1 && config.DriveUnits() >= 1 && drive) return refuse(81);
    // A navigator is needed when the purchase would bring the weight to 40 or more, as in
    // CrewRefusal.
    if (owner->IsPlayer() && crewCount[NAVIGATOR] < 1 && totalWeight >= 40 - type.weight) return refuse(82);

    // Value and type are read before InsertModule takes ownership of the module from the planet.
    const int32_t value = module->value;
    const bool isFuel = module->type == FUEL;
    InsertModule(dockedAt->RemoveModule(module));
    Reconfigure();
    UpdateWeight();
    UpdateSpeed();
    if (isFuel) {
        // A bought tank arrives full, at grade 1.
        fuel.Add(TheSettings().FuelTankCapacity, 1);
        UpdateRange();
    }
    owner->Book(Company::kCapital, value);
    Screen().Request(ForShip(ScreenRequest::kSelectFirstModules, *this, dockedAt));
    return 0;
}

void Ship::AddCrew(Person* person) {
    if (!GASSERT(person != nullptr)) return;
    config.Recount(*this);
    // A human needs a CREW bunk, either their own here or a free one; with none free, the person
    // is not added, and only the player's ship says so with entry 9.
    if (person->isHuman) {
        // A bunk the person already holds here is kept; one held elsewhere is
        // given up when the new one is taken.
        const bool ownBunk = person->module && person->module->occupant == person &&
                             std::any_of(modules.begin(), modules.end(),
                                         [&](const auto& m) { return m.get() == person->module; });
        Module* bunk = ownBunk ? person->module : FreeBunk();
        if (!bunk) {
            if (IsPlayers()) CrewSays(9);
            return;
        }
        person->OccupyModule(bunk);
    }
    GameObject* previous = person->location;
    // The person leaves their previous location, is listed once, and joins the owner's staff.
    if (previous && previous != this) previous->RemoveCrew(person);
    if (std::find(crew.begin(), crew.end(), person) == crew.end()) crew.push_back(person);
    if (owner) owner->AddEmployee(person);
    person->location = this;
    person->shoreLeaveHours = 0;
    // LATER(people): the person manager refreshes.
    RecountCrew();
}

void Ship::TakeAboard(Person* person) {
    if (!GASSERT(person != nullptr)) return;
    AddCrew(person);
    // Queued messages are delivered before the view is refreshed.
    Messages().Flush();
    Screen().Request(ForShip(ScreenRequest::kSelectFirstPeople, *this, dockedAt));
}

void Ship::DismissCrew(int personId) {
    // LATER(people): look the person up with PersonManager::GetPerson; the crew list holds it anyway.
    auto it = std::find_if(crew.begin(), crew.end(), [personId](const Person* p) { return p->id == personId; });
    if (it == crew.end()) return;
    Person* person = *it;
    // The bunk is freed before the person leaves the crew list; an unknown id does nothing.
    person->FreeModule();
    RemoveCrew(person);
    RecountCrew();
}

bool Ship::BeginCourseSelection() {
    // LATER(tutorial): nothing while a tutorial step forbids it.
    if (!active || !IsPlayers()) return false;
    Registry::Get<ShipManager>().Select(id);
    Screen().Request(ForShip(ScreenRequest::kEnterCourseSelection, *this));
    Screen().Request({ScreenRequest::kCloseTradingView});
    Screen().AddMessage(name + " awaiting new course", MessageLine::kGreen);
    return true;
}

// ---------------------------------------------------------------- queries

int Ship::FaultCount() const {
    return faults.Count();
}

bool Ship::LifeSupportFailed() const {
    return faults.lifeSupportFlag != 0;
}

// The player's company is always company 0.
bool Ship::IsPlayers() const { return owner != nullptr && owner == &TheGame().companies[0]; }

bool Ship::HasPassengerRoom() const {
    const auto n = static_cast<int>(passengers.size());
    // One passenger always fits; beyond that, fewer than 3 per healthy steward plus 2 are allowed,
    // so one steward takes a fifth passenger at 4 aboard.
    return n <= 1 || n < 3 * crewCount[STEWARD] + 2;
}

bool Ship::HasHandlingCapacity(int extraTons) const {
    // This is the cargo-hand rule of CrewRefusal with extra tons added, summed in int64.
    return crewSkill[CARGOHAND] / 2 >= static_cast<int64_t>(extraTons) + cargoBay.TotalTons() - 2;
}

bool Ship::CanLoad(int cargoClass, int tons) const {
    if (!HasHandlingCapacity(tons)) return false;
    // The check runs on a copy of the bay, recalculated for the current modules, so the ship is
    // left unchanged.
    GCargoBay bay = cargoBay;
    bay.Recalculate(config);
    return bay.Fits(cargoClass, tons);
}

bool Ship::CanLoad(const CargoItem& item) const {
    // An item waiting at a planet has no "in hold" flag: its class is its kind.
    return CanLoad(item.CargoClass(), item.weight);
}

Module* Ship::FreeCabin() const {
    for (const auto& m : modules)
        if (m->isCabin && !m->occupant) return m.get();
    return nullptr;
}

Module* Ship::FreeBunk() const {
    for (const auto& m : modules)
        if (m->type == CREW && !m->occupant) return m.get();
    return nullptr;
}

void Ship::CrewSays(int message) const {
    const int speaker = Spokesperson();
    // The speaker is the first crew member; with no crew, the id is -1 and the name is empty.
    const std::string speakerName = crew.empty() ? std::string() : crew.front()->name;
    Screen().Ask(DialogRequest::CrewMessage(MessageText(message), speaker, speakerName));
}

int Ship::Spokesperson(int job) const {
    // The job is only asserted; the first crew member answers for every job.
    GASSERT(job >= PILOT && job <= ENGINEER);
    if (crew.empty()) {
        LogLine("GetBest Crewmember:: No crew");
        return -1;
    }
    return crew.front()->id;
}

double Ship::HourlyWages() const {
    double sum = 0.0;
    // Each member's daily wage is spread evenly over 24 hours.
    for (const Person* p : crew) sum += p->DailyWage() / 24.0;
    return sum;
}

int Ship::QuartersNeeded() const {
    // Only humans need quarters, matching the bunk rule in AddCrew.
    return static_cast<int>(std::count_if(crew.begin(), crew.end(), [](const Person* p) { return p->isHuman; }));
}

int Ship::ScrapValue() const {
    double sum = 1000;
    // The total starts at 1000 and adds 80% of each module's value, truncated at each step, then
    // halves: two modules worth 1000 give 2600, so 1300.
    for (const auto& m : modules) sum = std::trunc(sum + 0.8 * m->value);
    return ClampToInt(sum * 0.5);
}
