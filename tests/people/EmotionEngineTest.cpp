// Morale targets and drift, crew and opinion events, stewarding, shore leave,
// the hiring and wage talks, and resignations.
#include <gtest/gtest.h>

#include <cmath>

#include "business/MessageSystem.h"
#include "people/CargoManager.h"
#include "people/MoraleFixture.h"
#include "world/Destination.h"

// Uses MoraleFixture unchanged; each test reaches the engine through Engine() and what the player
// was told through Said() or Screen().
class EmotionEngineTest : public MoraleFixture {};

TEST_F(EmotionEngineTest, MoraleTargetFollowsTheShipsState) {
    struct Case {
        const char* what;
        int state;
        int unrefinedTons;  // grade-0 fuel replacing the standard fuel
        int hazardous;
        int stolen;
        double target;
    } cases[] = {
        {"faultless, docked", Ship::kDocked, 0, 0, 0, 60},
        {"out of fuel", Ship::kDisabled, 0, 0, 0, 40},
        {"towed", Ship::kTowed, 0, 0, 0, 50},
        {"unrefined fuel", Ship::kDocked, 40, 0, 0, 54},
        {"two hazardous items in the hold", Ship::kDocked, 0, 2, 0, 48},
        {"three stolen items", Ship::kDocked, 0, 0, 3, 48},
        {"everything at once, floored at 10", Ship::kDisabled, 40, 5, 5, 10},
    };
    // Against the faultless docked target of 60, being out of fuel costs 20, a tow 10 and
    // unrefined fuel 6, while two hazardous items or three stolen items each bring it to 48; every
    // fault together would go below 10, so the target stops there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ship& ship = Mine();
        ship.state = c.state;
        // Standard fuel sits in the middle grade slot; the unrefined case moves all of it into
        // grade 0 instead.
        ship.fuel.grade = {0.0f, 40.0f, 0.0f};
        if (c.unrefinedTons) ship.fuel.grade = {static_cast<float>(c.unrefinedTons), 0.0f, 0.0f};
        // Emptying the hold first keeps cargo from one case out of the next.
        ship.cargo.clear();
        for (int i = 0; i < c.hazardous; ++i) Load(ship, true, false);
        for (int i = 0; i < c.stolen; ++i) Load(ship, false, true);
        EXPECT_DOUBLE_EQ(Engine().MoraleTarget(ship), c.target);
    }
}

TEST_F(EmotionEngineTest, CrewMoraleDriftsATenthOfTheGapEachHour) {
    struct Case {
        const char* what;
        double morale;
        int paid;
        int demand;
        double afterOneHour;
    } cases[] = {
        {"fairly paid, below target", 20, 100, 100, 24},         // target 60
        {"fairly paid, above target", 80, 100, 100, 78},
        {"paid 120 percent", 50, 120, 100, 53},                  // towards 80
        {"paid half", 50, 50, 100, 46},                          // towards 10
        {"asks nothing: no pay effect", 50, 0, 0, 51},
        {"paid nothing for a demand", 50, 0, 100, 41},           // towards -40
        {"capped at 100", 99.5, 1000, 100, 100},
    };
    // Each hour morale moves a tenth of the gap to its target, and pay shifts the target of 60 by
    // the percent the wage is over or under the demand: 120 of 100 gives 80, so 50 rises 3 to 53;
    // half pay gives 10, so 50 falls to 46; nothing paid gives -40, so 50 falls 9 to 41; a demand
    // of 0 leaves 60.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the crew first leaves only this case's pilot aboard.
        ClearCrew(Mine());
        Person& p = Hand(Mine(), PILOT, c.morale);
        p.wagePaid = c.paid;
        p.wageDemand = c.demand;
        Engine().HourlyUpdate();
        EXPECT_NEAR(p.morale, c.afterOneHour, 1e-9);
    }
}

TEST_F(EmotionEngineTest, OverpaidCrewSettlesAboveTheFaultlessTarget) {
    Person& p = Hand(Mine(), PILOT, 50, 100);
    p.wagePaid = 120;
    Person& rival = Hand(Rival(), PILOT, 50);
    Person* droid = MakePerson(PILOT, 6, true);
    droid->morale = 50;
    Mine().AddCrew(droid);
    // After 300 hours the remaining gap is 0.9^300 of the first, far below 1e-6, so morale sits at
    // the target.
    for (int h = 0; h < 300; ++h) Engine().HourlyUpdate();
    EXPECT_NEAR(p.morale, 50 + 10 + 20, 1e-6);
    EXPECT_DOUBLE_EQ(rival.morale, 50) << "only the player's crews drift";
    EXPECT_DOUBLE_EQ(droid->morale, 50) << "droids have no feelings to drift";
}

