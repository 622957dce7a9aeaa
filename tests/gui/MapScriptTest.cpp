#include <gtest/gtest.h>

#include "support/ScriptShots.h"

using namespace script_shots;

// A scenario played on the galaxy map from its start: the map scrolls at the
// screen's edge, a course is plotted from a ship's tag, the ship leaves, flies
// and docks, and the finance window opens over the map.
TEST(MapScriptTest, FrontierCourseFromTagToDock) {
    const ScriptRun run = ScriptRun::Play("map", "--fixed-step 60 --scenario data/maps/Frontier.scn", "map-frontier.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    const char* names[] = {"start", "scrolled", "plotting", "leaving", "flying", "flying-later", "arrived", "docked"};
    const char* files[] = {"frontier-0-start.png",  "frontier-1-scrolled.png", "frontier-2-plotting.png",
                           "frontier-3-leaving.png", "frontier-4-flying.png",   "frontier-5-flying.png",
                           "frontier-6-arrived.png", "frontier-7-docked.png"};
    ImageData shot[8];
    for (int i = 0; i < 8; ++i) {
        shot[i] = run.Shot(files[i]);
        ASSERT_EQ(shot[i].width, 1024) << names[i];
        ASSERT_EQ(shot[i].height, 768) << names[i];
    }
    // The map itself is drawn: stars, nebulae and planets, not a blank screen.
    int lit = 0;
    for (int y = 40; y < 680; y += 8)
        for (int x = 0; x < 1024; x += 8) {
            const uint32_t p = Pixel(shot[0], x, y);
            if (Red(p) + Green(p) + Blue(p) > 60) ++lit;
        }
    EXPECT_GT(lit, 200);
    // Edge scrolling moved the whole view.
    EXPECT_GT(CountDiffering(shot[0], shot[1], 0, 40, 1024, 680), 100000);
    // Plotting draws the grid and the cross-hair over the scrolled view.
    EXPECT_GT(CountDiffering(shot[1], shot[2], 0, 40, 1024, 680), 5000);
    // Under way the ship moves between the two flying pictures.
    EXPECT_GT(CountDiffering(shot[4], shot[5], 0, 40, 1024, 680), 200);
    // The finance window opened over the map where the ship docked.
    EXPECT_GT(CountDiffering(shot[6], shot[7], 110, 110, 540, 290), 20000);
    // The arrival reached the message screen along the bottom.
    EXPECT_GT(CountDiffering(shot[0], shot[7], 530, 700, 1020, 760), 500);
    run.Clean();
}
