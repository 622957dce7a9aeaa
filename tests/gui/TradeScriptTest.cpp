#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ImageFile.h"

namespace {
uint32_t Pixel(const ImageData& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
    return image.argb[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
}

bool Differs(const ImageData& a, const ImageData& b, int l, int t, int r, int btm) {
    for (int y = t; y < btm; ++y)
        for (int x = l; x < r; ++x)
            if (Pixel(a, x, y) != Pixel(b, x, y)) return true;
    return false;
}

// Pixels of the rectangle that are not near black.
int Lit(const ImageData& image, int l, int t, int r, int btm) {
    int n = 0;
    for (int y = t; y < btm; ++y)
        for (int x = l; x < r; ++x) {
            const uint32_t p = Pixel(image, x, y);
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 96) ++n;
        }
    return n;
}
}  // namespace

// The shipped trade script plays a docked ship's trading view headless and
// photographs every tab of both windows.
TEST(TradeScriptTest, TradingViewInPlay) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("corvanta-trade-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string cmd = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                            std::string(CORVANTA_EXE) + "' --root '" + CORVANTA_GAME_ROOT +
                            "' --headless --fixed-step 12 --scenario data/maps/Frontier.scn --script '" +
                            CORVANTA_SOURCE_DIR + "/tests/scripts/trade.txt' 2>&1";
    std::string output;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) output.append(buf, n);
    const int raw = pclose(p);
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0) << output;

    const auto shot = [&](const char* name) {
        return image_file::Load((dir / "shots" / name).string()).value_or(ImageData{});
    };
    const char* names[] = {"port-bar.png",      "bar-person.png",    "port-passengers.png", "boarded.png",
                           "port-cargo.png",    "loaded.png",        "port-forsale.png",    "port-shipyard.png",
                           "ship-passengers.png", "ship-cargo.png",  "ship-crew.png",       "ship-modules.png",
                           "ship-repairs.png",  "ship-config.png",   "refuelled.png",       "hire-talk.png",
                           "hire-job.png",      "hired.png"};
    for (const char* name : names) {
        const ImageData image = shot(name);
        ASSERT_EQ(image.width, 1024) << name;
        // Both windows stand where the view puts them: their lists and panels carry text.
        EXPECT_GT(Lit(image, 40, 70, 520, 300), 200) << name;
        EXPECT_GT(Lit(image, 40, 350, 760, 580), 200) << name;
    }
    // Boarding moved the passenger out of the waiting list; loading moved the consignment.
    EXPECT_TRUE(Differs(shot("port-passengers.png"), shot("boarded.png"), 37, 69, 530, 300));
    EXPECT_TRUE(Differs(shot("port-cargo.png"), shot("loaded.png"), 37, 69, 530, 300));
    // Each ship tab shows its own page.
    EXPECT_TRUE(Differs(shot("ship-passengers.png"), shot("ship-crew.png"), 37, 350, 760, 580));
    EXPECT_TRUE(Differs(shot("ship-modules.png"), shot("ship-config.png"), 37, 350, 760, 580));
    // The hire talk stands over the view; picking the navigator's job ticks its
    // box; the offer is answered (no free bunk aboard) by the crew's message.
    EXPECT_TRUE(Differs(shot("bar-person.png"), shot("hire-talk.png"), 344, 279, 680, 490));
    EXPECT_TRUE(Differs(shot("hire-talk.png"), shot("hire-job.png"), 520, 330, 550, 450));
    EXPECT_TRUE(Differs(shot("hire-job.png"), shot("hired.png"), 344, 279, 680, 490));
    // Fuel bought by hand: the figures and bars of the configuration page changed.
    EXPECT_TRUE(Differs(shot("ship-config.png"), shot("refuelled.png"), 37, 350, 760, 580));
    std::error_code ec;
    if (!::getenv("CORVANTA_KEEP_SHOTS")) std::filesystem::remove_all(dir, ec);
}
