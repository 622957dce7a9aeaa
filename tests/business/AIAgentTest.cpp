// Rival captains: scoring planets, loading, docking, fares, price changes and
// the ships they will not fly.
#include <gtest/gtest.h>

#include <string>

#include "business/AIAgent.h"
#include "business/AgentList.h"
#include "business/Company.h"
#include "people/CargoFixture.h"
#include "people/Personality.h"
#include "shell/DebugLog.h"
#include "shell/GDate.h"

namespace {
// Fixture for the rival-captain tests. Each test builds its level through Level, then calls the
// returned agent's methods directly and checks the ship, the planets' lists and the rival
// company's cash.
class AIAgentTest : public CargoFixture {
protected:
    // Planets at x = 0, 300 and 600 (landing fee 2 each), a player's ship at
    // planet 0 and a rival of company 1 at `at` fitted with `modules`, flown by
    // a pilot who earns 48 a day. Returns the rival's agent.
    AIAgent& Level(const std::string& modules, int at = 0, int rivalOwner = 1) {
        // The player's ship is listed first and the rival second, so the rival is ship index 1 in
        // the manager, which is the ship Rival() fetches.
        ThreePlanets(3, 3, 3, "[shiptotal]\nnumships=2\n" + ShipSection(1, 0, 0, "1,4,3") +
                                  ShipSection(2, rivalOwner, at, modules));
        Cargo().LoadCategories();
        // Take empties the screen queue of whatever loading put there, so later checks start from
        // nothing.
        Screen().Take();
        Ship& s = Rival();
        Person* pilot = MakePerson(PILOT, 6, true);
        pilot->wagePaid = 48;
        s.AddCrew(pilot);
        // One hourly update runs with the pilot aboard before Build, so the agents are made for a
        // crewed ship; the unfit-ship test below shows that a ship with no crew stays in port.
        s.HourlyUpdate();
        // The level loader gives every rival this much.
        for (size_t c = 1; c < 4; ++c) Registry::Get<Game>().companies[c].cash = 6000;
        // ForShip's result is dereferenced unchecked, so Level only suits setups where the rival
        // does get an agent.
        Agents().Build();
        return *Agents().ForShip(&s);
    }

    // GetShip takes a zero-based index, not the ship number of the scenario section.
    Ship& Rival() { return *Registry::Get<ShipManager>().GetShip(1); }
    AgentList& Agents() { return Registry::Get<AgentList>(); }
    Company& RivalCompany() { return Registry::Get<Game>().companies[1]; }

    // A passenger waiting at `planet` for `destination`; `willing` ones expect
    // far more than the rival charges, the others almost nothing.
    Person& Waiting(int planet, int destination, bool willing) {
        Person* p = MakePerson(NO_JOB, 0);
        p->traveller = 1;
        p->destination = destination;
        // A boarding delay of zero lets the passenger board at once.
        p->boardingDelay = 0;
        p->personality->fareExpectation = willing ? 400.0f : 0.0f;
        p->location = &PlanetAt(planet);
        PlanetAt(planet).AddPassenger(p);
        return *p;
    }