TEST_F(EmotionEngineTest, CrewEventsStayWithinTheScale) {
    Person& a = Hand(Mine(), PILOT, 30);
    Person* droid = MakePerson(ENGINEER, 6, true);
    droid->morale = 30;
    Mine().AddCrew(droid);
    Person& other = Hand(Rival(), PILOT, 30);
    struct Case {
        double amount;
        double after;
    } cases[] = {{-1000, 0}, {25, 25}, {1000, 100}, {-20, 80}, {NAN, 80}};
    for (const Case& c : cases) {
        // Each amount is added and the result kept within 0 to 100: 30 less 1000 gives 0, then 25,
        // then 100 after the cap, 80 after -20, and NaN leaves 80; droids and other ships' crews
        // keep their morale.
        Engine().CrewEvent(EmotionEngine::kShipEvent, c.amount, 0, 0);
        EXPECT_DOUBLE_EQ(a.morale, c.after) << c.amount;
    }
    EXPECT_DOUBLE_EQ(droid->morale, 30);
    EXPECT_DOUBLE_EQ(other.morale, 30) << "another ship's crew is untouched";

    // With the frozen-morale cheat set, neither an event nor the hourly drift moves morale from
    // 80.
    Company::SetCheat(Company::kFrozenMorale);
    Engine().CrewEvent(EmotionEngine::kShipEvent, -50, 0, 0);
    Engine().HourlyUpdate();
    EXPECT_DOUBLE_EQ(a.morale, 80) << "frozen morale ignores events and the hour";
}

TEST_F(EmotionEngineTest, OpinionEventsChangeTheRightPeople) {
    Person& aboard = Passenger(Mine(), 50);
    Person& waiting = Passenger(PlanetAt(1), 50);
    Person& elsewhere = Passenger(PlanetAt(0), 50);

    Engine().OpinionEvent(EmotionEngine::kShipEvent, -7, 0, 2);
    EXPECT_FLOAT_EQ(aboard.personality->Opinion(2), 43);
    EXPECT_FLOAT_EQ(aboard.personality->Opinion(0), 50) << "kind 2 names the company";

    // Opinions stay at or above 0: the waiting passenger's 50 less 60 ends at 0, while the
    // passenger at the other planet keeps 50.
    Engine().OpinionEvent(EmotionEngine::kPlanetEvent, -60, 1, 3);
    EXPECT_FLOAT_EQ(waiting.personality->Opinion(0), 0) << "kind 1 is about the player, never below 0";
    EXPECT_FLOAT_EQ(waiting.personality->Opinion(3), 50);
    EXPECT_FLOAT_EQ(elsewhere.personality->Opinion(0), 50);

    // Neither call moves the aboard passenger's opinion of the player from 50.
    Engine().OpinionEvent(EmotionEngine::kShipEvent, 5, 150, 0);
    Engine().OpinionEvent(EmotionEngine::kShipEvent, 5, 0, -1);
    EXPECT_FLOAT_EQ(aboard.personality->Opinion(0), 50) << "a ship or company out of range changes nothing";
}

TEST_F(EmotionEngineTest, StewardingByStewardSkillPerPassenger) {
    struct Case {
        const char* what;
        int stewards;   // crew with job steward and steward skill 8
        int passengers;
        float after;    // opinion of the owner after one hour
    } cases[] = {
        {"one steward for six (x = 2)", 1, 6, 49},
        {"two stewards for six (x = 5)", 2, 6, 50},
        {"two stewards for four (x = 8)", 2, 4, 51},
    };
    // The x in each case name rises with the stewards' total skill per passenger; within one hour
    // every passenger's opinion of the owner falls 1 at x 2, holds at 5 and rises 1 at 8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ship& ship = Mine();
        ClearCrew(ship);
        // Riders from the previous case are removed so each case counts only its own.
        ship.passengers.clear();
        for (int i = 0; i < c.stewards; ++i) {
            Person* s = MakePerson(STEWARD, 8, true);
            ship.AddCrew(s);
        }
        std::vector<Person*> riders;
        for (int i = 0; i < c.passengers; ++i) riders.push_back(&Passenger(ship, 50));
        Engine().HourlyUpdate();
        for (Person* p : riders) EXPECT_FLOAT_EQ(p->personality->Opinion(0), c.after);
    }
}

