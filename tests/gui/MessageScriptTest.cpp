// The shipped script shows the message screen and a dialog of every type,
// headless; the pictures are what a player would see.
#include <gtest/gtest.h>

#include "support/ScriptShots.h"

using namespace script_shots;

namespace {
// How many pixels of the rectangle are strongly green (the teletype's good-news colour).
int GreenPixels(const ImageData& image, int l, int t, int r, int b) {
    return CountWhere(image, l, t, r, b, [](uint32_t p) { return Green(p) > 150 && Red(p) < 100 && Blue(p) < 100; });
}
// How many pixels of the rectangle are light grey (dialog text).
int TextPixels(const ImageData& image, int l, int t, int r, int b) {
    return CountWhere(image, l, t, r, b, [](uint32_t p) { return Red(p) > 120 && Green(p) > 120 && Blue(p) > 120; });
}
}  // namespace

TEST(MessageScriptTest, TheMessageScreenAndEveryDialog) {
    const ScriptRun run = ScriptRun::Play("messages", "--fixed-step 12 --scenario data/maps/Frontier.scn", "messages.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto shot = [&](const std::string& name) { return run.Shot(name); };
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
    run.Clean();
}