    // The captain compares the price set here with the ship's cargoRate to decide whether the item
    // counts.
    CargoItem& Priced(int slot, int planet, int destination, int tons, int price, int category = 0) {
        CargoItem& item = Offer(slot, planet, destination, tons, category);
        item.price = price;
        return item;
    }
};

TEST_F(AIAgentTest, ScoreOfAPlanetIsFaresAndFreightLessTheTrip) {
    // ENGINE, FUEL, CARGO x2, CABIN1, CABIN2.
    AIAgent& agent = Level("1,4,3,3,0,2");
    Ship& s = Rival();
    // The rates a freshly built rival starts with; the expected incomes below are worked from
    // them.
    ASSERT_EQ(s.cargoRate, 100);
    ASSERT_EQ(s.passengerRate, 80);
    Priced(0, 0, 1, 3, 120);  // 3 t x 100 x 10 ly = 3000
    Priced(1, 0, 1, 2, 90);   // below the rival's rate: not counted
    Priced(2, 0, 2, 2, 150);  // another planet
    Waiting(0, 1, true);
    Waiting(0, 1, false);
    // NearestPlanet picks planet 0, where the rival sits, and the income estimates read from the
    // current planet.
    agent.current = agent.NearestPlanet();
    ASSERT_EQ(agent.current, &PlanetAt(0));

    EXPECT_FLOAT_EQ(agent.CargoIncome(PlanetAt(1)), 3000.0f);
    // One willing passenger fills a first and a second class cabin in the estimate:
    // 80 x 10 + 0.7 x 80 x 10.
    EXPECT_FLOAT_EQ(agent.PassengerIncome(PlanetAt(1)), 1360.0f);
    // Fuel 5 x (1 x 0.01 / 0.3) x 300 = 50, landing 2, wages 2 an hour for
    // 300 / (0.3 x 66.6) hours.
    const float trip = 50.0f + 2.0f + 2.0f * 300.0f / (0.3f * 66.6f);
    // The trip cost works out at 52 + 600 / 19.98, about 82.03, so the score is about 4277.97.
    EXPECT_NEAR(agent.TripCost(PlanetAt(1)), trip, 0.01f);
    EXPECT_NEAR(agent.Evaluate(PlanetAt(1)), 3000.0f + 1360.0f - trip, 0.01f);
}

TEST_F(AIAgentTest, RangeDecidesWhatIsScored) {
    AIAgent& agent = Level("1,4,3");
    Ship& s = Rival();
    agent.current = &PlanetAt(0);
    // Range is compared inclusively: 300 equals the distance to planet 1 and is scored, while 299
    // is just short and gives kOutOfRange.
    s.range = 300.0;
    EXPECT_GT(agent.Evaluate(PlanetAt(1)), AIAgent::kNoScore) << "exactly at range is evaluated";
    s.range = 299.0;
    EXPECT_EQ(agent.Evaluate(PlanetAt(1)), AIAgent::kOutOfRange);

    // An empty tank reaches nothing: the nearest planet is taken.
    s.fuel.grade = {0.0f, 0.0f, 0.0f};
    // UpdateRange recomputes the range from the emptied tank, leaving every planet out of reach.
    s.UpdateRange();
    Priced(0, 0, 2, 1, 500);
    // Although planet 2 has an item priced at 500, the agent falls back to planet 1, the nearest,
    // and still sets off.
    agent.ChooseDestination();
    EXPECT_EQ(agent.target, &PlanetAt(1));
    EXPECT_EQ(s.state, Ship::kInTransit);
    EXPECT_EQ(agent.scores[2], AIAgent::kOutOfRange);
}

TEST_F(AIAgentTest, EqualScoresGoToTheEarlierPlanet) {
    // From the middle planet both others are 300 away with nothing to carry.
    AIAgent& agent = Level("1,4,3", 1);
    // ChooseDestination also sets current to the planet the ship is at; the two scores tie and the
    // lower index wins.
    agent.ChooseDestination();
    EXPECT_EQ(agent.current, &PlanetAt(1));
    EXPECT_EQ(agent.target, &PlanetAt(0));
    EXPECT_EQ(Rival().target, &PlanetAt(0));
    EXPECT_EQ(agent.scores[0], agent.scores[2]);
}

TEST_F(AIAgentTest, FreightEstimateTakesOneModulePerItem) {
    AIAgent& agent = Level("1,4,3,3");
    Rival().cargoRate = 10;
    agent.current = &PlanetAt(0);
    // At prices of 12 and 15 the first and third items are above the rate of 10; the second, at 9,
    // is not.
    Priced(0, 0, 1, 1, 12);
    Priced(1, 0, 1, 1, 9);
    Priced(2, 0, 1, 4, 15);
    // The first and the third: (1 + 4) t x 10 x 10 ly.
    EXPECT_FLOAT_EQ(agent.CargoIncome(PlanetAt(1)), 500.0f);
}

TEST_F(AIAgentTest, LoadingTakesItemsInListOrderWhileTheyFit) {
    // ENGINE, FUEL, CARGO x3, PERISH.
    AIAgent& agent = Level("1,4,3,3,3,7");
    Ship& s = Rival();
    agent.current = &PlanetAt(0);
    agent.target = &PlanetAt(1);
    // Item a takes 2 ordinary tons. tooBig's 2 more tons then do not fit, but b's single ton does,
    // so 3 ordinary tons end up used.
    CargoItem& a = Priced(0, 0, 1, 2, 120);
    CargoItem& tooBig = Priced(1, 0, 1, 2, 130);
    CargoItem& b = Priced(2, 0, 1, 1, 110);
    // cheap at 50 is below the rate of 100, elsewhere is bound for planet 2 and fixed is in
    // category 4; all three stay with the planet.
    CargoItem& cheap = Priced(3, 0, 1, 1, 50);
    CargoItem& elsewhere = Priced(4, 0, 2, 1, 200);
    CargoItem& fixed = Priced(5, 0, 1, 1, 200, 4);
    // The perishable fruit goes into the refrigerated hold and gets its deadline as an hour of the
    // year: now plus 30.
    CargoItem& fruit = Priced(6, 0, 1, 1, 100, 1);
    fruit.perishable = true;
    fruit.deadlineHours = 30;
    agent.LoadCargo();

    for (CargoItem* item : {&a, &b, &fruit}) {
        EXPECT_EQ(item->holder, &s);
        EXPECT_EQ(item->agreedRate, 10 * 100) << "10 light years at the rate before it changed";
    }
    for (CargoItem* item : {&tooBig, &cheap, &elsewhere, &fixed}) EXPECT_EQ(item->holder, &PlanetAt(0));
    EXPECT_EQ(s.cargo.size(), 3u);
    EXPECT_EQ(PlanetAt(0).cargo.size(), 4u);
    EXPECT_EQ(s.cargoBay.tons[CargoItem::kOrdinary], 3);
    EXPECT_EQ(s.cargoBay.tons[CargoItem::kRefrigerated], 1);
    EXPECT_EQ(s.cargoRate, 101) << "one refused of six for the target";
    EXPECT_EQ(fruit.deadlineHour, Registry::Get<GDate>().HourOfYear() + 30);
    // Three items of 2 + 1 + 1 tons give the tally of 4 tons.
    EXPECT_EQ(agent.tally.cargoItems, 3);
    EXPECT_EQ(agent.tally.cargoTons, 4);
}

TEST_F(AIAgentTest, AnItemClaimedThisFrameIsNotLoadedTwice) {
    AIAgent& agent = Level("1,4,3,3");
    CargoItem& claimed = Priced(0, 0, 1, 1, 120);
    CargoItem& free = Priced(1, 0, 1, 1, 120);
    // Another captain took it a moment ago; the planet's list changes at its flush.
    Ship& other = *Registry::Get<ShipManager>().GetShip(0);
    // The holder is set but the item stays in the planet's list, so LoadCargo has to go by the
    // holder and not by the list.
    claimed.holder = &other;
    agent.current = &PlanetAt(0);
    agent.target = &PlanetAt(1);
    agent.LoadCargo();
    EXPECT_EQ(claimed.holder, &other);
    EXPECT_EQ(free.holder, &Rival());
    EXPECT_EQ(Rival().cargoBay.tons[CargoItem::kOrdinary], 1);
    EXPECT_EQ(Rival().cargo.size(), 1u);
}

TEST_F(AIAgentTest, CargoPriceFollowsWhatThePortRefuses) {
    struct Row {
        const char* name;
        int start;
        int forTarget;  // items for the target the ship accepts
        int refused;    // items for another planet priced below the ship's rate
        int expected;
    };
    // AverageCargoPrice is 100.
    const Row rows[] = {
        {"q = 0.8 is not above 0.8", 100, 5, 4, 100},
        {"q = 1 lowers", 100, 2, 2, 99},
        {"lowering stops at average - 5", 95, 2, 2, 95},
        {"q = 0 raises", 100, 3, 0, 101},
        {"raising stops at average + 5", 105, 3, 0, 105},
        {"fewer than two for the target: no change", 100, 1, 0, 100},
    };
    // Going by the row names, q is refused over forTarget. 4 / 5 = 0.8 leaves the rate alone, 2 /
    // 2 = 1 lowers it by 1 and 0 / 3 raises it by 1, and the rate stays within 95 to 105 around
    // the average of 100.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row resets the whole game state, so one row's rate cannot carry into the next.
        ResetGameState();
        Config(600, 12);
        AIAgent& agent = Level("1,4");  // no hold space needed to count
        Ship& s = Rival();
        s.cargoSpace = 1;
        s.cargoRate = r.start;
        agent.current = &PlanetAt(0);
        agent.target = &PlanetAt(1);
        int slot = 0;
        // The target's items are priced at 200, above every rate in the table, so the ship accepts
        // them; the refused ones are priced at 1, below every rate, and are bound for planet 2.
        for (int i = 0; i < r.forTarget; ++i) Priced(slot++, 0, 1, 1, 200);
        for (int i = 0; i < r.refused; ++i) Priced(slot++, 0, 2, 1, 1);
        agent.LoadCargo();
        EXPECT_EQ(s.cargoRate, r.expected);
    }
}

