#pragma once
#include <array>
#include <cstdint>

class ShipConfig;
class BinaryWriter;
class BinaryReader;

// Tons aboard per cargo class and the free space of each kind. Classes 0
// (hazardous), 2 (perishable) and 4 (contraband) have their own holds; 1, 3 and
// 5 use general space. Hazardous and contraband cargo may overflow into general
// space; perishable cargo may not.
class GCargoBay {
public:
    void Recalculate(const ShipConfig& config);
    void Book(int cargoClass, int tons);
    void Unbook(int cargoClass, int tons);
    int TotalTons() const;
    int GeneralTons() const { return tons[1] + tons[3] + tons[5]; }
    // Whether `t` tons of a class fit, after Recalculate.
    bool Fits(int cargoClass, int t) const;

    void Save(BinaryWriter& out) const;
    bool Load(BinaryReader& in);

    std::array<int32_t, 6> tons{};
    int32_t reserved = 0;
    int32_t freeGeneral = 0;
    int32_t freeContraband = 0;
    int32_t freePerishable = 0;
    int32_t freeHazardous = 0;
};
