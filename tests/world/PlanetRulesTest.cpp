/*
 * Exercises the planet rules: the going-rate queues and their averages, the keyframed activity
 * cycle, atmosphere failures driven by an hourly calendar, the distance table, choosing and
 * selecting planets, the binary save record and the starport crew for hire. Most tests build a
 * Destination or a Destinations table directly and feed it values with known results. The
 * atmosphere tests move the calendar themselves through the Hour helper, which advances the date
 * first and only then runs the hourly step. Random draws are seeded with crand::Seed so that the
 * results can be repeated.
 */
#include <gtest/gtest.h>

#include "people/Person.h"
#include "platform/BinaryIO.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "support/TestRoot.h"
#include "world/ActivityCycle.h"
#include "world/Atmosphere.h"
#include "world/Destination.h"
#include "world/Destinations.h"
#include "world/GoingRateQueue.h"
#include "world/ScenarioFile.h"

using PlanetRulesTest = TestRoot;

// Push drops entry 0, shifts the first q entries down by one and writes the new value at q - 1.
// With q = 5 on a queue filled with 50, pushing 100 gives {50, 50, 50, 50, 100}, and the average
// is 300 / 5 = 60.
TEST_F(PlanetRulesTest, GoingRateQueuePushAndAverage) {
    struct Case {
        int q;
        std::vector<int> pushes;
        std::vector<int> expectUsed;  // entries 0..q-1 afterwards
        double average;
    } cases[] = {
        {3, {100, 200, 300, 400}, {200, 300, 400}, 300.0},
        {1, {100, 200}, {200}, 200.0},
        {0, {70}, {70}, 70.0},  // a length of 0 is clamped to 1
        {-4, {70, 80}, {80}, 80.0},
        {5, {100}, {50, 50, 50, 50, 100}, 60.0},
        {25, {}, std::vector<int>(20, 50), 50.0},  // above 20: clamped to 20
    };
    for (const auto& c : cases) {
        GoingRateQueue queue;
        // Every queue starts with all of its 20 entries at 50, so any entry a case did not touch
        // still reads 50.
        queue.Fill(50);
        for (int v : c.pushes) queue.Push(v, c.q);
        for (size_t i = 0; i < c.expectUsed.size(); ++i) EXPECT_EQ(queue.entries[i], c.expectUsed[i]) << c.q;
        EXPECT_DOUBLE_EQ(queue.Average(c.q), c.average) << c.q;
        // Entries beyond q keep their value.
        for (size_t i = c.expectUsed.size(); i < 20; ++i) EXPECT_EQ(queue.entries[i], 50);
    }
}

TEST_F(PlanetRulesTest, PlanetGoingRatesFollowTheQueues) {
    Registry::Get<DebugLog>().Open(kBuildString);
    Game& game = Registry::Get<Game>();
    game.goingRateQueueLength = 3;
    Destination p;
    p.passengerQueue.Fill(50);
    p.cargoQueue.Fill(90);
    for (int v : {100, 200, 300, 400}) p.AddPassengerFare(v);
    // With a queue length of 3, the pushes 100 to 400 leave 200, 300 and 400, which average 300;
    // the cargo rate stays at its fill of 90.
    EXPECT_DOUBLE_EQ(p.passengerGoingRate, 300.0);
    EXPECT_DOUBLE_EQ(p.cargoGoingRate, 90.0);
    p.AddCargoRate(120);
    // Pushing 120 onto a cargo queue of 90s gives 90, 90 and 120, which average 100.
    EXPECT_DOUBLE_EQ(p.cargoGoingRate, 100.0);
    EXPECT_NE(ReadFile("debugdata/debug.txt").find("Add new cargo fare called with a fare of 120"),
              std::string::npos);
    // A rate outside (25, 500) is reported and stays in force.
    for (int i = 0; i < 3; ++i) p.AddPassengerFare(900);
    // Three fares of 900 fill the whole three-entry queue, so the rate becomes exactly 900 even
    // though it lies outside the normal band.
    EXPECT_DOUBLE_EQ(p.passengerGoingRate, 900.0);
    // A missing queue length (0) still averages one entry.
    game.goingRateQueueLength = 0;
    // A queue length of 0 is treated as 1, so the rate is just the newest push.
    p.AddCargoRate(77);
    EXPECT_DOUBLE_EQ(p.cargoGoingRate, 77.0);
}

