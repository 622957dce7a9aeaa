#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

// Counts of fitted modules per type, and the capacities that follow from them.
class ShipConfig {
public:
    // A scenario's "modules" text is read into a buffer of this size.
    static constexpr size_t kModuleListCapacity = 256;

    void Recount(const GameObject& ship);
    // Counts for a list of module types (types outside 0..17 are not counted).
    void Recount(const std::vector<int>& types);
    // Comma-separated module numbers; a token that is not a whole number 0..17
    // is skipped (and handed back in `skipped`), empty tokens silently.
    static std::vector<int> ParseModuleList(std::string_view text, std::vector<std::string>* skipped = nullptr);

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
