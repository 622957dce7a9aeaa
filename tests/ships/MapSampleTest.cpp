/*
 * Draws a shipped scenario offscreen with the generated artwork and saves the picture beside the
 * game root. The game's data and textures are copied into the test root, then fonts and config are
 * loaded, labels and routes are switched on, and the Courier scenario is loaded. The first ship is
 * sent towards its nearest planet and moved. Planets, ships, collected route lines and queued
 * label text are then drawn in that order, and the frame is checked for lit pixels and at least
 * one route.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/D3DEngine.h"
#include "engine/EngineFixture.h"
#include "engine/TextEngine.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "app/GameMain.h"
#include "shell/Settings.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "ships/ShipView.h"
#include "world/Destinations.h"

using MapSampleTest = EngineTest;

// One of our scenarios drawn with the generated artwork: planets with their
// glow and labels, a ship under way with its route. The picture is kept
// beside the game root for a person to look at.
TEST_F(MapSampleTest, ShippedScenarioWithTheGeneratedArt) {
    const std::filesystem::path game = CORVANTA_GAME_ROOT;
    // Both the texture sheet and the font width file must exist, otherwise the test is skipped
    // rather than failed.
    if (!std::filesystem::exists(game / "textures/planets.png") || !std::filesystem::exists(game / "data/charwidth.dat"))
        GTEST_SKIP() << "no generated artwork in " << game;
    // Overwriting lets repeated runs replace the copies already in root_.
    const auto copy = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(game / "data", root_ / "data", copy);
    std::filesystem::copy(game / "textures", root_ / "textures", copy);

    const int w = 1024, h = 768;
    D3DEngine& e = Start(w, h);
    e.LoadTextureList(".\\data\\textures.muf");
    TextEngine& text = Registry::Get<TextEngine>();
    text.Init(&e);
    text.LoadFont("data\\charwidth.dat", "font", 12);
    text.LoadFont("data\\hyperion.dat", "hyperion", 12)->spacing = 2;
    text.SelectFont("font");

    Game& g = Registry::Get<Game>();
    g.LoadConfig();
    Registry::Get<Settings>().SetFlag(Settings::kLabels, true);
    Registry::Get<Settings>().SetFlag(Settings::kShowRoute, true);
    g.scenarioPath = "data/maps/Courier.scn";
    LoadLevel();
    ShipManager& fleet = Registry::Get<ShipManager>();
    ASSERT_GT(fleet.Count(), 0);
    Ship& ship = *fleet.GetShip(0);
    ship.HourlyUpdate();
    const Destinations& planets = Registry::Get<Destinations>();
    ASSERT_GT(planets.Count(), 1);

    // Send the player's first ship towards the planet nearest to it and let it fly a little.
    ShipView view;
    view.screenWidth = w;
    view.screenHeight = h;
    // Centres the view on the ship: a ship at x = 5000 gives originX = 5000 - 512 = 4488.
    view.originX = ship.x - w / 2.0;
    view.originY = ship.y - h / 2.0;
    const Destination* goal = nullptr;
    double best = 1e18;
    for (int i = 0; i < planets.Count(); ++i) {
        const Destination* p = const_cast<Destinations&>(planets).Find(i);
        const double d = std::hypot(p->x - ship.x, p->y - ship.y);
        // Planets within 1 unit are passed over so the planet the ship sits at is not chosen; the
        // nearest of the rest wins.
        if (d > 1 && d < best) best = d, goal = p;
    }
    ASSERT_NE(goal, nullptr);
    ASSERT_TRUE(ship.PlotCourse(goal->x - 15, goal->y - 15));
    // A larger frame factor makes 60 moves cover more ground, but the ship must still be in
    // transit afterwards.
    g.frameFactor = 10.0f;
    for (int i = 0; i < 60; ++i) ship.Move();
    ASSERT_EQ(ship.state, Ship::kInTransit);

    std::vector<ShipView::RouteLine> routes;
    // DrawAll fills this vector through the view, and the lines are drawn afterwards over planets
    // and ships.
    view.routes = &routes;
    e.BeginRender();
    e.FillRect(Rect{0, 0, w, h}, 0xFF05070C);
    Registry::Get<Destinations>().DrawAll(view);
    fleet.DrawAll(view);
    for (const auto& r : routes)
        e.DrawLine(static_cast<int>(r.x1), static_cast<int>(r.y1), static_cast<int>(r.x2), static_cast<int>(r.y2),
                   r.colour);
    text.ProcessTextQueue();
    text.ResetQueue();
    e.EndRender();
    e.Flip();

    const ImageData f = Frame();
    int lit = 0;
    for (uint32_t p : f.argb)
        if ((p & 0xFFFFFF) > 0x202020) ++lit;
    EXPECT_GT(lit, 5000);  // planets and a ship, not an empty frame
    EXPECT_FALSE(routes.empty());
    EXPECT_TRUE(e.SaveScreenshot((game.parent_path() / "map-sample.png").string()));
}
