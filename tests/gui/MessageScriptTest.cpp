// The shipped script shows the message screen and a dialog of every type,
// headless; the pictures are what a player would see.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "platform/ImageFile.h"

namespace {
uint32_t Pixel(const ImageData& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
    return image.argb[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
}
int Red(uint32_t p) { return (p >> 16) & 0xFF; }
int Green(uint32_t p) { return (p >> 8) & 0xFF; }
int Blue(uint32_t p) { return p & 0xFF; }

// How many pixels of the rectangle are strongly green (the teletype's good-news colour).
int GreenPixels(const ImageData& image, int l, int t, int r, int b) {
    int n = 0;
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x) {
            const uint32_t p = Pixel(image, x, y);
            if (Green(p) > 150 && Red(p) < 100 && Blue(p) < 100) ++n;
        }
    return n;
}
// How many pixels of the rectangle are light grey (dialog text).
int TextPixels(const ImageData& image, int l, int t, int r, int b) {
    int n = 0;
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x) {
            const uint32_t p = Pixel(image, x, y);
            if (Red(p) > 120 && Green(p) > 120 && Blue(p) > 120) ++n;
        }
    return n;
}
}  // namespace

TEST(MessageScriptTest, TheMessageScreenAndEveryDialog) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("corvanta-messages-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string cmd = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                            std::string(CORVANTA_EXE) + "' --root '" + CORVANTA_GAME_ROOT +
                            "' --headless --fixed-step 12 --scenario data/maps/Frontier.scn --script '" +
                            CORVANTA_SOURCE_DIR + "/tests/scripts/messages.txt' 2>&1";
    std::string output;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) output.append(buf, n);
    const int raw = pclose(p);
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0) << output;

    const auto shot = [&](const std::string& name) {
        return image_file::Load((dir / "shots" / name).string()).value_or(ImageData{});
    };
    // Minimised the teletype shows its three newest rows; maximised the window grows upwards.
    const ImageData small = shot("messages-min.png"), large = shot("messages-max.png");
    ASSERT_EQ(small.width, 1024);
    ASSERT_EQ(large.width, 1024);
    EXPECT_GT(GreenPixels(small, 524, 692, 1024, 768), 20);
    EXPECT_EQ(GreenPixels(small, 524, 572, 1024, 680), 0);
    EXPECT_GT(GreenPixels(large, 524, 572, 1024, 768), 20);
    // Every dialog shows text inside its centred box.
    for (int type : {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
        const ImageData image = shot("dialog-" + std::to_string(type) + ".png");
        ASSERT_EQ(image.width, 1024) << type;
        EXPECT_GT(TextPixels(image, 262, 234, 762, 534), 50) << type;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
