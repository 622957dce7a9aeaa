#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/Profiler.h"
#include "engine/TextEngine.h"
#include "engine/Texture.h"
#include "platform/BinaryIO.h"
#include "platform/Registry.h"
#include "support/TestRoot.h"

namespace {
// Widths of the test fonts: 6 pixels a glyph, with a few exceptions.
std::array<int, 100> TestWidths() {
    std::array<int, 100> w;
    w.fill(6);
    w[0] = 5;
    w['A' - 33] = 7;
    w['W' - 33] = 10;
    w['i' - 33] = 2;
    w[94] = 9;
    return w;
}

std::string WidthFile(const std::array<int, 100>& widths, size_t bytes = 400) {
    BinaryWriter out;
    for (int w : widths) out.I32(w);
    std::string s = out.AsString();
    s.resize(bytes, '\x01');
    return s;
}

class TextTest : public TestRoot {
protected:
    void SetUp() override {
        TestRoot::SetUp();
        WriteFile("data/charwidth.dat", WidthFile(TestWidths()));
        WriteFile("data/hyperion.dat", WidthFile(TestWidths()));
        engine_log::Attach((root_ / "engine.log").string());
        text.Init(nullptr);
        text.LoadFont("data\\charwidth.dat", "font", 12);
        text.LoadFont("data\\hyperion.dat", "hyperion", 12)->spacing = 2;
        text.SelectFont("font");
    }
    void TearDown() override {
        engine_log::Detach();
        TestRoot::TearDown();
    }
    std::string EngineLog() { return ReadFile("engine.log"); }

    // Left edge (the quad's corner plus the half-pixel offset) of each queued glyph.
    std::vector<float> GlyphXs() const {
        std::vector<float> xs;
        for (int i = text.Drawn(); i < text.Drawn() + text.Queued(); i += 4) xs.push_back(text.Vertices()[i].x + 0.5f);
        return xs;
    }
    // The cell of each queued glyph, read back from its texture coordinates.
    std::vector<int> GlyphCells() const {
        std::vector<int> cells;
        for (int i = text.Drawn(); i < text.Drawn() + text.Queued(); i += 4) {
            const Vertex& v = text.Vertices()[i];
            cells.push_back(static_cast<int>(std::lround(v.v / 0.09375f)) * 10 +
                            static_cast<int>(std::lround(v.u / 0.09375f)));
        }
        return cells;
    }

    TextEngine text;
};
}  // namespace

TEST_F(TextTest, MeasuringAtBothSizesAndSpacings) {
    const struct {
        const char* font;
        float size;
        std::string s;
        int width;
    } cases[] = {
        {"font", 12, "", 0},
        {"font", 12, "A", 7},
        {"font", 12, " ", 8},
        {"font", 12, "A i", 17},
        {"font", 12, "WW", 20},
        {"font", 12, "\n", 8},          // control characters measure as a space
        {"font", 12, "\xE9", 8},        // so does every byte above 127
        {"font", 12, "\xE7", 8},        // even one that draws a glyph
        {"font", 12, "~", 6},
        {"font", 18, "A", 10},          // trunc(1.5 x 7)
        {"font", 18, " ", 12},
        {"font", 18, "Ai", 13},         // 10 + 3
        {"hyperion", 12, "A", 9},       // width + spacing
        {"hyperion", 12, "A A", 26},
        {"hyperion", 18, "A", 13},      // trunc(trunc(10.5) + 3)
        {"hyperion", 18, "i", 6},       // trunc(3 + 3)
        {"hyperion", 18, " ", 12},      // spacing never applies to a space
    };
    for (const auto& c : cases) {
        text.SelectFont(c.font);
        text.SetSize(c.size);
        EXPECT_EQ(text.TextWidth(c.s), c.width) << c.font << " " << c.size << " '" << c.s << "'";
    }
}

