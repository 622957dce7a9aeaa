/*
 * Gives each person a personality: random weights for judging ships, opinions of the four
 * companies, an expected fare and a thought for the passenger screen. Every opinion change goes
 * through Leave and Enter (or Revalue, which does both), so the static ledger always holds the
 * exact unit totals of every living personality's opinions. Enter also re-files the personality in
 * the unsettled list, which holds only those with an opinion outside 40..60, so the hourly drift
 * can skip settled people. Evaluate turns a ship's fare, modules, faults, speed and owner into
 * five scores; WillBoard and Tick both call it.
 */
#include "people/Personality.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// Draws from base to base + spread - 1, in hundredths: Weight(10, 30) gives 0.10 to 0.39.
float Weight(int base, int spread) { return static_cast<float>(base + crand::Next() % spread) / 100.0f; }

bool HasModule(const GameObject& ship, int type) {
    return std::any_of(ship.modules.begin(), ship.modules.end(), [type](const auto& m) { return m->type == type; });
}
}  // namespace

Personality::Personality(Person* owner) : person(owner) {
    // Books the four starting opinions of 50 before anything else; being settled, they leave the
    // personality out of the unsettled list.
    Enter();
    speedWeight = Weight(10, 30);
    valueWeight = Weight(60, 40);
    reliabilityWeight = Weight(25, 30);
    reputationWeight = Weight(40, 30);
    spareWeight = Weight(40, 30);
    // Bias lies in -30..29 and is added to the expected fare.
    bias = crand::Next() % 60 - 30;
    fareExpectation = Registry::Get<Settings>().AveragePassengerPrice;
    scoreTimer.Restart();
    thoughtTimer.Restart();
}

Personality::~Personality() {
    // Takes the opinions out of the totals; Untrack then frees the list slot so no dangling
    // pointer stays in the list.
    Leave();
    Untrack();
}

Personality::Ledger Personality::ledger_;

std::vector<Personality*>& Personality::Unsettled() {
    // Made once and never destroyed: the last personalities die with the
    // managers at program end, after statics made later than them are gone.
    static std::vector<Personality*>& list = *new std::vector<Personality*>();
    return list;
}

namespace {
constexpr double kUnit = 16777216.0;  // 2^24
constexpr int64_t kMaxExactCount = int64_t{1} << 16;

// An opinion as a whole number of units, when it is one.
bool Units(float v, int64_t& units) {
    // The size limit, together with the 65,536-person limit of ExactTotals, keeps every sum under
    // 2^52 units, where a double still holds it exactly.
    if (!(std::fabs(v) < 4096.0f)) return false;  // NaN too
    const double scaled = static_cast<double>(v) * kUnit;
    // An opinion such as 50.0f becomes 838860800 units; 0.1f is not a whole number of units and is
    // counted in the ledger's odd field instead.
    if (scaled != std::trunc(scaled)) return false;
    units = static_cast<int64_t>(scaled);
    return true;
}
}  // namespace

bool Personality::Settled(const std::array<float, 4>& o) {
#if defined(__SSE2__)
    // The eight comparisons side by side rather than one branch each.
    const __m128 v = _mm_loadu_ps(o.data());
    // Each comparison is false for a NaN, so a NaN opinion clears its bit and the mask is not 0xF.
    const __m128 inside = _mm_and_ps(_mm_cmpge_ps(v, _mm_set1_ps(40.0f)), _mm_cmple_ps(v, _mm_set1_ps(60.0f)));
    return _mm_movemask_ps(inside) == 0xF;
#else
    bool settled = true;
    for (float v : o) settled = settled && v >= 40.0f && v <= 60.0f;
    return settled;
#endif
}

void Personality::Track() {
    if (Settled(opinions_)) {
        // Untrack does nothing when the personality is not in the list, so calling it for a
        // settled one is harmless.
        Untrack();
    } else if (unsettledSlot_ < 0) {
        std::vector<Personality*>& list = Unsettled();
        unsettledSlot_ = static_cast<int32_t>(list.size());
        list.push_back(this);
    }
}

void Personality::Untrack() {
    if (unsettledSlot_ < 0) return;
    std::vector<Personality*>& list = Unsettled();
    // Swap-remove: the last entry moves into the freed slot and learns its new place, so removal
    // costs the same at any position; this works even when this personality is the last.
    Personality* last = list.back();
    list[static_cast<size_t>(unsettledSlot_)] = last;
    last->unsettledSlot_ = unsettledSlot_;
    list.pop_back();
    unsettledSlot_ = -1;
}

bool Personality::DriftUnsettled(size_t count) {
    // A count that differs means other personalities live beside the caller's people, and drifting
    // the whole list would touch them too.
    if (ledger_.living != static_cast<int64_t>(count)) return false;
    // From the back: one that settles is replaced in its place by the last,
    // which has had its turn already.
    std::vector<Personality*>& list = Unsettled();
    // DriftOpinions calls Enter, whose Track may remove the current entry by moving the last one
    // into slot i.
    for (size_t i = list.size(); i-- > 0;) list[i]->DriftOpinions();
    return true;
}

void Personality::Book(float opinion, size_t company, int64_t sign) {
    int64_t u = 0;
    if (Units(opinion, u))
        ledger_.units[company] += sign * u;
    else
        ledger_.odd += sign;
}

void Personality::Enter() {
    ++ledger_.living;
    // Also called after any change of opinions_, so each Enter is paired with an earlier Leave of
    // the old values.
    for (size_t c = 0; c < 4; ++c) Book(opinions_[c], c, 1);
    Track();
}

void Personality::Leave() {
    --ledger_.living;
    for (size_t c = 0; c < 4; ++c) Book(opinions_[c], c, -1);
}

