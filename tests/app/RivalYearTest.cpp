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
}  // namespace
