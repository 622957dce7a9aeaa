// The map view's rules: starfield sizes, scroll clamps and the tutorial's
// block, sun placement from the generator, parallax, the star twinkle, the
// backdrop file with bad input and the scroll's save record.
#include <gtest/gtest.h>

#include <string>

#include "platform/BinaryIO.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "support/TestRoot.h"
#include "world/TileEngine.h"

class TileEngineTest : public TestRoot {
protected:
    // Reconfigures the Game for one map (screen size, map size, a frame factor of 1) and reseeds
    // the C-runtime generator with 1 before LoadMapSize. Every call therefore builds the same
    // stars and suns. It returns the TileEngine that the Registry holds, so a loop that calls it
    // again reloads that engine rather than keeping the previous case's scroll.
    TileEngine& Map(int mapSize = 3000, int w = 800, int h = 600) {
        Game& game = Registry::Get<Game>();
        game.screenWidth = w;
        game.screenHeight = h;
        game.header.mapSize = mapSize;
        game.frameFactor = 1.0f;
        crand::Seed(1);
        TileEngine& map = Registry::Get<TileEngine>();
        map.LoadMapSize();
        return map;
    }
};

TEST_F(TileEngineTest, StarfieldCountsFollowTheScreenHeight) {
    struct Case {
        int height, stars, vertices;
    } cases[] = {{600, 150, 600}, {768, 192, 768}, {1024, 256, 1024}, {1200, 256, 1024}, {602, 150, 600}};
    for (const Case& c : cases) {
        TileEngine& map = Map(3000, 1024, c.height);
        EXPECT_EQ(map.StarCount(), c.stars) << c.height;
        EXPECT_EQ(map.VertexCount(), c.vertices) << c.height;
        size_t layered = 0;
        // The four layer index lists together must hold exactly as many entries as there are
        // vertices, so each vertex belongs to one layer.
        for (int l = 0; l < 4; ++l) layered += map.Layer(l).size();
        EXPECT_EQ(static_cast<int>(layered), map.VertexCount()) << "every star vertex has one layer";
        for (int i = 0; i < map.VertexCount(); ++i) {
            const Vertex& v = map.Stars()[i];
            // At load every vertex lies inside the screen, and both edges are inclusive here.
            ASSERT_TRUE(v.x >= 0 && v.x <= 1024 && v.y >= 0 && v.y <= c.height) << i;
        }
    }
}

TEST_F(TileEngineTest, ScrollIsClampedToTheMap) {
    struct Case {
        int mapSize;
        float factor;
        int dx, dy;
        double x, y;
    } cases[] = {
        {3000, 1.0f, -5, -5, 0, 0},          // never left of or above the map
        {3000, 1.0f, 10000, 10000, 2199, 2399},  // map size - screen size - 1
        {3000, 2.0f, 3, 7, 6, 14},           // steps count in frame units
        {800, 1.0f, 50, 50, 0, 50},          // as wide as the screen: no horizontal scroll
        {500, 1.0f, 50, 50, 0, 0},           // smaller than the screen: the view stays at 0
    };
    for (const Case& c : cases) {
        TileEngine& map = Map(c.mapSize);
        Registry::Get<Game>().frameFactor = c.factor;
        map.Scroll(c.dx, c.dy);
        EXPECT_DOUBLE_EQ(map.ScrollX(), c.x) << c.mapSize << " " << c.dx;
        EXPECT_DOUBLE_EQ(map.ScrollY(), c.y) << c.mapSize << " " << c.dy;
        // The view rectangle starts at the truncated scroll and spans the 800-pixel screen, so its
        // right edge is left + 799. HalfScrollY is half the vertical scroll, truncated.
        EXPECT_EQ(map.ViewRect().left, static_cast<int>(c.x));
        EXPECT_EQ(map.ViewRect().right, static_cast<int>(c.x) + 799);
        EXPECT_EQ(map.HalfScrollY(), static_cast<int>(c.y / 2));
    }
}

