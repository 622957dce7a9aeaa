// The world checksum of every shipped scenario after ten game days and after
// 2000 game hours, pinned. Any change to how the world moves shows here.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Simulation.h"
#include "shell/GameReset.h"
#include "support/TestRoot.h"

namespace {
struct Golden {
    const char* scenario;
    uint64_t after240;
    uint64_t after2000;
};

// A deliberate rule change updates this table in the same commit and says why
// in the commit message.
constexpr Golden kGolden[] = {
    {"Courier", 0xc37c47016a44bca5ull, 0xde69e9b5e44bea28ull},
    {"Relief", 0x4f189d16d7d1d4beull, 0xe698f5f9356c70a8ull},
    {"Blasting", 0xc77db48fdc6eac56ull, 0xfbd4b67edfce59efull},
    {"Tycoon", 0x7debd9f2f2406ea7ull, 0xed201bdb4ef76220ull},
    {"Frontier", 0xf0a669330d8a3915ull, 0x1f6c5c46b543d03full},
};

std::string Hex(uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, v);
    return buf;
}

std::string Mismatch(const std::string& scenario, long hours, uint64_t actual, uint64_t pinned) {
    return scenario + " after " + std::to_string(hours) + " hours: checksum " + Hex(actual) + ", pinned " +
           Hex(pinned) +
           ". The simulation changed. If that is a deliberate rule change, update the pinned value in "
           "tests/app/GoldenChecksumTest.cpp in the same commit and give the reason in the commit message; "
           "otherwise find what changed the world.";
}

class GoldenChecksumTest : public TestRoot {
protected:
    void SetUp() override {
        TestRoot::SetUp();
        // The shipped data, copied so the run writes its logs below the test's own root.
        std::filesystem::copy(std::filesystem::path(CORVANTA_SOURCE_DIR) / "data", root_ / "data",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(GoldenChecksumTest, EveryShippedScenarioRepeatsItsPinnedWorld) {
    for (const Golden& g : kGolden) {
        const std::string path = std::string("data/maps/") + g.scenario + ".scn";
        SCOPED_TRACE(path);
        ResetGameState();
        clock.Set(0);
        Simulation sim(clock);
        std::string error;
        ASSERT_TRUE(sim.Start(path, error)) << error;
        // The 2000-hour value continues the same run, so each scenario runs once.
        sim.RunHours(240);
        const uint64_t early = sim.Checksum();
        EXPECT_EQ(early, g.after240) << Mismatch(g.scenario, 240, early, g.after240);
        sim.RunHours(2000 - 240);
        const uint64_t late = sim.Checksum();
        EXPECT_EQ(late, g.after2000) << Mismatch(g.scenario, 2000, late, g.after2000);
    }
}
}  // namespace
