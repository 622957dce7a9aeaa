#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "ships/GFault.h"

class BinaryReader;
class BinaryWriter;
class Destination;
class FaultType;
class Ship;

// A ship's faults, and the five flags their types raise, recomputed every game hour.
class GFaultList {
public:
    // More faults than this in a saved record is a damaged file.
    static constexpr int32_t kMaxSavedFaults = 4096;
    // The longest saved description, its terminating zero included.
    static constexpr int32_t kMaxDescriptionBytes = 64;

    explicit GFaultList(Ship* ship) : ship_(ship) {}
    GFaultList(const GFaultList&) = delete;
    GFaultList& operator=(const GFaultList&) = delete;

    void Add(std::unique_ptr<GFault> fault);
    // Flags from the faults, repaired ones removed, then for the player's ships
    // a fault roll when the roll interval has passed.
    void HourlyUpdate();
    // The first two steps of the hourly update alone.
    void RecomputeFlags();
    void Clear();

    int Count() const { return static_cast<int>(faults_.size()); }
    int FuelLeakCount() const;
    bool RepairsInProgress() const;
    bool Has(const FaultType* type) const;
    // Four faults or more whose values add up to more than the catalogue's
    // threshold, unless the drive has already failed.
    bool IsCritical() const;
    // What a port of law level 8 or more asks before a faulty ship may land.
    double PortRepairDemand(const Destination& planet) const;
    // The fault with that serial while it exists and is not yet repaired.
    GFault* FindBySerial(uint32_t serial) const;
    const std::vector<std::unique_ptr<GFault>>& Items() const { return faults_; }
    GFault* At(int index) const;

    void Save(BinaryWriter& out) const;
    // Reads the record into this list, replacing it; false for a damaged
    // record, which leaves the list empty. A fault whose type no longer exists
    // is reported and skipped. Afterwards the flags are recomputed. `probing`
    // reads without reporting or keeping anything.
    bool Load(BinaryReader& in, bool probing = false);

    uint8_t driveFailureFlag = 0;
    uint8_t minorEngineFlag = 0;
    uint8_t lifeSupportFlag = 0;
    uint8_t fuelLeakFlag = 0;
    uint8_t majorEngineFlag = 0;
    int32_t lastRollHour = 0;  // not saved

private:
    std::vector<std::unique_ptr<GFault>> faults_;
    Ship* ship_;
};