TEST_F(TileEngineTest, ScrollingHeldForAGameYearStaysOnTheMap) {
    TileEngine& map = Map(3000);
    Registry::Get<Game>().frameFactor = 3.5f;
    // (799, 599) is the last pixel of the 800 x 600 screen, so each update edge-scrolls right and
    // down by 3.5 units until the clamp stops it. After 200000 passes the stars must still lie
    // inside the screen, with the upper edges exclusive.
    for (int pass = 0; pass < 200000; ++pass) map.Update(799, 599);  // the bottom right corner
    EXPECT_DOUBLE_EQ(map.ScrollX(), 2199);
    EXPECT_DOUBLE_EQ(map.ScrollY(), 2399);
    for (int i = 0; i < map.VertexCount(); ++i) {
        const Vertex& v = map.Stars()[i];
        ASSERT_TRUE(v.x >= 0 && v.x < 800 && v.y >= 0 && v.y < 600) << i;
    }
}

TEST_F(TileEngineTest, TheTutorialBlocksScrollingUntilItsStepAllows) {
    TileEngine& map = Map();
    // While the tutorial runs, Scroll does nothing unless the tutorialAllowsScroll callback
    // returns true.
    Registry::Get<Game>().tutorialRunning = true;
    map.Scroll(20, 20);
    EXPECT_DOUBLE_EQ(map.ScrollX(), 0);
    map.tutorialAllowsScroll = [] { return true; };
    map.Scroll(20, 20);
    EXPECT_DOUBLE_EQ(map.ScrollX(), 20);
}

TEST_F(TileEngineTest, EdgeScrollingByTheMousePosition) {
    struct Case {
        int x, y;
        double dx, dy;
    } cases[] = {{400, 300, 0, 0}, {796, 300, 6, 0}, {792, 300, 3, 0}, {3, 300, -6, 0},
                 {8, 300, -3, 0},  {400, 4, 0, -6},  {400, 596, 0, 6}, {796, 596, 6, 6}};
    for (const Case& c : cases) {
        TileEngine& map = Map();
        // Starting at (100, 100) keeps the negative steps from being clamped at 0.
        map.Scroll(100, 100);
        map.Update(c.x, c.y);
        EXPECT_DOUBLE_EQ(map.ScrollX() - 100, c.dx) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(map.ScrollY() - 100, c.dy) << c.x << "," << c.y;
        // IsMouseNearEdge must be true exactly when Update moved the view.
        EXPECT_EQ(map.IsMouseNearEdge(c.x, c.y), c.dx != 0 || c.dy != 0);
    }
}

TEST_F(TileEngineTest, SunsArePlacedFromTheGenerator) {
    // The C-runtime sequence from seed 1 starts 41, 18467, 6334, 26500, 19169.
    const TileEngine& map = Map(3000);
    const auto& suns = map.Suns();
    // The first sun sits at the map centre (3000 / 2 = 1500) with size 128 and a flare. It takes
    // one generator value for its first layer angle. The second sun draws y, then x, then size,
    // then an angle: 18467 % 3000 = 467, 6334 % 3000 = 334, 32 + 26500 % 32 = 36, and 19169 % 359
    // = 142.
    EXPECT_DOUBLE_EQ(suns[0].x, 1500);
    EXPECT_DOUBLE_EQ(suns[0].y, 1500);
    EXPECT_EQ(suns[0].size, 128);
    EXPECT_FLOAT_EQ(suns[0].layers[0].angle, 41);
    ASSERT_NE(suns[0].flare, nullptr) << "the central sun has a lens flare";
    EXPECT_DOUBLE_EQ(suns[1].y, 18467 % 3000);
    EXPECT_DOUBLE_EQ(suns[1].x, 6334 % 3000);
    EXPECT_EQ(suns[1].size, 32 + 26500 % 32);
    EXPECT_FLOAT_EQ(suns[1].layers[1].angle, 19169 % 359);
    // Every other sun has a size in [32, 64), has no flare, and lies inside the map.
    for (size_t i = 1; i < suns.size(); ++i) {
        EXPECT_GE(suns[i].size, 32);
        EXPECT_LT(suns[i].size, 64);
        EXPECT_EQ(suns[i].flare, nullptr);
        EXPECT_TRUE(suns[i].x >= 0 && suns[i].x < 3000 && suns[i].y >= 0 && suns[i].y < 3000);
    }
}