TEST_F(EmotionEngineTest, ShoreLeaveRaisesMoraleEveryStep) {
    Destination& planet = PlanetAt(0);
    planet.activityLevel = 120;  // 120 / 50 = 2 steps of MORALE_SHORE_VALUE_PER_DAY
    Person& ashore = Hand(Mine(), PILOT, 40);
    ashore.GoAshore(planet);
    Person* idle = MakePerson(PILOT, 6);
    idle->morale = 40;
    idle->location = &planet;
    planet.AddCrew(idle);  // a candidate in the bar, not on shore leave

    // Each update adds 8 in total: 40 becomes 48 in the first hour and 56 at hour 25.
    Engine().HourlyUpdate();
    EXPECT_DOUBLE_EQ(ashore.morale, 48) << "the first hour is a step";
    for (int h = 1; h < 24; ++h) Engine().HourlyUpdate();
    EXPECT_DOUBLE_EQ(ashore.morale, 48) << "then every 24 hours";
    Engine().HourlyUpdate();
    EXPECT_DOUBLE_EQ(ashore.morale, 56);
    // Ten more updates of 8 would pass 100, so morale stops there.
    for (int h = 0; h < 24 * 10; ++h) Engine().HourlyUpdate();
    EXPECT_DOUBLE_EQ(ashore.morale, 100) << "capped at 100";
    EXPECT_DOUBLE_EQ(idle->morale, 40) << "the bar's candidates are not on leave";
}

TEST_F(EmotionEngineTest, IdleLocalsSettleBetween50And75) {
    struct Case {
        double morale, after;
    } cases[] = {{90, 88}, {75, 75}, {60, 60}, {50, 50}, {49, 51}, {0, 2}};
    // Outside 50 to 75, morale moves 2 an hour towards that band, even past its edge (49 becomes
    // 51); inside the band it stays put.
    for (const Case& c : cases) {
        Person& p = Registry::Get<PersonManager>().NewPerson();
        p.traveller = 0;
        p.morale = c.morale;
        Engine().HourlyUpdate();
        EXPECT_DOUBLE_EQ(p.morale, c.after) << c.morale;
    }
}

TEST_F(EmotionEngineTest, PopularityIsTheMeanOpinionEachHour) {
    Person& p = Registry::Get<PersonManager>().NewPerson();
    // With one person, each company's popularity is that person's opinion cut to an integer, so
    // 70.9 gives 70.
    p.personality->SetOpinions({70.9f, 20.0f, 50.0f, 50.0f});
    Engine().HourlyUpdate();
    // Opinions drift after the figure is taken.
    EXPECT_EQ(Registry::Get<Game>().companies[0].popularity, 70);
    EXPECT_EQ(Registry::Get<Game>().companies[1].popularity, 20);
}

// ---------------------------------------------------------------- hiring talk

TEST_F(EmotionEngineTest, HiringWithNoJobChosenChangesNothing) {
    Person* c = MakePerson(PILOT, 6);
    c->wageDemand = 100;
    // Both the named no-job value and -1 count as no job: each attempt answers "Which job?" and
    // leaves the candidate unplaced, unpaid and still a pilot.
    for (int job : {EmotionEngine::kNoJobChosen, -1}) {
        Engine().SetOffer(500, job);
        EXPECT_FALSE(Engine().HireTalk(*c, &Mine()));
    }
    EXPECT_EQ(Said(), (std::vector<std::string>{"Which job?", "Which job?"}));
    EXPECT_EQ(c->location, nullptr);
    EXPECT_EQ(c->wagePaid, 0);
    EXPECT_EQ(c->job, PILOT);
}

