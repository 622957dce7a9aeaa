/*
 * Keeps a ship's faults as owned records and condenses them into five flags that other code reads
 * instead of walking the list. Each game hour RecomputeFlags sets the flags from every fault,
 * repaired ones included, and only then drops the repaired ones. HourlyUpdate follows this with a
 * timed roll for new faults on player ships. Save writes each fault with its type's description,
 * and Load finds the type again by that description, so a saved fault survives only while the
 * catalogue still has that description.
 */
#include "ships/GFaultList.h"

#include <algorithm>
#include <cmath>

#include "platform/BinaryIO.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "ships/Faults.h"
#include "ships/Ship.h"
#include "world/Destination.h"
#include "world/FaultType.h"

namespace {
constexpr int kRollHoursPerFault = 6;
constexpr int kLongestRollInterval = 36;
}  // namespace

void GFaultList::Add(std::unique_ptr<GFault> fault) {
    // Add takes ownership and ties the fault to this list's ship.
    if (!GASSERT(fault != nullptr)) return;
    fault->ship = ship_;
    faults_.push_back(std::move(fault));
}

void GFaultList::Clear() {
    faults_.clear();
    driveFailureFlag = minorEngineFlag = lifeSupportFlag = fuelLeakFlag = majorEngineFlag = 0;
    lastRollHour = 0;
}

void GFaultList::RecomputeFlags() {
    driveFailureFlag = minorEngineFlag = lifeSupportFlag = fuelLeakFlag = majorEngineFlag = 0;
    for (const auto& f : faults_) {
        const FaultType& t = *f->type;
        if (t.driveFailure) driveFailureFlag = 1;
        if (t.minorEngineFault) minorEngineFlag = 1;
        if (t.lifeSupportFailure) lifeSupportFlag = 1;
        if (t.minorFuelLeak) fuelLeakFlag = 1;
        if (t.majorEngineFault) majorEngineFlag = 1;
    }
    // A repaired fault still counted for the flags this once, as it left.
    std::erase_if(faults_, [](const auto& f) { return f->repairState == GFault::kRepaired; });
}

void GFaultList::HourlyUpdate() {
    RecomputeFlags();
    if (!ship_ || ship_->aiControlled != 0 || ship_->state == Ship::kInShipyard) return;
    // The wait between rolls grows with the fault count and caps at 36 hours: no faults gives 6,
    // two give 18, five or more give 36. A roll needs strictly more hours than that.
    const int interval = std::min((Count() + 1) * kRollHoursPerFault, kLongestRollInterval);
    const GDate& date = Registry::Get<GDate>();
    if (date.HoursSince(lastRollHour) > interval) {
        Registry::Get<Faults>().Roll(*ship_);
        lastRollHour = date.HourOfYear();
    }
}

int GFaultList::FuelLeakCount() const {
    return static_cast<int>(std::count_if(faults_.begin(), faults_.end(), [](const auto& f) { return f->type->minorFuelLeak; }));
}

bool GFaultList::RepairsInProgress() const {
    return std::any_of(faults_.begin(), faults_.end(),
                       [](const auto& f) { return f->repairState == GFault::kUnderRepair; });
}

bool GFaultList::Has(const FaultType* type) const {
    return std::any_of(faults_.begin(), faults_.end(), [type](const auto& f) { return f->type == type; });
}

bool GFaultList::IsCritical() const {
    // Fewer than four faults never count as critical, and neither does a list whose drive has
    // already failed; the flag is the one set by the last RecomputeFlags.
    if (Count() < 4 || driveFailureFlag) return false;
    int64_t sum = 0;
    for (const auto& f : faults_) sum += f->type->value;
    return sum > Registry::Get<Faults>().driveFailThreshold;
}

