// Ships on the map, drawn offscreen: the hull turned to its bearing, the
// selection marker, the route line and the tow beam.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/EngineFixture.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "ships/Module.h"
#include "ships/Ship.h"
#include "ships/ShipView.h"
#include "world/Destinations.h"

class ShipDrawTest : public EngineTest {
protected:
    // 2 x 2 hulls of 16 pixels: the nose half (top) red, the tail half green.
    static ImageData ShipSheet() {
        ImageData img = Solid(32, 32, 0x00000000);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                img.argb[static_cast<size_t>(y * 32 + x)] = (y % 16) < 8 ? 0xFFFF0000 : 0xFF00FF00;
        return img;
    }
    // Planet sheet whose frame 15 (the marker) is a white ring.
    static ImageData MarkerSheet() {
        ImageData img = Solid(64, 64, 0x00000000);
        for (int y = 48; y < 64; ++y)
            for (int x = 48; x < 64; ++x) {
                const int dx = x - 56, dy = y - 56;
                const int d2 = dx * dx + dy * dy;
                if (d2 >= 36 && d2 < 64) img.argb[static_cast<size_t>(y * 64 + x)] = 0xFFFFFFFF;
            }
        return img;
    }

    Ship& Place(Ship& ship, double x, double y, Destination* target, int state) {
        ship.Reset();
        ship.active = 1;
        ship.owner = &Registry::Get<Game>().companies[0];
        ship.x = x;
        ship.y = y;
        ship.target = target;
        ship.SetState(state);
        return ship;
    }
};

TEST_F(ShipDrawTest, HullMarkerRouteAndTowBeam) {
    D3DEngine& e = Start(400, 300);
    ASSERT_TRUE(e.AddTexture("ships", ShipSheet()));
    ASSERT_TRUE(e.AddTexture("planets", MarkerSheet()));
    ASSERT_TRUE(e.AddTexture("forcefield", Solid(16, 16, 0xFF2040C0)));
    Registry::Get<Settings>().SetFlag(Settings::kShowRoute, true);

    Destination east, north;
    east.x = 600;
    east.y = 100;
    north.x = 300;
    north.y = -400;

    Ship flying, towed, docked;
    Place(flying, 150, 100, &east, Ship::kInTransit);  // screen (100, 80), heading east
    flying.SetSelected(true);
    clock.Advance(2000.0);  // the marker has settled: 2 x (32 + 12) pixels, unturned
    Place(towed, 300, 220, &north, Ship::kTowed);  // screen (250, 200), towed north
    Place(docked, 50, 50, &east, Ship::kDocked);

    e.FillRect(Rect{0, 0, 400, 300}, 0xFF000000);
    std::vector<ShipView::RouteLine> routes;
    ShipView view;
    view.originX = 50;
    view.originY = 20;
    view.screenWidth = 400;
    view.screenHeight = 300;
    view.routes = &routes;
    for (Ship* s : {&flying, &towed, &docked}) s->Draw(view);
    e.EndRender();
    e.Flip();
    ImageData f = Frame();
    if (const char* keep = std::getenv("CORVANTA_KEEP_PNG")) image_file::SavePng(keep, f);

    // Heading east (bearing 90): the red nose is right of the centre, the green tail left.
    EXPECT_NEAR(flying.BearingToTarget(), 90.0, 1e-9);
    EXPECT_TRUE(NearRgb(Pixel(f, 108, 80), 0xFF0000u, 8));
    EXPECT_TRUE(NearRgb(Pixel(f, 92, 80), 0x00FF00u, 8));
    EXPECT_EQ(flying.screenRect.left, 100 - 32);
    // The marker ring around it: texel rows 49 and 50 of the cell, 5.5 times as large.
    EXPECT_EQ(Pixel(f, 100, 80 - 33) & 0xFFu, 0xFFu);
    EXPECT_EQ(Pixel(f, 100, 80 - 50), 0u);
    // Its route to the target, in the player's colour.
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_FLOAT_EQ(routes[0].x2, 550.0f);
    EXPECT_EQ(routes[0].colour, 0x80FF8080u);
    // The towed ship points north (tail below); the beam above it adds blue to the black.
    EXPECT_TRUE(NearRgb(Pixel(f, 250, 208), 0x00FF00u, 8));
    EXPECT_GT(Pixel(f, 250, 100) & 0xFFu, 0x60u);
    EXPECT_EQ(Pixel(f, 200, 100), 0u);
    // A docked ship is shown by its planet, not on the map.
    EXPECT_EQ(Pixel(f, 0, 30), 0u);
    EXPECT_EQ(docked.screenRect.left, 0);
}
