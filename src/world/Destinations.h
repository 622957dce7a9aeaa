#pragma once
#include <array>
#include <cstdint>

#include "world/Destination.h"

class BinaryReader;
class BinaryWriter;
class ScenarioFile;
class ShipView;

// The fixed array of 30 planets. A level uses the first n; a planet's index is
// its number everywhere (scenario sections count from 1).
class Destinations {
public:
    static constexpr int kMax = Destination::kMaxPlanets;

    // LoadDestinations: resets every planet, reads planet1..planet<n> when the
    // file can be opened, then numbers the planets and fills the distance tables.
    void Load(const ScenarioFile& file, int n);
    void ComputeDistances();
    // Changes whenever any table of planets fills its distances, so a cache
    // built from distances can tell it is stale.
    static uint64_t DistanceStamp() { return distanceStamp_; }

    // Number of planets in the level.
    int Count() const { return count_; }
    // Checking a saved game of another level: lookups answer for `n` planets
    // until the old count (returned) is put back.
    int ExchangeCountForCheck(int n) {
        const int old = count_;
        count_ = n < 0 ? 0 : (n > kMax ? kMax : n);
        return old;
    }
    Destination& Get(int i) { return planets_[static_cast<size_t>(i < 0 || i >= kMax ? 0 : i)]; }
    // The planet at index i of the level, or null outside 0..n-1.
    Destination* Find(int i) { return (i >= 0 && i < count_) ? &planets_[static_cast<size_t>(i)] : nullptr; }

    // A planet of the level drawn uniformly; null when the level has none.
    Destination* RandomDestination();
    // Every planet's selection becomes whether its number is `number`.
    void SelectDestination(int number);

    void HourlyUpdate();
    void DailyUpdate();
    // Every planet of the level in array order (from DrawScreen).
    void DrawAll(const ShipView& view);

    // All 30 records, whether the level uses them or not.
    void Save(BinaryWriter& out) const;
    bool Load(BinaryReader& in);

private:
    std::array<Destination, kMax> planets_;
    int count_ = 0;
    static inline uint64_t distanceStamp_ = 0;
};
