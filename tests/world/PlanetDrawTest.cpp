#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/EngineFixture.h"
#include "engine/Stopwatch.h"
#include "platform/Registry.h"
#include "ships/ShipView.h"
#include "world/Destinations.h"

class PlanetDrawTest : public EngineTest {
protected:
    // A 4 x 4 sheet of 16-pixel discs, each frame its own colour.
    static ImageData PlanetSheet() {
        ImageData img = Solid(64, 64, 0x00000000);
        for (int frame = 0; frame < 16; ++frame) {
            const uint32_t colour = 0xFF000000u | (static_cast<uint32_t>(frame * 16) << 16) | 0x00408000u;
            const int cx = (frame % 4) * 16 + 8, cy = (frame / 4) * 16 + 8;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const int dx = (frame % 4) * 16 + x - cx, dy = (frame / 4) * 16 + y - cy;
                    if (dx * dx + dy * dy < 7 * 7) img.argb[static_cast<size_t>(((frame / 4) * 16 + y) * 64 + (frame % 4) * 16 + x)] = colour;
                }
        }
        return img;
    }
};

TEST_F(PlanetDrawTest, PlanetsAndTheGlowOfAFailingAtmosphere) {
    D3DEngine& e = Start(400, 300);
    ASSERT_TRUE(e.AddTexture("planets", PlanetSheet()));
    ASSERT_TRUE(e.AddTexture("atmosphere", Solid(8, 8, 0xFFFFFFFF)));
    Destinations table;
    Destination& a = table.Get(0);
    a.x = 150;
    a.y = 120;
    a.bitmap = 5;
    a.width = a.height = Destination::SizeForBitmap(5);
    Destination& b = table.Get(1);
    b.x = 400;
    b.y = 300;
    b.bitmap = 0;
    b.width = b.height = 90;
    b.atmosphere.Create(0.0f, 0, &b);
    b.atmosphere.failing = true;
    b.atmosphere.flickerPeriod = 400.0f;
    clock.Advance(200.0);  // half the period: the glow is at its brightest (alpha 127)

    e.FillRect(Rect{0, 0, 400, 300}, 0xFF000000);
    ShipView view;
    view.originX = 50;
    view.originY = 20;
    view.screenWidth = 400;
    view.screenHeight = 300;
    a.Draw(view);
    b.Draw(view);
    e.EndRender();
    e.Flip();
    ImageData f = Frame();
    WritePng("debugdata/planets.png", f);
    if (const char* keep = std::getenv("CORVANTA_KEEP_PNG")) image_file::SavePng(keep, f);

    // Planet a: frame 5's colour at its screen position (100, 100), nothing far off it.
    EXPECT_TRUE(NearRgb(Pixel(f, 100, 100), 0x508000u, 4));
    EXPECT_EQ(Pixel(f, 100, 60), 0u);
    EXPECT_EQ(a.screenRect.left, 77);  // 100 - 45 / 2, truncated
    // Planet b at (350, 280) with a glow 135 pixels across: the glow covers
    // pixels outside the planet's disc, tinted blue-white at half strength.
    const uint32_t glow = Pixel(f, 350 - 60, 280);
    EXPECT_GT(glow & 0xFFu, 0x60u);
    EXPECT_GT(glow & 0xFFu, (glow >> 16) & 0xFFu);
    EXPECT_EQ(Pixel(f, 350 - 80, 200), 0u);
}

TEST_F(PlanetDrawTest, LabelPlacementAndVisibility) {
    Destination p;
    p.x = 300;
    p.y = 100;
    p.width = p.height = 80;
    struct Case {
        int screenW, screenH;
        double originX;
        float textX, textY;
    } cases[] = {
        {800, 600, 0, 300 + 60, 100 + 60},        // left of centre and above it: right and below
        {400, 150, 0, 300 - (60 + 50), 100 - 20},   // right of centre and below it: left and above
        {400, 600, 200, 100 + 60, 100 + 60},      // scrolled: the screen position counts
    };
    for (const auto& c : cases) {
        ShipView view;
        view.screenWidth = c.screenW;
        view.screenHeight = c.screenH;
        view.originX = c.originX;
        float tx = 0, ty = 0;
        p.LabelPosition(50.0f, view, tx, ty);
        EXPECT_FLOAT_EQ(tx, c.textX);
        EXPECT_FLOAT_EQ(ty, c.textY);
    }
    auto mouse = [](int mx, int my, double originX = 0) {
        ShipView v;
        v.mouseX = mx;
        v.mouseY = my;
        v.originX = originX;
        return v;
    };
    EXPECT_FALSE(p.WantsLabel(mouse(0, 0), false));
    EXPECT_TRUE(p.WantsLabel(mouse(0, 0), true));
    EXPECT_TRUE(p.WantsLabel(mouse(330, 110), false));  // within half the width of the centre
    EXPECT_FALSE(p.WantsLabel(mouse(341, 100), false));
    EXPECT_TRUE(p.WantsLabel(mouse(130, 110, 200), false));
    p.SetSelected(true);
    EXPECT_TRUE(p.WantsLabel(mouse(0, 0), false));
}
