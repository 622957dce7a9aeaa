// The event manager: which advice a ship in trouble gives and how the timers
// space it out, a strict port's refusal to let a faulty ship land, the
// warning at lawless ports and the odds of vandalism there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/EventManager.h"
#include "people/CargoItem.h"
#include "shell/GDate.h"
#include "ships/FaultFixture.h"
#include "ships/ShipManager.h"

// Fixture for the event manager tests. LoadFleet builds two crewed player ships, and Said drains
// the screen queue keeping only crew messages, so each test checks what was said since its last
// look.
class EventManagerTest : public FaultFixture {
protected:
    void SetUp() override {
        FaultFixture::SetUp();
        // Cash below this limit counts as low; the rows use 1000 for low and 10000 for enough.
        Registry::Get<Game>().cashWarningLimit = 1500;
    }

    // Two player ships with a crew of two humans each, docked at a planet of `law`.
    void LoadFleet(int law = 5) {
        LoadPlanets(Planet(1, 100, 100, "lawlevel=" + std::to_string(law) + "\n") + Planet(2, 600, 100) +
                        "[shiptotal]\nnumships=2\n"
                        "[ship1]\nowner=0\nname=Alpha\ndocked=1\nmodules=1,3,5,5\n"
                        "[ship2]\nowner=0\nname=Beta\ndocked=1\nmodules=1,3,5,5\n",
                    2);
        Registry::Get<ShipManager>().LoadFromScenario(ScenarioFile(kScenario));
        for (int i = 0; i < 2; ++i) {
            Ship& ship = *Fleet(i);
            for (int job : {PILOT, ENGINEER}) {
                Person* p = MakePerson(job, 5);
                p->name = (i == 0 ? "Ann " : "Bob ") + std::to_string(job);
                p->morale = 50;
                ship.AddCrew(p);
            }
        }
        Registry::Get<ScreenQueue>().Take();
    }

    Ship* Fleet(int i) { return Registry::Get<ShipManager>().GetShip(i); }
    EventManager& Events() { return Registry::Get<EventManager>(); }

    void AddFaults(Ship& ship, int n) {
        // The first n fault types are added in this order, so four faults are Big, Middle, Leak
        // and Small.
        for (const char* name : {"Big", "Middle", "Leak", "Small", "Stale air"})
            if (n-- > 0) Catalogue().AddFault(ship, Type(name), true);
    }

    // The texts of the crew messages queued since the last look.
    std::vector<std::string> Said() {
        std::vector<std::string> out;
        for (const DialogRequest& d : Registry::Get<ScreenQueue>().Take().dialogs)
            if (d.type == DialogRequest::kCrewMessage) out.push_back(d.text);
        return out;
    }
};

TEST_F(EventManagerTest, TheLastConditionThatHoldsGivesTheAdvice) {
    struct Row {
        const char* what;
        double morale;
        int faults;
        double cash;
        bool perished;
        const char* said;  // null: no advice
    } rows[] = {
        {"all well", 50, 0, 10000, false, nullptr},
        {"low morale", 25, 0, 10000, false, "Alpha low morale"},
        {"low morale and four faults", 25, 4, 10000, false, "Alpha many faults"},
        {"three faults are not too many", 50, 3, 10000, false, nullptr},
        {"faults and low cash", 50, 4, 1000, false, "Alpha low cash"},
        {"cash and spoilt cargo", 50, 4, 1000, true, "Alpha cargo spoilt"},
    };
    // Later conditions override earlier ones: low morale, then more than three faults, then low
    // cash, then spoilt cargo.
    for (const Row& r : rows) {
        ResetGameState();
        // ResetGameState clears what the fixture set up, so each row runs SetUp again and sets the
        // cash limit again.
        FaultFixture::SetUp();
        Registry::Get<Game>().cashWarningLimit = 1500;
        LoadFleet();
        Ship& alpha = *Fleet(0);
        for (Person* p : alpha.crew) p->morale = r.morale;
        AddFaults(alpha, r.faults);
        Player().cash = r.cash;
        CargoItem spoilt;
        spoilt.perishable = true;
        Registry::Get<GDate>().SetDate(4, 0, 0);
        // The deadline is an hour past, so the perishable item counts as spoilt.
        spoilt.deadlineHour = Registry::Get<GDate>().HourOfYear() - 1;
        if (r.perished) alpha.cargo.push_back(&spoilt);
        // The manager is fetched before the clock moves on by kAdviceMs, the wait after which the
        // first advice appears.
        Events();
        clock.Advance(EventManager::kAdviceMs);
        Events().HourlyUpdate();
        std::vector<std::string> said = Said();
        if (r.said) {
            ASSERT_FALSE(said.empty()) << r.what;
            EXPECT_EQ(said[0], r.said) << r.what;
        } else {
            EXPECT_TRUE(said.empty()) << r.what;
        }
        // The item lives on this iteration's stack, so it is taken out of the cargo before it goes
        // away.
        alpha.cargo.clear();
    }
}