TEST_F(TextTest, QueuedGlyphsAdvanceByWidthSpacingAndEightPixelSpaces) {
    text.AddQueueString("A B", 10.7f, 20.2f, 0xFF112233);
    ASSERT_EQ(text.Queued(), 8);
    EXPECT_EQ(GlyphXs(), (std::vector<float>{10.0f, 25.0f}));  // B at x + width of A + 8
    const Vertex* v = text.Vertices();
    const float corners[4][2] = {{9.5f, 19.5f}, {21.5f, 19.5f}, {9.5f, 31.5f}, {21.5f, 31.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(v[i].x, corners[i][0]);
        EXPECT_FLOAT_EQ(v[i].y, corners[i][1]);
        EXPECT_FLOAT_EQ(v[i].z, 0.0f);
        EXPECT_FLOAT_EQ(v[i].rhw, 1.0f);
        EXPECT_EQ(v[i].diffuse, 0xFF112233u);
        EXPECT_EQ(v[i].specular, 0xFF112233u);
    }
    // 'A' is glyph 32: column 2, row 3.
    EXPECT_FLOAT_EQ(v[0].u, 0.1875f);
    EXPECT_FLOAT_EQ(v[1].u, 0.28125f);
    EXPECT_FLOAT_EQ(v[2].u, 0.1875f);
    EXPECT_FLOAT_EQ(v[0].v, 0.28125f);
    EXPECT_FLOAT_EQ(v[3].v, 0.375f);
    text.ProcessTextQueue();

    text.SetSize(18);
    text.AddQueueString("AiA", 0, 0, 0xFFFFFFFF);
    EXPECT_EQ(GlyphXs(), (std::vector<float>{0.0f, 10.5f, 13.5f}));  // advances are not truncated
    EXPECT_FLOAT_EQ(text.Vertices()[text.Drawn() + 1].x, 17.5f);      // an 18-pixel quad
    text.ProcessTextQueue();

    text.SelectFont("hyperion");
    text.AddQueueString("AiA", 0, 0, 0xFFFFFFFF);
    EXPECT_EQ(GlyphXs(), (std::vector<float>{0.0f, 9.0f, 13.0f}));
}

TEST_F(TextTest, AccentsFoldAndUnknownBytesAdvanceLikeASpace) {
    text.AddQueueString("\xC9\xE9x\n\xE7\xF6\xDE\xE4\xFC\xDF\x92\x80\xC0\xF1", 0, 0, 0xFFFFFFFF);
    // E, (nothing), x, (nothing), marks and letters of cells 94-98, ', byte 0x80 in cell 31, A, n
    EXPECT_EQ(GlyphCells(), (std::vector<int>{'E' - 33, 'x' - 33, 94, 95, 95, 96, 97, 98, '\'' - 33, 31, 'A' - 33,
                                              'n' - 33}));
    const std::vector<float> xs = GlyphXs();
    EXPECT_FLOAT_EQ(xs[1], 6.0f + 8.0f);         // 0xE9 is not folded: 8 pixels, no glyph
    EXPECT_FLOAT_EQ(xs[2], 6.0f + 8.0f + 6.0f + 8.0f);  // nor is a line break
}

TEST_F(TextTest, TheQueueHoldsAtMost2499GlyphsAFrame) {
    text.SetQueueForTest(9992, 0);
    text.AddQueueString("ABC", 0, 0, 0xFFFFFFFF);
    EXPECT_EQ(text.Queued(), 4);
    EXPECT_NE(EngineLog().find("ERROR - Text exceeds max characters\n"), std::string::npos);
    text.ResetQueue();
    EXPECT_EQ(text.Queued(), 0);
    EXPECT_EQ(text.Drawn(), 0);
    // A whole frame of glyphs, across several flushes.
    for (int i = 0; i < 30; ++i) {
        text.AddQueueString(std::string(100, 'x'), 0, 0, 0xFFFFFFFF);
        text.ProcessTextQueue();
    }
    EXPECT_EQ(text.Drawn(), 9996);
}

TEST_F(TextTest, FlushesResetTheSizeAndSelectingAnotherFontFlushes) {
    text.SetSize(18);
    text.AddQueueString("AB", 0, 0, 0xFFFFFFFF);
    text.SelectFont("font");  // the current font: no flush
    EXPECT_EQ(text.Queued(), 8);
    EXPECT_FLOAT_EQ(text.size, 18.0f);
    text.SelectFont("hyperion");
    EXPECT_EQ(text.Queued(), 0);
    EXPECT_EQ(text.Drawn(), 8);
    EXPECT_FLOAT_EQ(text.size, 12.0f);
    EXPECT_EQ(text.CurrentFont()->Name(), "hyperion");
    text.SelectFont("nope");
    EXPECT_EQ(text.CurrentFont()->Name(), "hyperion");
    EXPECT_NE(EngineLog().find("missing font: nope\n"), std::string::npos);
    text.ProcessTextQueue();  // nothing queued: nothing changes
    EXPECT_EQ(text.Drawn(), 8);

    text.DrawTextShadowed("A", 5, 6, 0xFF00FF00);
    EXPECT_EQ(text.Drawn(), 16);
    const Vertex* v = text.Vertices();
    EXPECT_EQ(v[8].diffuse, 0xFF080808u);
    EXPECT_FLOAT_EQ(v[8].x, 5.5f);
    EXPECT_EQ(v[12].diffuse, 0xFF00FF00u);
    EXPECT_FLOAT_EQ(v[12].x, 4.5f);

    const Profiler& profiler = Registry::Get<Profiler>();
    ASSERT_NE(profiler.FindSection("AddQueueString"), nullptr);
    ASSERT_NE(profiler.FindSection("ProcessTextQueue"), nullptr);
    EXPECT_EQ(profiler.FindSection("ProcessTextQueue")->calls, 2);
}

TEST_F(TextTest, IndexTableMakesTwoTrianglesAQuad) {
    const auto& idx = text.Indices();
    const uint16_t first[12] = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(idx[static_cast<size_t>(i)], first[i]);
    EXPECT_EQ(idx[14999], 4 * 2499 + 3);
}

TEST_F(TextTest, NothingBeforeInit) {
    TextEngine fresh;
    EXPECT_EQ(fresh.TextWidth("abc"), 0);
    EXPECT_EQ(fresh.CharWidth('a'), 0);
    fresh.AddQueueString("abc", 0, 0, 0xFFFFFFFF);
    fresh.ProcessTextQueue();
    EXPECT_EQ(fresh.Queued(), 0);
    EXPECT_FLOAT_EQ(fresh.DrawWrappedText("ab cd", 0, 7, 100, 0xFFFFFFFF), 7.0f);
    EXPECT_NE(EngineLog().find("TextNotInitialised\n"), std::string::npos);
    text.Shutdown();
    EXPECT_FALSE(text.Initialised());
    EXPECT_EQ(text.TextWidth("abc"), 0);
}

TEST_F(TextTest, WrapLine) {
    // Lower-case letters are 6 wide and a space 8.
    const struct {
        const char* in;
        int max;
        const char* line;
        const char* rest;
    } cases[] = {
        {"hello world", 100, "hello world", ""},
        {"hello world", 44, "hello", "world"},       // 'w' reaches 44
        {"hello world", 45, "hello", "world"},
        {"hello world", 38, "hello", "world"},       // the space itself reaches the limit
        {"hello world", 37, "hello", "world"},
        {"hello world", 36, "hello", "world"},
        {"hello world", 30, "", "ello world"},       // 'o' reaches it before any space: the first letter is lost
        {"ab cd", 32, "ab", "cd"},                   // a line of exactly max width breaks before its last word
        {"ab cd", 33, "ab cd", ""},
        {"one two three", 50, "one two", "three"},
        {"abcdefgh", 20, "", "bcdefgh"},             // a first word wider than the line
        {"", 10, "", ""},
        {"ab  cd", 28, "ab ", "cd"},                 // two spaces: the line keeps one
    };
    for (const auto& c : cases) {
        std::string line = c.in, rest = "junk";
        text.WrapLine(c.max, line, rest);
        EXPECT_EQ(line, c.line) << "'" << c.in << "' in " << c.max;
        EXPECT_EQ(rest, c.rest) << "'" << c.in << "' in " << c.max;
    }
}

TEST_F(TextTest, WrappedMeasures) {
    const struct {
        const char* in;
        float width;
        int wrappedWidth;
        float height;
    } cases[] = {
        {"", 100, -1, 0},
        {"x", 100, -1, 0},
        {"xy", 100, 12, 12},
        {"hello world", 100, 68, 12},
        {"hello world", 44, 30, 24},
        {"one two three four", 50, 44, 36},  // "one two", "three", "four"
        {"ab c", 26, 12, 12},                // a last rest of one character is dropped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text.WrappedTextWidth(c.in, c.width), c.wrappedWidth) << c.in << " in " << c.width;
        EXPECT_FLOAT_EQ(text.WrappedTextHeight(c.in, c.width), c.height) << c.in << " in " << c.width;
        EXPECT_FLOAT_EQ(text.DrawWrappedText(c.in, 3, 100, c.width, 0xFFFFFFFF), 100 + c.height) << c.in;
        text.ProcessTextQueue();
    }
    text.SetSize(18);
    EXPECT_FLOAT_EQ(text.WrappedTextHeight("hello world", 60), 36.0f);  // lines of 18 for 9-pixel letters
}

TEST_F(TextTest, JustifiedLines) {
    const struct {
        const char* in;
        float width;
        std::vector<float> xs;
    } cases[] = {
        // "ab cd" is 32 wide; one gap of 8 + the slack.
        {"ab cd", 36, {10, 16, 10 + 12 + 12, 10 + 12 + 12 + 6}},
        {"ab cd", 40, {10, 16, 10 + 12 + 16, 10 + 12 + 16 + 6}},  // a gap of exactly two spaces still stretches
        {"ab cd", 41, {10, 16, 30, 36}},                           // wider: left-aligned
        {"abcd", 100, {10, 16, 22, 28}},                           // no spaces: as it is
        {"a b c", 100, {10, 24, 38}},                              // gaps of 38/... too wide: left-aligned
        {"a b c", 40, {10, 10 + 6 + 11, 10 + 2 * (6 + 11)}},       // two gaps of (16 + 6) / 2
    };
    for (const auto& c : cases) {
        text.DrawWrappedText(c.in, 10, 0, c.width, 0xFFFFFFFF);
        EXPECT_EQ(GlyphXs(), c.xs) << c.in << " in " << c.width;
        text.ProcessTextQueue();
    }
}

// ---- width files

TEST_F(TextTest, BadWidthFilesFallBackClearly) {
    std::array<int, 100> odd = TestWidths();
    odd[5] = -4;
    odd[6] = 100000;
    const struct {
        std::string bytes;
        bool present;
        int firstWidth;
        const char* log;
    } cases[] = {
        {WidthFile(TestWidths()), true, 5, ""},
        {WidthFile(TestWidths(), 404), true, 5, "holds 404 bytes: only the first 400 are read"},
        {WidthFile(TestWidths(), 396), true, 6, "holds 396 bytes, not 400: measuring font sample instead"},
        {"", true, 6, "holds 0 bytes, not 400"},
        {"", false, 6, "no texture to measure the widths of font sample from"},
        {WidthFile(odd), true, 5, "glyph 5 width -4 out of range"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string file = "data/w" + std::to_string(n++) + ".dat";
        if (c.present) WriteFile(file, c.bytes);
        Font* font = text.LoadFont(file, "sample", 12);
        EXPECT_EQ(font->Width(0), c.firstWidth) << file;
        EXPECT_NE(EngineLog().find(c.log), std::string::npos) << c.log;
        if (c.log == std::string("glyph 5 width -4 out of range")) {
            EXPECT_EQ(font->Width(5), 0);
            EXPECT_EQ(font->Width(6), 255);
        }
    }
}

TEST_F(TextTest, MissingWidthFileIsMeasuredFromTheTexture) {
    // Glyph k lights its cell up to column k % 12 (blue), plus a red-only pixel further right.
    std::vector<uint32_t> pixels(128 * 128, 0);
    for (int k = 0; k < 100; ++k) {
        const int x0 = (k % 10) * 12, y0 = (k / 10) * 12;
        const int last = k % 12;
        for (int x = 0; x <= last; ++x) pixels[static_cast<size_t>((y0 + 5) * 128 + x0 + x)] = 0xFFFFFFFF;
        if (last < 11) pixels[static_cast<size_t>((y0 + 7) * 128 + x0 + 11)] = 0xFFFF0000;
    }
    Texture texture(nullptr, 128, 128, pixels);
    Font font;
    font.Load("data/missing.dat", "hyperion2", 12, [&](const std::string& name) -> const Texture* {
        return name == "hyperion2" ? &texture : nullptr;
    });
    for (int k = 0; k < 100; ++k) EXPECT_EQ(font.Width(k), k % 12) << k;
    // The measurement is written under the font's name, not the name that was read.
    const std::string dat = ReadFile("data/hyperion2.dat");
    ASSERT_EQ(dat.size(), 400u);
    BinaryReader in(dat);
    for (int k = 0; k < 100; ++k) EXPECT_EQ(in.I32(), k % 12);
    EXPECT_EQ(ReadFile("data/hyperion2.txt").substr(0, 8), "0\n1\n2\n3\n");
    EXPECT_NE(EngineLog().find("Width of char 13 is 1\n"), std::string::npos);
    EXPECT_FALSE(fs_util::FileExists("data/missing.dat"));
    // Texture coordinates: glyph 57 is column 7, row 5.
    EXPECT_FLOAT_EQ(font.UV(57).u[0], 7 * 0.09375f);
    EXPECT_FLOAT_EQ(font.UV(57).u[3], 8 * 0.09375f);
    EXPECT_FLOAT_EQ(font.UV(57).v[1], 5 * 0.09375f);
    EXPECT_FLOAT_EQ(font.UV(57).v[2], 6 * 0.09375f);
}