// SetKeyframes places the five keys at steps 0, 10, 20, 30 and 40 and fills each run between them
// with integer steps. From 399 to 25 the step is (25 - 399) / 10, which truncates to -37, so step
// 9 reads 66 and step 10 lands exactly on 25. From 25 to 30 the step truncates to 0, so the value
// only changes at the keyframe.
TEST_F(PlanetRulesTest, CycleTableKeyframesAndRuns) {
    struct Case {
        std::array<int32_t, 5> keys;
        std::vector<int32_t> firstRun;  // steps 0..10
    } cases[] = {
        {{100, 200, 100, 100, 100}, {100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200}},
        {{399, 25, 25, 25, 25}, {399, 362, 325, 288, 251, 214, 177, 140, 103, 66, 25}},
        {{25, 30, 25, 25, 25}, {25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 30}},  // a step of 0 (5 / 10)
    };
    for (const auto& c : cases) {
        ActivityCycle cycle;
        cycle.SetKeyframes(c.keys);
        for (size_t k = 0; k < c.firstRun.size(); ++k) EXPECT_EQ(cycle.table[k], c.firstRun[k]) << k;
        // The last keyframe sits at step 40, and steps 41 to 49 are left at 0.
        EXPECT_EQ(cycle.table[40], c.keys[4]);
        for (size_t k = 41; k < 50; ++k) EXPECT_EQ(cycle.table[k], 0) << k;
    }

    // Drawn keyframes lie in 25..399 and are taken in step order.
    crand::Seed(1);
    ActivityCycle drawn;
    drawn.Generate();
    crand::Seed(1);
    // Reseeding with the same value replays the draws, which shows that Generate takes one draw
    // per keyframe, in step order, each reduced to 25 + (Next % 375) and so lying in 25..399.
    for (size_t s = 0; s <= 40; s += 10) EXPECT_EQ(drawn.table[s], crand::Next() % 375 + 25);
    for (size_t k = 0; k <= 40; ++k) {
        EXPECT_GE(drawn.table[k], 25);
        EXPECT_LE(drawn.table[k], 399);
    }
}

// The level moves one step every ten days over a 50-step table, so the whole cycle takes 500 days.
TEST_F(PlanetRulesTest, ActivityChangesEveryTenDaysAndRepeatsEvery500) {
    Destination p;
    p.cycle.SetKeyframes({100, 200, 300, 200, 150});
    p.activityLevel = p.cycle.Current();
    std::vector<int32_t> levels;
    int zeroDays = 0;
    for (int day = 1; day <= 500; ++day) {
        p.DailyUpdate();
        levels.push_back(p.activityLevel);
        if (p.activityLevel == 0) ++zeroDays;
    }
    EXPECT_EQ(levels[8], 100);   // day 9: unchanged
    EXPECT_EQ(levels[9], 110);   // day 10: step 1
    EXPECT_EQ(levels[19], 120);  // day 20: step 2
    // levels[409] is day 410, which is step 41, the first of the zero steps.
    EXPECT_EQ(levels[409], 0);   // step 41
    EXPECT_EQ(levels[499], 100);  // day 500: back to step 0
    // The nine zero steps, 41 to 49, last ten days each, which makes 90 zero days in the cycle.
    EXPECT_EQ(zeroDays, 90);
}

class AtmosphereTest : public TestRoot {
protected:
    GDate& date() { return Registry::Get<GDate>(); }
    // Advances the calendar one hour, then runs the hourly step.
    void Hour(Atmosphere& a) {
        date().hour += 1;
        if (date().hour >= 24) {
            date().hour = 0;
            date().day += 1;
            if (date().day >= GDate::DaysInMonth(date().month)) {
                date().day = 0;
                date().month = (date().month + 1) % 12;
            }
        }
        a.HourlyStep();
    }
};

// Over two simulated years, integrity 0 gives failures lasting 10 to 21 hours and integrity 5
// gives 5 to 16 hours, while integrity 10 never fails at all.
TEST_F(AtmosphereTest, FailuresByIntegrity) {
    struct Case {
        int integrity;
        int minDuration, maxDuration;
        bool fails;
    } cases[] = {{0, 10, 21, true}, {5, 5, 16, true}, {10, 0, 0, false}};
    for (const auto& c : cases) {
        // The same seed and the same start date for every case make the failure counts repeatable.
        crand::Seed(7);
        date().SetDate(0, 0, 0);
        Atmosphere a;
        a.Create(static_cast<float>(c.integrity), 1, nullptr);
        EXPECT_GE(a.angle, 0.0f);
        EXPECT_LT(a.angle, 360.0f);
        EXPECT_GE(a.flickerPeriod, 300.0f);
        EXPECT_LT(a.flickerPeriod, 1100.0f);
        int failures = 0, failingHours = 0;
        bool wasFailing = false;
        int cooldownSeen = -1;
        for (int h = 0; h < 8760 * 2; ++h) {
            Hour(a);
            if (a.IsFailing() && !wasFailing) {
                ++failures;
                EXPECT_GE(a.failureDuration, c.minDuration) << c.integrity;
                EXPECT_LE(a.failureDuration, c.maxDuration) << c.integrity;
                // At integrity 0, a new failure may only begin once the cooldown seen in the
                // previous hour has reached 0.
                if (c.integrity == 0 && cooldownSeen >= 0) {
                    EXPECT_EQ(cooldownSeen, 0);
                }
            }
            if (!a.IsFailing() && wasFailing) {
                // The cooldown is set to its full length in the first hour after a failure ends.
                EXPECT_EQ(a.cooldown, Atmosphere::kCooldownHours);
            }
            if (a.IsFailing()) ++failingHours;
            cooldownSeen = a.cooldown;
            wasFailing = a.IsFailing();
        }
        if (c.fails) {
            EXPECT_GT(failures, 10) << c.integrity;
        } else {
            EXPECT_EQ(failures, 0);
            EXPECT_EQ(failingHours, 0);
        }
    }
}

