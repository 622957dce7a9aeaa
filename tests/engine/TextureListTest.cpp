/*
 * Table-driven checks of the pure line helpers. ParseTextureLine and ParseSurfaceLine each take
 * one raw line and return an optional record, which is empty when the line is not taken.
 * SplitLines cuts a text into the pieces a fixed-size line reader would hand back. Each row pairs
 * an input with whether it is taken and the fields expected. The last test feeds SplitLines pieces
 * back into ParseTextureLine to show that a long line yields only one accepted piece.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/TextureList.h"

using texture_list::ParseSurfaceLine;
using texture_list::ParseTextureLine;
using texture_list::SplitLines;

// A texture line must begin with surface and have at least three comma fields after the =. The
// first field is dropped, the second is the name and the third the path, and spaces inside the
// name are kept. Empty fields are skipped, and names and paths are cut to 49 characters, as the
// 60-character name and 70-character path rows show.
TEST(TextureListTest, TextureLines) {
    struct Case {
        std::string line;
        bool taken;
        std::string name, path;
    };
    // 60 characters, more than the 49 a name keeps, so the expected name is its first 49.
    const std::string longName(60, 'n');
    const Case cases[] = {
        {"surface=tex,gui,textures/gui.png\n", true, "gui", "textures/gui.png"},
        // The last character goes whatever it is: a last line without a break loses a real one.
        {"surface=tex,gui,textures/gui.png", true, "gui", "textures/gui.pn"},
        {"surface1 = anything, ships ,data\\ships.bmp\n", true, " ships ", "data\\ships.bmp"},
        {"texture=tex,gui,textures/gui.png\n", false, "", ""},
        {"surface=tex,gui\n", false, "", ""},
        {"; surface lines name textures\n", false, "", ""},
        {"\n", false, "", ""},
        {"surface=tex,,gui,,a.png\n", true, "gui", "a.png"},  // empty fields do not count
        {"surface=tex,gui,a.png,extra\n", true, "gui", "a.pn"},
        {"surface=tex,gui,\n", true, "gui", ""},
        {"surface=tex," + longName + ",p.png\n", true, longName.substr(0, 49), "p.png"},
        {"surface=tex,x," + std::string(70, 'p') + "\n", true, "x", std::string(49, 'p')},
    };
    // ASSERT stops at the first row whose acceptance differs, so field checks never run on an
    // empty optional; each message carries the line to identify the row.
    for (const Case& c : cases) {
        auto e = ParseTextureLine(c.line);
        ASSERT_EQ(e.has_value(), c.taken) << c.line;
        if (!e) continue;
        EXPECT_EQ(e->name, c.name) << c.line;
        EXPECT_EQ(e->path, c.path) << c.line;
    }
}

// A surface line holds a name, a width, a height and a path after the =. A trailing \n or \r\n is
// dropped, and a line without a break keeps its last character. A number that does not parse comes
// out as 0 while a negative passes through: "x,-5" gives width 0 and height -5. Lines without = or
// with fewer than four fields are refused.
TEST(TextureListTest, SurfaceLines) {
    struct Case {
        std::string line;
        bool taken;
        std::string name;
        int w, h;
        std::string path;
    };
    const Case cases[] = {
        {"surface1=logo,64,32,textures/logo.bmp\n", true, "logo", 64, 32, "textures/logo.bmp"},
        {"surface1=logo,64,32,textures/logo.bmp\r\n", true, "logo", 64, 32, "textures/logo.bmp"},
        {"surface1=logo,64,32,textures/logo.bmp", true, "logo", 64, 32, "textures/logo.bmp"},
        {"surface1=logo,x,-5,p\n", true, "logo", 0, -5, "p"},
        {"surface1=logo,64,32\n", false, "", 0, 0, ""},
        {"surface logo,64,32,p\n", false, "", 0, 0, ""},  // no "="
        {"IsWindowed=1\n", false, "", 0, 0, ""},
    };
    for (const Case& c : cases) {
        auto e = ParseSurfaceLine(c.line);
        ASSERT_EQ(e.has_value(), c.taken) << c.line;
        if (!e) continue;
        EXPECT_EQ(e->name, c.name);
        EXPECT_EQ(e->width, c.w);
        EXPECT_EQ(e->height, c.h);
        EXPECT_EQ(e->path, c.path);
    }
}

TEST(TextureListTest, LinesAsALineReaderSeesThem) {
    // 127 is the reader's buffer size. \r\n comes back as \n, an empty line stays a lone \n, and a
    // last line without a break gets none added, which makes 4 pieces.
    auto lines = SplitLines("a\r\nbb\n\nccc", 127);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "a\n");
    EXPECT_EQ(lines[1], "bb\n");
    EXPECT_EQ(lines[2], "\n");
    EXPECT_EQ(lines[3], "ccc");

    // A 10 KB line comes in pieces of the buffer's size; only the piece that
    // holds "surface" and three fields takes part.
    const std::string huge = "surface=tex,big," + std::string(10240, 'x') + "\n";
    lines = SplitLines(huge, 127);
    // Pieces hold at most 127 characters, so the count is the size rounded up: 16 + 10240 + 1 =
    // 10257 characters give 81 pieces.
    ASSERT_EQ(lines.size(), (huge.size() + 126) / 127);
    EXPECT_EQ(lines[0].size(), 127u);
    int taken = 0;
    // Only the first piece starts with surface and has three fields; the rest are runs of x.
    for (const auto& l : lines) taken += ParseTextureLine(l).has_value() ? 1 : 0;
    EXPECT_EQ(taken, 1);
    // An empty text gives no pieces, not one empty line.
    EXPECT_TRUE(SplitLines("", 127).empty());
}