TEST_F(AIAgentTest, WithoutCabinsNoPassengerBoardsAndTheFareStays) {
    AIAgent& agent = Level("1,4,3");
    agent.current = &PlanetAt(0);
    agent.target = &PlanetAt(1);
    for (int i = 0; i < 3; ++i) Waiting(0, 1, false);
    // With no cabin nobody boards, and the fare is left alone even though three passengers are
    // waiting.
    agent.LoadPassengers();
    EXPECT_EQ(Rival().passengerRate, 80);
    EXPECT_TRUE(Rival().passengers.empty());
}

TEST_F(AIAgentTest, ChoosingATripBoardsTheWillingAndAdjustsTheFare) {
    // ENGINE, FUEL, CABIN1 x2.
    AIAgent& agent = Level("1,4,0,0");
    Person& one = Waiting(0, 1, true);
    Person& unwilling = Waiting(0, 1, false);
    Person& two = Waiting(0, 1, true);
    Person& three = Waiting(0, 1, true);
    // Only willing passengers board, and the two first class cabins cap them at two; the fare is
    // 10 light years times the rate of 80.
    agent.ChooseDestination();
    ASSERT_EQ(agent.target, &PlanetAt(1));
    Ship& s = Rival();
    EXPECT_EQ(one.location, &s);
    EXPECT_EQ(two.location, &s);
    EXPECT_EQ(three.location, &PlanetAt(0)) << "two cabins only";
    EXPECT_EQ(unwilling.location, &PlanetAt(0));
    EXPECT_EQ(s.passengers.size(), 2u);
    EXPECT_EQ(one.fare, 10 * 80) << "the fare is fixed at boarding";
    // Still waiting: one willing, one not; q = 0.5 leaves the price alone.
    EXPECT_EQ(s.passengerRate, 80);
    EXPECT_EQ(s.state, Ship::kInTransit);
    EXPECT_EQ(s.dockedAt, nullptr);
    EXPECT_EQ(agent.tally.passengers, 2);
}