TEST_F(EmotionEngineTest, HiringDependsOnOfferAndOpinion) {
    struct Case {
        const char* what;
        int offer;
        float opinion;
        bool hired;
        float opinionAfter;
    } cases[] = {
        {"fair offer, neutral opinion", 100, 50, true, 50},
        {"a third less, neutral opinion", 66, 50, false, 40},    // -34 + 50 = 16, not above 25
        {"a fifth less, neutral opinion", 80, 50, true, 50},     // -20 + 50 = 30
        {"fair offer, opinion at the limit", 100, 25, false, 15},
        {"double pay wins a sceptic", 200, 0, true, 0},
    };
    // A candidate adds the offer's percent over or under the demand to their opinion of the player
    // and accepts only above 25: offer 80 gives -20 + 50 = 30 and is hired, offer 100 at opinion
    // 25 gives exactly 25 and is refused; each refusal lowers that opinion by 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen().Clear();
        Person* p = MakePerson(PILOT, 6);
        p->wageDemand = 100;
        p->location = &PlanetAt(0);
        // The candidate waits in the first planet's bar, where a refusal leaves them.
        PlanetAt(0).AddCrew(p);
        p->personality->SetOpinion(0, c.opinion);
        Engine().SetOffer(c.offer, NAVIGATOR);
        EXPECT_EQ(Engine().HireTalk(*p, &Mine()), c.hired);
        EXPECT_FLOAT_EQ(p->personality->Opinion(0), c.opinionAfter);
        if (c.hired) {
            EXPECT_EQ(p->location, &Mine());
            EXPECT_EQ(p->job, NAVIGATOR);
            EXPECT_EQ(p->wagePaid, c.offer);
            EXPECT_EQ(p->employer, &Player());
            EXPECT_TRUE(Said().empty());
            Mine().DismissCrew(p->id);  // free the bunk for the next case
        } else {
            EXPECT_EQ(p->location, &PlanetAt(0));
            EXPECT_EQ(Said(), (std::vector<std::string>{"No, thanks."}));
        }
    }
}

TEST_F(EmotionEngineTest, HiringWithoutAFreeBunkKeepsTheAgreedTerms) {
    // Four hands fill every bunk of the player's ship, so the agreed hire has nowhere to go.
    for (int i = 0; i < 4; ++i) Hand(Mine());
    Person* p = MakePerson(PILOT, 6);
    p->wageDemand = 100;
    Engine().SetOffer(150, ENGINEER);
    EXPECT_FALSE(Engine().HireTalk(*p, &Mine()));
    EXPECT_EQ(p->job, ENGINEER) << "job and wage are set before the bunk is looked for";
    EXPECT_EQ(p->wagePaid, 150);
    EXPECT_EQ(p->location, nullptr);
}

// ---------------------------------------------------------------- wage talk

TEST_F(EmotionEngineTest, WageTalkOutcomes) {
    struct Case {
        const char* what;
        double morale;
        int paid, demand, offer;
        double moraleAfter;
        const char* said;  // "" for nothing
    } cases[] = {
        {"content, raise still short", 60, 80, 100, 90, 58, "Still short."},
        {"content, raise above the demand", 60, 80, 100, 120, 58, "Thanks, boss!"},
        {"content, raise to exactly the demand", 60, 80, 100, 100, 58, ""},
        {"content, no change", 60, 100, 100, 100, 58, ""},
        {"unhappy, cut", 60, 100, 100, 80, 40, "A pay cut? Really?"},         // e = -20 + 60 = 40
        {"unhappy, raise lifts morale by the percent", 30, 80, 100, 110, 40, ""},  // e = 40
        {"between 40 and 49, cut: no complaint", 55, 100, 100, 90, 45, ""},   // e = 45
        {"asks nothing: no effect", 30, 0, 0, 50, 30, ""},
    };
    // e is the offer's percent over or under the demand plus current morale. Below 50 morale
    // becomes e, and a cut draws a complaint at e 40 but not at 45. From 50 up, morale ends at 58
    // from 60 whatever the offer, with "Still short." below the demand, thanks above it and no
    // reply at exactly the demand. A demand of 0 skips all of this.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen().Clear();
        // Clearing the crew each case lets the final crew count see only the last hand.
        ClearCrew(Mine());
        Person& p = Hand(Mine(), PILOT, c.morale, c.demand);
        p.wagePaid = c.paid;
        Engine().SetOffer(c.offer, CARGOHAND);
        // The talk succeeds in every case and sets the wage to the offer and the job to cargohand.
        EXPECT_TRUE(Engine().WageTalk(p));
        EXPECT_NEAR(p.morale, c.moraleAfter, 1e-9);
        EXPECT_EQ(p.wagePaid, c.offer);
        EXPECT_EQ(p.job, CARGOHAND);
        const std::vector<std::string> said = Said();
        if (*c.said)
            EXPECT_EQ(said, (std::vector<std::string>{c.said}));
        else
            EXPECT_TRUE(said.empty());
    }
    EXPECT_EQ(Mine().crewCount[CARGOHAND], 1) << "the crew is recounted with the new job";
}