TEST_F(EventManagerTest, TimersSpaceOutTheAdvice) {
    LoadFleet();
    AddFaults(*Fleet(0), 4);
    AddFaults(*Fleet(1), 4);
    Events();
    clock.Advance(EventManager::kAdviceMs);
    Events().HourlyUpdate();
    EXPECT_EQ(Said(), std::vector<std::string>{"Alpha many faults"}) << "the second ship waits for the kind's timer";

    clock.Advance(EventManager::kQuietMs);
    Player().cash = 1000;  // both ships now advise on cash: a kind whose timer has run
    Events().HourlyUpdate();
    EXPECT_EQ(Said(), std::vector<std::string>{"Alpha low cash"});

    clock.Advance(EventManager::kQuietMs - 1);
    Events().HourlyUpdate();
    EXPECT_TRUE(Said().empty()) << "nothing within five seconds of the last message";

    // With cash restored, many faults is the advice again once kAdviceMs has passed, and Alpha
    // speaks first.
    Player().cash = 10000;
    clock.Advance(EventManager::kAdviceMs);
    Events().HourlyUpdate();
    EXPECT_EQ(Said(), (std::vector<std::string>{"Alpha many faults"}));
}

TEST_F(EventManagerTest, NoAdviceWithoutCrewOrDuringTheTutorial) {
    LoadFleet();
    AddFaults(*Fleet(0), 4);
    AddFaults(*Fleet(1), 4);
    while (!Fleet(0)->crew.empty()) Fleet(0)->DismissCrew(Fleet(0)->crew.front()->id);
    // Alpha's crew has all been dismissed; while the tutorial runs, no ship gives advice at all.
    Registry::Get<Game>().tutorialRunning = true;
    Events();
    clock.Advance(EventManager::kAdviceMs);
    Events().HourlyUpdate();
    EXPECT_TRUE(Said().empty());
    Registry::Get<Game>().tutorialRunning = false;
    Events().HourlyUpdate();
    EXPECT_EQ(Said(), std::vector<std::string>{"Beta many faults"}) << "a ship with nobody aboard stays silent";
}

TEST_F(EventManagerTest, AStrictPortWantsPayingBeforeAFaultyShipLands) {
    struct Row {
        int law, faults;
        bool refused;
    } rows[] = {{8, 2, true}, {7, 2, false}, {9, 1, false}, {12, 5, true}};
    // Refusal in these rows takes both a law level of 8 or more and at least two faults: law 7
    // with two faults and law 9 with one fault both land.
    for (const Row& r : rows) {
        ResetGameState();
        FaultFixture::SetUp();
        LoadFleet(r.law);
        Ship& ship = *Fleet(0);
        AddFaults(ship, r.faults);
        ship.dockedAt = nullptr;
        ship.orbiting = &PlanetAt(0);
        ship.SetState(Ship::kInOrbit);
        Player().cash = 100000;
        Registry::Get<ScreenQueue>().Take();
        // RequestDocking either docks at once or queues one kLandingBribe dialog whose value is
        // the port's repair demand cut to an int.
        ship.RequestDocking();
        std::vector<DialogRequest> dialogs = Registry::Get<ScreenQueue>().Take().dialogs;
        if (!r.refused) {
            EXPECT_EQ(ship.state, Ship::kDocked) << r.law;
            continue;
        }
        EXPECT_EQ(ship.state, Ship::kInOrbit) << r.law;
        ASSERT_EQ(dialogs.size(), 1u);
        DialogRequest& ask = dialogs[0];
        EXPECT_EQ(ask.type, DialogRequest::kLandingBribe);
        EXPECT_EQ(ask.parameter, ship.id);
        const double demand = ship.faults.PortRepairDemand(PlanetAt(0));
        EXPECT_EQ(ask.value, static_cast<int>(demand));
        EXPECT_EQ(ask.title, "Port authority");
        const double fee = PlanetAt(0).landingfee * static_cast<double>(ship.totalWeight);
        // Choosing the dialog docks the ship and takes the full demand plus the landing fee,
        // landingfee times totalWeight, from cash.
        ASSERT_TRUE(ask.Choose(5));
        EXPECT_EQ(ship.state, Ship::kDocked);
        EXPECT_DOUBLE_EQ(Player().cash, 100000 - demand - fee);
        EXPECT_EQ(ship.FaultCount(), r.faults) << "paying lands the ship; the faults stay";
    }
}

