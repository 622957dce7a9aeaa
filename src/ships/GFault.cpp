#include "ships/GFault.h"

#include <algorithm>
#include <cmath>

#include "platform/Registry.h"
#include "shell/GDate.h"
#include "ships/Faults.h"
#include "ships/ModuleType.h"
#include "ships/Ship.h"
#include "world/FaultType.h"

GFault::GFault(const FaultType& t, Ship* s) : type(&t), ship(s), serial(Registry::Get<Faults>().Register(this)) {}

GFault::~GFault() {
    // The catalogue may already be gone when the game is torn down.
    if (Faults* faults = Registry::Find<Faults>()) faults->Unregister(this);
}

void GFault::HourlyProgress(float worsenMod) {
    if (repairState == kWaiting) {
        // A multiplier that is not a number or not positive would flip or
        // freeze the cost: such a setting leaves costs as they are.
        if (2.0f * initialCost > cost && std::isfinite(worsenMod) && worsenMod > 0.0f) cost *= worsenMod;
        return;
    }
    if (repairState != kUnderRepair) return;
    hoursLeft -= (ship && ship->HasModule(REPAIR)) ? 2 : 1;
    if (hoursLeft <= 0) repairState = kRepaired;
}

double GFault::Progress() const {
    double fraction = 0.0;
    if (const GDate* date = Registry::Find<GDate>(); date && date->currentPeriod > 0)
        fraction = date->hourWatch.Elapsed() / date->currentPeriod;
    return Progress(fraction);
}

double GFault::Progress(double hourFraction) const {
    if (repairState == kRepaired) return 1.0;
    if (repairState != kUnderRepair) return 0.0;
    // A repair that rounded down to no hours at all is as good as done.
    if (hoursTotal <= 0) return 1.0;
    if (!std::isfinite(hourFraction)) hourFraction = 0.0;
    hourFraction = std::clamp(hourFraction, 0.0, 1.0);
    return std::clamp(1.0 - (hoursLeft - hourFraction) / hoursTotal, 0.0, 1.0);
}

const std::string& GFault::Description() const { return type->description; }
const std::string& GFault::SystemAffected() const { return type->systemAffected; }
int GFault::BaseRepairTime() const { return type->baseRepairTime; }
