/*
 * Counts booked tons per cargo class and derives free space from the ship's configuration. The
 * free counts change only in Recalculate, so Fits sees bookings made since then only after
 * Recalculate is called again. Save and Load persist the tons, the reserved word and the free
 * counts as they stand.
 */
#include "ships/GCargoBay.h"

#include "platform/BinaryIO.h"
#include "shell/Diagnostics.h"
#include "ships/ModuleType.h"
#include "ships/ShipConfig.h"

void GCargoBay::Recalculate(const ShipConfig& config) {
    freeGeneral = config.FreeGeneralSpace(GeneralTons());
    // The dedicated holds: each hold's size from config.counts less the tons of its class (2
    // perishable, 0 hazardous, 4 contraband).
    freePerishable = config.counts[PERISH] - tons[2];
    freeHazardous = config.counts[HAZARD] - tons[0];
    freeContraband = config.counts[SMUGGLE] - tons[4];
}

void GCargoBay::Book(int cargoClass, int t) {
    if (!GASSERT(cargoClass >= 0 && cargoClass < 6)) return;
    tons[static_cast<size_t>(cargoClass)] += t;
}

void GCargoBay::Unbook(int cargoClass, int t) {
    if (!GASSERT(cargoClass >= 0 && cargoClass < 6)) return;
    tons[static_cast<size_t>(cargoClass)] -= t;
    GASSERT(tons[static_cast<size_t>(cargoClass)] >= 0);
}

int GCargoBay::TotalTons() const {
    int sum = 0;
    for (int t : tons) sum += t;
    return sum;
}

bool GCargoBay::Fits(int cargoClass, int t) const {
    switch (cargoClass) {
    // For example, 3 free hazardous and 5 free general tons accept a 7-ton hazardous load.
    case 0: return freeHazardous + freeGeneral >= t;
    case 4: return freeContraband + freeGeneral >= t;
    case 2: return freePerishable >= t;
    default: return freeGeneral >= t;
    }
}

void GCargoBay::Save(BinaryWriter& out) const {
    for (int32_t t : tons) out.I32(t);
    out.I32(reserved);
    out.I32(freeGeneral);
    out.I32(freeContraband);
    out.I32(freePerishable);
    out.I32(freeHazardous);
}

bool GCargoBay::Load(BinaryReader& in) {
    // A partial read leaves the bay as it was.
    GCargoBay read;
    for (int32_t& t : read.tons) t = in.I32();
    read.reserved = in.I32();
    read.freeGeneral = in.I32();
    read.freeContraband = in.I32();
    read.freePerishable = in.I32();
    read.freeHazardous = in.I32();
    if (!in.Ok()) return false;
    *this = read;
    return true;
}