TEST_F(AIAgentTest, ArrivalDocksRefuelsAndCollectsFaresWithoutLedger) {
    // ENGINE, FUEL, CABIN1 x2.
    AIAgent& agent = Level("1,4,0,0");
    Ship& s = Rival();
    Person& home = Waiting(0, 1, true);
    Person& onward = Waiting(0, 2, true);
    // Both passengers are put aboard by hand with a fare of 500 each; home is bound for planet 1,
    // onward for planet 2.
    for (Person* p : {&home, &onward}) {
        PlanetAt(0).RemovePassenger(p);
        p->OccupyModule(s.FreeCabin());
        s.AddPassenger(p);
        p->location = &s;
        p->fare = 500;
    }
    // From 10.25 tons of standard fuel, refuelling buys 29 whole tons at 5 each, making 39.25 in
    // all.
    s.fuel.grade = {0.0f, 10.25f, 0.0f};
    s.target = agent.target = &PlanetAt(1);
    s.dockedAt = nullptr;
    s.SetState(Ship::kInTransit);
    // The ship is 0.1 short of planet 1 at x = 300, so a single Update completes the trip.
    s.x = 299.9;
    RivalCompany().cash = 6000;
    Registry::Get<GDate>().SetDate(2, 5, 0);
    const int now = Registry::Get<GDate>().HourOfYear();

    agent.Update();

    EXPECT_EQ(s.state, Ship::kDocked);
    EXPECT_EQ(s.dockedAt, &PlanetAt(1));
    EXPECT_EQ(agent.current, &PlanetAt(1));
    // 29 whole tons of standard fuel at 5, the landing fee 2, one fare of 500.
    EXPECT_FLOAT_EQ(s.fuel.Total(), 39.25f);
    // 6000 - 145 - 2 + 500 = 6353: only home's fare is collected because onward rides on, and none
    // of these sums reaches the ledger.
    EXPECT_DOUBLE_EQ(RivalCompany().cash, 6000.0 - 29 * 5 - 2 + 500);
    for (double v : RivalCompany().ledger) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(home.location, &PlanetAt(1));
    EXPECT_EQ(home.module, nullptr);
    EXPECT_EQ(PlanetAt(1).passengers.size(), 1u);
    // The passenger who landed waits at least stay hours, and at most nine more, before boarding
    // again.
    const int stay = 24 + PlanetAt(1).activityLevel / 10;
    EXPECT_GE(home.boardingDelay, stay);
    EXPECT_LE(home.boardingDelay, stay + 9);
    EXPECT_EQ(onward.location, &s);
    EXPECT_EQ(s.passengers.size(), 1u);
    // The next decision falls 6 to 8 hours after arrival.
    EXPECT_GE(agent.nextDecisionHour - now, 6);
    EXPECT_LE(agent.nextDecisionHour - now, 8);
    EXPECT_EQ(agent.tally.trips, 1);
    EXPECT_DOUBLE_EQ(agent.tally.fares, 500.0);
}

