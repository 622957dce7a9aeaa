#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Stopwatch.h"

class Company;
class GameObject;
class Person;

// What a person thinks of the four companies, how much each side of a voyage
// matters to them, the fare they expect and the thought the passenger screen
// shows. A passenger boards only a ship whose five scores average above 50.
// Cache-line aligned, opinions first: the hourly passes read them for everybody.
class alignas(64) Personality {
    std::array<float, 4> opinions_{50.0f, 50.0f, 50.0f, 50.0f};

public:
    enum Score { kValue, kFacilities, kReliability, kSpeed, kReputation, kScoreCount };
    static constexpr double kScorePeriodMs = 500.0;
    static constexpr double kThoughtPeriodMs = 15000.0;
    static constexpr size_t kThoughtCapacity = 256;  // 255 characters

    // Draws the weights (speed, value, reliability, reputation, spare) and the bias.
    explicit Personality(Person* owner = nullptr);
    ~Personality();
    Personality(const Personality&) = delete;
    Personality& operator=(const Personality&) = delete;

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
    void DriftOpinions();
    // All four inside 40..60, where the drift leaves them (a NaN is outside).
    static bool Settled(const std::array<float, 4>& o);
    float Opinion(int company) const {
        return company >= 0 && company < 4 ? opinions_[static_cast<size_t>(company)] : 50.0f;
    }
    // Of the four companies, in company order.
    const std::array<float, 4>& Opinions() const { return opinions_; }
    // As given, without the floor ChangeOpinion keeps (a company outside the four is ignored).
    void SetOpinion(int company, float value);
    void SetOpinions(const std::array<float, 4>& values);
    // Whether any living personality holds an opinion outside 40..60.
    static bool AnyUnsettled() { return !Unsettled().empty(); }
    // Drifts every living personality with an opinion outside 40..60, when
    // `count` personalities live (so they are all the caller's people); the
    // drift of one never touches another, so the order does not matter.
    // False, drifting nobody, otherwise.
    static bool DriftUnsettled(size_t count);
    // The opinions of every living personality summed per company, exactly as
    // adding them one by one in any order gives, when `count` personalities
    // live, fewer than 65,536 of them, and every opinion is a multiple of
    // 2^-24 below 4096 in size (then no partial sum is ever rounded). False
    // otherwise: the caller adds them up.
    static bool ExactTotals(size_t count, std::array<double, 4>& totals);
    float Opinion(const Company* company) const;
    // Line of section "Thoughts" for the present scores; -1 keeps the old thought.
    int ThoughtIndex() const;
    void PickThought();

    static const char* ScoreName(int score);

    // With the opinions in the first cache line: what a person's hourly rules read.
    float fareExpectation = 0.0f;
    float overall = 0.0f;
    Person* person = nullptr;
    int32_t bias = 0;
    float valueWeight = 0.0f;
    float reliabilityWeight = 0.0f;
    float speedWeight = 0.0f;
    float spareWeight = 0.0f;  // saved with the others; weighs nothing
    float reputationWeight = 0.0f;
    std::array<float, kScoreCount> scores{50.0f, 50.0f, 50.0f, 50.0f, 50.0f};
    std::string thought;
    Stopwatch scoreTimer;
    Stopwatch thoughtTimer;

private:
    // Running totals over every living personality, in units of 2^-24, so the
    // population's averages need no pass over everybody.
    struct Ledger {
        std::array<int64_t, 4> units{};
        int64_t odd = 0;  // opinions the units cannot hold exactly
        int64_t living = 0;
    };
    static Ledger ledger_;
    // The living personalities with an opinion outside 40..60, in no order;
    // each knows its place in the list (-1 outside it).
    static std::vector<Personality*>& Unsettled();
    int32_t unsettledSlot_ = -1;
    void Track();
    void Untrack();
    // This personality's opinions enter and leave the totals around every change.
    void Enter();
    void Leave();
    static void Book(float opinion, size_t company, int64_t sign);
    // One company's opinion becomes `value`, the totals following.
    void Revalue(size_t company, float value);
};
