// A game year of the fast simulation with the rival captains at work: it
// repeats exactly, and every rival company's ships make trips.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/Simulation.h"
#include "business/AgentList.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "shell/GameReset.h"
#include "support/TestRoot.h"

namespace {
class RivalYearTest : public TestRoot {
protected:
    void SetUp() override {
        TestRoot::SetUp();
        std::filesystem::copy(std::filesystem::path(CORVANTA_SOURCE_DIR) / "data", root_ / "data",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    // The checksum after a year; `trips` gets each rival company's trips.
    uint64_t Year(const std::string& path, std::array<int, 4>& trips) {
        ResetGameState();
        clock.Set(0);
        Simulation sim(clock);
        std::string error;
        EXPECT_TRUE(sim.Start(path, error)) << error;
        sim.RunHours(8760);
        for (int c = 0; c < 4; ++c) trips[static_cast<size_t>(c)] = Registry::Get<AgentList>().TallyFor(c).trips;
        return sim.Checksum();
    }
};

TEST_F(RivalYearTest, AYearRepeatsAndEveryRivalTrades) {
    const std::string path = "data/maps/Courier.scn";
    std::array<int, 4> first{}, second{};
    const uint64_t a = Year(path, first);
    const uint64_t b = Year(path, second);
    EXPECT_EQ(a, b);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first[0], 0) << "the player's ships have no captain of ours";
    for (int c = 1; c < 4; ++c) EXPECT_GT(first[static_cast<size_t>(c)], 10) << "company " << c;
}

// With the player's ships handed to captains too, a run still repeats exactly,
// and the player's company trades beside the rivals.
TEST_F(RivalYearTest, AutopilotFliesThePlayersShipsAndRepeats) {
    auto run = [this](std::array<int, 4>& trips, int& taken) {
        ResetGameState();
        clock.Set(0);
        Simulation sim(clock);
        std::string error;
        EXPECT_TRUE(sim.Start("data/maps/Courier.scn", error)) << error;
        taken = sim.FlyPlayerFleet();
        EXPECT_EQ(sim.FlyPlayerFleet(), 0) << "a ship is taken once";
        sim.RunHours(2000);
        for (int c = 0; c < 4; ++c) trips[static_cast<size_t>(c)] = Registry::Get<AgentList>().TallyFor(c).trips;
        return sim.Checksum();
    };
    std::array<int, 4> first{}, second{};
    int takenFirst = 0, takenSecond = 0;
    const uint64_t a = run(first, takenFirst);
    const uint64_t b = run(second, takenSecond);
    EXPECT_EQ(a, b);
    EXPECT_EQ(first, second);
    EXPECT_GE(takenFirst, 1);
    EXPECT_EQ(takenFirst, takenSecond);
    EXPECT_GT(first[0], 0) << "the player's ships make trips";
}
}  // namespace