TEST_F(EmotionEngineTest, WageTalkWithNoJobChosen) {
    Person& p = Hand(Mine(), PILOT, 50, 100);
    // With no job chosen the talk fails and the 100 that Hand set as the wage stays.
    Engine().SetOffer(300, EmotionEngine::kNoJobChosen);
    EXPECT_FALSE(Engine().WageTalk(p));
    EXPECT_EQ(p.wagePaid, 100);
    EXPECT_EQ(Said(), (std::vector<std::string>{"Which job?"}));
}

// ---------------------------------------------------------------- resignations

TEST_F(EmotionEngineTest, ResignationOddsByMorale) {
    struct Case {
        const char* modifier;
        double morale;
        int odds;
    } cases[] = {
        {"110", 20, 6},      // trunc(1.1^20)
        {"110", 39, 1},
        {"110", 45, 0},
        {"110", 0, 45},      // trunc(1.1^40)
        {"0", 20, 0},        // base 0: never
        {"0", 45, 0},        // 0 to a negative power would be infinite
        {"-50", 10, 0},
        {"100000", 30, 50},  // clamped before truncating
        {"100000", 49.5, 0},
    };
    // Odds are the modifier over 100 raised to (40 - morale), kept within 0 to 50, then truncated:
    // with 110, morale 39 gives 1.1 and so 1, and morale 45 gives 1.1^-5, about 0.62, and so 0.
    for (const Case& c : cases) {
        Tune(std::string("MORALE_RESIGN_MODIFIER=") + c.modifier + "\n");
        EXPECT_EQ(Engine().ResignationOdds(c.morale), c.odds) << c.modifier << " at " << c.morale;
    }
}

TEST_F(EmotionEngineTest, ResignationCheckDrawsAtMostOne) {
    Tune("MORALE_RESIGN_MODIFIER=100000\n");  // odds 50 of 50 below morale 40
    Person& happy = Hand(Mine(), PILOT, 60);
    Person& pending = Hand(Mine(), NAVIGATOR, 5);
    // The pending flag keeps the navigator out of the draw despite morale 5.
    pending.flags |= Person::kResignationPending;
    Person& first = Hand(Mine(), ENGINEER, 10);
    Person& second = Hand(Mine(), STEWARD, 10);
    // Both the engineer and the steward qualify, yet one check posts a single resignation, and
    // once Flush delivers it only the one added first has left.
    Engine().ResignationCheck();
    EXPECT_EQ(Registry::Get<MessageSystem>().Pending(), 1u);
    Registry::Get<MessageSystem>().Flush();
    EXPECT_NE(first.location, &Mine()) << "the first unhappy member leaves";
    EXPECT_EQ(second.location, &Mine());
    EXPECT_EQ(happy.location, &Mine());
    EXPECT_EQ(pending.location, &Mine());
    EXPECT_EQ(Engine().resignationsPosted, 1);
}

TEST_F(EmotionEngineTest, DockingDrawsAResignation) {
    Tune("MORALE_RESIGN_MODIFIER=100000\n");
    Person& gloomy = Hand(Mine(), PILOT, 10);
    Hand(Mine(), NAVIGATOR, 60);
    Ship& ship = Mine();
    // Putting the ship back into orbit of its dock lets Dock run; docking draws the gloomy pilot's
    // resignation, leaving them at the dock with no employer, while the content navigator stays.
    ship.orbiting = ship.dockedAt;
    ship.dockedAt = nullptr;
    ship.state = Ship::kInOrbit;
    ship.Dock();
    EXPECT_EQ(gloomy.location, ship.dockedAt);
    EXPECT_EQ(gloomy.employer, nullptr);
    EXPECT_EQ(Said().size(), 1u) << "the resignation is told by the spokesperson";
}

// ---------------------------------------------------------------- averages and bad settings

TEST_F(EmotionEngineTest, AveragesOfAShip) {
    // An empty ship reports 50 for both averages.
    EXPECT_DOUBLE_EQ(EmotionEngine::AverageCrewMorale(Mine()), 50);
    EXPECT_DOUBLE_EQ(EmotionEngine::AveragePassengerSatisfaction(Mine()), 50);
    Hand(Mine(), PILOT, 20);
    Hand(Mine(), NAVIGATOR, 70);
    Passenger(Mine()).personality->overall = 30;
    Passenger(Mine()).personality->overall = 60;
    // (20 + 70) / 2 = 45 for the crew and (30 + 60) / 2 = 45 for the passengers.
    EXPECT_DOUBLE_EQ(EmotionEngine::AverageCrewMorale(Mine()), 45);
    EXPECT_DOUBLE_EQ(EmotionEngine::AveragePassengerSatisfaction(Mine()), 45);
}

