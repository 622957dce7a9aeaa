#include "ships/Faults.h"

#include <algorithm>
#include <cmath>

#include "business/Company.h"
#include "business/DialogRequest.h"
#include "business/ScreenQueue.h"
#include "engine/DataBounds.h"
#include "people/EmotionEngine.h"
#include "people/MarketBalance.h"
#include "people/Skill.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"
#include "shell/Settings.h"
#include "shell/StringDatabase.h"
#include "ships/GFault.h"
#include "ships/GFaultList.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/Destination.h"

namespace {
constexpr int kNewFaultSound = 9;
constexpr int kDriveFailureSound = 8;
constexpr int kDriveFailureMorale = -15;
// A fault costs the crew one point of morale per twelve points of severity.
constexpr int kSeverityPerMoralePoint = 12;

std::string MessageText(int k) { return Registry::Get<StringDatabase>().GetString("messages", k); }

// "<Alert:> <fault> <reported aboard> <ship>"
std::string FaultNotice(const FaultType& type, const Ship& ship) {
    return MessageText(60) + " " + type.description + " " + MessageText(61) + " " + ship.name;
}

// The crew of `ship` take the news of a fault (a ship event of the emotion
// engine, for the player's company). The engine finds ships by number, so a
// ship outside the fleet has nobody to tell.
void CrewMorale(const Ship& ship, int amount) {
    const ShipManager& fleet = Registry::Get<ShipManager>();
    if (ship.id < 0 || ship.id >= fleet.Count() || fleet.GetShip(ship.id) != &ship) return;
    Registry::Get<EmotionEngine>().CrewEvent(EmotionEngine::kShipEvent, amount, ship.id, 0);
}
}  // namespace

Faults::Faults() { Load(); }

Faults::~Faults() {
    // Faults that outlive the catalogue (torn down first) must not call back into it.
    all_.clear();
}

void Faults::Load() {
    std::vector<FaultType> table = FaultType::ReadTable(FaultType::kFile);
    types_.clear();
    for (FaultType& t : table) {
        // Negative prices and times would pay the player for repairs or finish them before they start.
        if (t.baseRepairCost < 0 || t.baseRepairTime < 0) {
            LogLine("fault \"" + t.description + "\": negative repair cost or time read as 0");
            t.baseRepairCost = std::max(0, t.baseRepairCost);
            t.baseRepairTime = std::max(0, t.baseRepairTime);
        }
        store_.push_back(std::make_unique<FaultType>(std::move(t)));
        types_.push_back(store_.back().get());
    }
    if (types_.empty()) LogLine("no fault types in faults.muf");
    driveFailThreshold = DataBounds::ConfigWhole(
        kConfigFile, "config", "FAULT_DRIVEFAILTHRESHOLD",
        ReadProfileInt("config", "FAULT_DRIVEFAILTHRESHOLD", 0, kConfigFile));
    rollTimer.Restart();
}

const FaultType* Faults::FindByDescription(std::string_view description) const {
    for (const FaultType* t : types_)
        if (t->description == description) return t;
    return nullptr;
}

// ---------------------------------------------------------------- new faults

void Faults::Roll(Ship& ship) {
    // One timer for every ship: at most one roll per interval of real time.
    rollTimer.Update();
    if (rollTimer.Elapsed() < kRollIntervalMs) return;
    rollTimer.Restart();
    if (Company::CheatActive(Company::kNoFaults)) return;
    if (ship.state != Ship::kInTransit) return;
    if (ship.faults.IsCritical()) {
        DriveFailure(ship);
        return;
    }
    const int64_t x = static_cast<int64_t>(ship.wear) - Registry::Get<Game>().safeMaintenanceLevel;
    const double chance = x > 0 ? 0.2 * static_cast<double>(x) : 1.0;
    const int r = crand::Next() % 100;
    if (r > chance) return;
    const double whole = std::min(std::trunc(chance), 2147483647.0);
    if (const FaultType* type = ChooseType(ship, static_cast<int>(whole))) AddFault(ship, *type, false);
}

const FaultType* Faults::ChooseType(const Ship& ship, int chance) const {
    for (const FaultType* t : types_) {
        // A value of 0 or below never qualifies (it would divide by zero in the old rule c / value >= 1).
        if (t->reserved || t->value <= 0 || t->value > chance) continue;
        if (ship.faults.Has(t)) continue;
        return t;
    }
    return nullptr;
}

double Faults::RepairCost(const FaultType& type, int32_t tons, double repairFactor) {
    return repairFactor * (static_cast<double>(tons) * 0.1 * type.baseRepairCost);
}