double GFaultList::PortRepairDemand(const Destination& planet) const {
    double sum = 0.0;
    for (const auto& f : faults_) sum += f->cost;
    // Law level 8 asks a fifth of the repair costs and other levels two fifths: costs of 1000 at
    // level 9 give 400, and a landing fee of 50 makes 450.
    double demand = sum * (planet.lawlevel == 8 ? 0.2 : 0.4);
    demand += planet.landingfee;
    const double cash = Registry::Get<Game>().Player().cash;
    // A player holding more than twice the demand also pays a fifth of their cash: with 2000 CR,
    // half is 1000 > 450, so the demand becomes 850.
    if (std::trunc(cash / 2) > demand) demand += 0.2 * cash;
    if (!GASSERT(demand > 0)) return 0.0;
    return demand;
}

GFault* GFaultList::FindBySerial(uint32_t serial) const {
    // Repaired faults still waiting for the next RecomputeFlags are passed over.
    for (const auto& f : faults_)
        if (f->serial == serial && f->repairState != GFault::kRepaired) return f.get();
    return nullptr;
}

GFault* GFaultList::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return faults_[static_cast<size_t>(index)].get();
}

void GFaultList::Save(BinaryWriter& out) const {
    // Each fault is written as reserved word, cost, initial cost, hours left, hours total, repair
    // state, then the length-prefixed description, the order Load reads.
    out.I32(Count());
    for (const auto& f : faults_) {
        out.I32(f->reservedWord);
        out.F32(f->cost);
        out.F32(f->initialCost);
        out.I32(f->hoursLeft);
        out.I32(f->hoursTotal);
        out.I32(f->repairState);
        // The description with its terminating zero, as long as a name may be.
        std::string name = f->type->description;
        // At most 63 bytes are kept, so the stored length with its terminator stays within
        // kMaxDescriptionBytes; "Fuel leak" is written as length 10, nine bytes and a zero.
        if (name.size() > static_cast<size_t>(kMaxDescriptionBytes - 1)) name.resize(kMaxDescriptionBytes - 1);
        out.I32(static_cast<int32_t>(name.size() + 1));
        out.Bytes(name.data(), name.size());
        out.U8(0);
    }
}

bool GFaultList::Load(BinaryReader& in, bool probing) {
    // Cleared first, so any failed read below leaves the list empty; faults are gathered in loaded
    // and added only after every record has passed.
    Clear();
    const int32_t count = in.I32();
    if (!in.Ok() || count < 0 || count > kMaxSavedFaults) return false;
    std::vector<std::unique_ptr<GFault>> loaded;
    Faults& catalogue = Registry::Get<Faults>();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t reserved = in.I32();
        const float cost = in.F32();
        const float initialCost = in.F32();
        const int32_t hoursLeft = in.I32();
        const int32_t hoursTotal = in.I32();
        const int32_t state = in.I32();
        const int32_t n = in.I32();
        if (!in.Ok() || n < 1 || n > kMaxDescriptionBytes) return false;
        std::string name(static_cast<size_t>(n), '\0');
        if (!in.Bytes(name.data(), name.size())) return false;
        // Cut at the first zero byte, so the terminator never reaches the catalogue lookup.
        name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
        if (state < GFault::kWaiting || state > GFault::kRepaired || !std::isfinite(cost) ||
            !std::isfinite(initialCost))
            return false;
        const FaultType* type = catalogue.FindByDescription(name);
        if (!type) {
            // The catalogue changed since the save: the fault is dropped.
            if (!probing) {
                GASSERT(type != nullptr);
                LogLine("saved fault \"" + name + "\" matches no fault type; dropped");
            }
            continue;
        }
        // A probe checks every record but builds no fault.
        if (probing) continue;
        auto f = std::make_unique<GFault>(*type, ship_);
        f->reservedWord = reserved;
        f->cost = cost;
        f->initialCost = initialCost;
        f->hoursLeft = hoursLeft;
        f->hoursTotal = hoursTotal;
        f->repairState = state;
        loaded.push_back(std::move(f));
    }
    if (probing) return true;
    for (auto& f : loaded) Add(std::move(f));
    // Flags and removals only: a roll here would draw from the generator in the
    // middle of a load. The ship's next hourly update rolls (its last roll reads as hour 0).
    RecomputeFlags();
    return true;
}
