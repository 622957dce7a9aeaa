#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "shell/Game.h"
#include "app/LoadingScreen.h"

using LoadingScreenTest = EngineTest;

// The progress screen: the "newlogo" picture centred, an outline bar 90 pixels
// above the bottom and a green fill growing from its left end.
TEST_F(LoadingScreenTest, LogoOutlineAndGreenFill) {
    // The bar overlaps a 512-pixel logo on an 800 x 600 screen: keep the
    // logo's lower part transparent so the bar is seen alone.
    ImageData logo = Solid(512, 512, 0xFF2040A0);
    for (size_t i = 400 * 512; i < logo.argb.size(); ++i) logo.argb[i] = 0x00FFFFFF;
    WritePng("textures/logo.png", logo);
    WriteFile("data/preloadtex.muf", "surface=tex,newlogo,textures/logo.png\n");
    Game& game = Registry::Get<Game>();
    game.screenWidth = 800;
    game.screenHeight = 600;
    D3DEngine& e = Start(800, 600);
    e.LoadTextureList(".\\data\\preloadtex.muf");
    LoadingScreen& loading = Registry::Get<LoadingScreen>();
    loading.Reset();
    loading.SetStage(0.5f, "LOADING SOUNDS");
    EXPECT_FLOAT_EQ(e.FrameCount(), 1.0f);  // one whole frame per stage
    ImageData f = Frame();
    // The logo spans 144..655 x 44..555 (its opaque part 44..443).
    EXPECT_EQ(Pixel(f, 400, 300), 0x2040A0u);
    EXPECT_EQ(Pixel(f, 144, 44), 0x2040A0u);
    EXPECT_EQ(Pixel(f, 655, 443), 0x2040A0u);
    EXPECT_EQ(Pixel(f, 655, 444), 0u);
    EXPECT_EQ(Pixel(f, 143, 300), 0u);
    EXPECT_EQ(Pixel(f, 656, 300), 0u);
    // The outline: 100..700 x 505..515.
    EXPECT_EQ(Pixel(f, 100, 510), 0xFFFFFFu);
    EXPECT_EQ(Pixel(f, 700, 510), 0xFFFFFFu);
    EXPECT_EQ(Pixel(f, 400, 505), 0xFFFFFFu);
    EXPECT_EQ(Pixel(f, 400, 515), 0xFFFFFFu);
    EXPECT_EQ(Pixel(f, 99, 510), 0u);
    // Half of (800 - 208) = 296 pixels of green from x = 104, 6 rows from y = 507.
    EXPECT_EQ(Pixel(f, 104, 507), 0x00FF00u);
    EXPECT_EQ(Pixel(f, 399, 512), 0x00FF00u);
    EXPECT_EQ(Pixel(f, 400, 510), 0u);
    EXPECT_EQ(Pixel(f, 200, 506), 0u);
    EXPECT_EQ(Pixel(f, 200, 513), 0u);

    loading.SetStage(1.0f, "LOADING MAIN MENU");
    f = Frame();
    EXPECT_EQ(Pixel(f, 695, 510), 0x00FF00u);
    EXPECT_EQ(Pixel(f, 696, 510), 0u);
}

TEST_F(LoadingScreenTest, WithoutARendererNothingIsDrawn) {
    LoadingScreen& loading = Registry::Get<LoadingScreen>();
    loading.Reset();
    loading.SetStage(0.2f, "LOADING SOUNDS");
    EXPECT_FLOAT_EQ(Engine().FrameCount(), 0.0f);
}
