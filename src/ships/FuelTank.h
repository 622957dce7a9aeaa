#pragma once
#include <array>

class BinaryWriter;
class BinaryReader;

// A ship's fuel in three grades: cheap, standard and premium tons.
class FuelTank {
public:
    float Total() const { return grade[0] + grade[1] + grade[2]; }
    // Never beyond the capacity; a negative amount does nothing.
    void Add(float tons, int g);
    // Cheap fuel goes first, then standard, then premium; no grade goes below 0.
    // A negative amount does nothing.
    void Burn(float tons);
    // A negative capacity counts as 0.
    void SetCapacity(float c);
    // 0..2: premium counts double, standard once; an empty tank reads 1.0.
    float Quality() const;
    bool IsLow() const;
    void Clear();
    // Length in pixels of one grade's bar in the ship window.
    float BarLength(int g) const;

    void Save(BinaryWriter& out) const;
    bool Load(BinaryReader& in);

    float capacity = 0.0f;
    std::array<float, 3> grade{};
};