TEST_F(TileEngineTest, AMapSizeBelowOneIsTheDefault) {
    // Sizes of 0 and -7 both fall back to 3000, so the central sun is again at 1500.
    for (int size : {0, -7}) {
        const TileEngine& map = Map(size);
        EXPECT_FLOAT_EQ(map.MapSize(), 3000) << size;
        EXPECT_DOUBLE_EQ(map.Suns()[0].x, 1500);
    }
}

TEST_F(TileEngineTest, StarsMoveByTheirLayersParallax) {
    TileEngine& map = Map();
    // Scrolling to 100 first keeps the following step of 10 from being clamped at 0.
    map.Scroll(100, 0);  // away from the edge first
    const int i0 = map.Layer(0).front(), i3 = map.Layer(3).front();
    const float x0 = map.Stars()[i0].x, x3 = map.Stars()[i3].x, y0 = map.Stars()[i0].y;
    map.Scroll(10, 0);
    auto wrapped = [](float v) { return v < 0 ? v + 800 : v; };
    // Layer 0 moves 0.4 of the scroll (10 gives 4) and layer 3 moves 0.85 (10 gives 8.5), opposite
    // to the scroll. A star pushed below 0 wraps by the screen width of 800, and y is unchanged.
    EXPECT_FLOAT_EQ(map.Stars()[i0].x, wrapped(x0 - 4.0f));
    EXPECT_FLOAT_EQ(map.Stars()[i3].x, wrapped(x3 - 8.5f));
    EXPECT_FLOAT_EQ(map.Stars()[i0].y, y0);
    // This scroll is cut at 0, and the following step of -5 cannot move the view at all, so the
    // stars must not move either.
    map.Scroll(-1000, 0);  // cut at the edge: no parallax step
    const float after = map.Stars()[i0].x;
    map.Scroll(-5, 0);
    EXPECT_FLOAT_EQ(map.Stars()[i0].x, after);
}

TEST_F(TileEngineTest, TheTwinkleStepsThroughTheBaseColours) {
    MapObject twinkle;
    twinkle.Update(15.0f);
    // A fresh MapObject shows 0xC0FFFFFF in slot 0. An accumulator of exactly 15 does not step,
    // because the step needs more than 15.
    EXPECT_EQ(twinkle.current[0], 0xC0FFFFFFu) << "15 frame units are not yet more than 15";
    // At 15.5 the step happens. Adjacent index pairs swap to {1, 0, 3, 2}, each slot takes kBase
    // at its new index, and the accumulator resets to 0 rather than keeping the 0.5 left over.
    twinkle.Update(0.5f);
    EXPECT_EQ(twinkle.index, (std::array<int, 4>{1, 0, 3, 2}));
    EXPECT_EQ(twinkle.current[0], MapObject::kBase[1]);
    EXPECT_EQ(twinkle.current[1], MapObject::kBase[0]);
    EXPECT_FLOAT_EQ(twinkle.accumulator, 0.0f);
}

