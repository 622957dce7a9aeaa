#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "engine/TextEngine.h"
#include "platform/BinaryIO.h"

namespace {
class TextRenderTest : public EngineTest {
protected:
    // A font texture whose glyph 'A' fills its whole 12 x 12 cell and whose
    // glyph 'B' is a one-pixel frame of its cell.
    static ImageData BlockFont() {
        ImageData img = Solid(128, 128, 0x00FFFFFF);
        auto set = [&](int x, int y) { img.argb[static_cast<size_t>(y) * 128 + static_cast<size_t>(x)] = 0xFFFFFFFF; };
        const int a = 'A' - 33, b = 'B' - 33;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) set((a % 10) * 12 + x, (a / 10) * 12 + y);
        for (int i = 0; i < 12; ++i) {
            set((b % 10) * 12 + i, (b / 10) * 12);
            set((b % 10) * 12 + i, (b / 10) * 12 + 11);
            set((b % 10) * 12, (b / 10) * 12 + i);
            set((b % 10) * 12 + 11, (b / 10) * 12 + i);
        }
        return img;
    }

    static std::string Widths(int each) {
        BinaryWriter w;
        for (int i = 0; i < 100; ++i) w.I32(each);
        return w.AsString();
    }
};
}  // namespace

TEST_F(TextRenderTest, GlyphsLandOnWholePixels) {
    D3DEngine& e = Start(48, 48);
    ASSERT_TRUE(e.AddTexture("font", BlockFont()));
    WriteFile("data/charwidth.dat", Widths(7));
    TextEngine text;
    text.Init(&e);
    text.LoadFont("data\\charwidth.dat", "font", 12);
    text.SelectFont("font");
    text.AddQueueString("A", 3.9f, 5.2f, 0xFFFF0000);
    text.AddQueueString("B", 20, 5, 0xFFFF0000);
    text.ProcessTextQueue();
    text.SetSize(18);
    text.DrawText("A", 3, 20, 0xFFFF0000);
    text.ResetQueue();
    e.EndRender();
    e.Flip();
    const ImageData f = Frame();
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const uint32_t p = Pixel(f, x, y);
            // Crisp: every pixel is either the text colour or untouched.
            EXPECT_TRUE(p == 0xFF0000u || p == 0u) << x << "," << y;
            // A solid cell covers its size x size square exactly, at 12 and 18 pixels.
            const bool inA12 = x >= 3 && x < 15 && y >= 5 && y < 17;
            const bool inA18 = x >= 3 && x < 21 && y >= 20 && y < 38;
            if (x < 18) {
                EXPECT_EQ(p != 0, inA12 || inA18) << x << "," << y;
            }
        }
    // The frame starts on whole pixels: its first row and column are lit, the next ones not.
    EXPECT_EQ(Pixel(f, 19, 10), 0u);
    EXPECT_EQ(Pixel(f, 20, 10), 0xFF0000u);
    EXPECT_EQ(Pixel(f, 21, 10), 0u);
    EXPECT_EQ(Pixel(f, 25, 4), 0u);
    EXPECT_EQ(Pixel(f, 25, 5), 0xFF0000u);
    EXPECT_EQ(Pixel(f, 25, 6), 0u);
}

// Tinted letters are copied texel for texel, in the order they were queued:
// no texel column doubled or dropped (a striped glyph keeps its stripes), and
// a shadow stays under its text.
TEST_F(TextRenderTest, TintedLettersKeepEveryTexelAndTheirOrder) {
    D3DEngine& e = Start(48, 32);
    ImageData font = BlockFont();
    const int c = 'C' - 33;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; x += 3)
            font.argb[static_cast<size_t>((c / 10) * 12 + y) * 128 + static_cast<size_t>((c % 10) * 12 + x)] = 0xFFFFFFFF;
    ASSERT_TRUE(e.AddTexture("font", font));
    WriteFile("data/charwidth.dat", Widths(7));
    TextEngine text;
    text.Init(&e);
    text.LoadFont("data\\charwidth.dat", "font", 12);
    text.SelectFont("font");
    e.FillRect(Rect{0, 0, 48, 32}, 0xFF0000FF);
    text.DrawText("C", 5, 4, 0xFF00FF00);
    text.DrawTextShadowed("A", 20, 4, 0xFFFF0000);
    text.ResetQueue();
    e.EndRender();
    e.Flip();
    const ImageData f = Frame();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(Pixel(f, 5 + x, 4 + y), x % 3 == 0 ? 0x00FF00u : 0x0000FFu) << x << "," << y;
    EXPECT_EQ(Pixel(f, 4, 4), 0x0000FFu);
    EXPECT_EQ(Pixel(f, 17, 4), 0x0000FFu);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Pixel(f, 20 + i, 4 + i), 0xFF0000u) << i;  // the text over its shadow
        EXPECT_EQ(Pixel(f, 32, 5 + i), 0x080808u) << i;      // the shadow's right edge
        EXPECT_EQ(Pixel(f, 21 + i, 16), 0x080808u) << i;     // and its bottom
    }
    EXPECT_EQ(Pixel(f, 20, 16), 0x0000FFu);
    EXPECT_EQ(Pixel(f, 33, 5), 0x0000FFu);
}

