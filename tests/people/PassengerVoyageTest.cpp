/*
 * Tests passengers at the end of a trip: a docked ship collects the fares of riders bound for the
 * planet it is docked at and puts them ashore, and a whole simulation run twice from one scenario
 * gives the same summary. The first test builds the ship and riders by hand; the second goes
 * through Simulation::Start and RunHours.
 */
#include <gtest/gtest.h>

#include "PeopleFixture.h"
#include "app/Simulation.h"
#include "ships/Ship.h"

using PassengerVoyageTest = PeopleFixture;

namespace {
// True when the pointer is in the list.
bool Holds(const std::vector<Person*>& list, const Person* p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}
}  // namespace

TEST_F(PassengerVoyageTest, PassengersPayTheirFaresWhereTheyAreGoing) {
    LoadPlanets(3);
    PlanetAt(2).activityLevel = 47;
    Ship ship;
    ship.Reset();
    ship.SetName("Kestrel");
    ship.owner = &Player();
    // Three cabins for four riders; the last rider has no cabin.
    for (int i = 0; i < 3; ++i) ship.InsertModule(std::make_unique<Module>(CABIN1));
    ship.SetState(Ship::kDocked);
    ship.dockedAt = &PlanetAt(2);
    struct Rider {
        int destination, fare;
        bool cabin;
    } riders[] = {{2, 300, true}, {1, 200, true}, {2, 150, true}, {2, 75, false}};
    std::vector<Person*> aboard;
    for (const auto& r : riders) {
        Person& p = NewPerson(static_cast<int>(aboard.size()));
        p.traveller = 1;
        p.destination = r.destination;
        p.fare = r.fare;
        p.boardingDelay = 0;
        if (r.cabin) p.OccupyModule(ship.FreeCabin());
        ship.AddPassenger(&p);
        p.location = &ship;
        aboard.push_back(&p);
    }
    // Only riders bound for planet 2 pay: 300 + 150 + 75 = 525 goes to cash and to the fares
    // ledger, while the rider for planet 1 pays nothing yet.
    Player().cash = 1000;
    ship.PayFares();
    EXPECT_DOUBLE_EQ(Player().cash, 1000 + 300 + 150 + 75);
    EXPECT_DOUBLE_EQ(Player().ledger[Company::kFares], 525);
    for (size_t i = 0; i < aboard.size(); ++i) {
        const Person& p = *aboard[i];
        SCOPED_TRACE(i);
        if (riders[i].destination == 2) {
            EXPECT_EQ(p.location, &PlanetAt(2));
            EXPECT_TRUE(Holds(PlanetAt(2).passengers, &p));
            EXPECT_FALSE(Holds(ship.passengers, &p));
            EXPECT_EQ(p.module, nullptr);
            // Activity 47 adds 47 / 10 = 4 in integer division, so the delay must fall in 28..37.
            EXPECT_GE(p.boardingDelay, 24 + 4);  // stay: 24 + 0..9 + activity / 10
            EXPECT_LE(p.boardingDelay, 24 + 9 + 4);
        } else {
            EXPECT_EQ(p.location, &ship);
            EXPECT_TRUE(Holds(ship.passengers, &p));
            EXPECT_NE(p.module, nullptr);
        }
    }
    // Only the cabin of the one who stayed is taken.
    int taken = 0;
    // Counts occupied modules to show that cabins of the riders put ashore were given up.
    for (const auto& m : ship.modules) taken += m->occupant != nullptr;
    EXPECT_EQ(taken, 1);
    // Ashore they wait out their stay, then choose a new destination.
    Person& arrived = *aboard[0];
    const int stay = arrived.boardingDelay;
    // One HourlyUpdate per hour of the stay brings the delay to zero, and the passenger then picks
    // a destination other than the planet it stands on.
    for (int h = 0; h < stay; ++h) arrived.HourlyUpdate();
    EXPECT_EQ(arrived.boardingDelay, 0);
    EXPECT_NE(arrived.destination, 2);
}

TEST_F(PassengerVoyageTest, SimulationSummaryRepeatsWithThePopulation) {
    std::string text = Scenario(4, "placedpeople=2\n");
    text += "[shiptotal]\nnumships=2\n[ship1]\nname=Kestrel\nowner=0\ndocked=1\nmodules=1,4,5,0,0\n"
            "[ship2]\nname=Rival\nowner=1\ndocked=3\nmodules=1,4,5,2\n"
            "[person1]\nname=Ada Quill\nlocationtype=2\nlocationindex=1\njob=0\npilot=7\n"
            "[person2]\nname=Bo Tarrant\nlocationtype=1\nlocationindex=2\njob=4\nengineer=6\n";
    WriteFile(kScenario, text);
    Configure("EMPLOYEE_CHURN=5\n");
    std::string summaries[2];
    // Each pass starts from Restart with the clock at 0, so the second run meets the same state as
    // the first and the summaries have to match.
    for (std::string& summary : summaries) {
        Restart();
        clock.Set(0);
        Simulation sim(clock);
        std::string error;
        ASSERT_TRUE(sim.Start(kScenario, error)) << error;
        sim.RunHours(240);
        summary = sim.Summary();
    }
    EXPECT_EQ(summaries[0], summaries[1]);
    // These substrings pin the population, the employees and the droid stock the first run
    // reports.
    EXPECT_NE(summaries[0].find("people: 800  passengers waiting "), std::string::npos) << summaries[0];
    EXPECT_NE(summaries[0].find("employees 1 (0 ashore)"), std::string::npos) << summaries[0];
    EXPECT_NE(summaries[0].find("droids for sale 20"), std::string::npos) << summaries[0];
}
