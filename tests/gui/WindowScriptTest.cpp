#include <gtest/gtest.h>

#include "support/ScriptShots.h"

using namespace script_shots;

namespace {
// Close to the same colour: the map behind the windows twinkles and its suns turn.
bool Near(uint32_t a, uint32_t b) {
    return std::abs(Red(a) - Red(b)) < 48 && std::abs(Green(a) - Green(b)) < 48 && std::abs(Blue(a) - Blue(b)) < 48;
}

// Whether any pixel of the rectangle differs between the two pictures.
bool Differs(const ImageData& a, const ImageData& b, int l, int t, int r, int btm) {
    return CountDiffering(a, b, l, t, r, btm) > 0;
}
}  // namespace

// The shipped script plays the window framework headless; the pictures show
// what a player would see after each step.
TEST(WindowScriptTest, WindowsAndToolBarInPlay) {
    const ScriptRun run = ScriptRun::Play("windows", "--fixed-step 12 --scenario data/maps/Frontier.scn", "windows.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    const ImageData stack = run.Shot("stack.png"), dragged = run.Shot("dragged.png");
    const ImageData scrolled = run.Shot("scrolled.png"), options = run.Shot("options.png");
    const ImageData paused = run.Shot("paused.png"), speed3 = run.Shot("speed3.png");
    const ImageData closedOne = run.Shot("closed-one.png"), closed = run.Shot("closed.png");
    // The map alone, before any window opened.
    const ImageData empty = run.Shot("empty.png");
    auto bare = [&empty](const ImageData& shot, int x, int y) { return Near(Pixel(shot, x, y), Pixel(empty, x, y)); };
    for (const ImageData* image : {&empty, &stack, &dragged, &scrolled, &options, &paused, &speed3, &closedOne, &closed})
        ASSERT_EQ(image->width, 1024);

    // The tool bar runs across the top.
    EXPECT_GT(Red(Pixel(stack, 512, 2)) + Green(Pixel(stack, 512, 2)) + Blue(Pixel(stack, 512, 2)), 48);
    // Three cascaded windows: their backgrounds are drawn.
    EXPECT_FALSE(bare(stack, 80, 300));
    EXPECT_FALSE(bare(stack, 700, 500));
    // Dragged: its focused (red) title bar now runs along y 304..318 from x 100,
    // where the picture was empty before.
    const uint32_t title = Pixel(dragged, 112, 310);
    EXPECT_GT(Red(title), 120);
    EXPECT_GT(Red(title), Green(title) + 60);
    EXPECT_TRUE(bare(stack, 112, 500));
    EXPECT_FALSE(bare(dragged, 112, 500));
    // Scrolled: the rows of its list changed, its title bar did not move.
    EXPECT_TRUE(Differs(dragged, scrolled, 106, 336, 360, 580));
    EXPECT_FALSE(Differs(dragged, scrolled, 110, 304, 380, 318));
    // Options: the list gave way to the check boxes.
    EXPECT_TRUE(Differs(scrolled, options, 106, 346, 180, 400));
    // Paused: the pause button is lit; the fastest speed lights its own button and puts the pause out.
    EXPECT_TRUE(Differs(options, paused, 10, 5, 33, 26));
    EXPECT_TRUE(Differs(paused, speed3, 10, 5, 33, 26));
    EXPECT_TRUE(Differs(paused, speed3, 76, 5, 116, 26));
    // The finance icon's help bubble appears beside it.
    EXPECT_TRUE(Differs(paused, speed3, 780, 2, 1000, 20));
    // The close button removed the dragged window: its lower part is empty screen again.
    EXPECT_TRUE(bare(closedOne, 112, 600));
    EXPECT_FALSE(bare(closedOne, 700, 500));
    // The close-windows icon closed the rest: below the bar only the map shows
    // (a few points may differ where a sun turned).
    int covered = 0, points = 0;
    for (int y = 60; y < 760; y += 40)
        for (int x = 20; x < 1020; x += 40, ++points)
            if (!bare(closed, x, y)) ++covered;
    EXPECT_LE(covered, points / 50) << covered << " of " << points;
    run.Clean();
}