TEST_F(TileEngineTest, BackdropFilesWithBadInput) {
    std::string many;
    // Builds 100000 well-formed lines, far more than the engine keeps, so the load must stop at
    // kMaxBackdropPictures.
    for (int i = 0; i < 100000; ++i) many += "#,nebula1," + std::to_string(i) + ",5,100,0\n";
    struct Case {
        const char* name;
        std::string text;
        size_t pictures;
    } cases[] = {
        {"empty", "", 0},
        {"short", "#,nebula1,10", 0},
        {"comments", "; note\nnebula1,1,2,3,4\n\n", 0},
        {"good", "; nebulae\n#,nebula4,620,430,1300,20\r\n#,nebula3,-60,760,1000,200", 2},
        {"not numbers", "#,nebula1,x,2,3,4\n#,nebula1,1,2,0,4\n", 0},
        {"long name", "#," + std::string(60, 'n') + ",1,2,3,4\n", 1},
        {"huge", many, TileEngine::kMaxBackdropPictures},
    };
    // One engine loads every case in turn, so each expected count also shows that a load replaces
    // the earlier pictures rather than adding to them.
    TileEngine& map = Map();
    for (const Case& c : cases) {
        WriteFile(std::string("data/maps/") + c.name + ".dat", c.text);
        map.LoadBackdrop(std::string("data/maps/") + c.name + ".dat");
        EXPECT_EQ(map.Backdrop().size(), c.pictures) << c.name;
    }
    map.LoadBackdrop("data/maps/good.dat");
    ASSERT_EQ(map.Backdrop().size(), 2u);
    EXPECT_EQ(map.Backdrop()[1].texture, "nebula3");
    EXPECT_EQ(map.Backdrop()[1].x, -60);
    EXPECT_EQ(map.Backdrop()[1].angle, 200);
    map.LoadBackdrop("data/maps/long name.dat");
    // A 60-character name is stored as 31 characters.
    EXPECT_EQ(map.Backdrop()[0].texture.size(), 31u);
    // A missing file empties the pictures, and the stored file name is cut to 63 characters.
    map.LoadBackdrop("data/maps/" + std::string(100, 'x') + ".dat");
    EXPECT_TRUE(map.Backdrop().empty()) << "a missing file leaves no pictures";
    EXPECT_EQ(map.BackdropFile().size(), 63u);
    map.LoadBackdrop("data/maps/good.dat");
    map.ReadBackdropKey("");
    EXPECT_EQ(map.Backdrop().size(), 2u) << "an empty key keeps the pictures";
}

TEST_F(TileEngineTest, CentreOnKeepsTheViewOnTheMap) {
    TileEngine& map = Map();
    Registry::Get<Game>().screenMode = Game::kMainMenu;
    // Centring subtracts half the screen: 1500 - 400 = 1100 and 1500 - 300 = 1200. It also
    // switches the main menu to in-game. At (2990, 10) the result, 2590 and -290, is clamped to
    // 2199 and 0.
    map.CentreOn(1500, 1500);
    EXPECT_DOUBLE_EQ(map.ScrollX(), 1100);
    EXPECT_DOUBLE_EQ(map.ScrollY(), 1200);
    EXPECT_EQ(Registry::Get<Game>().screenMode, Game::kInGame);
    map.CentreOn(2990, 10);
    EXPECT_DOUBLE_EQ(map.ScrollX(), 2199);
    EXPECT_DOUBLE_EQ(map.ScrollY(), 0);
}

TEST_F(TileEngineTest, TheScrollRecordRoundTripsAndAShortOneIsRefused) {
    TileEngine& map = Map();
    map.Scroll(123, 45);
    BinaryWriter out;
    map.Save(out);
    // The scroll record is exactly 16 bytes.
    ASSERT_EQ(out.Data().size(), 16u);
    TileEngine& fresh = Map();
    BinaryReader in(out.Data().data(), out.Data().size());
    ASSERT_TRUE(fresh.Load(in));
    EXPECT_DOUBLE_EQ(fresh.ScrollX(), 123);
    EXPECT_DOUBLE_EQ(fresh.ScrollY(), 45);
    // A reader cut to 12 bytes makes Load fail and leaves the scroll loaded before it (123)
    // untouched.
    BinaryReader shortRecord(out.Data().data(), 12);
    EXPECT_FALSE(fresh.Load(shortRecord));
    EXPECT_DOUBLE_EQ(fresh.ScrollX(), 123);
}

TEST_F(TileEngineTest, RouteLinesLastOneFrame) {
    TileEngine& map = Map();
    ShipView view = map.View(10, 10);
    // Lines pushed through the view's routes pointer land in the engine's own list, which
    // RenderRouteQueue then empties, so a route line has to be queued again each frame.
    view.routes->push_back({1, 2, 3, 4, 0xFF00FF00});
    EXPECT_EQ(map.Routes().size(), 1u);
    map.RenderRouteQueue();
    EXPECT_TRUE(map.Routes().empty());
}
