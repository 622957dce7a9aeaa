/*
 * Tests for Sprite corner geometry, texture coordinates, colours and angle wrapping, and for
 * AnchoredSprite placement and hit tests. Each test sets a sprite's width, height, angle and
 * axisAligned, then calls a setter such as SetPosition, SetFrame or SetUV, and reads back the four
 * vertices. The vertices are in strip order: top-left, top-right, bottom-left, bottom-right.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/AnchoredSprite.h"
#include "engine/Sprite.h"

namespace {
// Sets only size, angle and the axis-aligned flag; the vertices keep their defaults until the test
// calls SetPosition.
Sprite Made(float w, float h, float angle = 0.0f, bool axisAligned = false) {
    Sprite s;
    s.width = w;
    s.height = h;
    s.angle = angle;
    s.axisAligned = axisAligned;
    return s;
}
}  // namespace

TEST(SpriteTest, ConstructionDefaults) {
    Sprite s;
    const float us[4] = {0, 1, 0, 1};
    const float vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = s.vertices[static_cast<size_t>(i)];
        EXPECT_EQ(v.x, 0.0f);
        EXPECT_EQ(v.y, 0.0f);
        EXPECT_EQ(v.z, 0.0f);
        EXPECT_EQ(v.rhw, 1.0f);
        EXPECT_EQ(v.diffuse, 0xFFFFFFFFu);
        EXPECT_EQ(v.specular, 0xFFFFFFFFu);
        EXPECT_EQ(v.u, us[i]);
        EXPECT_EQ(v.v, vs[i]);
    }
    EXPECT_FALSE(s.axisAligned);
}

TEST(SpriteTest, CornersInStripOrder) {
    Sprite s = Made(20, 10);
    s.SetPosition(100, 50);
    // Centre (100, 50) with half-extents 10 and 5 gives x of 90 or 110 and y of 45 or 55, listed
    // in strip order.
    const float xs[4] = {90, 110, 90, 110};
    const float ys[4] = {45, 45, 55, 55};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(s.vertices[static_cast<size_t>(i)].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(s.vertices[static_cast<size_t>(i)].y, ys[i]) << i;
    }
}

TEST(SpriteTest, RotationIsClockwiseOnScreen) {
    // 90 degrees: the top-left corner goes to the top right.
    Sprite s = Made(20, 10, 90.0f);
    s.SetPosition(100, 50);
    // Top-left's offset (-10, -5) turns clockwise with y pointing down to (+5, -10), which places
    // it at (105, 40).
    EXPECT_NEAR(s.vertices[0].x, 105, 1e-3);
    EXPECT_NEAR(s.vertices[0].y, 40, 1e-3);
    EXPECT_NEAR(s.vertices[3].x, 95, 1e-3);
    EXPECT_NEAR(s.vertices[3].y, 60, 1e-3);
    // 45 degrees on a square: corner 1 points straight down-right of centre... at (cx + r, cy).
    Sprite d = Made(10, 10, 45.0f);
    d.SetPosition(0, 0);
    // Corner 1's offset (5, -5) has length 5√2, and turning it 45 degrees lays it on the x axis.
    EXPECT_NEAR(d.vertices[1].x, 5 * std::sqrt(2.0f), 1e-3);
    EXPECT_NEAR(d.vertices[1].y, 0, 1e-3);
}

TEST(SpriteTest, AxisAlignedIgnoresTheAngle) {
    Sprite s = Made(20, 10, 33.0f, true);
    s.SetPosition(100, 50);
    EXPECT_FLOAT_EQ(s.vertices[0].x, 90);
    EXPECT_FLOAT_EQ(s.vertices[0].y, 45);
    EXPECT_FLOAT_EQ(s.vertices[3].x, 110);
    EXPECT_FLOAT_EQ(s.vertices[3].y, 55);
}

// A 32-wide sprite centred at x = -16 puts its right corners on x = 0, which the strict test
// rejects; at -15 they sit at x = 1 and pass.
TEST(SpriteTest, CornerInsideScreenTest) {
    struct Case {
        float cx, cy, w, h;
        bool inside;
    };
    // Screen 800 x 600; "inside" is strict on every side.
    const Case cases[] = {
        {400, 300, 32, 32, true},
        {400, 300, 800, 600, false},    // corners exactly on the edges
        {400, 300, 1000, 1000, false},  // covers the screen, no corner inside
        {-16, 300, 32, 32, false},      // right corners on x = 0
        {-15, 300, 32, 32, true},       // right corners at x = 1
        {816, 300, 32, 32, false},      // left corners on x = 800
        {815, 300, 32, 32, true},
        {400, -16, 32, 32, false},
        {400, 616, 32, 32, false},
        {400, 615, 32, 32, true},
    };
    for (const Case& c : cases) {
        Sprite s = Made(c.w, c.h);
        s.SetPosition(c.cx, c.cy);
        EXPECT_EQ(s.HasCornerInside(800, 600), c.inside) << c.cx << "," << c.cy << " " << c.w << "x" << c.h;
    }
}

TEST(SpriteTest, HitTestIsStrict) {
    Sprite s = Made(20, 10);
    s.SetPosition(100, 50);
    EXPECT_TRUE(s.HitTest(100, 50));
    EXPECT_TRUE(s.HitTest(90.5f, 45.5f));
    // Points on any edge miss: x = 90 is the left edge, and y = 45 and 55 are the top and bottom.
    EXPECT_FALSE(s.HitTest(90, 50));
    EXPECT_FALSE(s.HitTest(110, 50));
    EXPECT_FALSE(s.HitTest(100, 45));
    EXPECT_FALSE(s.HitTest(100, 55));
}

TEST(SpriteTest, UvAndFrames) {
    struct Case {
        int n, i;
        float u0, v0, u1, v1;
    };
    // The frame grid has side 4 for 16 frames, 2 for 4 and 3 for 10, with frame i in column i %
    // side and row i / side. For example, 10 frames and frame 3 give column 0, row 1, so u runs 0
    // to 1/3 and v runs 1/3 to 2/3.
    const Case cases[] = {
        {16, 5, 0.25f, 0.25f, 0.5f, 0.5f},
        {16, 15, 0.75f, 0.75f, 1.0f, 1.0f},
        {4, 3, 0.5f, 0.5f, 1.0f, 1.0f},
        {10, 3, 0.0f, 1.0f / 3, 1.0f / 3, 2.0f / 3},  // k = 3
        {1, 0, 0.0f, 0.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Sprite s;
        s.SetFrame(c.n, c.i);
        EXPECT_FLOAT_EQ(s.vertices[0].u, c.u0) << c.n << "/" << c.i;
        EXPECT_FLOAT_EQ(s.vertices[0].v, c.v0) << c.n << "/" << c.i;
        EXPECT_FLOAT_EQ(s.vertices[3].u, c.u1) << c.n << "/" << c.i;
        EXPECT_FLOAT_EQ(s.vertices[3].v, c.v1) << c.n << "/" << c.i;
        EXPECT_FLOAT_EQ(s.vertices[1].u, c.u1);
        EXPECT_FLOAT_EQ(s.vertices[1].v, c.v0);
        EXPECT_FLOAT_EQ(s.vertices[2].u, c.u0);
        EXPECT_FLOAT_EQ(s.vertices[2].v, c.v1);
    }
    // No frames: nothing changes (and nothing divides by zero).
    Sprite s;
    s.SetUV(0.1f, 0.2f, 0.3f, 0.4f);
    s.SetFrame(0, 3);
    EXPECT_FLOAT_EQ(s.vertices[0].u, 0.1f);

    // With a 256-texel texture, the pixel box (225, 117)-(256, 148) maps to u 225/256 to 1 and v
    // 117/256 to 148/256.
    s.SetUVPixels(256, 225, 117, 256, 148);
    EXPECT_FLOAT_EQ(s.vertices[0].u, 225.0f / 256);
    EXPECT_FLOAT_EQ(s.vertices[0].v, 117.0f / 256);
    EXPECT_FLOAT_EQ(s.vertices[3].u, 1.0f);
    EXPECT_FLOAT_EQ(s.vertices[3].v, 148.0f / 256);
}

TEST(SpriteTest, Flips) {
    Sprite s;
    s.SetUV(0.1f, 0.2f, 0.3f, 0.4f);
    // The left and right corners swap u and keep v; FlipVertical then swaps v between the top and
    // bottom rows.
    s.FlipHorizontal();
    EXPECT_FLOAT_EQ(s.vertices[0].u, 0.3f);
    EXPECT_FLOAT_EQ(s.vertices[1].u, 0.1f);
    EXPECT_FLOAT_EQ(s.vertices[2].u, 0.3f);
    EXPECT_FLOAT_EQ(s.vertices[3].u, 0.1f);
    EXPECT_FLOAT_EQ(s.vertices[0].v, 0.2f);
    s.FlipVertical();
    EXPECT_FLOAT_EQ(s.vertices[0].v, 0.4f);
    EXPECT_FLOAT_EQ(s.vertices[1].v, 0.4f);
    EXPECT_FLOAT_EQ(s.vertices[2].v, 0.2f);
    EXPECT_FLOAT_EQ(s.vertices[3].v, 0.2f);
}

TEST(SpriteTest, RotateWrapsOnce) {
    struct Case {
        float start, delta, result;
    };
    // Each case lands in [0, 360) after one wrap: 20 + 350 = 370 gives 10, 10 - 30 = -20 gives
    // 340, and 359 + 1 gives 0.
    const Case cases[] = {{20, 350, 10}, {10, -30, 340}, {0, 360, 0}, {359, 1, 0}, {0, -1, 359}, {100, 20, 120}};
    for (const Case& c : cases) {
        Sprite s;
        s.angle = c.start;
        s.Rotate(c.delta);
        EXPECT_FLOAT_EQ(s.angle, c.result) << c.start << " + " << c.delta;
    }
}

TEST(SpriteTest, Colours) {
    Sprite s;
    s.SetColour(0x80112233u);
    for (const Vertex& v : s.vertices) EXPECT_EQ(v.diffuse, 0x80112233u);
    // The components pack as ARGB, so alpha 0xC0 becomes the high byte.
    s.SetColour(0x11, 0x22, 0x33, 0xC0);
    for (const Vertex& v : s.vertices) EXPECT_EQ(v.diffuse, 0xC0112233u);
}

TEST(SpriteTest, AnchoredPlacementAndHitTests) {
    AnchoredSprite a;
    a.width = 20;
    a.height = 20;
    a.anchorX = 500;
    a.anchorY = 400;
    // The sprite sits at the anchor minus the offset: 500 - 100 = 400 and 400 - 50 = 350. Its
    // top-left corner is then 10 pixels up and left of that point.
    a.PlaceRelative(100, 50);
    EXPECT_FLOAT_EQ(a.screenX, 400);
    EXPECT_FLOAT_EQ(a.screenY, 350);
    EXPECT_FLOAT_EQ(a.vertices[0].x, 390);
    EXPECT_FLOAT_EQ(a.vertices[0].y, 340);
    // A circle of radius width / 2: the corner region is outside.
    EXPECT_TRUE(a.HitTest(400, 359.9f));
    EXPECT_FALSE(a.HitTest(400, 360));
    EXPECT_FALSE(a.HitTest(409, 359));
    // Axis-aligned: the rectangle.
    a.axisAligned = true;
    // The rectangle runs 390 to 410 strictly, so x = 410 on its edge misses.
    EXPECT_TRUE(a.HitTest(409, 359));
    EXPECT_FALSE(a.HitTest(410, 350));
}
