/*
 * Holds tons of three fuel grades under one capacity: Add trims whatever would overflow from the
 * grade being filled, Burn empties grades from the cheapest upward, and SetCapacity burns off any
 * excess. Save and Load carry the grades only, not the capacity.
 */
#include "ships/FuelTank.h"

#include <algorithm>
#include <cmath>

#include "platform/BinaryIO.h"
#include "shell/Diagnostics.h"

void FuelTank::Add(float tons, int g) {
    if (!GASSERT(g >= 0 && g < 3)) return;
    // Nothing is taken out through Add, and nothing goes in beyond the capacity.
    if (!(tons > 0)) return;
    float& to = grade[static_cast<size_t>(g)];
    to += tons;
    // For example, a capacity of 10 holding 8, adding 5 tons: the total is 13 and the excess 3, so
    // the grade keeps only 2 more.
    const float excess = Total() - std::max(capacity, 0.0f);
    if (excess > 0) to = std::max(to - excess, 0.0f);
}

void FuelTank::Burn(float tons) {
    // A negative burn would refuel the ship.
    if (!(tons > 0)) return;
    for (float& g : grade) {
        const float take = std::min(g, tons);
        g -= take;
        tons -= take;
        if (g < 0) g = 0;
    }
}

void FuelTank::SetCapacity(float c) {
    if (!(c >= 0) || !std::isfinite(c)) c = 0;
    capacity = c;
    const float excess = Total() - capacity;
    if (excess > 0) Burn(excess);
}

float FuelTank::Quality() const {
    const float total = Total();
    if (total <= 0) return 1.0f;
    return (2 * grade[2] + grade[1]) / total;
}

bool FuelTank::IsLow() const { return capacity != 0 && Total() / capacity < 0.25f; }

void FuelTank::Clear() {
    capacity = 0;
    grade = {0, 0, 0};
}

float FuelTank::BarLength(int g) const {
    if (capacity <= 0 || g < 0 || g > 2) return 0.0f;
    // A grade that fills the whole capacity draws 200 pixels.
    return 200.0f / capacity * grade[static_cast<size_t>(g)];
}

void FuelTank::Save(BinaryWriter& out) const {
    for (float g : grade) out.F32(g);
}

bool FuelTank::Load(BinaryReader& in) {
    std::array<float, 3> read{};
    // Read into a copy so that a short or invalid record leaves the tank unchanged.
    for (float& g : read) g = in.F32();
    if (!in.Ok()) return false;
    for (float g : read)
        if (!std::isfinite(g) || g < 0) return false;
    grade = read;
    return true;
}