TEST_F(AIAgentTest, ArrivalWaitsWhileThePortsAtmosphereFails) {
    AIAgent& agent = Level("1,4,3");
    Ship& s = Rival();
    s.target = agent.target = &PlanetAt(1);
    s.SetState(Ship::kInTransit);
    s.x = 299.9;
    // A failing atmosphere at the target keeps the ship in transit; once it clears, the next
    // Update docks.
    PlanetAt(1).atmosphere.failing = true;
    agent.Update();
    EXPECT_EQ(s.state, Ship::kInTransit);
    PlanetAt(1).atmosphere.failing = false;
    agent.Update();
    EXPECT_EQ(s.state, Ship::kDocked);
}

TEST_F(AIAgentTest, PassengerInTheWrongPlaceStopsTheCollection) {
    AIAgent& agent = Level("1,4,0,0", 1);
    Ship& s = Rival();
    Person& lost = Waiting(0, 1, true);
    Person& paying = Waiting(0, 1, true);
    // lost is in the ship's list but has no location, and it is added before paying.
    PlanetAt(0).RemovePassenger(&lost);
    PlanetAt(0).RemovePassenger(&paying);
    s.AddPassenger(&lost);
    s.AddPassenger(&paying);
    lost.location = nullptr;
    paying.location = &s;
    paying.fare = 100;
    const double cash = RivalCompany().cash;
    agent.current = &PlanetAt(1);
    // CollectFares stops at lost, so paying is not charged, even though it is at the right planet
    // with a fare of 100.
    agent.CollectFares();
    EXPECT_EQ(RivalCompany().cash, cash) << "nobody pays after the warning";
    EXPECT_EQ(paying.location, &s);
}