// At integrity 0, the failure starts in the first hour, and the clear spell that follows lasts
// eight hours, with the next failure coming in the ninth.
TEST_F(AtmosphereTest, IntegrityZeroFailsAgainRightAfterEachCooldown) {
    date().SetDate(0, 0, 0);
    Atmosphere a;
    a.Create(0.0f, 0, nullptr);
    Hour(a);
    ASSERT_TRUE(a.IsFailing());
    const int start = a.failureStart;
    const int duration = a.failureDuration;
    int hours = 0;
    while (a.IsFailing()) {
        Hour(a);
        ++hours;
    }
    // The failure lasts exactly failureDuration hourly steps, measured both by counting steps and
    // by hour-of-year from failureStart.
    EXPECT_EQ(hours, duration);
    EXPECT_EQ(date().HourOfYear() - start, duration);
    for (int i = 0; i < 8; ++i) {
        Hour(a);
        EXPECT_FALSE(a.IsFailing()) << i;
    }
    Hour(a);
    EXPECT_TRUE(a.IsFailing());
}

// A failure that begins late on 31 December has to end after the calendar wraps into January.
TEST_F(AtmosphereTest, FailureStartingLateInDecemberEnds) {
    date().SetDate(30, 20, 11);  // Dec 31st 20:00
    Atmosphere a;
    a.Create(0.0f, 0, nullptr);
    Hour(a);
    ASSERT_TRUE(a.IsFailing());
    for (int i = 0; i < 30 && a.IsFailing(); ++i) Hour(a);
    EXPECT_FALSE(a.IsFailing());
    EXPECT_EQ(date().month, 0);
}

// Coordinates are truncated toward zero before the distance is computed, so 10.9 and -10.9 both
// give 10. A distance from a planet to itself is 0, and so is a distance to an index of 30 or -1.
TEST_F(PlanetRulesTest, DistanceTableUsesTruncatedCoordinates) {
    struct Case {
        double ax, ay, bx, by;
        double distance;
    } cases[] = {
        {0, 0, 3, 4, 5.0},
        {10.9, 0, 0, 0, 10.0},
        {-10.9, 0, 0, 0, 10.0},  // truncation toward zero
        {100, 100, 100, 100, 0.0},
        {1000000, 0, -1000000, 0, 2000000.0},
    };
    // Each case uses a fresh table, so only planets 0 and 1 carry the case's coordinates.
    for (const auto& c : cases) {
        Destinations table;
        table.Get(0).x = c.ax;
        table.Get(0).y = c.ay;
        table.Get(1).x = c.bx;
        table.Get(1).y = c.by;
        table.ComputeDistances();
        EXPECT_DOUBLE_EQ(table.Get(0).DistanceTo(1), c.distance);
        EXPECT_DOUBLE_EQ(table.Get(1).DistanceTo(0), c.distance);
        EXPECT_EQ(table.Get(0).distances[1].index, 1);
        EXPECT_EQ(table.Get(0).distances[1].valid, 1);
        EXPECT_EQ(table.Get(1).id, 1);
        EXPECT_DOUBLE_EQ(table.Get(0).DistanceTo(0), 0.0);
        EXPECT_DOUBLE_EQ(table.Get(0).DistanceTo(30), 0.0);
        EXPECT_DOUBLE_EQ(table.Get(0).DistanceTo(-1), 0.0);
    }
}