TEST_F(EmotionEngineTest, HostileSettingsKeepMoraleOnTheScale) {
    // The other two sets push values to the integer limits, flip their signs or give a non-number;
    // after 100 hours both the working hand and the one ashore must stay finite within 0 to 100,
    // with odds within 0 to 50.
    const char* settings[] = {
        "",  // every key present with the usual values
        "MORALE_FAULT_MODIFIER=-99999999999\nMORALE_NOFAULTS_MODIFIER=99999999999\nMORALE_RESIGN_MODIFIER=-1\n"
        "MORALE_SHORE_VALUE_PER_DAY=2147483647\nMORALE_SHORE_VALUE_UPDATE_HOURS=-5\n",
        "MORALE_NOFAULTS_MODIFIER=-2147483648\nMORALE_ADRIFT_MODIFIER=abc\nMORALE_RESIGN_MODIFIER=2147483647\n"
        "MORALE_SHORE_VALUE_PER_DAY=-2147483648\n",
    };
    for (const char* s : settings) {
        SCOPED_TRACE(s);
        Tune(s);
        ClearCrew(Mine());
        Person& p = Hand(Mine(), PILOT, 50);
        Person& ashore = Hand(Mine(), NAVIGATOR, 50);
        // An activity level of 200 gives the hand ashore shore-leave steps to apply under each
        // setting.
        PlanetAt(0).activityLevel = 200;
        ashore.GoAshore(PlanetAt(0));
        for (int h = 0; h < 100; ++h) Engine().HourlyUpdate();
        for (const Person* q : {&p, &ashore}) {
            EXPECT_TRUE(std::isfinite(q->morale));
            EXPECT_GE(q->morale, 0);
            EXPECT_LE(q->morale, 100);
        }
        for (double m : {0.0, 39.0, 45.0, 49.9, 100.0}) {
            const int odds = Engine().ResignationOdds(m);
            EXPECT_GE(odds, 0);
            EXPECT_LE(odds, 50);
        }
    }
    // No configuration file at all: every value 0.
    WriteFile("data/config.muf", "");
    Engine().LoadSettings();
    // With every value 0 nobody can resign and the faultless target is 50, not the 60 the usual
    // settings give.
    EXPECT_EQ(Engine().Settings().faultModifier, 0);
    EXPECT_EQ(Engine().ResignationOdds(10), 0);
    EXPECT_DOUBLE_EQ(Engine().MoraleTarget(Mine()), 50);
}

TEST_F(EmotionEngineTest, TowsAndBlastsReachTheEngine) {
    Ship& ship = Mine();
    Person& hand = Hand(ship, PILOT, 60);
    Person& rider = Passenger(ship, 50);
    Person& onlooker = Passenger(PlanetAt(1), 50);

    // A disabled ship can accept a tow, which costs the crew 20, from 60 to 40.
    ship.state = Ship::kDisabled;
    ASSERT_TRUE(ship.AcceptTow());
    EXPECT_DOUBLE_EQ(hand.morale, 40) << "a tow costs the crew 20";

    // Towed into orbit at planet 1: its people think less of the player.
    ship.target = &PlanetAt(1);
    // Aiming at the planet and placing the ship on its coordinates lets Arrive finish at once,
    // after which that planet's waiting passenger thinks 2 less of the player.
    ship.x = PlanetAt(1).x;
    ship.y = PlanetAt(1).y;
    ship.Arrive();
    EXPECT_FLOAT_EQ(onlooker.personality->Opinion(0), 48) << "EE_VIEWTOW_PENALTY";

    const float before = rider.personality->Opinion(0);
    // An explosion costs the crew another 20, from 40 to 20, and the passenger 20 of opinion.
    Registry::Get<CargoManager>().Explode(ship);
    EXPECT_DOUBLE_EQ(hand.morale, 20) << "MORALE_EXPLOSION_PENALTY";
    EXPECT_FLOAT_EQ(rider.personality->Opinion(0), before - 20) << "EE_EXPLOSION_PENALTY";
}

TEST_F(EmotionEngineTest, TheHourlyTickRunsTheEngine) {
    Person& p = Hand(Mine(), PILOT, 20);
    // One game tick lifts a pilot at 20, as the ship's target lies above.
    Registry::Get<Game>().HourlyTick();
    EXPECT_GT(p.morale, 20) << "the crew drifts towards the ship's target";
}