GFault* Faults::AddFault(Ship& ship, const FaultType& type, bool silent) {
    ship.wear = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(ship.wear) - 2LL * type.value,
                                                         INT32_MIN, INT32_MAX));
    auto fault = std::make_unique<GFault>(type, &ship);
    const double cost = RepairCost(type, ship.totalWeight, Registry::Get<MarketBalance>().repairFactor);
    fault->cost = fault->initialCost = static_cast<float>(cost);
    fault->repairState = GFault::kWaiting;
    GFault* added = fault.get();
    ship.faults.Add(std::move(fault));
    if (!silent) {
        DialogRequest notice = DialogRequest::Notice(DialogRequest::kNewFault, FaultNotice(type, ship));
        notice.title = MessageText(93);
        notice.parameter = ship.id;
        Registry::Get<ScreenQueue>().Ask(std::move(notice));
        Registry::Get<Game>().PlaySound(kNewFaultSound);
    }
    CrewMorale(ship, -(type.value / kSeverityPerMoralePoint));
    return added;
}

GFault* Faults::AddFaultByName(Ship& ship, std::string_view description, bool silent) {
    const FaultType* type = FindByDescription(description);
    if (!type) {
        diag::FatalProblem(kMissingType);
        return nullptr;
    }
    return AddFault(ship, *type, silent);
}

GFault* Faults::AddFaultByName(int shipIndex, std::string_view description, bool silent) {
    Ship* ship = Registry::Get<ShipManager>().GetShip(shipIndex);
    if (!ship) return nullptr;
    return AddFaultByName(*ship, description, silent);
}

GFault* Faults::DriveFailure(Ship& ship) {
    if (ship.state != Ship::kInTransit) return nullptr;
    const FaultType* type = FindByDescription(kDriveFailure);
    if (!type) {
        // Like any fault the game asks for by name, a missing one ends the game.
        diag::FatalProblem(kMissingType);
        return nullptr;
    }
    ship.wear = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(ship.wear) - 2LL * type->value,
                                                         INT32_MIN, INT32_MAX));
    auto fault = std::make_unique<GFault>(*type, &ship);
    fault->cost = 0.0f;
    fault->repairState = GFault::kUnderRepair;  // the crew set to work at once
    // More drives take longer; every engineer shares the work.
    const int shifts = (ship.config.DriveUnits() + 1) / (ship.crewCount[ENGINEER] + 1);
    fault->hoursLeft = fault->hoursTotal = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(shifts) * type->baseRepairTime, 0, INT32_MAX));
    GFault* added = fault.get();
    ship.faults.Add(std::move(fault));

    ship.shipFlags |= Ship::kDriveFailureMark;
    ship.SetState(Ship::kDisabled);
    DialogRequest notice = DialogRequest::Notice(DialogRequest::kDriveFailure,
                                                 FaultNotice(*type, ship) + "." + MessageText(62));
    notice.parameter = ship.id;
    notice.value = ship.Spokesperson();
    Registry::Get<ScreenQueue>().Ask(std::move(notice));
    CrewMorale(ship, kDriveFailureMorale);
    Registry::Get<Game>().PlaySound(kDriveFailureSound);
    return added;
}

// ---------------------------------------------------------------- repairs

int Faults::Repair(GFault& fault, const Destination& planet) {
    // The button only offers faults that wait; a second press must not pay twice.
    if (fault.repairState != GFault::kWaiting || !fault.ship) return -1;
    Company& player = Registry::Get<Game>().Player();
    // The check is on the basic price, while the bill is the grown cost.
    if (fault.type->baseRepairCost > player.cash) {
        fault.ship->CrewSays(18);
        return 18;
    }
    if (fault.type->minTechLevel > planet.techlevel) {
        fault.ship->CrewSays(17);
        return 17;
    }
    player.Book(Company::kRepairs, fault.cost);
    fault.repairState = GFault::kUnderRepair;
    fault.hoursLeft = fault.hoursTotal = RepairTime(fault, planet);
    return 0;
}

int Faults::RepairTime(const GFault& fault, const Destination& planet) {
    double t = fault.type->baseRepairTime;
    const int64_t better = static_cast<int64_t>(planet.techlevel) - fault.type->minTechLevel;
    if (better > 0) t *= 1.0 - 0.05 * static_cast<double>(better);
    if (planet.starport == 1) t *= 0.8;
    // A port far beyond the fault's needs repairs it within the hour.
    return static_cast<int>(std::clamp(std::trunc(t), 0.0, 2147483647.0));
}

void Faults::HourlyProgress() {
    const float worsen = Registry::Get<Settings>().FaultWorsenMod;
    // A copy: nothing is created or deleted meanwhile, but the list must not be walked while it could change.
    const std::vector<GFault*> all = all_;
    for (GFault* f : all) f->HourlyProgress(worsen);
}

uint32_t Faults::Register(GFault* fault) {
    all_.push_back(fault);
    return nextSerial_++;
}

void Faults::Unregister(GFault* fault) { std::erase(all_, fault); }
