#include <gtest/gtest.h>

#include "support/ScriptShots.h"

using namespace script_shots;

namespace {
// Pixels of the rectangle in the progress green of the repair strips.
int GreenPixels(const ImageData& image, int l, int t, int r, int btm) {
    int n = 0;
    for (int y = t; y < btm; ++y)
        for (int x = l; x < r; ++x) {
            const uint32_t p = Pixel(image, x, y);
            if (Green(p) > Red(p) + 40 && Green(p) > Blue(p) + 40) ++n;
        }
    return n;
}
// Pixels of the rectangle in the red of an expense bar.
int RedPixels(const ImageData& image, int l, int t, int r, int btm) {
    int n = 0;
    for (int y = t; y < btm; ++y)
        for (int x = l; x < r; ++x) {
            const uint32_t p = Pixel(image, x, y);
            if (Red(p) > Green(p) + 80 && Red(p) > Blue(p) + 80) ++n;
        }
    return n;
}
}  // namespace

// A docked ship gets a hull fault; in its trading view the fault is selected,
// the repair paid for and the hours pass until it is done and off the list.
TEST(RepairScriptTest, FrontierHullRepairInPort) {
    const ScriptRun run = ScriptRun::Play("repair", "--fixed-step 12 --scenario data/maps/Frontier.scn", "repair.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    const char* files[] = {"repair-0-listed.png",   "repair-1-selected.png", "repair-2-started.png",
                           "repair-3-progress.png", "repair-4-done.png",     "repair-5-ledger.png"};
    ImageData shot[6];
    for (int i = 0; i < 6; ++i) {
        shot[i] = run.Shot(files[i]);
        ASSERT_EQ(shot[i].width, 1024) << files[i];
        ASSERT_EQ(shot[i].height, 768) << files[i];
    }
    // The first row of the repairs list, its strip, and the panel's progress bar.
    const int rowL = 40, rowT = 362, rowR = 535, rowB = 375;
    const int barL = 547, barT = 508, barR = 755, barB = 524;

    // The fault is listed; selecting it fills the side panel and marks the row.
    EXPECT_GT(CountDiffering(shot[0], shot[1], 547, 350, 755, 530), 1000);
    EXPECT_GT(CountDiffering(shot[0], shot[1], rowL, rowT, rowR, rowB), 500);
    // The repair button pays the bill: the cash on the tool bar falls.
    EXPECT_GT(CountDiffering(shot[1], shot[2], 450, 6, 578, 26), 20);
    // Nothing is repaired yet when the repair begins.
    EXPECT_LT(GreenPixels(shot[2], rowL, rowT, rowR, rowB), 20);
    EXPECT_LT(GreenPixels(shot[2], barL, barT, barR, barB), 20);
    // Hours later the strip and the bar are partly green, not wholly.
    const int strip = GreenPixels(shot[3], rowL, rowT, rowR, rowB);
    EXPECT_GT(strip, 1000);
    EXPECT_LT(strip, 5000);
    EXPECT_GT(GreenPixels(shot[3], barL, barT, barR, barB), 300);
    // Done: the fault has left the list and the panel has nothing to show.
    EXPECT_LT(GreenPixels(shot[4], rowL, rowT, rowR, rowB), 20);
    EXPECT_LT(GreenPixels(shot[4], barL, barT, barR, barB), 20);
    EXPECT_GT(CountDiffering(shot[3], shot[4], rowL, rowT, rowR, rowB), 1000);
    // The finance window shows the bill as the one expense bar, on "Repairs".
    EXPECT_LT(RedPixels(shot[4], 248, 240, 533, 256), 100);
    EXPECT_GT(RedPixels(shot[5], 248, 240, 533, 256), 1500);
    run.Clean();
}