void Personality::Revalue(size_t company, float value) {
    Book(opinions_[company], company, -1);
    opinions_[company] = value;
    Book(value, company, 1);
    Track();
}

bool Personality::ExactTotals(size_t count, std::array<double, 4>& totals) {
    const Ledger& l = ledger_;
    // A single opinion that is not a whole number of units makes the totals inexact, so the caller
    // must sum.
    if (l.odd != 0 || l.living != static_cast<int64_t>(count) || l.living >= kMaxExactCount) return false;
    for (size_t c = 0; c < 4; ++c) totals[c] = static_cast<double>(l.units[c]) / kUnit;
    return true;
}

void Personality::DriftOpinions() {
    // Most opinions rest inside 40..60; one look passes them by.
    if (Settled(opinions_)) return;
    // Removes the old values from the totals before changing them; Enter books the new ones and
    // re-files the personality.
    Leave();
    for (float& o : opinions_) {
        const float up = o < 40.0f ? 1.0f : 0.0f;
        const float down = o > 60.0f ? 1.0f : 0.0f;
        // One step toward the band: 37 becomes 38, 63 becomes 62, and 50 stays as it is.
        o = o + up - down;
    }
    Enter();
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
    // Cheaper than expected scores higher: an expectation of 100 against a rate of 90 with a
    // weight of 0.8 adds 80, giving a score of 130.
    s[kValue] = (fareExpectation - static_cast<double>(vessel->PassengerRate())) * 10.0 * valueWeight;
    s[kFacilities] = (HasModule(ship, SICKBAY) ? 15.0 : 0.0) + (HasModule(ship, GALLEY) ? 15.0 : 0.0) +
                     (HasModule(ship, HOLODECK) ? 21.0 : 0.0);
    // No faults adds 20 × weight; two faults give -50 × weight.
    s[kReliability] = (-25.0 * faults + (faults == 0 ? 20.0 : 0.0)) * reliabilityWeight;
    // A base speed of 0.3 scores exactly 50; faster ships score above it.
    s[kSpeed] = (vessel->BaseSpeed() - 0.3) * 200.0 * speedWeight;
    // A ship without owner is judged as a company of no standing either way.
    const Company* owner = vessel->VesselOwner();
    s[kReputation] = owner ? (Opinion(owner) - 50.0) * reputationWeight : 0.0;
    double sum = 0.0;
    for (int i = 0; i < kScoreCount; ++i) {
        scores[static_cast<size_t>(i)] = static_cast<float>(s[i] + 50.0);
        sum += scores[static_cast<size_t>(i)];
    }
    // Multiplying by 0.2 is the mean of the five scores, so overall is 50 when every term is 0.
    overall = static_cast<float>(sum * 0.2);
}

bool Personality::WillBoard(Person& person, const GameObject& ship) {
    const Vessel* vessel = Vessel::Of(&ship);
    if (!GASSERT(vessel != nullptr && person.personality != nullptr)) return false;
    if (vessel->LifeSupportFailed()) return false;
    if (person.boardingDelay > 0) return false;
    Personality& mind = *person.personality;
    // Only the opinion of company 0 is compared with the configured limit, before the ship is
    // scored; the checks before it refuse a ship without scoring it.
    if (mind.Opinion(0) <= static_cast<float>(Registry::Get<PersonManager>().noBoardLimit)) return false;
    mind.Evaluate(ship);
    return mind.overall > 50.0f;
}

void Personality::UpdateFareExpectation() {
    const double average = std::trunc(Registry::Get<Settings>().AveragePassengerPrice);
    double local = 0.0;
    int waited = 0;
    if (person) {
        // Waiting adds 8 per hour, counted up to 10 hours, so at most 80.
        waited = std::min(person->hoursWaiting, 10);
        if (person->location && person->location->isPlanet)
            local = std::trunc(static_cast<const Destination*>(person->location)->passengerGoingRate - average);
    }
    const int noise = crand::Next() % 20 - 10;
    // Example: bias 10, 3 hours waited, noise 0, local 0, average 100 and a price factor of 1 give
    // (10 + 24 + 0 + 0 + 100) × 1 = 134.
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
    // Both timers are updated every call; each fires on its own period and restarts after firing.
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
    // Above 60, the thought praises the score that lies furthest from 50 in either direction;
    // reliability maps to -1, which keeps the old thought.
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
    // Keeps at most kThoughtCapacity - 1 characters, so a longer line is cut off.
    if (thought.size() > kThoughtCapacity - 1) thought.resize(kThoughtCapacity - 1);
}

void Personality::ChangeOpinion(int company, double amount) {
    if (!GASSERT(company >= 0 && company < 4)) return;
    const float old = opinions_[static_cast<size_t>(company)];
    float o = static_cast<float>(old + amount);
    // The floor: 3 with an amount of -5 gives 0, and so does a NaN result.
    if (o < 0.0f || std::isnan(o)) o = 0.0f;
    Revalue(static_cast<size_t>(company), o);
}

void Personality::ChangeOpinion(const Company* company, double amount) {
    if (company) ChangeOpinion(company->index, amount);
}

void Personality::ResetOpinions() { SetOpinions({50.0f, 50.0f, 50.0f, 50.0f}); }

void Personality::SetOpinion(int company, float value) {
    if (company < 0 || company >= 4) return;
    Revalue(static_cast<size_t>(company), value);
}

void Personality::SetOpinions(const std::array<float, 4>& values) {
    Leave();
    opinions_ = values;
    Enter();
}

// A null company reads as a neutral 50, the value that makes the reputation term zero.
float Personality::Opinion(const Company* company) const { return company ? Opinion(company->index) : 50.0f; }
