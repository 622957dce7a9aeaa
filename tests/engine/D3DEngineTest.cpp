/*
 * Tests the rendering engine against its draw log, its presented frame and, in the last test, the
 * window's own surface. It covers start-up, configuration keys, the video mode filter, release,
 * resolution changes, screenshots, vertex buffers and window scaling. Start and Engine come from
 * the engine fixture, and InOrder checks that expected log lines appear, each at the end of a
 * line, in the given order. Tests that depend on config or textures write those files before
 * Initialise or LoadTextureList reads them. Pixel checks read Frame() after a Flip, at the game's
 * resolution.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include <cstring>

#include "EngineFixture.h"
#include "engine/Sprite.h"

using D3DEngineTest = EngineTest;

namespace {
// The lines of text in order, each found after the previous one.
::testing::AssertionResult InOrder(const std::string& text, const std::vector<std::string>& lines) {
    size_t pos = 0;
    for (const std::string& l : lines) {
        // Matching the text with its newline requires each expected text to end a line. Searching
        // from pos requires the lines to come in the listed order.
        const size_t at = text.find(l + "\n", pos);
        if (at == std::string::npos) return ::testing::AssertionFailure() << "missing \"" << l << "\" in\n" << text;
        // pos points at the newline of the match, so the next line cannot be matched inside the
        // same line.
        pos = at + l.size();
    }
    return ::testing::AssertionSuccess();
}
}  // namespace

TEST_F(D3DEngineTest, InitialiseLogsAndPublishesTheSize) {
    D3DEngine& e = Start(64, 48);
    EXPECT_TRUE(e.HasDevice());
    EXPECT_FALSE(e.IsWindowed());
    EXPECT_FALSE(e.IsFallback());
    EXPECT_EQ(e.ScreenWidth(), 64);
    EXPECT_EQ(e.ScreenHeight(), 48);
    EXPECT_FLOAT_EQ(e.screenWidthF, 64.0f);
    EXPECT_FLOAT_EQ(e.screenHeightF, 48.0f);
    // "Driver: software" comes last, after the mode list has been enumerated.
    EXPECT_TRUE(InOrder(DrawLog(), {"Initialising Direct Draw", "Attempting fullscreen mode",
                                    "Creating Context at 64 48 32", "context created", "Device obtained",
                                    "backbuffer obtained", "Video Modes Enumerated", "Driver: software"}));
}

TEST_F(D3DEngineTest, ConfigurationKeys) {
    struct Case {
        std::string config;
        bool ignoreSafeMode;
        bool windowed;
        bool fallback;
        std::vector<std::string> lines;
    };
    // SafeMode forces windowed mode unless safe mode is ignored, and UseRGB logs its renderer
    // before the context is created. ForceFallback with IsWindowed still logs the windowed
    // attempt, but the engine ends up full screen.
    const std::vector<Case> cases = {
        {"IsWindowed=1\n", false, true, false, {"Attempting windowed mode", "context created"}},
        {"SafeMode=1\n", false, true, false,
         {"Forcing to safe mode, fullscreen not stable", "Attempting windowed mode"}},
        {"SafeMode=1\n", true, false, false, {"Attempting fullscreen mode"}},
        {"UseRGB=1\n", false, false, false, {"Using RGB renderer", "Creating Context at 64 48 32", "context created"}},
        // The fallback path never tries the normal one and always runs full screen.
        {"ForceFallback=1\nIsWindowed=1\n", false, false, true,
         {"Attempting windowed mode", "Forcing Fallback Init", "Attempting Fallback Init", "Fallbck init succeeded",
          "Video Modes Enumerated"}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh registry, so no engine state carries over from the previous case.
        Registry::Reset();
        WriteFile("data/config.muf", "[config]\n" + c.config);
        D3DEngine& e = Engine();
        // The arguments are: no window, 64×48 at 32 bits, whether safe mode is ignored, and
        // whether windowed mode is forced.
        ASSERT_TRUE(e.Initialise(nullptr, 64, 48, 32, c.ignoreSafeMode, false)) << c.config;
        EXPECT_EQ(e.IsWindowed(), c.windowed) << c.config;
        EXPECT_EQ(e.IsFallback(), c.fallback) << c.config;
        const std::string log = DrawLog();
        EXPECT_TRUE(InOrder(log, c.lines)) << c.config;
        if (c.fallback) {
            EXPECT_EQ(log.find("context created"), std::string::npos);
        }
    }
}

TEST_F(D3DEngineTest, ForceWindowedOverridesTheSetting) {
    D3DEngine& e = Engine();
    ASSERT_TRUE(e.Initialise(nullptr, 64, 48, 32, false, true));
    EXPECT_TRUE(e.IsWindowed());
}

TEST_F(D3DEngineTest, UsableModes) {
    // Of the eight modes, four survive in input order. The ones 640 and 799 wide are below 800,
    // and the 24-bit and 8-bit ones are dropped; both 16 and 32 bits are kept.
    const std::vector<VideoMode> all = {{640, 480, 32, 60},  {800, 600, 32, 60},  {800, 600, 24, 60},
                                        {1024, 768, 16, 75}, {799, 600, 32, 60},  {1280, 1024, 32, 60},
                                        {1920, 1080, 8, 60}, {1024, 768, 32, 60}};
    const std::vector<VideoMode> kept = D3DEngine::UsableModes(all);
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[0].width, 800u);
    EXPECT_EQ(kept[1].width, 1024u);
    EXPECT_EQ(kept[1].bitsPerPixel, 16u);
    EXPECT_EQ(kept[2].width, 1280u);
    EXPECT_EQ(kept[3].refreshRate, 60u);

    D3DEngine& e = Start();
    // The engine's own list holds only modes at least 800 wide; the index equal to the count and
    // -1 both give null.
    for (int i = 0; i < e.VideoModeCount(); ++i) {
        ASSERT_NE(e.GetVideoMode(i), nullptr);
        EXPECT_GE(e.GetVideoMode(i)->width, 800u);
    }
    EXPECT_EQ(e.GetVideoMode(e.VideoModeCount()), nullptr);
    EXPECT_EQ(e.GetVideoMode(-1), nullptr);
}

TEST_F(D3DEngineTest, ReleaseLogsTheRedundantBindRate) {
    WritePng("textures/a.png", Solid(2, 2, 0xFFFFFFFF));
    WriteFile("data/textures.muf", "surface=t,gui,textures/a.png\n");
    D3DEngine& e = Start();
    e.LoadTextureList(".\\data\\textures.muf");
    // The second bind of the same texture is redundant. With one redundant call over two flips,
    // the release log reports 1 / 2 = 0.5 per frame.
    e.SetTexture("gui");
    e.SetTexture("gui");
    e.EndRender();
    e.Flip();
    e.Flip();
    EXPECT_FLOAT_EQ(e.FrameCount(), 2.0f);
    e.Release();
    EXPECT_FALSE(e.HasDevice());
    EXPECT_TRUE(e.Textures().empty());
    // A second Release only logs that the engine was already released.
    e.Release();
    EXPECT_TRUE(InOrder(DrawLog(), {"Release D3DEngine", "Redundant calls/frame = 0.500000", "Engine already released"}));
    // Drawing without a device does nothing.
    e.FillRect(Rect{0, 0, 4, 4}, 0xFFFFFFFF);
    Sprite s;
    s.width = s.height = 8;
    s.SetPosition(10, 10);
    s.Draw();
    e.Flip();
}

TEST_F(D3DEngineTest, ChangeScreenResRebuildsTheDevice) {
    WriteFile("data/config.muf", "[config]\nSafeMode=1\n");
    WritePng("textures/a.png", Solid(2, 2, 0xFFFFFFFF));
    WriteFile("data/textures.muf", "surface=t,gui,textures/a.png\n");
    D3DEngine& e = Start(64, 48);
    // The safe-mode setting made the start windowed; the new mode below comes up full screen.
    EXPECT_TRUE(e.IsWindowed());
    e.LoadTextureList(".\\data\\textures.muf");
    ASSERT_TRUE(e.ChangeScreenRes(80, 60, nullptr));
    EXPECT_EQ(e.ScreenWidth(), 80);
    EXPECT_FALSE(e.IsWindowed());  // safe mode only counts at start-up
    // The textures go with the old device and are not reloaded.
    EXPECT_TRUE(e.Textures().empty());
    EXPECT_TRUE(InOrder(DrawLog(), {"------ChangeScreenres called", "Release D3DEngine", "Creating Context at 80 60 32",
                                    "displaymode changed"}));
    e.FillRect(Rect{0, 0, 80, 60}, 0xFF00FF00);
    e.Flip();
    ImageData f = Frame();
    EXPECT_EQ(f.width, 80);
    // Pixel returns RGB without alpha: the fill 0xFF00FF00 reads as 0x00FF00 at the last pixel, so
    // the frame has the new size.
    EXPECT_EQ(Pixel(f, 79, 59), 0x00FF00u);
}

TEST_F(D3DEngineTest, FailedModeChangeKeepsThePreviousMode) {
    WriteFile("data/config.muf", "[config]\nIsWindowed=1\n");
    D3DEngine& e = Start(64, 48);
    // A 0×0 mode fails, and the device, the width, the windowed flag and the config file all stay
    // as they were.
    EXPECT_FALSE(e.ChangeScreenRes(0, 0, nullptr));
    EXPECT_TRUE(e.HasDevice());
    EXPECT_EQ(e.ScreenWidth(), 64);
    EXPECT_TRUE(e.IsWindowed());
    EXPECT_NE(ReadFile("data/config.muf").find("IsWindowed=1"), std::string::npos);
}

TEST_F(D3DEngineTest, ScreenshotsAreThePresentedFrame) {
    D3DEngine& e = Start(32, 24);
    e.FillRect(Rect{0, 0, 16, 24}, 0xFF336699);
    e.EndRender();
    e.Flip();
    ASSERT_TRUE(e.SaveScreenshot("screenshots/shot.png"));
    auto png = image_file::Load("screenshots/shot.png");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 32);
    EXPECT_EQ(png->argb[0], 0xFF336699u);
    // Only the left 16 columns were filled, so pixel 31, the end of row 0, is the opaque black
    // background.
    EXPECT_EQ(png->argb[31], 0xFF000000u);

    // Saved at the next Flip, so the file holds that frame's white fill.
    e.RequestScreenshot("screenshots/next.png");
    e.FillRect(Rect{0, 0, 32, 24}, 0xFFFFFFFF);
    e.Flip();
    png = image_file::Load("screenshots/next.png");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->argb[31], 0xFFFFFFFFu);
    // The next name counts past existing files: 000 with none present, then 001 once 000 exists.
    EXPECT_EQ(image_file::NextNumberedName("screenshots", "corvanta-"), "screenshots/corvanta-000.png");
    WritePng("screenshots/corvanta-000.png", Solid(1, 1, 0));
    EXPECT_EQ(image_file::NextNumberedName("screenshots", "corvanta-"), "screenshots/corvanta-001.png");
}

TEST_F(D3DEngineTest, VertexBuffersAndIndexedTriangles) {
    D3DEngine& e = Start(16, 12);
    VertexBuffer vb;
    ASSERT_TRUE(e.CreateVertexBuffer(8, vb));
    EXPECT_EQ(vb.Count(), 8);
    EXPECT_NE(DrawLog().find("VB created ok\n"), std::string::npos);
    // A zero-length buffer fails and logs the problem.
    EXPECT_FALSE(e.CreateVertexBuffer(0, vb));
    EXPECT_NE(DrawLog().find("Problem creating Vertex Buffer\n"), std::string::npos);

    Vertex* v = vb.Lock();
    const float xs[4] = {2, 6, 2, 6};
    const float ys[4] = {2, 2, 6, 6};
    for (int i = 0; i < 4; ++i) {
        v[i].x = xs[i];
        v[i].y = ys[i];
        v[i].diffuse = 0xFFFFFF00;
    }
    vb.Unlock();
    // Two triangles over the four vertices cover the square from 2 to 6. Pixel (6,6) stays black,
    // so the far edges are not filled.
    const uint16_t quad[6] = {0, 1, 2, 2, 1, 3};
    const uint16_t bad[3] = {0, 1, 9};  // names a vertex outside the range: left out
    // With no texture bound, the triangles take the vertex colour, which reads back as 0xFFFF00.
    e.SetTextureDirect(nullptr);
    e.DrawIndexedTriangles(vb.Data(), 4, quad, 6);
    e.DrawIndexedTriangles(vb.Data(), 4, bad, 3);
    e.Flip();
    ImageData f = Frame();
    EXPECT_EQ(Pixel(f, 2, 2), 0xFFFF00u);
    EXPECT_EQ(Pixel(f, 5, 5), 0xFFFF00u);
    EXPECT_EQ(Pixel(f, 6, 6), 0u);
}

namespace {
// A window pixel as the player sees it, read from the window's own surface.
uint32_t WindowPixel(void* window, int x, int y) {
    SDL_Surface* screen = SDL_GetWindowSurface(static_cast<SDL_Window*>(window));
    // With no surface or a point outside it, the result is a value above 24 bits, which no colour
    // built on the normal path can equal.
    if (!screen || x >= screen->w || y >= screen->h) return 0xDEADBEEFu;
    const auto* row = static_cast<const uint8_t*>(screen->pixels) + static_cast<size_t>(y) * screen->pitch;
    uint32_t raw = 0;
    // The pixel is copied by the surface's bytes per pixel, which avoids an unaligned read;
    // SDL_GetRGB then converts it to 0xRRGGBB.
    std::memcpy(&raw, row + static_cast<size_t>(x) * screen->format->BytesPerPixel, screen->format->BytesPerPixel);
    uint8_t r = 0, g = 0, b = 0;
    SDL_GetRGB(raw, screen->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}
}  // namespace

// Both ways of drawing in a window: through the window's own renderer into a
// target texture, and offscreen in software with each frame copied over (the
// way without a graphics card).
TEST_F(D3DEngineTest, WindowKeepsTheGameResolution) {
    // Each pass creates its own window and engine and releases the engine at the end.
    for (const bool software : {false, true}) {
        SCOPED_TRACE(software ? "offscreen, copied to the window" : "the window's renderer");
        Window window;
        ASSERT_TRUE(window.Create("Corvanta", 160, 120));
        D3DEngine& e = Engine();
        e.DrawWindowInSoftware(software);
        ASSERT_TRUE(e.Initialise(window.Handle(), 160, 120, 32, false, true));
        EXPECT_TRUE(e.IsWindowed());
        e.FillRect(Rect{0, 0, 80, 120}, 0xFFFF0000);
        e.EndRender();
        e.Flip();
        ImageData f = Frame();
        ASSERT_EQ(f.width, 160);
        ASSERT_EQ(f.height, 120);
        EXPECT_EQ(Pixel(f, 79, 60), 0xFF0000u);
        EXPECT_EQ(Pixel(f, 80, 60), 0u);
        EXPECT_EQ(WindowPixel(window.Handle(), 40, 60), 0xFF0000u);
        EXPECT_EQ(WindowPixel(window.Handle(), 120, 60), 0u);
        // The window is the game's size; a wider one adds bars left and right.
        int gx = 0, gy = 0;
        // With the window the same size as the game, coordinates map one to one.
        e.WindowToGame(100, 50, gx, gy);
        EXPECT_EQ(gx, 100);
        EXPECT_EQ(gy, 50);
        // A 480×240 window for a 160×120 game scales by min(3, 2) = 2, so the game is drawn
        // 320×240 with an 80-pixel bar on each side. Window (240, 120) maps to ((240 − 80) / 2,
        // 120 / 2) = (80, 60).
        SDL_SetWindowSize(static_cast<SDL_Window*>(window.Handle()), 480, 240);
        e.OnWindowResized();
        e.WindowToGame(240, 120, gx, gy);
        EXPECT_EQ(gx, 80);
        EXPECT_EQ(gy, 60);
        e.WindowToGame(80, 0, gx, gy);  // the left bar is 80 pixels wide at scale 2
        EXPECT_EQ(gx, 0);
        e.Flip();
        f = Frame();
        EXPECT_EQ(f.width, 160);  // screenshots keep the game's resolution
        EXPECT_EQ(Pixel(f, 10, 10), 0xFF0000u);
        // Repaints the window at the new size. Window x 40 lies in the left bar, x 100 maps to
        // game x 10 in the red half, and x 400 is where the right bar begins.
        e.ShowLastFrame();
        EXPECT_EQ(WindowPixel(window.Handle(), 40, 60), 0u);  // the bar
        EXPECT_EQ(WindowPixel(window.Handle(), 100, 20), 0xFF0000u);
        EXPECT_EQ(WindowPixel(window.Handle(), 400, 120), 0u);
        e.Release();
    }
}
