/*
 * Checks how a Personality scores ships, decides whether to board, sets its fare expectation,
 * picks thoughts and keeps company opinions, and how the population averages and drifts those
 * opinions. The helpers make results exact: FixWeights pins the random weights, PlainAverages
 * rebuilds the averages by a direct sum, and PeekRand reads the next random draw without using it
 * up. Tests share PeopleFixture's game, companies, planets, fake clock, log and person list, and
 * several reset Registry state they change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PeopleFixture.h"
#include "people/EmotionEngine.h"
#include "people/MarketBalance.h"
#include "people/Personality.h"
#include "platform/CRand.h"

using SatisfactionTest = PeopleFixture;

namespace {
// Overwrites the weights drawn in the constructor so each score depends only on the ship. A
// fareExpectation of 100 makes a rate of 100 exactly the expected fare.
void FixWeights(Personality& m) {
    m.valueWeight = 0.8f;
    m.reliabilityWeight = 0.4f;
    m.speedWeight = 0.2f;
    m.reputationWeight = 0.5f;
    m.spareWeight = 0.6f;
    m.fareExpectation = 100.0f;
}

// The population's averages added up person by person in list order.
std::array<float, 4> PlainAverages(const PersonManager& people) {
    // Sums in double and casts to float only after the one division, because
    // AveragesMatchThePlainSumBitForBit compares against this result with exact equality.
    std::array<double, 4> sum{};
    for (const auto& p : people.Persons())
        for (size_t c = 0; c < 4; ++c) sum[c] += p->personality->Opinions()[c];
    std::array<float, 4> mean{};
    // The list is never empty here: it is only called after 40 people are added, so the size is
    // never zero.
    for (size_t c = 0; c < 4; ++c) mean[c] = static_cast<float>(sum[c] / static_cast<double>(people.Persons().size()));
    return mean;
}

// The value the generator gives next, without taking it.
int PeekRand() {
    // Saves the generator state, draws, then restores it, so the next crand::Next call (inside
    // Reassess) returns this same value.
    const uint32_t state = crand::State();
    const int r = crand::Next();
    crand::SetState(state);
    return r;
}
}  // namespace

// Seeding 7 twice gives the constructor the same six draws as r[]. Their order of use is speed,
// value, reliability, reputation, spare, bias. Opinions start at 50, overall at 0 and
// fareExpectation at 80.
TEST_F(SatisfactionTest, FreshPersonalityDrawsItsWeightsInOrder) {
    crand::Seed(7);
    int r[6];
    for (int& v : r) v = crand::Next();
    crand::Seed(7);
    Personality m;
    // With a draw of 41, speedWeight = (10 + 41 % 30) / 100 = 0.21.
    EXPECT_FLOAT_EQ(m.speedWeight, (10 + r[0] % 30) / 100.0f);
    EXPECT_FLOAT_EQ(m.valueWeight, (60 + r[1] % 40) / 100.0f);
    EXPECT_FLOAT_EQ(m.reliabilityWeight, (25 + r[2] % 30) / 100.0f);
    EXPECT_FLOAT_EQ(m.reputationWeight, (40 + r[3] % 30) / 100.0f);
    EXPECT_FLOAT_EQ(m.spareWeight, (40 + r[4] % 30) / 100.0f);
    // The same draw of 41 would give bias 41 % 60 - 30 = 11.
    EXPECT_EQ(m.bias, r[5] % 60 - 30);
    EXPECT_FLOAT_EQ(m.fareExpectation, 80.0f);
    EXPECT_FLOAT_EQ(m.overall, 0.0f);
    for (float o : m.Opinions()) EXPECT_FLOAT_EQ(o, 50.0f);
    EXPECT_TRUE(m.thought.empty());
}

// With FixWeights in force, the table implies these relationships. Value is 50 minus 8 per unit of
// fare above the expectation (110 gives -30, 95 gives 90). Speed is 50 plus 40 per unit above 0.3.
// Reputation is 25 plus half the owner opinion (90 gives 70). Reliability falls 58, 40, 30 over 0,
// 1 and 2 faults.
TEST_F(SatisfactionTest, ScoresOfAShip) {
    struct Case {
        const char* what;
        int rate, faults;
        std::vector<int> modules;
        double speed;
        float ownerOpinion;
        bool owned;
        std::array<float, 5> scores;  // value, facilities, reliability, speed, reputation
    } cases[] = {
        {"plain ship at the expected fare", 100, 0, {}, 0.3, 50, true, {50, 50, 58, 50, 50}},
        {"two faults", 100, 2, {}, 0.3, 50, true, {50, 50, 30, 50, 50}},
        {"one fault", 100, 1, {}, 0.3, 50, true, {50, 50, 40, 50, 50}},
        {"ten above the expectation", 110, 0, {}, 0.3, 50, true, {-30, 50, 58, 50, 50}},
        {"five below", 95, 0, {}, 0.3, 50, true, {90, 50, 58, 50, 50}},
        {"every facility", 100, 0, {SICKBAY, GALLEY, HOLODECK, CABIN1}, 0.3, 50, true, {50, 101, 58, 50, 50}},
        {"two galleys count once", 100, 0, {GALLEY, GALLEY}, 0.3, 50, true, {50, 65, 58, 50, 50}},
        {"fast", 100, 0, {}, 0.5, 50, true, {50, 50, 58, 58, 50}},
        {"slow", 100, 0, {}, 0.1, 50, true, {50, 50, 58, 42, 50}},
        {"liked owner", 100, 0, {}, 0.3, 90, true, {50, 50, 58, 50, 70}},
        {"disliked owner", 100, 0, {}, 0.3, 0, true, {50, 50, 58, 50, 25}},
        {"no owner is neutral", 100, 0, {}, 0.3, 0, false, {50, 50, 58, 50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeShip ship;
        ship.rate = c.rate;
        ship.faults = c.faults;
        ship.speed = c.speed;
        // companies[2] matches SetOpinion(2, ...), so the owner's reputation reads opinion slot 2.
        // A null owner scores a neutral 50 however low that opinion is.
        ship.owner = c.owned ? &TheGame().companies[2] : nullptr;
        for (int t : c.modules) ship.InsertModule(std::make_unique<Module>(t));
        Personality m;
        FixWeights(m);
        m.SetOpinion(2, c.ownerOpinion);
        m.Evaluate(ship);
        float sum = 0;
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(m.scores[i], c.scores[i], 1e-3) << Personality::ScoreName(static_cast<int>(i));
            sum += c.scores[i];
        }
        // Overall is the plain mean of the five scores (0.2 each), e.g. the plain ship gives
        // (50+50+58+50+50)/5 = 51.6.
        EXPECT_NEAR(m.overall, sum * 0.2f, 1e-3);
    }
}

TEST_F(SatisfactionTest, WillBoardLimits) {
    struct Case {
        const char* what;
        bool lifeSupport;
        int boardingDelay;
        float playerOpinion;
        int faults;
        bool boards;
    } cases[] = {
        {"a plain ship at the expected fare", false, 0, 50, 0, true},
        {"life support failed", true, 0, 50, 0, false},
        {"still ashore for an hour", false, 1, 50, 0, false},
        {"opinion of the player at the limit", false, 0, 25, 0, false},
        {"opinion just above the limit", false, 0, 25.5f, 0, true},
        {"two faults bring it below 50", false, 0, 50, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeShip ship;
        ship.rate = 100;
        ship.faults = c.faults;
        ship.lifeSupport = c.lifeSupport;
        ship.owner = &TheGame().companies[1];  // a rival the passenger likes well enough
        Person& p = NewPerson(0);
        FixWeights(*p.personality);
        p.personality->SetOpinion(1, 50);
        // Slot 0 holds the opinion of the player; slot 1 is the owning rival set just above.
        p.personality->SetOpinion(0, c.playerOpinion);
        p.boardingDelay = c.boardingDelay;
        EXPECT_EQ(Personality::WillBoard(p, ship), c.boards);
    }
    // The limit holds whatever the scores: a ship everybody would love.
    FakeShip dream;
    // A rate of 1, high speed and three facilities give very high scores. The player opinion of 25
    // must still refuse.
    dream.rate = 1;
    dream.speed = 2.0;
    for (int t : {SICKBAY, GALLEY, HOLODECK}) dream.InsertModule(std::make_unique<Module>(t));
    Person& p = NewPerson(1);
    p.boardingDelay = 0;
    p.personality->SetOpinion(0, 25);
    EXPECT_FALSE(Personality::WillBoard(p, dream));
    // A planet is no ship: nobody boards it.
    Person& q = NewPerson(2);
    q.boardingDelay = 0;
    // WillBoard accepts any location, and a planet always yields false.
    EXPECT_FALSE(Personality::WillBoard(q, PlanetAt(0)));
}

// The expected value is (bias + 8 × min(hours, 10) + noise + local + 80) × priceFactor. For
// example, "a dear planet" gives local = trunc(150.7 − 80) = 70, so (0 + 0 + noise + 70 + 80) × 1.
// With 1.25 and four hours it becomes (32 + noise + 80) × 1.25.
TEST_F(SatisfactionTest, FareExpectation) {
    LoadPlanets(2);
    FakeShip ship;
    struct Case {
        const char* what;
        int bias, hoursWaiting;
        double goingRate;  // of the planet; < 0: the person is aboard a ship
        float priceFactor;
    } cases[] = {
        {"just arrived at an average planet", 0, 0, 80, 1.0f},
        {"waited five hours", 10, 5, 80, 1.0f},
        {"waited ten hours", -30, 10, 80, 1.0f},
        {"waited fifty hours counts as ten", 29, 50, 80, 1.0f},
        {"a dear planet", 0, 0, 150.7, 1.0f},
        {"a cheap planet", 0, 3, 41.2, 1.0f},
        {"aboard a ship the planet does not count", 5, 2, -1, 1.0f},
        {"a poor player is offered more", 0, 4, 80, 1.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // priceFactor is shared Registry state. Each case sets it, and it is reset to 1 before the
        // final check.
        Registry::Get<MarketBalance>().priceFactor = c.priceFactor;
        Person& p = NewPerson(0);
        p.personality->bias = c.bias;
        p.hoursWaiting = c.hoursWaiting;
        double local = 0;
        if (c.goingRate >= 0) {
            PlanetAt(1).passengerGoingRate = c.goingRate;
            p.location = &PlanetAt(1);
            // trunc rounds toward zero, so the cheap planet's 41.2 gives trunc(−38.8) = −38, not
            // −39.
            local = std::trunc(c.goingRate - 80);
        } else {
            p.location = &ship;
        }
        // The peek comes after NewPerson, whose construction draws random numbers. Reassess must
        // be the very next consumer of the generator for the noise to match.
        const int noise = PeekRand() % 20 - 10;
        const double expected = (c.bias + 8 * std::min(c.hoursWaiting, 10) + noise + local + 80) * c.priceFactor;
        p.Reassess();
        EXPECT_NEAR(p.personality->fareExpectation, expected, 1e-3);
    }
    // Outside (0, 500) is broken economy data: reported, and the old value stays.
    Registry::Get<MarketBalance>().priceFactor = 1.0f;
    Person& p = NewPerson(0);
    p.location = &PlanetAt(1);
    // 900 lies outside the accepted (0, 500) range, so Reassess keeps 77 and writes an assertion
    // message to the log.
    PlanetAt(1).passengerGoingRate = 900;
    p.personality->fareExpectation = 77;
    p.Reassess();
    EXPECT_FLOAT_EQ(p.personality->fareExpectation, 77.0f);
    EXPECT_NE(Log().find("Assertion failure"), std::string::npos);
}

TEST_F(SatisfactionTest, ThoughtFollowsTheScores) {
    struct Case {
        std::array<float, 5> scores;
        int line;  // -1 keeps the old thought
    } cases[] = {
        {{90, 50, 50, 60, 60}, 0}, {{50, 101, 50, 55, 55}, 1}, {{60, 60, 50, 100, 60}, 2},
        {{60, 60, 60, 60, 110}, 3}, {{60, 60, 100, 60, 60}, -1}, {{80, 50, 50, 50, 20}, 8},
        {{95, 70, 70, 70, 5}, 0},  // ties: the first farthest from 50
        {{50, 50, 50, 50, 50}, 8}, {{60, 60, 60, 60, 60}, 8}, {{10, 40, 40, 40, 40}, 4},
        {{40, 10, 40, 40, 40}, 5}, {{40, 40, 40, 10, 40}, 6}, {{40, 40, 40, 40, 10}, 7},
        {{40, 40, 10, 40, 40}, -1}, {{30, 30, 30, 30, 30}, 4},
    };
    for (const auto& c : cases) {
        Personality m;
        m.scores = c.scores;
        float sum = 0;
        for (float s : c.scores) sum += s;
        // Overall is set as the plain mean, as Evaluate produces it, since the choice of thought
        // depends on overall as well as on the scores.
        m.overall = sum / 5.0f;
        EXPECT_EQ(m.ThoughtIndex(), c.line) << c.scores[0] << " " << c.scores[1] << " " << m.overall;
        m.thought = "old";
        m.PickThought();
        // PickThought stores the text "Thought N" for index N and leaves the field unchanged when
        // the index is negative.
        EXPECT_EQ(m.thought, c.line < 0 ? "old" : "Thought " + std::to_string(c.line));
    }
}

// At time 0 Tick does not score and clears `shown` to "". After 501 ms it scores (51.6). At 801 ms
// it does not rescore, so the dearer rate goes unseen. At 15101 ms it rescores and shows the first
// thought.
TEST_F(SatisfactionTest, TickRescoresAndThinksOnItsTimers) {
    FakeShip ship;
    ship.rate = 100;
    ship.owner = &Player();
    Personality m;
    FixWeights(m);
    std::string shown = "unset";
    m.Tick(ship, shown);  // no time has passed
    EXPECT_FLOAT_EQ(m.overall, 0.0f);
    EXPECT_EQ(shown, "");
    clock.Advance(501);
    m.Tick(ship, shown);
    EXPECT_NEAR(m.overall, 51.6f, 1e-3);
    EXPECT_EQ(shown, "");
    ship.rate = 300;  // far too dear: the next scoring sees it
    clock.Advance(300);
    m.Tick(ship, shown);
    EXPECT_NEAR(m.overall, 51.6f, 1e-3);
    clock.Advance(14300);  // 15101 ms since the start
    m.Tick(ship, shown);
    EXPECT_LT(m.overall, 40.0f);
    EXPECT_EQ(shown, "Thought 4");
    ship.rate = 100;
    clock.Advance(1000);
    m.Tick(ship, shown);
    EXPECT_EQ(shown, "Thought 4");  // a new thought only every 15 seconds
}

// ChangeOpinion takes either a slot index or a company pointer (company 3 maps to slot 3). A null
// company is ignored, and slot 4 is out of range and reported without changing anything.
TEST_F(SatisfactionTest, OpinionsNeverFallBelowZero) {
    Personality m;
    // −1000 from 50 clamps to 0 rather than going negative.
    m.ChangeOpinion(1, -1000);
    EXPECT_FLOAT_EQ(m.Opinions()[1], 0.0f);
    m.ChangeOpinion(1, 12.5);
    EXPECT_FLOAT_EQ(m.Opinions()[1], 12.5f);
    m.ChangeOpinion(&TheGame().companies[3], 7);
    EXPECT_FLOAT_EQ(m.Opinions()[3], 57.0f);
    m.ChangeOpinion(static_cast<const Company*>(nullptr), 30);  // a ship without owner
    m.ChangeOpinion(4, 30);                                     // no such company: reported, nothing changes
    EXPECT_FLOAT_EQ(m.Opinions()[0], 50.0f);
    EXPECT_FLOAT_EQ(m.Opinions()[2], 50.0f);
    // ResetOpinions returns every slot to the starting 50.
    m.ResetOpinions();
    for (float o : m.Opinions()) EXPECT_FLOAT_EQ(o, 50.0f);
}

// Drift moves each opinion outside 40..60 one point toward 50 and leaves values from 40 to 60
// inclusive alone: 70→69, 61→60, 60 stays, 0→1, 39→40, 41 stays.
TEST_F(SatisfactionTest, AverageAndDrift) {
    const float start[4][4] = {{70, 61, 60, 0}, {30, 39, 40, 100}, {50, 50, 50, 50}, {62, 10, 41, 59}};
    for (int i = 0; i < 4; ++i) {
        Person& p = NewPerson(i);
        for (size_t c = 0; c < 4; ++c) p.personality->SetOpinion(static_cast<int>(c), start[i][c]);
    }
    EXPECT_FLOAT_EQ(People().AverageOpinion(0), (70 + 30 + 50 + 62) / 4.0f);
    EXPECT_FLOAT_EQ(People().AverageOpinion(3), (0 + 100 + 50 + 59) / 4.0f);
    People().DriftOpinions();
    const float after[4][4] = {{69, 60, 60, 1}, {31, 40, 40, 99}, {50, 50, 50, 50}, {61, 11, 41, 59}};
    for (size_t i = 0; i < 4; ++i)
        for (size_t c = 0; c < 4; ++c)
            EXPECT_FLOAT_EQ(People().Persons()[i]->personality->Opinions()[c], after[i][c]) << i << "," << c;
    People().Clear();
    // With nobody in the list the average is the neutral 50.
    EXPECT_FLOAT_EQ(People().AverageOpinion(0), 50.0f);
}

// The averages come from running totals rather than a pass over everybody:
// they must be the very floats the plain sum gives, whatever the opinions
// hold and whoever else lives.
TEST_F(SatisfactionTest, AveragesMatchThePlainSumBitForBit) {
    struct Case {
        const char* what;
        float a, b;            // opinions given to every other person
        double change;         // then added to company 2 of every third
        bool strayLives;       // a personality nobody in the list owns
        // Personalities built and destroyed before the averages are read, which must leave no
        // trace in the totals.
        bool straysCameAndWent;
    };
    const Case cases[] = {
        {"whole numbers", 50, 61, -7, false, false},
        {"fractions of a point", 70.9f, 20.25f, 0.3, false, false},
        {"tiny values", 1e-7f, 0.1f, 1e-9, false, false},
        {"huge values", 3e6f, 50, 0, false, false},
        {"a stray personality", 44, 57, 2, true, false},
        {"strays made and gone", 39, 12.5f, -100, false, true},
    };
    for (const Case& c : cases) {
        People().Clear();
        for (int i = 0; i < 40; ++i) {
            Person& p = NewPerson(i);
            // Slot 0 alternates between a and b, slot 2 holds the index, and slots 1 and 3 are the
            // same for all, so the totals mix equal and varied values.
            p.personality->SetOpinions({i % 2 ? c.a : c.b, c.b, static_cast<float>(i), c.a});
            // ChangeOpinion clamps at 0, so in the −100 case person 3 goes from 3 to 0, not to
            // −97. The totals must follow the clamped value.
            if (i % 3 == 0) p.personality->ChangeOpinion(2, c.change);
        }
        // A live stray is kept until the end of the iteration, through the drift and both
        // averages, and must not count in either.
        std::unique_ptr<Personality> stray;
        if (c.strayLives) {
            stray = std::make_unique<Personality>();
            stray->SetOpinions({1000, 0.3f, 7, 7});
        }
        if (c.straysCameAndWent) {
            std::vector<std::unique_ptr<Personality>> gone;
            for (float v : {0.1f, 5000.0f, 61.0f}) {
                gone.push_back(std::make_unique<Personality>());
                gone.back()->SetOpinions({v, v, v, v});
            }
        }
        // Drifting first checks that the running totals follow the drift's changes as well as
        // SetOpinions and ChangeOpinion.
        People().DriftOpinions();
        const std::array<float, 4> want = PlainAverages(People());
        const std::array<float, 4> got = People().AverageOpinions();
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(got[k], want[k]) << c.what << ", company " << k;
    }
}

// Only opinions outside 40..60 drift, and only the list's people drift.
TEST_F(SatisfactionTest, TheHourlyDriftReachesEveryUnsettledPersonOnly) {
    for (bool strayLives : {false, true}) {
        People().Clear();
        const float start[5] = {39, 61, 50, 0, 100};
        // Person i gets start[i] in slot 0 and start[4−i] in slot 3, so every start value is
        // drifted in both slots.
        for (int i = 0; i < 5; ++i) NewPerson(i).personality->SetOpinions({start[i], 50, 50, start[4 - i]});
        std::unique_ptr<Personality> stray;
        if (strayLives) {
            stray = std::make_unique<Personality>();
            stray->SetOpinions({10, 50, 50, 50});
        }
        // The drift is reached through EmotionEngine's hourly update rather than by calling
        // PersonManager directly.
        Registry::Get<EmotionEngine>().HourlyUpdate();
        const float after[5] = {40, 60, 50, 1, 99};
        for (int i = 0; i < 5; ++i) {
            const std::array<float, 4>& o = People().Persons()[static_cast<size_t>(i)]->personality->Opinions();
            EXPECT_EQ(o[0], after[i]) << strayLives << " person " << i;
            EXPECT_EQ(o[3], after[4 - i]) << strayLives << " person " << i;
        }
        if (stray) {
            EXPECT_EQ(stray->Opinions()[0], 10.0f);  // nobody's mind in the list: left alone
        }
    }
}
