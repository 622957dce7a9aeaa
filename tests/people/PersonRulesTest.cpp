/*
 * Checks the per-person rules of the people simulation against expected results worked out in the
 * tests: defaults, portraits, wage demands, market factors, destination choice, hourly updates,
 * churn, wage complaints, resignation, shore leave and sacking. Many results depend on the shared
 * crand sequence. The tests read upcoming draws with PeekRand before the call under test and
 * recompute the result from them, which ties each test to the exact order and number of draws the
 * code makes. Worlds are built through the PeopleFixture helpers and the Registry singletons, and
 * table cases call Restart where the previous case's state would leak.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PeopleFixture.h"
#include "people/MarketBalance.h"
#include "platform/CRand.h"
#include "shell/PlaytestManager.h"
#include "ships/Ship.h"

using PersonRulesTest = PeopleFixture;

namespace {
// Returns the draw that lies ahead+1 calls in the future without using it up: the state is saved,
// ahead+1 values are drawn and the state is restored. PeekRand(0) is the next value and
// PeekRand(2) the third.
int PeekRand(int ahead = 0) {
    const uint32_t state = crand::State();
    int r = 0;
    for (int i = 0; i <= ahead; ++i) r = crand::Next();
    crand::SetState(state);
    return r;
}

bool Holds(const std::vector<Person*>& list, const Person* p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}
}  // namespace

TEST_F(PersonRulesTest, NewPersonDefaults) {
    // The constructor's draw sets the wait, so the peeked value modulo 16 predicts it, a number
    // from 0 to 15.
    const int r = PeekRand();
    Person p;
    EXPECT_EQ(p.hoursWaiting, r % 16);
    EXPECT_EQ(p.job, NO_JOB);
    EXPECT_EQ(p.price, 25);
    EXPECT_EQ(p.id, -1);
    EXPECT_EQ(p.boardingDelay, 1);
    EXPECT_EQ(p.name, " ");
    EXPECT_TRUE(p.isHuman);
    EXPECT_FALSE(p.isDroid);
    // Each of the five skill slots carries its own index as its job, so later tests index skills
    // directly by job.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.skills[static_cast<size_t>(i)].job, i);
    ASSERT_NE(p.personality, nullptr);
    EXPECT_EQ(p.personality->person, &p);
    // Job 5 is one past the last slot and -1 is before the first; both lookups are expected to
    // give nothing rather than read outside the array.
    EXPECT_EQ(p.GetSkill(5), nullptr);  // reported, no record
    EXPECT_EQ(p.SkillValue(-1), 0);
}

TEST_F(PersonRulesTest, PortraitCells) {
    struct Case {
        int portrait;
        const char* page;
        int column, row;
    } cases[] = {{0, "people1", 0, 0}, {6, "people1", 2, 1}, {15, "people1", 3, 3},
                 {16, "people2", 0, 0}, {23, "people2", 3, 1}, {40, "people1", 0, 0}};
    // The table implies four columns per page. Portrait 6 is column 6 % 4 = 2, row 6 / 4 = 1.
    // Portraits from 16 go to people2, so 23 becomes 7, which is column 3, row 1. Portrait 40 lies
    // past both pages and is expected at the first cell of people1.
    for (const auto& c : cases) {
        const Person::PortraitCell cell = Person::Portrait(c.portrait);
        EXPECT_STREQ(cell.page, c.page);
        EXPECT_EQ(cell.column, c.column);
        EXPECT_EQ(cell.row, c.row);
    }
}

TEST_F(PersonRulesTest, WageDemandAndDroidPrice) {
    struct Case {
        int multiplier;
        float wageFactor;
        std::array<int, 5> skills;
    } cases[] = {{3, 1.0f, {1, 2, 3, 4, 5}}, {0, 1.0f, {9, 9, 9, 9, 9}}, {5, 1.25f, {10, 0, 0, 0, 4}}};
    // Expected demand is (skill sum × multiplier + draw % 100) × wageFactor, truncated to int. The
    // first case gives 15 × 3 = 45 plus 0 to 99. The third gives 14 × 5 = 70 plus 0 to 99, then
    // times 1.25.
    for (const auto& c : cases) {
        TheGame().crewWageMultiplier = c.multiplier;
        Registry::Get<MarketBalance>().wageFactor = c.wageFactor;
        Person p;
        int sum = 0;
        for (size_t i = 0; i < 5; ++i) sum += (p.skills[i].value = c.skills[i]);
        // Peeked only after the Person is built, because construction uses up its own draw for the
        // wait.
        const int r = PeekRand();
        p.ComputeWageDemand();
        EXPECT_EQ(p.wageDemand, static_cast<int>((sum * c.multiplier + r % 100) * c.wageFactor));
    }
    Person droid;
    droid.isDroid = true;
    droid.isHuman = false;
    // A droid's price is its next draw modulo 1000 plus 6000, so it always falls from 6000 to
    // 6999.
    const int r = PeekRand();
    droid.Reassess();
    EXPECT_EQ(droid.price, r % 1000 + 6000);
}

TEST_F(PersonRulesTest, MarketBalanceFollowsThePlayersCash) {
    struct Case {
        double cash;
        float price, wage, repair;
    } cases[] = {{10000, 1, 1, 1}, {25001, 1, 1.25f, 1.25f}, {25000, 1, 1, 1}, {2499, 1.25f, 1, 0.75f}, {-50, 1.25f, 1, 0.75f}};
    MarketBalance& m = Registry::Get<MarketBalance>();
    // The cases bracket the cash bands. Only cash above 25000 raises wage and repair to 1.25, so
    // 25000 itself leaves all three factors at 1. Low cash, 2499 and below and even negative,
    // raises prices to 1.25 and lowers repairs to 0.75.
    for (const auto& c : cases) {
        m.Recompute(c.cash);
        EXPECT_FLOAT_EQ(m.priceFactor, c.price) << c.cash;
        EXPECT_FLOAT_EQ(m.wageFactor, c.wage) << c.cash;
        EXPECT_FLOAT_EQ(m.repairFactor, c.repair) << c.cash;
    }
    // One high-cash case and two low-cash cases give counts of 1 and 2, one per balanced
    // Recompute.
    EXPECT_EQ(Registry::Get<PlaytestManager>().CounterValue(PlaytestManager::kHighCashBalanced), 1);
    EXPECT_EQ(Registry::Get<PlaytestManager>().CounterValue(PlaytestManager::kLowCashBalanced), 2);
}

TEST_F(PersonRulesTest, ChooseDestinationScansThePlanets) {
    LoadPlanets(4);
    for (int i = 0; i < 4; ++i) PlanetAt(i).activityLevel = 10 * i;
    Person& p = NewPerson(0);
    p.location = &PlanetAt(1);
    // The choice uses up the draws, so each round peeks fresh ones and the fifty rounds test
    // different random parts.
    for (int round = 0; round < 50; ++round) {
        p.destination = 3;
        p.hoursWaiting = 9;
        double best = 0;
        int bestIndex = 1;
        bool reset = false;
        for (int i = 0; i < 4; ++i) {
            // Model of the score. Planet 1, where the person stands, gets -22000 and cannot win.
            // Every other planet gets (2900 − distance) × 0.25 + 990 + twice its activity + a draw
            // below 800. Planet i uses the draw i places ahead, so the own planet's place in the
            // sequence is skipped over, not reused.
            const double score = i == 1 ? -22000.0
                                        : (2900.0 - PlanetAt(1).DistanceTo(i)) * 0.25 + 990 + 2 * PlanetAt(i).activityLevel +
                                              PeekRand(i) % 800;
            // Only a strictly higher score replaces the best. Ties therefore go to the earlier
            // planet, and if nothing beats 0 index 1 stays.
            if (score > best) {
                best = score;
                bestIndex = i;
            }
            // The wait is reset when the running best differs from the old destination 3 at any
            // step of the scan, not only at its end.
            reset = reset || bestIndex != 3;
        }
        p.ChooseDestination();
        ASSERT_EQ(p.destination, bestIndex);
        EXPECT_NE(p.destination, 1);  // never the planet the person stands on
        EXPECT_EQ(p.hoursWaiting, reset ? 0 : 9);
    }
}

// Inside the people's hourly pass the scores come from a table: the choice,
// the reset wait and the draws must match the choice made outside it.
TEST_F(PersonRulesTest, ChooseDestinationInTheHourlyPassMatchesOutside) {
    // Spacing 0 stacks planets on one spot, their activity shuffled each
    // round: fixed parts a few whole points apart change order from pass to
    // pass, so equal scores turn up and must go to the planet earlier in the list.
    struct World {
        int planets, spacing;
    } worlds[] = {{4, 300}, {5, 700}, {3, 40000}, {1, 300}, {8, 0}, {30, 160}};
    for (const auto& w : worlds) {
        std::string text = "[Header]\nactivedestinations=" + std::to_string(w.planets) + "\n";
        for (int i = 1; i <= w.planets; ++i) text += PlanetSection(i, w.spacing * i, 0, w.spacing == 0 ? 2 : i % 4 + 1);
        WriteFile(kScenario, text);
        Registry::Get<Destinations>().Load(ScenarioFile(kScenario), w.planets);
        for (int i = 0; i < w.planets; ++i) PlanetAt(i).activityLevel = 37 * i % 100;
        // The person is reused across worlds; only the first world has to create one.
        Person& p = People().Persons().empty() ? NewPerson(0) : *People().Persons().front();
        p.traveller = 1;
        p.boardingDelay = 0;
        for (int round = 0; round < 600; ++round) {
            const int at = round % w.planets;
            // old runs from 0 up to planets, one past the last index, so the rounds also start
            // from an old destination outside the list.
            const int old = round / w.planets % (w.planets + 1);
            p.location = &PlanetAt(at);
            if (w.spacing == 0)
                for (int i = 0; i < w.planets; ++i) PlanetAt(i).activityLevel = (round * 7 + i * 13) % 50;
            // The state is saved so that the hourly pass below sees exactly the draws the direct
            // call saw.
            const uint32_t state = crand::State();
            p.destination = old;
            p.hoursWaiting = 9;
            p.ChooseDestination();
            const int outsideDestination = p.destination;
            const int outsideWaited = p.hoursWaiting;
            const uint32_t outsideState = crand::State();
            crand::SetState(state);
            p.destination = old;
            p.hoursWaiting = 8;  // the hour counts it up to 9 before the choice
            p.updateCountdown = 1;
            People().HourlyUpdate();  // chooses, then one draw for the fare
            EXPECT_EQ(p.destination, outsideDestination) << w.spacing << " " << round;
            EXPECT_EQ(p.hoursWaiting, outsideWaited) << w.spacing << " " << round;
            // The pass must use the direct call's draws plus exactly one. Replaying from the
            // direct call's end state with one Next has to land on the pass's state.
            const uint32_t afterPass = crand::State();
            crand::SetState(outsideState);
            crand::Next();
            EXPECT_EQ(crand::State(), afterPass) << w.spacing << " " << round;
        }
    }
}

TEST_F(PersonRulesTest, ChooseDestinationFallsBackToPlanetOne) {
    // Planets too far apart to score above 0: the search keeps index 1.
    std::string text = "[Header]\nactivedestinations=3\n";
    // At spacing 40000, (2900 − 40000) × 0.25 = −9275 outweighs 990, activity and a draw below
    // 800, so no planet's score gets above 0.
    for (int i = 1; i <= 3; ++i) text += PlanetSection(i, 40000 * i, 0, 9);
    WriteFile(kScenario, text);
    Registry::Get<Destinations>().Load(ScenarioFile(kScenario), 3);
    struct Case {
        int at, oldDestination, waitedAfter;
    } cases[] = {{0, 1, 9}, {0, 2, 0}, {1, 1, 9}};
    for (const auto& c : cases) {
        Person& p = NewPerson(0);
        p.location = &PlanetAt(c.at);
        p.destination = c.oldDestination;
        p.hoursWaiting = 9;
        p.ChooseDestination();
        EXPECT_EQ(p.destination, 1);
        EXPECT_EQ(p.hoursWaiting, c.waitedAfter);
    }
    // Droids and persons aboard a ship keep their destination.
    FakeShip ship;
    Person& aboard = NewPerson(1);
    aboard.location = &ship;
    aboard.destination = 2;
    Person& droid = NewPerson(2);
    droid.isDroid = true;
    droid.location = &PlanetAt(0);
    droid.destination = 2;
    // Neither a droid nor a person aboard takes a draw, so the crand state must come back
    // unchanged.
    const uint32_t state = crand::State();
    aboard.ChooseDestination();
    droid.ChooseDestination();
    EXPECT_EQ(crand::State(), state);
    EXPECT_EQ(aboard.destination, 2);
    EXPECT_EQ(droid.destination, 2);
}

TEST_F(PersonRulesTest, HourlyRuleOfAPassenger) {
    LoadPlanets(3);
    Person& p = NewPerson(0);
    p.traveller = 1;
    p.location = &PlanetAt(0);
    PlanetAt(0).AddPassenger(&p);
    p.destination = 0;
    // Delay 2 and countdown 3 count down together, one per call.
    p.boardingDelay = 2;
    p.updateCountdown = 3;
    p.hoursWaiting = 0;
    p.HourlyUpdate();  // delay 1, countdown 2
    EXPECT_EQ(p.boardingDelay, 1);
    EXPECT_EQ(p.destination, 0);
    EXPECT_EQ(p.hoursWaiting, 1);
    p.HourlyUpdate();  // delay over: a destination
    EXPECT_EQ(p.boardingDelay, 0);
    // The person stands on planet 0, so the choice can never be 0.
    EXPECT_NE(p.destination, 0);
    EXPECT_EQ(p.updateCountdown, 1);
    p.HourlyUpdate();  // the slow update: countdown back to the configured frequency
    EXPECT_EQ(p.updateCountdown, 12);
    // Aboard a ship the destination holds whatever the countdowns say.
    FakeShip ship;
    p.location = &ship;
    p.destination = 2;
    p.boardingDelay = 1;
    p.updateCountdown = 0;
    // Thirty hours run both countdowns past zero more than once, and the destination still holds.
    for (int h = 0; h < 30; ++h) p.HourlyUpdate();
    EXPECT_EQ(p.destination, 2);
}

TEST_F(PersonRulesTest, CandidatesAskTheirDemandAndDroidsReprice) {
    LoadPlanets(2);
    Person& candidate = NewPerson(0);
    candidate.traveller = 0;
    candidate.location = &PlanetAt(0);
    candidate.updateCountdown = 5;
    Person& droid = NewPerson(1);
    droid.traveller = 0;
    droid.isDroid = true;
    droid.isHuman = false;
    droid.location = &PlanetAt(0);
    // Churn 1 never fires, as the churn cases show, so both persons stay locals for all thirty
    // hours.
    TheGame().employeeChurn = 1;
    for (int h = 0; h < 30; ++h) {
        candidate.HourlyUpdate();
        droid.HourlyUpdate();
        // An unemployed candidate's paid wage follows its demand each hour, and its employed hours
        // stay 0.
        EXPECT_EQ(candidate.wagePaid, candidate.wageDemand);
        EXPECT_GE(droid.price, 6000);
        EXPECT_LE(droid.price, 6999);
        EXPECT_EQ(candidate.hoursEmployed, 0);
    }
}

TEST_F(PersonRulesTest, OneComplaintPerFiftySecondsForTheWholeCrew) {
    TheGame().crewWageMultiplier = 1000;  // demand 10000 … 10099 for skills summing to 10
    FakeShip ship;
    ship.owner = &Player();
    Person& a = Crewman(ship, 0);
    Person& b = Crewman(ship, 1);
    for (Person* p : {&a, &b}) {
        p->skills[PILOT].value = 10;
        p->hoursEmployed = 72;
        p->wagePaid = 8900;  // 89 % at best
    }
    PersonManager& people = People();
    const auto complaints = [] {
        return Registry::Get<PlaytestManager>().CounterValue(PlaytestManager::kStaffWageComplaint);
    };
    // The complaint interval is 50000 ms. The 60000 ms passed here is enough, but only once an
    // update has advanced the timer.
    people.complaintTimer.Restart();
    clock.Advance(60000);
    people.HourlyUpdate();  // the timer is read before it is advanced: nothing yet
    EXPECT_EQ(complaints(), 0);
    people.HourlyUpdate();  // a, then b finds the timer restarted
    EXPECT_EQ(complaints(), 1);
    // wageComplaints counts for the whole crew, so two underpaid crewmen in the same hour add only
    // one.
    EXPECT_EQ(people.wageComplaints, 1);
    // Only 49999 ms have passed since the restart, so the interval is not reached however many
    // updates run.
    clock.Advance(49999);
    people.HourlyUpdate();
    people.HourlyUpdate();
    EXPECT_EQ(complaints(), 1);
    clock.Advance(1);
    people.HourlyUpdate();  // 50000 ms reached during the last update
    EXPECT_EQ(complaints(), 1);
    people.HourlyUpdate();
    EXPECT_EQ(complaints(), 2);
}

TEST_F(PersonRulesTest, PayRiseCheckConditions) {
    struct Case {
        const char* what;
        int paid, hoursEmployed;
        bool droid;
        int complaints;
    } cases[] = {
        {"89 % after 72 hours", 8900, 71, false, 1},  // the update counts the 72nd hour
        {"90 % never", 9090, 100, false, 0},
        {"89 % but only 70 hours", 8900, 69, false, 0},
        {"a droid never asks", 10, 100, true, 0},
    };
    // Demand is 10000 to 10099 (skill sum 10 × 1000 plus a draw below 100). 8900 / 10000 is 89 %,
    // under 90 % even at the lowest demand. 9090 / 10099 is just over 90 % even at the highest.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restart drops the previous case's people and counters, so wageComplaints starts at 0.
        Restart();
        TheGame().crewWageMultiplier = 1000;
        FakeShip ship;
        ship.owner = &Player();
        Person& p = Crewman(ship, 0);
        p.skills[PILOT].value = 10;
        p.hoursEmployed = c.hoursEmployed;
        p.wagePaid = c.paid;
        p.isDroid = c.droid;
        p.isHuman = !c.droid;
        // Restart, 50000 ms and one Update make the complaint timer due before the rule runs. Only
        // the person's own conditions then decide.
        People().complaintTimer.Restart();
        clock.Advance(50000);
        People().complaintTimer.Update();
        p.EmployeeRule();
        EXPECT_EQ(People().wageComplaints, c.complaints);
    }
}

TEST_F(PersonRulesTest, ChurnSwapsACandidateForAPassenger) {
    struct Case {
        int churn;
        int low, high;  // churns out of 1000 checks
    } cases[] = {{1, 0, 0}, {0, 0, 0}, {-5, 0, 0}, {2, 420, 580}, {10, 60, 140}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.churn);
        Restart();
        LoadPlanets(3);
        // A pool of 800 yields 40 local candidates, the count each check must leave unchanged.
        People().CreatePeople(800, ScenarioFile(kScenario), {});
        TheGame().employeeChurn = c.churn;
        const auto locals = [this] {
            int n = 0;
            for (const auto& p : People().Persons())
                if (p->isHuman && !p->employer && p->traveller == 0) ++n;
            return n;
        };
        ASSERT_EQ(locals(), 40);
        const auto firstLocal = [this]() -> Person* {
            for (const auto& p : People().Persons())
                if (p->isHuman && !p->employer && p->traveller == 0) return p.get();
            return nullptr;
        };
        int churned = 0;
        for (int i = 0; i < 1000; ++i) {
            // The first local is looked up anew each time: a churned candidate stops being local
            // while the count of locals stays at 40.
            Person* candidate = firstLocal();
            ASSERT_NE(candidate, nullptr);
            GameObject* at = candidate->location;
            const bool inBar = Holds(at->crew, candidate);
            candidate->EmployeeRule();
            if (candidate->traveller == 1) {
                ++churned;
                // Churn flips the flag only: the person stays in the list it was in.
                EXPECT_EQ(candidate->location, at);
                EXPECT_EQ(Holds(at->crew, candidate), inBar);
            }
        }
        EXPECT_EQ(locals(), 40);
        EXPECT_GE(churned, c.low);
        EXPECT_LE(churned, c.high);
    }
}

TEST_F(PersonRulesTest, ChurnKeepsTheNumbersOverTime) {
    // Churn 2 over 48 hourly passes swaps many flags. The 40 locals and the 740 passenger-list
    // entries must stay as created.
    Configure("EMPLOYEE_CHURN=2\n");
    LoadPlanets(5);
    People().CreatePeople(800, ScenarioFile(kScenario), {});
    for (int h = 0; h < 48; ++h) People().HourlyUpdate();
    int locals = 0;
    for (const auto& p : People().Persons())
        if (p->isHuman && !p->employer && p->traveller == 0) ++locals;
    EXPECT_EQ(locals, 40);
    // The newcomers stay in the passenger lists they stood in.
    int listedAsPassengers = 0;
    for (int i = 0; i < 5; ++i) listedAsPassengers += static_cast<int>(PlanetAt(i).passengers.size());
    EXPECT_EQ(listedAsPassengers, 740);
}

TEST_F(PersonRulesTest, ResignationInFlightWaitsForDocking) {
    LoadPlanets(2);
    FakeShip ship;
    ship.owner = &Player();
    Person& p = Crewman(ship, 0);
    p.morale = 12;
    // The bunk is kept so the test can check after docking that it was freed.
    Module* bunk = p.module;
    ASSERT_NE(bunk, nullptr);
    EXPECT_FALSE(p.Resign());  // in flight
    EXPECT_TRUE(p.ResignationPending());
    EXPECT_TRUE(Holds(ship.crew, &p));
    EXPECT_EQ(p.employer, &Player());
    EXPECT_EQ(p.job, PILOT);

    ship.docked = true;
    ship.at = &PlanetAt(1);
    const int refreshes = ship.refreshes;
    EXPECT_TRUE(p.Resign());  // the ship posts it again at the dock
    EXPECT_FALSE(p.ResignationPending());
    EXPECT_FALSE(Holds(ship.crew, &p));
    EXPECT_GT(ship.refreshes, refreshes);  // the ship recounted its crew
    EXPECT_EQ(p.location, &PlanetAt(1));
    EXPECT_TRUE(Holds(PlanetAt(1).crew, &p));
    EXPECT_EQ(p.employer, nullptr);
    EXPECT_FALSE(Holds(Player().employees, &p));
    EXPECT_EQ(p.job, NO_JOB);
    EXPECT_EQ(p.module, nullptr);
    EXPECT_EQ(bunk->occupant, nullptr);
    EXPECT_FLOAT_EQ(p.personality->Opinions()[0], 12.0f);
    EXPECT_NE(Log().find(p.name + " resigned from the ship Test Ship"), std::string::npos);

    // Ashore (shore leave or resigned already) there is nothing to resign from.
    p.flags |= Person::kResignationPending;
    EXPECT_FALSE(p.Resign());
    EXPECT_FALSE(p.ResignationPending());
    EXPECT_TRUE(Holds(PlanetAt(1).crew, &p));
}

TEST_F(PersonRulesTest, ResignationFromARealShip) {
    LoadPlanets(2);
    Ship ship;
    ship.Reset();
    ship.SetName("Kestrel");
    ship.owner = &Player();
    ship.InsertModule(std::make_unique<Module>(CREW));
    ship.SetState(Ship::kInTransit);
    Person& p = NewPerson(0);
    p.job = ENGINEER;
    p.morale = 30;
    ship.AddCrew(&p);
    ASSERT_TRUE(Holds(ship.crew, &p));
    ASSERT_NE(p.module, nullptr);
    EXPECT_EQ(p.employer, &Player());
    EXPECT_FALSE(p.Resign());
    EXPECT_TRUE(p.ResignationPending());
    ship.SetState(Ship::kDocked);
    // A real ship names its dock in dockedAt, and the resigning person lands on that planet.
    ship.dockedAt = &PlanetAt(0);
    EXPECT_TRUE(p.Resign());
    EXPECT_TRUE(ship.crew.empty());
    EXPECT_EQ(ship.crewCount[ENGINEER], 0);
    EXPECT_TRUE(Holds(PlanetAt(0).crew, &p));
    // With the engineer gone, the free bunk is again the ship's first module.
    EXPECT_EQ(ship.FreeBunk(), ship.GetModule(0));
}

TEST_F(PersonRulesTest, ShoreLeaveHoursAreCountedInTheBars) {
    LoadPlanets(2);
    FakeShip ship;
    ship.owner = &Player();
    Person& p = Crewman(ship, 0);
    Person& q = Crewman(ship, 1);
    p.GoAshore(PlanetAt(1));
    EXPECT_TRUE(p.OnShoreLeave());
    EXPECT_EQ(p.employer, &Player());
    EXPECT_EQ(p.module, nullptr);
    EXPECT_TRUE(Holds(PlanetAt(1).crew, &p));
    EXPECT_FALSE(Holds(ship.crew, &p));
    // Only the person ashore on leave counts hours in the hourly tick; q stays aboard and keeps 0.
    for (int h = 0; h < 5; ++h) TheGame().HourlyTick();
    EXPECT_EQ(p.shoreLeaveHours, 5);
    EXPECT_EQ(q.shoreLeaveHours, 0);
}

TEST_F(PersonRulesTest, SackingReturnsDroidsForHalfTheirPrice) {
    LoadPlanets(2);
    struct Case {
        bool droid;
        int price;
        float opinion;
        double refund;
        float opinionAfter;
    } cases[] = {{true, 11000, 50, 5500, 30}, {true, 6001, 50, 3000, 30}, {false, 25, 12, 0, 0}};
    for (const auto& c : cases) {
        FakeShip ship;
        ship.owner = &Player();
        Person& p = Crewman(ship, 0);
        p.isDroid = c.droid;
        p.isHuman = !c.droid;
        p.price = c.price;
        p.personality->SetOpinion(0, c.opinion);
        Player().cash = 1000;
        EXPECT_TRUE(People().Sack(&p, &ship, &PlanetAt(0)));
        EXPECT_DOUBLE_EQ(Player().cash, 1000 + c.refund);
        EXPECT_FLOAT_EQ(p.personality->Opinions()[0], c.opinionAfter);
        EXPECT_FALSE(Holds(ship.crew, &p));
        EXPECT_TRUE(Holds(PlanetAt(0).crew, &p));
        EXPECT_EQ(p.location, &PlanetAt(0));
        EXPECT_EQ(p.job, NO_JOB);
        EXPECT_EQ(p.employer, nullptr);
        EXPECT_EQ(p.module, nullptr);
        EXPECT_GE(ship.refreshes, 1);
    }
    EXPECT_FALSE(People().Sack(nullptr, nullptr, nullptr));
}

TEST_F(PersonRulesTest, EmployerMismatchIsOnlyAWarning) {
    FakeShip ship;
    ship.owner = &TheGame().companies[2];
    Person& p = Crewman(ship, 0);  // employed by the player aboard a rival ship
    p.EmployeeRule();
    EXPECT_NE(Log().find("employer mismatch bug"), std::string::npos);
    EXPECT_EQ(p.employer, &Player());
    EXPECT_TRUE(Holds(ship.crew, &p));
}

TEST_F(PersonRulesTest, LeaveCabinFreesOnlyItsOwnCabin) {
    FakeShip ship;
    auto cabin = std::make_unique<Module>(CABIN1);
    Module* m = cabin.get();
    ship.InsertModule(std::move(cabin));
    Person& p = NewPerson(0);
    p.location = &ship;
    p.LeaveCabin();  // no cabin: nothing happens
    p.OccupyModule(m);
    EXPECT_EQ(m->occupant, &p);
    p.LeaveCabin();
    EXPECT_EQ(m->occupant, nullptr);
    EXPECT_EQ(p.module, nullptr);
    // Somebody else's cabin is not freed.
    Person& q = NewPerson(1);
    q.location = &ship;
    p.OccupyModule(m);
    // q points at the cabin while p is its occupant, so q leaving must not clear it.
    q.module = m;
    q.LeaveCabin();
    EXPECT_EQ(m->occupant, &p);
}
