#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Stopwatch.h"
#include "world/FaultType.h"

class Destination;
class GFault;
class Ship;

// The fault catalogue (the types of ".\data\faults.muf", loaded when it is
// first used), the rules by which ships develop faults and have them
// repaired, and the list of every fault in existence.
class Faults {
public:
    // Real time between two fault rolls of any ships.
    static constexpr double kRollIntervalMs = 9000.0;
    static constexpr const char* kMissingType = "Failed to find fault type";
    static constexpr const char* kDriveFailure = "Critical drive failure";

    Faults();
    ~Faults();
    Faults(const Faults&) = delete;
    Faults& operator=(const Faults&) = delete;

    // Reads the catalogue and the drive-failure threshold, and restarts the
    // roll timer. Types of an earlier load stay valid for faults that use them.
    void Load();
    const std::vector<const FaultType*>& Types() const { return types_; }
    // Exact and case-sensitive; null when there is none.
    const FaultType* FindByDescription(std::string_view description) const;

    // A worn ship in transit may develop a fault, or a critical one its drive failure.
    void Roll(Ship& ship);
    // The type a roll with this chance gives the ship: the first in file order
    // that is not reserved, that the ship does not have, with a value of at
    // least 1 and at most the chance. Null when none fits.
    const FaultType* ChooseType(const Ship& ship, int chance) const;
    GFault* AddFault(Ship& ship, const FaultType& type, bool silent);
    // A missing type is the fatal end of the game; null then.
    GFault* AddFaultByName(Ship& ship, std::string_view description, bool silent);
    GFault* AddFaultByName(int shipIndex, std::string_view description, bool silent);
    // The drive gives out: the ship is disabled until its crew repair it.
    GFault* DriveFailure(Ship& ship);

    // The player's repair button at `planet`: 0 when the repair has begun,
    // otherwise the "messages" entry the crew answered with (17 the planet
    // cannot, 18 the company cannot afford), or -1 when the fault is not waiting.
    int Repair(GFault& fault, const Destination& planet);
    // Whole hours the repair takes at `planet`; never below 0.
    static int RepairTime(const GFault& fault, const Destination& planet);
    // The repair cost of a new fault of `type` on a ship of `tons`.
    static double RepairCost(const FaultType& type, int32_t tons, double repairFactor);

    // Every fault, once per game hour, after the ships' hourly updates.
    void HourlyProgress();
    int Existing() const { return static_cast<int>(all_.size()); }

    // Every GFault enters and leaves the list of all faults; the serial it
    // gets names it for the screen's selections.
    uint32_t Register(GFault* fault);
    void Unregister(GFault* fault);

    int32_t driveFailThreshold = 0;
    Stopwatch rollTimer;

private:
    std::vector<const FaultType*> types_;
    // Owns every type ever loaded, so a reload never leaves a fault without its type.
    std::vector<std::unique_ptr<FaultType>> store_;
    std::vector<GFault*> all_;
    uint32_t nextSerial_ = 1;
};
