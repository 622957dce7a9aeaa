#include "people/Personality.h"

#include <algorithm>
#include <cmath>

#include "business/Company.h"
#include "people/MarketBalance.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "people/Vessel.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/Diagnostics.h"
#include "shell/Settings.h"
#include "shell/StringDatabase.h"
#include "ships/GameObject.h"
#include "ships/Module.h"
#include "world/Destination.h"

namespace {
float Weight(int base, int spread) { return static_cast<float>(base + crand::Next() % spread) / 100.0f; }

bool HasModule(const GameObject& ship, int type) {
    return std::any_of(ship.modules.begin(), ship.modules.end(), [type](const auto& m) { return m->type == type; });
}
}  // namespace

Personality::Personality(Person* owner) : person(owner) {
    speedWeight = Weight(10, 30);
    valueWeight = Weight(60, 40);
    reliabilityWeight = Weight(25, 30);
    reputationWeight = Weight(40, 30);
    spareWeight = Weight(40, 30);
    bias = crand::Next() % 60 - 30;
    fareExpectation = Registry::Get<Settings>().AveragePassengerPrice;
    scoreTimer.Restart();
    thoughtTimer.Restart();
}

const char* Personality::ScoreName(int score) {
    static const char* const kNames[kScoreCount] = {"Value", "Facilities", "Reliability", "Speed", "Reputation"};
    return score >= 0 && score < kScoreCount ? kNames[score] : "";
}

void Personality::Evaluate(const GameObject& ship) {
    const Vessel* vessel = Vessel::Of(&ship);
    if (!GASSERT(vessel != nullptr)) return;
    const int faults = vessel->FaultCount();
    double s[kScoreCount];
    s[kValue] = (fareExpectation - static_cast<double>(vessel->PassengerRate())) * 10.0 * valueWeight;
    s[kFacilities] = (HasModule(ship, SICKBAY) ? 15.0 : 0.0) + (HasModule(ship, GALLEY) ? 15.0 : 0.0) +
                     (HasModule(ship, HOLODECK) ? 21.0 : 0.0);
    s[kReliability] = (-25.0 * faults + (faults == 0 ? 20.0 : 0.0)) * reliabilityWeight;
    s[kSpeed] = (vessel->BaseSpeed() - 0.3) * 200.0 * speedWeight;
    // A ship without owner is judged as a company of no standing either way.
    const Company* owner = vessel->VesselOwner();
    s[kReputation] = owner ? (Opinion(owner) - 50.0) * reputationWeight : 0.0;
    double sum = 0.0;
    for (int i = 0; i < kScoreCount; ++i) {
        scores[static_cast<size_t>(i)] = static_cast<float>(s[i] + 50.0);
        sum += scores[static_cast<size_t>(i)];
    }
    overall = static_cast<float>(sum * 0.2);
}

bool Personality::WillBoard(Person& person, const GameObject& ship) {
    const Vessel* vessel = Vessel::Of(&ship);
    if (!GASSERT(vessel != nullptr && person.personality != nullptr)) return false;
    if (vessel->LifeSupportFailed()) return false;
    if (person.boardingDelay > 0) return false;
    Personality& mind = *person.personality;
    if (mind.Opinion(0) <= static_cast<float>(Registry::Get<PersonManager>().noBoardLimit)) return false;
    mind.Evaluate(ship);
    return mind.overall > 50.0f;
}

void Personality::UpdateFareExpectation() {
    const double average = std::trunc(Registry::Get<Settings>().AveragePassengerPrice);
    double local = 0.0;
    int waited = 0;
    if (person) {
        waited = std::min(person->hoursWaiting, 10);
        if (person->location && person->location->isPlanet)
            local = std::trunc(static_cast<const Destination*>(person->location)->passengerGoingRate - average);
    }
    const int noise = crand::Next() % 20 - 10;
    const double expected = (bias + 8.0 * waited + noise + local + average) *
                            static_cast<double>(Registry::Get<MarketBalance>().priceFactor);
    // Going rates are kept inside (25, 500); an expectation outside (0, 500)
    // means broken economy data, and the last sound value stays.
    if (!GASSERT(expected > 0.0 && expected < 500.0)) return;
    fareExpectation = static_cast<float>(expected);
}

void Personality::Tick(const GameObject& ship, std::string& out) {
    scoreTimer.Update();
    thoughtTimer.Update();
    if (scoreTimer.Elapsed() > kScorePeriodMs) {
        Evaluate(ship);
        scoreTimer.Restart();
    }
    if (thoughtTimer.Elapsed() > kThoughtPeriodMs) {
        PickThought();
        thoughtTimer.Restart();
    }
    out = thought;
}

int Personality::ThoughtIndex() const {
    // Lines 0..3 praise, 4..7 complain, in the order value, facilities, speed,
    // reputation; reliability has no line of its own.
    static constexpr int kPraise[kScoreCount] = {0, 1, -1, 2, 3};
    static constexpr int kComplaint[kScoreCount] = {4, 5, -1, 6, 7};
    if (overall > 60.0f) {
        size_t far = 0;
        for (size_t i = 1; i < scores.size(); ++i)
            if (std::fabs(scores[i] - 50.0f) > std::fabs(scores[far] - 50.0f)) far = i;
        return kPraise[far];
    }
    if (overall >= 40.0f) return 8;
    size_t low = 0;
    for (size_t i = 1; i < scores.size(); ++i)
        if (scores[i] < scores[low]) low = i;
    return kComplaint[low];
}

void Personality::PickThought() {
    const int k = ThoughtIndex();
    if (k < 0) return;
    thought = Registry::Get<StringDatabase>().GetString("Thoughts", k);
    if (thought.size() > kThoughtCapacity - 1) thought.resize(kThoughtCapacity - 1);
}

void Personality::ChangeOpinion(int company, double amount) {
    if (!GASSERT(company >= 0 && company < 4)) return;
    float& o = opinions[static_cast<size_t>(company)];
    o = static_cast<float>(o + amount);
    if (o < 0.0f || std::isnan(o)) o = 0.0f;
}

void Personality::ChangeOpinion(const Company* company, double amount) {
    if (company) ChangeOpinion(company->index, amount);
}

void Personality::ResetOpinions() { opinions.fill(50.0f); }

float Personality::Opinion(const Company* company) const { return company ? Opinion(company->index) : 50.0f; }
