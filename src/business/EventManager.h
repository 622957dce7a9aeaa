#pragma once
#include <array>
#include <string>

#include "engine/Stopwatch.h"

class Destination;
class Ship;

// Watches the player's ships and speaks up through their crews: advice for a
// ship in trouble, a warning at a lawless port, vandalism while docked there,
// and a strict port's refusal to let a faulty ship land until the player pays.
// Real-time timers keep the player from being flooded.
class EventManager {
public:
    // Advice kinds; the number is also the timer of the kind.
    enum Advice { kNoAdvice = -1, kMorale = 0, kSatisfaction = 1, kFaults = 2, kPerish = 3, kCash = 5 };
    static constexpr double kQuietMs = 5000.0;    // after any event message
    static constexpr double kAdviceMs = 20000.0;  // between two pieces of advice of one kind
    static constexpr double kDamageMs = 9000.0;   // before a port may do damage again
    static constexpr int kStrictLaw = 8;
    static constexpr int kLawless = 2;
    static constexpr double kLowMood = 30.0;

    EventManager();

    // Once per game hour: advice for each of the player's ships.
    void HourlyUpdate();
    // False refuses the docking (the ship waits for the player to pay).
    bool LandingCheck(Ship& ship, Destination& planet);
    // A docked player's ship, once per game hour.
    void PortDamageCheck(Ship& ship, Destination& planet);
    // The advice the ship's condition calls for, or kNoAdvice.
    static int AdviceKind(const Ship& ship);
    static const char* AdviceSection(int kind);

    // Timer 0 since the last event message; 1 … 6 since the last advice of each kind.
    std::array<Stopwatch, 7> timers;

private:
    void AdviceCheck(Ship& ship);
    // A crew message from the ship's spokesperson; false when nobody aboard can speak.
    static bool CrewSpeaks(const Ship& ship, const std::string& text);
};
