// A level loaded as a new game would be, a ship sent on a course, and the
// virtual clock run until it is in orbit at the far planet.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/GDate.h"
#include "app/GameMain.h"
#include "app/Simulation.h"
#include "business/ScreenQueue.h"
#include "ships/ShipFixture.h"
#include "ships/ShipManager.h"

class ShipVoyageTest : public ShipFixture {};

TEST_F(ShipVoyageTest, ShipFliesBurnsFuelAndEntersOrbit) {
    WriteFile("data/maps/voyage.scn",
              "[header]\nactivedestinations=2\nCreditsAtStart=5000\n" + Planet(1, 100, 100) +
                  Planet(2, 700, 100, "bitmap=0\n") +
                  "[shiptotal]\nnumships=2\n"
                  "[ship1]\nowner=0\nname=Voyager\ndocked=1\nmodules=1,4,3,3,3\nbitmap=2\n"
                  "[ship2]\nowner=1\nname=Rival\ndocked=1\nmodules=1,4\n");
    Simulation sim(clock);
    std::string error;
    ASSERT_TRUE(sim.Start("data/maps/voyage.scn", error)) << error;
    ShipManager& fleet = Registry::Get<ShipManager>();
    ASSERT_EQ(fleet.Count(), 2);
    Ship& ship = *fleet.GetShip(0);
    ASSERT_EQ(ship.state, Ship::kDocked);
    EXPECT_FLOAT_EQ(ship.fuel.Total(), 40.0f);

    // People arrive with the person manager; until then the pilot is hired here.
    Person* pilot = MakePerson(PILOT, 8, true);
    ship.AddCrew(pilot);
    ship.HourlyUpdate();
    EXPECT_NEAR(ship.baseSpeed, 4.1 / 5, 1e-9);
    ASSERT_TRUE(ship.PlotCourse(700, 100));
    ASSERT_EQ(ship.state, Ship::kInTransit);
    EXPECT_EQ(ship.target, &PlanetAt(1));

    sim.RunHours(1);
    EXPECT_EQ(Registry::Get<GDate>().HourOfYear(), 1);
    EXPECT_GT(ship.x, 130.0) << "moving east";
    EXPECT_NEAR(ship.y, 100.0, 1e-3);
    EXPECT_LT(ship.fuel.Total(), 40.0f) << "burning fuel";
    EXPECT_GT(ship.wear, -200) << "wearing in flight";
    const float afterOneHour = ship.fuel.Total();

    int hours = 1;
    while (ship.state == Ship::kInTransit && hours < 48) {
        const double before = ship.x;
        sim.RunHours(1);
        ++hours;
        if (ship.state == Ship::kInTransit) {
            EXPECT_GT(ship.x, before);
        }
    }
    EXPECT_EQ(ship.state, Ship::kInOrbit) << "after " << hours << " hours";
    EXPECT_EQ(ship.orbiting, &PlanetAt(1));
    EXPECT_EQ(ship.target, nullptr);
    EXPECT_LT(ship.fuel.Total(), afterOneHour);
    EXPECT_GT(ship.fuel.Total(), 30.0f);
    // 600 map units at 0.82 units per step: about 730 steps of fuel at 0.01 a step.
    EXPECT_NEAR(40.0f - ship.fuel.Total(), 600 / 0.82 * 0.01, 0.1);
    EXPECT_GT(hours, 5);

    // The rival ship waits for its agent; in orbit the player's ship stays put.
    EXPECT_EQ(fleet.GetShip(1)->state, Ship::kDocked);
    const double x = ship.x;
    sim.RunHours(3);
    EXPECT_EQ(ship.x, x);

    const std::string summary = sim.Summary();
    EXPECT_NE(summary.find("ship 0 \"Voyager\" owner 0 in orbit"), std::string::npos) << summary;
    EXPECT_NE(summary.find("ship 1 \"Rival\" owner 1 docked"), std::string::npos) << summary;
}

TEST_F(ShipVoyageTest, SimulatedHoursCoverThePlayDistance) {
    WriteFile("data/maps/pace.scn", "[header]\nactivedestinations=2\n" + Planet(1, 100, 100) + Planet(2, 2100, 100) +
                                        "[shiptotal]\nnumships=1\n"
                                        "[ship1]\nowner=0\nname=Pacer\ndocked=1\nmodules=1,4,3,3,3\nbitmap=2\n");
    // A fresh level with hours of `period` ms and the ship under way to the far planet.
    auto depart = [&](Simulation& sim, int period) -> Ship* {
        std::string error;
        if (!sim.Start("data/maps/pace.scn", error)) return nullptr;
        Registry::Get<GDate>().currentPeriod = period;
        Registry::Get<GDate>().SetDate(0, 0, 0);
        Registry::Get<Game>().UpdateFrameTimer();
        Ship& ship = *Registry::Get<ShipManager>().GetShip(0);
        ship.AddCrew(MakePerson(PILOT, 8, true));
        ship.HourlyUpdate();
        if (!ship.PlotCourse(2100, 100)) return nullptr;
        return &ship;
    };
    constexpr int kHours = 3;
    for (int period : {500, 1200, 2000, 5000}) {
        Simulation sim(clock);
        Ship* ship = depart(sim, period);
        ASSERT_NE(ship, nullptr) << period;
        sim.RunHours(kHours);
        const double simulated = ship->x - 100;

        // Play: frames of 10 ms, each moving the world once, until the same hour.
        // The clock counts whole microseconds: starting on a whole millisecond
        // keeps the frames from landing a hair short of the hour.
        clock.Set(std::ceil(clock_source::NowMs()) + 1);
        Simulation level(clock);
        ship = depart(level, period);
        ASSERT_NE(ship, nullptr) << period;
        GDate& date = Registry::Get<GDate>();
        for (int frame = 0; date.HourOfYear() < kHours && frame < 1000000; ++frame) {
            clock.Advance(10);
            Registry::Get<Game>().UpdateFrameTimer();
            AdvanceWorld();
            Registry::Get<ScreenQueue>().AnswerByDefault();
        }
        const double played = ship->x - 100;
        ASSERT_GT(played, 0.0) << period;
        EXPECT_NEAR(simulated, played, played * 1e-4) << "hours of " << period << " ms";
    }
}
