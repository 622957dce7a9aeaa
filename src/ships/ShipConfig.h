#pragma once
#include <array>
#include <cstdint>

class GameObject;

// Counts of fitted modules per type, and the capacities that follow from them.
class ShipConfig {
public:
    void Recount(const GameObject& ship);

    int DriveUnits() const;
    double Thrust() const;
    int Cabins() const;
    int CargoSpace() const;
    // General holds less the general tons aboard (classes 1, 3 and 5).
    int FreeGeneralSpace(int generalTonsAboard) const;
    // Summed maintenance of the fitted modules times the difficulty's factor.
    int MaintenanceLoad(const GameObject& ship) const;
    int Count(int type) const;

    std::array<int32_t, 18> counts{};
};
