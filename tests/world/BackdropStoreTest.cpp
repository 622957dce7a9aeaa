// The map's backdrop (nebulae and lens flares) is drawn once and kept by the
// renderer; it is drawn again only when the view, the pictures or the device
// change, and a frame started from the kept picture looks like a fresh one.
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineFixture.h"
#include "platform/CRand.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "world/TileEngine.h"

class BackdropStoreTest : public EngineTest {
protected:
    // A picture whose every texel differs from its neighbours, so any move shows.
    static ImageData Gradient(int size) {
        ImageData img;
        img.width = img.height = size;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                img.argb.push_back(0xFF000000u | static_cast<uint32_t>(x * 255 / size) << 16 |
                                   static_cast<uint32_t>(y * 255 / size) << 8 | 0x40u);
        return img;
    }

    TileEngine& Map() {
        D3DEngine& e = Start(320, 240);
        EXPECT_TRUE(e.AddTexture("nebula1", Gradient(64)));
        EXPECT_TRUE(e.AddTexture("lensflare", Solid(64, 64, 0x80FFFFFFu)));
        Game& game = Registry::Get<Game>();
        game.screenWidth = 320;
        game.screenHeight = 240;
        game.header.mapSize = 2000;
        game.frameFactor = 1.0f;
        Registry::Get<Settings>().SetFlag(Settings::kNebulas, true);
        WriteFile("data/maps/one.dat", "#,nebula1,160,120,300,30\n");
        crand::Seed(1);
        TileEngine& map = Registry::Get<TileEngine>();
        map.LoadMapSize();
        map.LoadBackdrop("data/maps/one.dat");
        return map;
    }

    ImageData DrawFrame(TileEngine& map) {
        D3DEngine& e = Engine();
        e.BeginRender();
        map.Draw();
        e.EndRender();
        e.Flip();
        return Frame();
    }

    // Pixels of the nebula's middle that differ between two frames (no sun there).
    static int Differing(const ImageData& a, const ImageData& b) {
        int n = 0;
        for (int y = 100; y < 140; ++y)
            for (int x = 140; x < 180; ++x) n += Pixel(a, x, y) != Pixel(b, x, y);
        return n;
    }
};

TEST_F(BackdropStoreTest, RedrawnOnlyWhenTheViewOrThePicturesChange) {
    TileEngine& map = Map();
    const ImageData first = DrawFrame(map);
    EXPECT_EQ(map.BackdropDraws(), 1);
    const ImageData kept = DrawFrame(map);
    const ImageData keptAgain = DrawFrame(map);
    EXPECT_EQ(map.BackdropDraws(), 1) << "an unchanged view draws from the kept picture";
    EXPECT_EQ(Differing(first, kept), 0);
    EXPECT_EQ(Differing(first, keptAgain), 0);

    map.Scroll(7, 0);
    const ImageData scrolled = DrawFrame(map);
    EXPECT_EQ(map.BackdropDraws(), 2) << "a scroll draws the backdrop again";
    EXPECT_GT(Differing(first, scrolled), 200) << "and the new view shows, not the kept one";
    DrawFrame(map);
    EXPECT_EQ(map.BackdropDraws(), 2);

    Registry::Get<Settings>().SetFlag(Settings::kNebulas, false);
    const ImageData bare = DrawFrame(map);
    EXPECT_EQ(map.BackdropDraws(), 3) << "nebulae switched off";
    EXPECT_GT(Differing(scrolled, bare), 200);
    Registry::Get<Settings>().SetFlag(Settings::kNebulas, true);
    DrawFrame(map);
    EXPECT_EQ(map.BackdropDraws(), 4) << "and on again";

    map.LoadBackdrop("data/maps/one.dat");
    DrawFrame(map);
    EXPECT_EQ(map.BackdropDraws(), 5) << "new pictures";

    ASSERT_TRUE(Engine().ChangeScreenRes(320, 240, nullptr));
    EXPECT_TRUE(Engine().AddTexture("nebula1", Gradient(64)));
    EXPECT_TRUE(Engine().AddTexture("lensflare", Solid(64, 64, 0x80FFFFFFu)));
    const ImageData rebuilt = DrawFrame(map);
    EXPECT_EQ(map.BackdropDraws(), 6) << "a new device keeps no picture";
    EXPECT_EQ(Differing(scrolled, rebuilt), 0);
}

TEST_F(BackdropStoreTest, TheRendererKeepsTheFrameSoFar) {
    D3DEngine& e = Start(64, 48);
    e.BeginRender();
    EXPECT_FALSE(e.DrawStoredBackground()) << "nothing kept yet";
    e.FillRect(Rect{0, 0, 64, 48}, 0xFF102030u);
    e.FillRect(Rect{10, 10, 30, 20}, 0xFFC08040u);
    EXPECT_TRUE(e.StoreBackground());
    e.FillRect(Rect{40, 30, 50, 40}, 0xFF00FF00u);  // after the store: not kept
    e.EndRender();
    e.Flip();

    e.BeginRender();
    ASSERT_TRUE(e.DrawStoredBackground());
    e.FillRect(Rect{0, 40, 8, 48}, 0xFFFFFFFFu);  // drawn over the kept picture
    e.EndRender();
    e.Flip();
    const ImageData f = Frame();
    EXPECT_EQ(Pixel(f, 15, 15), 0xC08040u);
    EXPECT_EQ(Pixel(f, 2, 2), 0x102030u);
    EXPECT_EQ(Pixel(f, 45, 35), 0x102030u);
    EXPECT_EQ(Pixel(f, 3, 44), 0xFFFFFFu);

    e.Release();
    ASSERT_TRUE(e.Initialise(nullptr, 64, 48, 32, false, false));
    e.BeginRender();
    EXPECT_FALSE(e.DrawStoredBackground()) << "a new device has nothing kept";
    e.EndRender();
}