TEST_F(EventManagerTest, ALawlessPortIsWarnedOf) {
    for (int law : {2, 3}) {
        ResetGameState();
        FaultFixture::SetUp();
        LoadFleet(law);
        Ship& ship = *Fleet(0);
        ship.dockedAt = nullptr;
        ship.orbiting = &PlanetAt(0);
        ship.SetState(Ship::kInOrbit);
        ship.RequestDocking();
        EXPECT_EQ(ship.state, Ship::kDocked);
        const std::vector<std::string> said = Said();
        // Law 2 gives the warning when docking; law 3 gives none.
        EXPECT_EQ(said.size(), law == 2 ? 1u : 0u) << law;
        if (law == 2 && !said.empty()) {
            EXPECT_EQ(said[0], "Lawless here.");
        }
    }
}

TEST_F(EventManagerTest, VandalsStrikeMoreOftenWhereTheLawIsWeaker) {
    struct Row {
        int law;
        int low, high;  // faults in 3000 checks
    } rows[] = {{0, 130, 230}, {1, 80, 160}, {2, 30, 90}, {3, 0, 0}, {-4, 130, 230}};
    // At law 3 no fault occurs in 3000 checks, and law -4 falls in the same range as law 0; the
    // bounds allow for the random draws.
    for (const Row& r : rows) {
        ResetGameState();
        FaultFixture::SetUp();
        LoadFleet(r.law);
        Ship& ship = *Fleet(0);
        EventManager events;
        int messages = 0;
        for (int i = 0; i < 3000; ++i) {
            // The checks are kDamageMs apart, so the pause after each event never blocks the next
            // one.
            clock.Advance(EventManager::kDamageMs);
            events.PortDamageCheck(ship, PlanetAt(0));
            for (const std::string& s : Said()) messages += s == "Vandals!" ? 1 : 0;
        }
        EXPECT_GE(ship.FaultCount(), r.low) << r.law;
        EXPECT_LE(ship.FaultCount(), r.high) << r.law;
        // Every fault comes with exactly one vandals message.
        EXPECT_EQ(messages, ship.FaultCount());
        // Each fault is one of the four vandalism descriptions.
        for (const auto& f : ship.faults.Items()) {
            const std::string& d = f->Description();
            EXPECT_TRUE(d == "Exterior hull damage" || d == "Vandalised airlock" || d == "Vandalised landing gear" ||
                        d == "Laser blast damage")
                << d;
        }
    }
    // Within nine seconds of the last event nothing happens.
    LoadFleet(0);
    EventManager events;
    // One millisecond short of kDamageMs after the manager is made, none of 1000 checks does
    // damage.
    clock.Advance(EventManager::kDamageMs - 1);
    for (int i = 0; i < 1000; ++i) events.PortDamageCheck(*Fleet(1), PlanetAt(0));
    EXPECT_EQ(Fleet(1)->FaultCount(), 0);
}

TEST_F(EventManagerTest, OnlyThePlayersDockedShipsAreCheckedEachHour) {
    LoadFleet(0);
    Ship& player = *Fleet(0);
    Ship& rival = *Fleet(1);
    // Owned by a rival and AI-controlled, the second ship is left out of the hourly check at the
    // same lawless port.
    rival.owner = &Registry::Get<Game>().companies[1];
    rival.aiControlled = 1;
    for (int h = 0; h < 400; ++h) {
        clock.Advance(EventManager::kDamageMs);
        player.HourlyUpdate();
        rival.HourlyUpdate();
    }
    // Over 400 hours at law 0 the player's ship is expected to pick up at least one fault.
    EXPECT_GT(player.FaultCount(), 0);
    EXPECT_EQ(rival.FaultCount(), 0);
}