TEST_F(PlanetRulesTest, RandomAndSelectedDestination) {
    Destinations& table = Registry::Get<Destinations>();
    // The shared table has not been loaded yet, so there is no planet to draw and the call returns
    // null.
    EXPECT_EQ(table.RandomDestination(), nullptr);  // a level without planets
    WriteFile("data/maps/three.scn", "[Header]\nactivedestinations=3\n");
    table.Load(ScenarioFile("data/maps/three.scn"), 3);
    for (int i = 0; i < 100; ++i) {
        Destination* d = table.RandomDestination();
        ASSERT_NE(d, nullptr);
        EXPECT_LT(d->id, 3);
    }
    // Selecting planet 1 leaves it as the only selected planet among the three.
    table.SelectDestination(1);
    EXPECT_FALSE(table.Get(0).selected);
    EXPECT_TRUE(table.Get(1).selected);
    EXPECT_FALSE(table.Get(2).selected);
    // With three active planets, id 3 is not found.
    EXPECT_EQ(table.Find(3), nullptr);
}

// The test expects each of the 30 planet records to take 74 bytes, 30 of them for the name, which
// makes a save of 2220 bytes.
TEST_F(PlanetRulesTest, SaveRecordRoundTripAndDamage) {
    Destinations& table = Registry::Get<Destinations>();
    table.Get(4).SetName("Velmora");
    table.Get(4).x = 120;
    table.Get(4).y = 340;
    table.Get(4).passengerGoingRate = 123.5;
    table.Get(4).activityLevel = 250;
    BinaryWriter out;
    table.Save(out);
    EXPECT_EQ(out.Size(), 30u * (30 + 8 + 8 + 4 + 4 + 4 + 8 + 4 + 4));

    Destinations loaded;
    const std::string bytes = out.AsString();
    BinaryReader in(bytes);
    // Loading the full byte string restores the name, the position, the going rate and the
    // activity level of planet 4.
    ASSERT_TRUE(loaded.Load(in));
    EXPECT_EQ(loaded.Get(4).name, "Velmora");
    EXPECT_DOUBLE_EQ(loaded.Get(4).x, 120);
    EXPECT_DOUBLE_EQ(loaded.Get(4).passengerGoingRate, 123.5);
    EXPECT_EQ(loaded.Get(4).activityLevel, 250);

    // A truncated file and an impossible activity level leave every planet as it was.
    std::string cut = bytes.substr(0, bytes.size() - 10);
    // Load either takes the whole record set or changes nothing, so a failed load must leave the
    // name "Keep" in place.
    Destinations untouched;
    untouched.Get(4).SetName("Keep");
    BinaryReader shortIn(cut);
    EXPECT_FALSE(untouched.Load(shortIn));
    EXPECT_EQ(untouched.Get(4).name, "Keep");
    std::string bad = bytes;
    // Record 4 begins at 4 * 74 = 296, and the test's layout puts the activity level at offset 66
    // inside it, which is byte 362.
    const size_t activityAt = 4 * 74 + 30 + 8 + 8 + 12 + 8;
    // Setting the field's first two bytes to 0xFF gives an activity level the loader must reject.
    bad[activityAt] = '\xff';
    bad[activityAt + 1] = '\xff';
    BinaryReader badIn(bad);
    EXPECT_FALSE(untouched.Load(badIn));
    EXPECT_EQ(untouched.Get(4).name, "Keep");
}

// A person is for hire only when they have no employer and their skill is at least the game's
// minimum for that role.
TEST_F(PlanetRulesTest, CrewForHireInTheStarportBar) {
    Game& game = Registry::Get<Game>();
    game.minimumSkill[PILOT] = 4;
    game.minimumSkill[ENGINEER] = 6;
    Destination p;
    Person employed, weak, able;
    employed.skills[PILOT].value = 9;
    employed.skills[ENGINEER].value = 9;
    employed.employer = &game.companies[1];
    weak.skills[PILOT].value = 3;
    weak.skills[ENGINEER].value = 5;
    able.skills[PILOT].value = 4;
    able.skills[ENGINEER].value = 5;
    p.crew = {&employed, &weak};
    // The employed person is skilled but not for hire, and the other person falls below both
    // minimums.
    EXPECT_FALSE(p.HasPilotForHire());
    EXPECT_FALSE(p.HasEngineerForHire());
    p.crew.push_back(&able);
    // A pilot skill of 4 against a minimum of 4 qualifies, while an engineer skill of 5 against a
    // minimum of 6 does not until it is raised to 6.
    EXPECT_TRUE(p.HasPilotForHire());  // exactly the minimum qualifies
    EXPECT_FALSE(p.HasEngineerForHire());
    able.skills[ENGINEER].value = 6;
    EXPECT_TRUE(p.HasEngineerForHire());
    // The crew list holds pointers to local Person objects, and it is emptied before they go out
    // of scope.
    p.crew.clear();
}