TEST_F(AIAgentTest, AgentsFlyOnlyActiveRivalShipsOutsideShipyards) {
    // Four ships: the player's, company 2's, an ownerless one at planet 1 and company 3's marked
    // as in a shipyard; only the second and third get agents.
    ThreePlanets(3, 3, 3,
                 "[shiptotal]\nnumships=4\n" + ShipSection(1, 0, 0, "1,4") + ShipSection(2, 2, 0, "1,4") +
                     ShipSection(3, -1, 1, "1,4") + ShipSection(4, 3, 0, "1,4") + "shipyard=1\n");
    Agents().Build();
    ShipManager& fleet = Registry::Get<ShipManager>();
    ASSERT_EQ(Agents().Count(), 2);
    EXPECT_EQ(Agents().At(0).ship, fleet.GetShip(1));
    EXPECT_EQ(Agents().At(1).ship, fleet.GetShip(2)) << "a ship without owner is flown too";
    // A new agent's first decision is due at hour 0.
    EXPECT_EQ(Agents().At(0).nextDecisionHour, 0);
    // A new level starts with new captains.
    Agents().Build();
    // Building again replaces the agents rather than adding to them, so the count stays at 2.
    EXPECT_EQ(Agents().Count(), 2);
}

TEST_F(AIAgentTest, CaptainsOfUnfitShipsWaitInPort) {
    struct Row {
        const char* name;
        const char* modules;
        bool pilot;
        double cash;
    };
    const Row rows[] = {
        {"no engine", "4,3", true, 6000},
        {"no fuel tank", "1,3", true, 6000},
        {"no crew", "1,4,3", false, 6000},
        {"company bankrupt", "1,4,3", true, -10},
    };
    // In every row the captain does nothing: over three hourly updates the ship stays docked at x
    // = 0 with no target, although an item priced at 500 is waiting.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ResetGameState();
        Config(600, 12);
        ThreePlanets(3, 3, 3, "[shiptotal]\nnumships=1\n" + ShipSection(1, 1, 0, r.modules));
        Cargo().LoadCategories();
        Ship& s = *Registry::Get<ShipManager>().GetShip(0);
        if (r.pilot) Crew(s, PILOT, 6);
        s.HourlyUpdate();
        Registry::Get<Game>().companies[1].cash = r.cash;
        Priced(0, 0, 1, 1, 500);
        Agents().Build();
        for (int hour = 0; hour < 3; ++hour) {
            Registry::Get<GDate>().SetDate(0, hour, 0);
            Agents().UpdateAll();
        }
        EXPECT_EQ(s.state, Ship::kDocked);
        EXPECT_EQ(s.target, nullptr);
        EXPECT_EQ(s.x, 0.0);
    }
}

TEST_F(AIAgentTest, NoPlanetsOrNoShipLeavesTheAgentIdle) {
    Registry::Get<DebugLog>().Open(kBuildString);
    AIAgent idle;
    // With no ship attached, Update writes an error to the debug log instead of acting.
    idle.Attach(nullptr);
    idle.Update();
    EXPECT_NE(ReadFile("debugdata/debug.txt").find("ERROR - Null ship in AIAgent"), std::string::npos);

    // With no planet to choose from, three updates leave current unset and the ship docked.
    auto lonely = MakeShip({ENGINE, FUEL});
    lonely->owner = &Registry::Get<Game>().companies[2];
    AIAgent agent;
    agent.Attach(lonely.get());
    for (int i = 0; i < 3; ++i) agent.Update();
    EXPECT_EQ(agent.current, nullptr);
    EXPECT_EQ(lonely->state, Ship::kDocked);
}

TEST_F(AIAgentTest, AWaitBegunInDecemberEndsInJanuary) {
    AIAgent& agent = Level("1,4,3");
    // The wait began at hour 8755 and ends at hour 8762, beyond the year's 8760 hours, so it comes
    // due at hour 2 of the next year.
    agent.waitStartHour = 8755;
    agent.nextDecisionHour = 8762;
    GDate& date = Registry::Get<GDate>();
    date.SetDate(0, 1, 0);
    // January 1st at 01:00 is hour 1, still before the wrapped end; 02:00 reaches it.
    EXPECT_FALSE(agent.DecisionDue());
    date.SetDate(0, 2, 0);
    EXPECT_TRUE(agent.DecisionDue());
    date.SetDate(30, 19, 11);  // Dec 31st 19:00 is hour 8755
    ASSERT_EQ(date.HourOfYear(), 8755);
    // Back at the start hour the wait has only just begun, so nothing is due.
    EXPECT_FALSE(agent.DecisionDue());
}
}  // namespace