TEST_F(TextRenderTest, OneDrawCallPerFlush) {
    D3DEngine& e = Start(64, 32);
    ASSERT_TRUE(e.AddTexture("font", BlockFont()));
    WriteFile("data/charwidth.dat", Widths(7));
    TextEngine text;
    text.Init(&e);
    text.LoadFont("data\\charwidth.dat", "font", 12);
    text.SelectFont("font");
    for (int i = 0; i < 4; ++i) text.AddQueueString("ABAB", 0, static_cast<float>(i * 8), 0xFFFFFFFF);
    text.ProcessTextQueue();
    text.ResetQueue();
    e.EndRender();
    e.Flip();
    EXPECT_EQ(e.LastFrameDrawCalls(), 1);
}

// Both fonts of the game at both sizes, written beside the build's game root
// for a person to look at. Skipped until the fonts have been generated.
TEST_F(TextRenderTest, GameFontsSample) {
    const std::filesystem::path game = CORVANTA_GAME_ROOT;
    for (const char* f : {"textures/font.png", "textures/hyperion.png", "data/charwidth.dat", "data/hyperion.dat"})
        if (!std::filesystem::exists(game / f)) GTEST_SKIP() << "no generated " << f;
    std::filesystem::create_directories(root_ / "textures");
    for (const char* f : {"textures/font.png", "textures/hyperion.png", "data/charwidth.dat", "data/hyperion.dat"})
        std::filesystem::copy_file(game / f, root_ / f, std::filesystem::copy_options::overwrite_existing);
    WriteFile("data/textures.muf", "surface=a,font,textures/font.png\nsurface=b,hyperion,textures/hyperion.png\n");

    const int w = 760, h = 300;
    D3DEngine& e = Start(w, h);
    e.LoadTextureList(".\\data\\textures.muf");
    TextEngine text;
    text.Init(&e);
    text.LoadFont("data\\charwidth.dat", "font", 12);
    text.LoadFont("data\\hyperion.dat", "hyperion", 12)->spacing = 2;
    e.FillRect(Rect{0, 0, w, h}, 0xFF101820);
    const char* lines[] = {
        "The quick brown fox jumps over the lazy dog. 0123456789",
        "PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS! CR: 1,234,567 (50%)",
        "Marks: H ~  P \xE7  I \xF6 \xDE   Letters: \xE4 \xFC \xDF   <>[]{}|/\\?@#$&*+=-_'\"`;:",
    };
    float y = 6;
    for (const char* font : {"font", "hyperion"}) {
        for (float size : {12.0f, 18.0f}) {
            text.SelectFont(font);
            for (const char* line : lines) {
                text.SetSize(size);
                text.AddQueueString(line, 8, y, 0xFFE8E8E8);
                text.ProcessTextQueue();
                y += size + 4;
            }
            y += 6;
        }
    }
    text.ResetQueue();
    e.EndRender();
    e.Flip();
    const ImageData f = Frame();
    // Every text band has lit pixels.
    int lit = 0;
    for (uint32_t p : f.argb)
        if (((p >> 8) & 0xFF) > 0x80) ++lit;
    EXPECT_GT(lit, 5000);
    const std::filesystem::path out = game.parent_path() / "text-fonts.png";
    EXPECT_TRUE(e.SaveScreenshot(out.string()));
}

TEST_F(TextRenderTest, AFontWithoutItsTextureIsNotLoadedAndDrawsNothing) {
    D3DEngine& e = Start(32, 16);
    ASSERT_TRUE(e.AddTexture("gui", Solid(8, 8, 0xFFFFFFFF)));
    WriteFile("data/charwidth.dat", Widths(7));
    TextEngine text;
    text.Init(&e);
    EXPECT_EQ(text.LoadFont("data\\charwidth.dat", "font", 12), nullptr);
    text.SelectFont("font");
    e.SetTexture("gui");
    text.DrawText("AB", 2, 2, 0xFFFF0000);
    text.DrawText("AB", 2, 2, 0xFFFF0000);
    EXPECT_EQ(text.Drawn(), 0);
    text.ResetQueue();
    e.EndRender();
    e.Flip();
    const ImageData f = Frame();
    for (uint32_t p : f.argb) EXPECT_EQ(p & 0xFFFFFFu, 0u);
    EXPECT_NE(DrawLog().find("Failed to locate texture: font"), std::string::npos);
}
