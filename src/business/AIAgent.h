#pragma once
#include <array>
#include <cstdint>

#include "world/Destination.h"

class CargoItem;
class Person;
class Ship;

// The captain of one rival ship. It waits a few hours in port, scores every
// planet in reach by what the trip would earn, takes aboard the cargo and
// passengers bound there, flies, docks at the nearest planet on arrival,
// collects the fares and waits again. Its prices follow what the port refuses.
class AIAgent {
public:
    // Scores at or below this are never the best choice.
    static constexpr float kNoScore = -99000.0f;
    static constexpr float kOutOfRange = -99999.0f;

    // What the captain has done this level, for the summaries.
    struct Tally {
        int32_t trips = 0;
        int32_t passengers = 0;
        int32_t cargoItems = 0;
        int32_t cargoTons = 0;
        double fares = 0.0;
    };

    // A null ship is logged and leaves the agent idle.
    void Attach(Ship* s);
    // Every frame while the world runs.
    void Update();

    void Travel();
    static bool Overshoots(double move, double dx, double dy);
    void Dock();
    void ChooseDestination();
    float Evaluate(const Destination& planet);
    float CargoIncome(const Destination& planet) const;
    float PassengerIncome(const Destination& planet) const;
    float TripCost(const Destination& planet);
    void LoadCargo();
    void LoadPassengers();
    bool BoardOne();
    void CollectFares();
    Destination* NearestPlanet() const;

    // Whether the docked ship's wait is over (elapsed hours, across the year's end).
    bool DecisionDue() const;
    // A ship that cannot fly, or whose company has no money left, stays in port.
    bool CanSail() const;
    // Whether this passenger, waiting where the ship is, would take it.
    bool WouldBoard(Person& person) const;

    Ship* ship = nullptr;
    int32_t nextDecisionHour = 0;
    // The hour the wait began; with nextDecisionHour it gives the length of the wait.
    int32_t waitStartHour = 0;
    Destination* current = nullptr;
    Destination* target = nullptr;
    std::array<float, Destination::kMaxPlanets> scores{};
    Tally tally;

private:
    // Distance in map units from `current` to the planet (0 without a current planet).
    double DistanceFromCurrent(const Destination& planet) const;
    // Keeps a price within five of the average it started from.
    static int32_t Adapted(int32_t rate, int refused, int offered, float average);
};
