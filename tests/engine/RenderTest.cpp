/*
 * Draws through D3DEngine on the fixture's offscreen renderer, reads each frame back and checks
 * pixels. A test starts the engine at a small size, then draws with FillRect, lines, primitives or
 * Sprites built by Quad. It calls EndRender when sprites were drawn, then Flip before Frame reads
 * the result. Exact colours are compared with Pixel, or with NearRgb where blending rounds.
 * Sprites sharing a texture are batched, and OneDrawCallPerRunOfOneTexture checks both the
 * draw-call count and that fills and sprites keep their drawing order.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/AnchoredSprite.h"
#include "engine/Sprite.h"

using RenderTest = EngineTest;

namespace {
// Builds a w by h sprite centred on (cx, cy). As the tests show, Quad(8, 6, 4, 4) covers pixels
// 6..9 across and 4..7 down.
Sprite Quad(float cx, float cy, float w, float h) {
    Sprite s;
    s.width = w;
    s.height = h;
    s.SetPosition(cx, cy);
    return s;
}
}  // namespace

// The rectangle's far edges are exclusive: {2, 3, 6, 5} fills x 2..5 and y 3..4, and every other
// pixel stays black.
TEST_F(RenderTest, FilledRectanglesCoverTheirPixelsExactly) {
    D3DEngine& e = Start(16, 12);
    e.FillRect(Rect{2, 3, 6, 5}, 0xFFFF0000);
    e.Flip();
    ImageData f = Frame();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool in = x >= 2 && x < 6 && y >= 3 && y < 5;
            EXPECT_EQ(Pixel(f, x, y), in ? 0xFF0000u : 0u) << x << "," << y;
        }
}

// The alpha-0 texel at the quad's top-left (6,4) leaves the red showing. Elsewhere half-alpha
// white over red gives about 0x80 in green and blue, which is roughly 0xFF8080.
TEST_F(RenderTest, AlphaBlendedQuadAndInvisibleTexels) {
    D3DEngine& e = Start(16, 12);
    ImageData img = Solid(4, 4, 0x80FFFFFF);
    img.argb[0] = 0x00FFFFFF;  // alpha 0: never shows
    ASSERT_TRUE(e.AddTexture("half", img));
    e.FillRect(Rect{0, 0, 16, 12}, 0xFFFF0000);
    e.SetTexture("half");
    Sprite s = Quad(8, 6, 4, 4);
    s.Draw();
    e.EndRender();
    e.Flip();
    ImageData f = Frame();
    EXPECT_EQ(Pixel(f, 6, 4), 0xFF0000u);                  // the alpha-0 texel
    EXPECT_TRUE(NearRgb(Pixel(f, 7, 5), 0xFF8080u));        // half white over red
    EXPECT_TRUE(NearRgb(Pixel(f, 9, 7), 0xFF8080u));
    EXPECT_EQ(Pixel(f, 5, 5), 0xFF0000u);                  // outside the quad
    EXPECT_EQ(Pixel(f, 10, 5), 0xFF0000u);
}

// The vertex colour multiplies the texel: white tinted 0x8040C0 stays 0x8040C0, and half-alpha
// green over black gives about 0x008000. The rotated quad must follow the same rules.
TEST_F(RenderTest, TintAndFadeComeFromTheVertexColour) {
    D3DEngine& e = Start(16, 12);
    ASSERT_TRUE(e.AddTexture("white", Solid(4, 4, 0xFFFFFFFF)));
    e.SetTexture("white");
    Sprite tinted = Quad(4, 4, 4, 4);
    tinted.SetColour(0xFF8040C0u);
    tinted.Draw();
    Sprite faded = Quad(12, 4, 4, 4);
    faded.SetColour(0x8000FF00u);
    faded.Draw();
    // A rotated quad goes another way through the device: same colour rules.
    Sprite turned = Quad(8, 9, 4, 4);
    turned.angle = 30.0f;
    turned.SetPosition(8, 9);
    turned.SetColour(0xFF8040C0u);
    turned.Draw();
    e.EndRender();
    e.Flip();
    ImageData f = Frame();
    EXPECT_TRUE(NearRgb(Pixel(f, 3, 3), 0x8040C0u));
    EXPECT_TRUE(NearRgb(Pixel(f, 12, 4), 0x008000u));
    EXPECT_TRUE(NearRgb(Pixel(f, 8, 9), 0x8040C0u));
}

// A sprite is culled unless at least one corner lies strictly inside the screen. Corners on an
// edge or outside do not count, so all three quads draw nothing and no draw call is made. Quad(-1,
// 6, 4, 4) has its right corners at x = 1, inside. DrawUnculled draws the full-screen quad anyway,
// and the blue tint reaches the last pixel, (15, 11).
TEST_F(RenderTest, CulledSpritesDrawNothing) {
    D3DEngine& e = Start(16, 12);
    ASSERT_TRUE(e.AddTexture("white", Solid(4, 4, 0xFFFFFFFF)));
    e.SetTexture("white");
    Quad(8, 6, 16, 12).Draw();   // exactly the screen: every corner on an edge
    Quad(8, 6, 40, 40).Draw();   // covers everything, no corner inside
    Quad(-2, 6, 4, 4).Draw();    // right corners on x = 0
    e.EndRender();
    e.Flip();
    ImageData f = Frame();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(Pixel(f, x, y), 0u) << x << "," << y;
    EXPECT_EQ(e.LastFrameDrawCalls(), 0);

    // One corner one pixel inside is enough; the unculled draw skips the test.
    e.SetTexture("white");
    Quad(-1, 6, 4, 4).Draw();
    Sprite all = Quad(8, 6, 16, 12);
    all.SetColour(0xFF0000FFu);
    all.DrawUnculled();
    e.EndRender();
    e.Flip();
    f = Frame();
    EXPECT_EQ(Pixel(f, 15, 11), 0x0000FFu);
}

// DrawLine covers x 2..11, excluding the end point at 12. The outline covers 3..9 on both axes, so
// unlike FillRect it includes the far edge. Each point lights exactly its own pixel in its own
// colour, leaving (14, 11) between them black.
TEST_F(RenderTest, LinesOutlinesAndPoints) {
    D3DEngine& e = Start(16, 12);
    e.DrawLine(2, 1, 12, 1, 0xFF00FF00);
    e.DrawRectOutline(Rect{3, 4, 9, 9}, 0xFFFF0000);
    Vertex pts[3];
    pts[0].x = 14, pts[0].y = 10, pts[0].diffuse = 0xFFFFFFFF;
    pts[1].x = 15, pts[1].y = 11, pts[1].diffuse = 0xFF0000FF;
    pts[2].x = 13, pts[2].y = 11, pts[2].diffuse = 0xFF0000FF;
    e.DrawPrimitive(D3DEngine::kPointList, pts, 3);
    e.Flip();
    ImageData f = Frame();
    for (int x = 2; x <= 11; ++x) EXPECT_EQ(Pixel(f, x, 1), 0x00FF00u) << x;
    EXPECT_EQ(Pixel(f, 1, 1), 0u);
    EXPECT_EQ(Pixel(f, 5, 0), 0u);
    EXPECT_EQ(Pixel(f, 5, 2), 0u);
    // The outline runs through all four corners and leaves the inside alone.
    for (int x = 3; x <= 9; ++x) {
        EXPECT_EQ(Pixel(f, x, 4), 0xFF0000u) << x;
        EXPECT_EQ(Pixel(f, x, 9), 0xFF0000u) << x;
    }
    for (int y = 4; y <= 9; ++y) {
        EXPECT_EQ(Pixel(f, 3, y), 0xFF0000u) << y;
        EXPECT_EQ(Pixel(f, 9, y), 0xFF0000u) << y;
    }
    EXPECT_EQ(Pixel(f, 6, 6), 0u);
    EXPECT_EQ(Pixel(f, 14, 10), 0xFFFFFFu);
    EXPECT_EQ(Pixel(f, 15, 11), 0x0000FFu);
    EXPECT_EQ(Pixel(f, 13, 11), 0x0000FFu);
    EXPECT_EQ(Pixel(f, 14, 11), 0u);
}

// An 8 x 6 sprite centred on (8, 6) has corners at (4, 3) and (12, 9). The outline passes through
// them and the top-edge midpoint, and leaves the centre empty.
TEST_F(RenderTest, SpriteOutlineFollowsTheCorners) {
    D3DEngine& e = Start(16, 12);
    Sprite s = Quad(8, 6, 8, 6);
    e.DrawSpriteOutline(s, 0xFFFFFFFF);
    e.Flip();
    ImageData f = Frame();
    EXPECT_EQ(Pixel(f, 4, 3), 0xFFFFFFu);
    EXPECT_EQ(Pixel(f, 12, 9), 0xFFFFFFu);
    EXPECT_EQ(Pixel(f, 8, 3), 0xFFFFFFu);
    EXPECT_EQ(Pixel(f, 8, 6), 0u);
}

// Texel i holds the value i + 1, so each pixel identifies its texel. With point filtering the
// plain quad maps texels to pixels one to one, and the flipped one mirrors the columns (3 - x).
// The part quad covers 3..4 by 9..10 and shows texels 11 and 16, the bottom-right quarter.
TEST_F(RenderTest, TexelsMapOneToOneAndFlip) {
    D3DEngine& e = Start(16, 12);
    ImageData img = Solid(4, 4, 0);
    for (int i = 0; i < 16; ++i) img.argb[static_cast<size_t>(i)] = 0xFF000000u | static_cast<uint32_t>(i + 1);
    ASSERT_TRUE(e.AddTexture("grid", img));
    e.SetTexture("grid");
    e.SetPointFiltering();
    Sprite s = Quad(4, 4, 4, 4);
    s.Draw();
    Sprite flipped = Quad(12, 4, 4, 4);
    flipped.FlipHorizontal();
    flipped.Draw();
    Sprite part = Quad(4, 10, 2, 2);
    part.SetUVPixels(4, 2, 2, 4, 4);  // the bottom-right quarter
    part.Draw();
    e.EndRender();
    e.Flip();
    ImageData f = Frame();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(Pixel(f, 2 + x, 2 + y), static_cast<uint32_t>(y * 4 + x + 1)) << x << "," << y;
            EXPECT_EQ(Pixel(f, 10 + x, 2 + y), static_cast<uint32_t>(y * 4 + (3 - x) + 1)) << x << "," << y;
        }
    EXPECT_EQ(Pixel(f, 3, 9), 11u);
    EXPECT_EQ(Pixel(f, 4, 10), 16u);
}

// A black and a white texel stretched across 14 pixels: point filtering switches at the middle (7
// black, 8 white), while linear filtering leaves a grey in between at the centre.
TEST_F(RenderTest, PointAndLinearFiltering) {
    D3DEngine& e = Start(16, 12);
    ImageData img = Solid(2, 1, 0xFF000000);
    img.argb[1] = 0xFFFFFFFF;
    ASSERT_TRUE(e.AddTexture("edge", img));
    e.SetTexture("edge");
    e.SetPointFiltering();
    Quad(8, 2, 14, 4).Draw();  // 16 wide would put every corner on an edge
    e.SetLinearFiltering();
    Quad(8, 8, 14, 4).Draw();
    e.EndRender();
    e.Flip();
    ImageData f = Frame();
    EXPECT_EQ(Pixel(f, 7, 2), 0u);
    EXPECT_EQ(Pixel(f, 8, 2), 0xFFFFFFu);
    const uint32_t mid = Pixel(f, 8, 8) & 0xFF;
    EXPECT_GT(mid, 0x10u);
    EXPECT_LT(mid, 0xF0u);
}

// Additive blending adds the source: 0x604000 over 0x600000 gives 0xC04000. Blending is set back
// to alpha before EndRender, and the expected colour shows the quad still drawn additively.
TEST_F(RenderTest, AdditiveBlendingAddsTheSource) {
    D3DEngine& e = Start(16, 12);
    ASSERT_TRUE(e.AddTexture("beam", Solid(4, 4, 0xFF604000)));
    e.FillRect(Rect{0, 0, 16, 12}, 0xFF600000);
    e.SetTexture("beam");
    e.SetAdditiveBlending();
    Quad(8, 6, 4, 4).Draw();
    e.SetAlphaBlending();
    e.EndRender();
    e.Flip();
    ImageData f = Frame();
    EXPECT_TRUE(NearRgb(Pixel(f, 8, 6), 0xC04000u));
    EXPECT_EQ(Pixel(f, 1, 1), 0x600000u);
}

// FillBlack {4, 4, 8, 8} blacks out x 4..7, so (8, 5) stays white. ClearScreen blacks out the
// whole frame.
TEST_F(RenderTest, FillBlackAndClearScreen) {
    D3DEngine& e = Start(16, 12);
    e.FillRect(Rect{0, 0, 16, 12}, 0xFFFFFFFF);
    e.FillBlack(Rect{4, 4, 8, 8});
    e.Flip();
    ImageData f = Frame();
    EXPECT_EQ(Pixel(f, 5, 5), 0u);
    EXPECT_EQ(Pixel(f, 3, 5), 0xFFFFFFu);
    EXPECT_EQ(Pixel(f, 8, 5), 0xFFFFFFu);
    e.FillRect(Rect{0, 0, 16, 12}, 0xFFFFFFFF);
    e.ClearScreen();
    e.Flip();
    f = Frame();
    EXPECT_EQ(Pixel(f, 0, 0), 0u);
    EXPECT_EQ(Pixel(f, 15, 11), 0u);
}

// Ten quads with a, ten with b, then one with a make three runs, so three draw calls. In the
// second frame the fill sits above the first quad (pixels 6..13) and below the later small quad.
// The pixels read white at (7, 7), blue at (9, 9) and white again at (10, 10).
TEST_F(RenderTest, OneDrawCallPerRunOfOneTexture) {
    D3DEngine& e = Start(64, 48);
    ASSERT_TRUE(e.AddTexture("a", Solid(4, 4, 0xFFFFFFFF)));
    ASSERT_TRUE(e.AddTexture("b", Solid(4, 4, 0xFFFF0000)));
    e.SetTexture("a");
    for (int i = 0; i < 10; ++i) Quad(5.0f + i * 4, 10, 4, 4).Draw();
    e.SetTexture("b");
    for (int i = 0; i < 10; ++i) Quad(5.0f + i * 4, 20, 4, 4).Draw();
    e.SetTexture("a");
    Quad(5, 30, 4, 4).Draw();
    e.EndRender();
    e.Flip();
    EXPECT_EQ(e.LastFrameDrawCalls(), 3);
    // Later draws still land on top of earlier ones.
    e.SetTexture("a");
    Quad(10, 10, 8, 8).Draw();
    e.FillRect(Rect{8, 8, 12, 12}, 0xFF0000FF);
    e.SetTexture("a");
    Quad(11, 11, 2, 2).Draw();
    e.EndRender();
    e.Flip();
    ImageData f = Frame();
    EXPECT_EQ(Pixel(f, 7, 7), 0xFFFFFFu);
    EXPECT_EQ(Pixel(f, 9, 9), 0x0000FFu);
    EXPECT_EQ(Pixel(f, 10, 10), 0xFFFFFFu);
}

// After a quarter turn, red (top-left) lands top-right, green bottom-right, blue top-left and
// white bottom-left. The 10-pixel square turned 45 degrees has a half-diagonal of 5 times the
// square root of 2, about 7.07. Distance 7 is left unchecked, because edge pixels may round either
// way.
TEST_F(RenderTest, RotatedSpritesMapTheirTexelsAndCoverTheirArea) {
    D3DEngine& e = Start(40, 40);
    ImageData quadrants = Solid(2, 2, 0xFFFF0000);  // red, green / blue, white
    quadrants.argb[1] = 0xFF00FF00;
    quadrants.argb[2] = 0xFF0000FF;
    quadrants.argb[3] = 0xFFFFFFFF;
    ASSERT_TRUE(e.AddTexture("quadrants", quadrants));
    e.SetTexture("quadrants");
    Sprite turned = Quad(10, 10, 8, 8);
    turned.angle = 90.0f;  // a quarter turn clockwise: the top-left texel lands top right
    turned.SetPosition(10, 10);
    turned.Draw();
    ASSERT_TRUE(e.AddTexture("solid", Solid(4, 4, 0xFFFFFF00)));
    e.SetTexture("solid");
    Sprite diamond = Quad(28, 28, 10, 10);
    diamond.angle = 45.0f;
    diamond.SetPosition(28, 28);
    diamond.Draw();
    e.EndRender();
    e.Flip();
    ImageData f = Frame();
    EXPECT_EQ(Pixel(f, 12, 8), 0xFF0000u);
    EXPECT_EQ(Pixel(f, 12, 12), 0x00FF00u);
    EXPECT_EQ(Pixel(f, 8, 8), 0x0000FFu);
    EXPECT_EQ(Pixel(f, 8, 12), 0xFFFFFFu);

    // The square turned by 45 degrees is the diamond |dx| + |dy| <= 7.07 around its centre.
    for (int y = 16; y < 40; ++y)
        for (int x = 16; x < 40; ++x) {
            const int d = std::abs(x - 28) + std::abs(y - 28);
            const bool yellow = Pixel(f, x, y) == 0xFFFF00u;
            if (d <= 6) { EXPECT_TRUE(yellow) << x << "," << y; }
            if (d >= 8) { EXPECT_FALSE(yellow) << x << "," << y; }
        }
}
