#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/Stopwatch.h"

class Company;
class GameObject;
class Person;

// What a person thinks of the four companies, how much each side of a voyage
// matters to them, the fare they expect and the thought the passenger screen
// shows. A passenger boards only a ship whose five scores average above 50.
class Personality {
public:
    enum Score { kValue, kFacilities, kReliability, kSpeed, kReputation, kScoreCount };
    static constexpr double kScorePeriodMs = 500.0;
    static constexpr double kThoughtPeriodMs = 15000.0;
    static constexpr size_t kThoughtCapacity = 256;  // 255 characters

    // Draws the weights (speed, value, reliability, reputation, spare) and the bias.
    explicit Personality(Person* owner = nullptr);

    // The five scores and their mean against a ship (a holder that is a Vessel).
    void Evaluate(const GameObject& ship);
    static bool WillBoard(Person& person, const GameObject& ship);
    // The fare per light year this person expects, from the planet's going rate,
    // the time waited and the market.
    void UpdateFareExpectation();
    // Per frame while the passenger screen shows the person: rescoring every
    // half second and a new thought every 15 seconds.
    void Tick(const GameObject& ship, std::string& out);
    // Opinion += amount, never below 0. An index outside 0..3 is an assertion.
    void ChangeOpinion(int company, double amount);
    // The same for a company record; a ship without owner changes nothing.
    void ChangeOpinion(const Company* company, double amount);
    void ResetOpinions();
    // Hourly: each opinion above 60 or below 40 moves one point toward them.
    void DriftOpinions() {
        // Most opinions rest inside 40..60; one look passes them by.
        bool settled = true;
        for (float o : opinions) settled = settled && o >= 40.0f && o <= 60.0f;
        if (settled) return;
        for (float& o : opinions) {
            const float up = o < 40.0f ? 1.0f : 0.0f;
            const float down = o > 60.0f ? 1.0f : 0.0f;
            o = o + up - down;
        }
    }
    float Opinion(int company) const {
        return company >= 0 && company < 4 ? opinions[static_cast<size_t>(company)] : 50.0f;
    }
    float Opinion(const Company* company) const;
    // Line of section "Thoughts" for the present scores; -1 keeps the old thought.
    int ThoughtIndex() const;
    void PickThought();

    static const char* ScoreName(int score);

    std::array<float, 4> opinions{50.0f, 50.0f, 50.0f, 50.0f};
    float valueWeight = 0.0f;
    float reliabilityWeight = 0.0f;
    float speedWeight = 0.0f;
    float spareWeight = 0.0f;  // saved with the others; weighs nothing
    float reputationWeight = 0.0f;
    std::array<float, kScoreCount> scores{50.0f, 50.0f, 50.0f, 50.0f, 50.0f};
    std::string thought;
    Stopwatch scoreTimer;
    Stopwatch thoughtTimer;
    float fareExpectation = 0.0f;
    float overall = 0.0f;
    Person* person = nullptr;
    int32_t bias = 0;
};
