/*
 * Resets a cargo slot, works out from its flags which part of a ship's cargo bay a loaded item
 * takes, and checks the rules that keep those flags from contradicting one another, either as a
 * yes/no answer or through assertions.
 */
#include "people/CargoItem.h"

#include "platform/CRand.h"
#include "shell/Diagnostics.h"
#include "ships/GameObject.h"

void CargoItem::ResetSlot(int recalcInterval) {
    // The slot number survives the reset, since the pool and the save record match items to slots
    // by it.
    const int32_t keep = id;
    *this = CargoItem();
    id = keep;
    if (recalcInterval > 0) recalcCountdown = crand::Next() % recalcInterval;
    // The multiplier runs from 0.80 to 1.19 in steps of 0.01: a remainder of 17 gives (80 + 17) *
    // 0.01 = 0.97.
    priceMultiplier = static_cast<float>((80 + crand::Next() % 40) * 0.01);
}

int CargoItem::CargoClass() const {
    // The "in hold" flags are tested first, because each one comes with its own kind flag also
    // set.
    if (hazardousInHold) return kHazardInHold;
    if (hazardous) return kHazardBay;
    if (stolenInHold) return kStolenInHold;
    if (!stolen) return perishable ? kRefrigerated : kOrdinary;
    return kSmugglingHold;
}

bool CargoItem::FlagsConsistent() const {
    if (hazardous && (perishable || stolen || stolenInHold)) return false;
    if (perishable && (stolen || stolenInHold || hazardous || hazardousInHold)) return false;
    if (hazardousInHold && (!hazardous || perishable || stolen || stolenInHold)) return false;
    if (stolenInHold && (!stolen || perishable || hazardous || hazardousInHold)) return false;
    return true;
}

void CargoItem::CheckInvariants() const {
    GASSERT(!hazardous || (!perishable && !stolen && !stolenInHold));
    GASSERT(!perishable || (!stolen && !stolenInHold && !hazardous && !hazardousInHold));
    GASSERT(!hazardousInHold || (hazardous && !perishable && !stolen && !stolenInHold));
    GASSERT(!stolenInHold || (stolen && !perishable && !hazardous && !hazardousInHold));
}

bool CargoItem::IsHeldByShip() const { return holder && holder->isShip; }

bool CargoItem::IsHeldByPlanet() const { return holder && holder->isPlanet; }
