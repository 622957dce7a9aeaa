#pragma once
#include <cstdint>
#include <string>

class FaultType;
class Ship;

// One breakdown aboard one ship. It waits (its repair cost growing every
// hour), is repaired over a number of game hours, and is removed by its list's
// next hourly update once repaired. Every fault in existence is also listed
// by the fault catalogue, which runs the hourly worsening and repair progress.
class GFault {
public:
    enum RepairState : int32_t { kWaiting = 0, kUnderRepair = 1, kRepaired = 2 };

    GFault(const FaultType& type, Ship* ship);
    ~GFault();
    GFault(const GFault&) = delete;
    GFault& operator=(const GFault&) = delete;

    // One game hour: a waiting fault worsens by `worsenMod` until it first
    // reaches twice its initial cost; one under repair counts down, twice as
    // fast with a repair droid aboard.
    void HourlyProgress(float worsenMod);
    // 0..1: how far the repair has come, moving within the current game hour.
    double Progress() const;
    // The same with the elapsed part (0..1) of the current game hour given.
    double Progress(double hourFraction) const;
    const std::string& Description() const;
    const std::string& SystemAffected() const;
    // Hours a repair takes at a planet of exactly the type's minimum tech level.
    int BaseRepairTime() const;

    int32_t reservedWord = -1;  // kept as loaded
    float cost = 0.0f;
    float initialCost = 0.0f;
    int32_t hoursLeft = 0;
    int32_t hoursTotal = 0;
    const FaultType* type = nullptr;  // never null
    int32_t repairState = kWaiting;
    Ship* ship = nullptr;
    // Names the fault for the screen's selections while it exists; never reused
    // in a run, so a selection of a removed fault finds nothing.
    const uint32_t serial;
};
