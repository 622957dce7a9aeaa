// One headless frame of a busy map-like scene at 1024 x 768 against a
// reference frame of 500 plain 32 x 32 quads, both drawn through the renderer
// exactly as the game draws (sprites, lines, points, window frames) into the
// offscreen software target. Prints both medians and their ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "MedianRatio.h"
#include "engine/D3DEngine.h"
#include "engine/Sprite.h"
#include "platform/ImageFile.h"
#include "platform/Registry.h"
#include "platform/Window.h"

namespace {
// The same size sets the software target in Renderer and bounds every random position, so scenes
// stay on screen if it changes.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A small fixed generator so the scene is the same on every run.
class SceneRandom {
public:
    // Steps a 32-bit linear congruential state, wrapping modulo 2^32, and keeps bits 8 to 23. The
    // result runs from 0 up to 65535/65536, never 1.
    float Next() {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<float>((state_ >> 8) & 0xFFFF) / 65536.0f;
    }
    // Because Next stays below 1, hi itself is never returned: Range(20, 1004) gives 20 up to just
    // under 1004.
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    // Every SceneRandom starts from the same seed, so each scene gets the same sprites on every
    // run and in every benchmark.
    uint32_t state_ = 1;
};

uint32_t Argb(float a, float r, float g, float b) {
    // Each channel is clamped to 0..1 before scaling, so the over-bright shades from Sheet
    // saturate at 255; 0.5 gives lround(127.5) = 128.
    auto c = [](float v) { return static_cast<uint32_t>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255.0f)); };
    return (c(a) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

// A square sheet of frames x frames soft discs: planets, ships' hulls and glows.
ImageData Sheet(int size, int frames, float hardness, float r, float g, float b) {
    ImageData img;
    img.width = img.height = size;
    img.argb.resize(static_cast<size_t>(size) * static_cast<size_t>(size));
    // Each frame is a cell of size/frames pixels; the planets sheet is 512 / 4 = 128 pixels a
    // cell, 16 discs in all.
    const int cell = size / frames;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Maps the pixel centre into -1..1 across its own cell: x = 0 in a 128 cell gives
            // (0.5/128)*2 - 1 = -0.9921875.
            const float cx = (static_cast<float>(x % cell) + 0.5f) / static_cast<float>(cell) * 2.0f - 1.0f;
            const float cy = (static_cast<float>(y % cell) + 0.5f) / static_cast<float>(cell) * 2.0f - 1.0f;
            const float d = std::sqrt(cx * cx + cy * cy);
            // Alpha is zero from radius 0.95 outward. The exponent 1 - hardness shapes the
            // fall-off: 0.03 for planets keeps nearly full alpha almost to the rim, while 0.8 for
            // the lens flare fades steadily from the centre.
            const float alpha = d >= 0.95f ? 0.0f : std::pow(1.0f - d / 0.95f, 1.0f - hardness);
            // A diagonal light from the top left: cx = cy = -1 gives 1.42, which Argb clamps, and
            // cx = cy = 1 gives 0.58.
            const float shade = 0.4f + 0.6f * (1.0f - (cx + cy) * 0.35f);
            img.argb[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
                Argb(alpha, r * shade, g * shade, b * shade);
        }
    return img;
}

void AddTextures(D3DEngine& e) {
    e.AddTexture("planets", Sheet(512, 4, 0.97f, 0.5f, 0.7f, 0.9f));
    e.AddTexture("ships", Sheet(256, 2, 0.99f, 0.8f, 0.8f, 0.85f));
    e.AddTexture("lensflare", Sheet(256, 2, 0.2f, 1.0f, 0.9f, 0.6f));
    // 2 x 2 frames of 32 pixels: the reference quads are drawn 1:1.
    e.AddTexture("plain", Sheet(64, 2, 0.99f, 0.9f, 0.6f, 0.5f));
    // The window atlas: an opaque frame with transparent texels between the pieces.
    ImageData gui;
    gui.width = gui.height = 256;
    // Every texel starts fully transparent; only the pieces below are filled.
    gui.argb.assign(256 * 256, 0u);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Opaque pieces are the strip of rows 0 to 27 at columns 32 to 117 and every row from
            // 245 down. (x ^ y) & 4 checkers them in 4-pixel blocks of two colours.
            const bool piece = (y < 28 && x >= 32 && x < 118) || y >= 245;
            if (piece)
                gui.argb[static_cast<size_t>(y) * 256 + static_cast<size_t>(x)] =
                    ((x ^ y) & 4) ? 0xFF8890A0u : 0xFFB0B8C8u;
        }
    e.AddTexture("gui", gui);
}

struct WindowBox {
    float left, top, width, height;
};

// A window frame as the window manager draws it from the "gui" atlas: the
// title bar, four corners and four stretched edges, with point filtering.
void DrawWindowFrame(D3DEngine& e, const WindowBox& w) {
    // Binds the atlas and point filtering for every window, because the scene's other draws leave
    // linear filtering and other textures bound.
    e.SetTexture("gui");
    e.SetPointFiltering();
    Sprite title;
    title.axisAligned = true;
    title.width = w.width;
    title.height = 14.0f;
    title.SetUV(0.0f, 0.95703125f, 0.69921875f, 0.99609375f);
    title.SetColour(0xFFC82020u);
    // Positions here are sprite centres, as the title of width w.width placed at left + width/2
    // shows.
    title.SetPosition(w.left + w.width * 0.5f, w.top + 7.0f);
    title.Draw();

    Sprite corner;
    corner.axisAligned = true;
    corner.width = corner.height = 32.0f;
    corner.SetUV(0.236375f, 0.0f, 0.33f, 0.109375f);
    const float xs[2] = {w.left + 16.0f, w.left + w.width - 16.0f};
    const float ys[2] = {w.top + 16.0f, w.top + w.height - 16.0f};
    // Bit 0 of i picks the right column and flips horizontally, and bit 1 picks the bottom row and
    // flips vertically: i = 3 is the bottom-right corner, flipped both ways.
    for (int i = 0; i < 4; ++i) {
        Sprite c = corner;
        if (i & 1) c.FlipHorizontal();
        if (i & 2) c.FlipVertical();
        c.SetPosition(xs[i & 1], ys[i >> 1]);
        c.Draw();
    }
    Sprite edge;
    edge.axisAligned = true;
    // The edges fill the gap between two 32-pixel corners, so a 240-wide window gets a 176-wide
    // top and bottom edge.
    edge.width = w.width - 64.0f;
    edge.height = 32.0f;
    edge.SetUV(0.1271875f, 0.0f, 0.2265625f, 0.109375f);
    edge.SetPosition(w.left + w.width * 0.5f, w.top + 16.0f);
    edge.Draw();
    edge.FlipVertical();
    edge.SetPosition(w.left + w.width * 0.5f, w.top + w.height - 16.0f);
    edge.Draw();
    Sprite side;
    side.axisAligned = true;
    side.width = 32.0f;
    side.height = w.height - 64.0f;
    side.SetUV(0.3515625f, 0.0f, 0.4609375f, 0.109375f);
    side.SetPosition(w.left + 16.0f, w.top + w.height * 0.5f);
    side.Draw();
    side.FlipHorizontal();
    side.SetPosition(w.left + w.width - 16.0f, w.top + w.height * 0.5f);
    side.Draw();
    // Puts back linear filtering so sprites drawn after a window frame, in this frame or the next,
    // are not point-sampled.
    e.SetLinearFiltering();
}

// What the map view shows on a busy screen: the clear, the starfield, route
// lines, 32 suns of two counter-rotating sprites each, planets at their sizes,
// rotated ships heading to their targets, and open windows.
struct BusyScene {
    std::vector<Sprite> planets, ships, suns;
    std::vector<Vertex> stars;
    // Screen-space segments in pixels; endpoints may lie up to 120 pixels off screen, so clipping
    // is part of the timed work.
    struct Line {
        int x1, y1, x2, y2;
        uint32_t colour;
    };
    std::vector<Line> lines;
    std::vector<WindowBox> windows;

    BusyScene() {
        SceneRandom rnd;
        const float planetSizes[16] = {90, 75, 80, 82, 42, 45, 52, 65, 70, 62, 70, 75, 65, 62, 55, 70};
        for (int i = 0; i < 30; ++i) {
            Sprite s;
            // Sizes and frames repeat every 15 planets, so the 30 planets use each of them twice.
            s.width = s.height = planetSizes[i % 15];
            s.SetFrame(16, i % 15);
            s.SetPosition(std::floor(rnd.Range(50, kWidth - 50)), std::floor(rnd.Range(50, kHeight - 50)));
            planets.push_back(s);
        }
        for (int i = 0; i < 40; ++i) {
            Sprite s;
            s.width = s.height = 32.0f;
            s.angle = std::floor(rnd.Range(0.0f, 359.0f));
            s.SetFrame(4, i % 4);
            s.SetPosition(rnd.Range(20, kWidth - 20), rnd.Range(20, kHeight - 20));
            ships.push_back(s);
        }
        // Each of the 32 suns pushes two sprites, giving 64 sun sprites drawn with the lens flare
        // texture.
        for (int i = 0; i < 32; ++i) {
            Sprite s;
            s.width = s.height = 32.0f + std::floor(rnd.Range(0.0f, 31.9f));
            s.angle = std::floor(rnd.Range(0.0f, 358.9f));
            s.SetFrame(4, 1);
            s.SetColour(0xC0FFFFFFu);
            const float x = rnd.Range(30, kWidth - 30), y = rnd.Range(30, kHeight - 30);
            s.SetPosition(x, y);
            suns.push_back(s);
            // The copy keeps the size, frame and colour of the first layer; only its rotation
            // changes, and it is placed again on the same point.
            s.Rotate(0.5f);  // the second layer turns against the first
            s.SetPosition(x, y);
            suns.push_back(s);
        }
        // Stars in eight runs of one colour each, as the map colours them.
        const uint32_t colours[4] = {0xC0D2D2D2u, 0xC06E6E6Eu, 0xC0AAAAAAu, 0xC0FFFFFFu};
        for (int i = 0; i < 1024; ++i) {
            Vertex v;
            v.x = std::floor(rnd.Range(0, kWidth - 1));
            v.y = std::floor(rnd.Range(0, kHeight - 1));
            // Colour changes every 128 stars and cycles through the four: stars 0 to 127 and 512
            // to 639 share the first colour.
            v.diffuse = v.specular = colours[(i / 128) % 4];
            stars.push_back(v);
        }
        for (int i = 0; i < 200; ++i) {
            const int x = static_cast<int>(rnd.Range(0, kWidth - 1));
            const int y = static_cast<int>(rnd.Range(0, kHeight - 1));
            lines.push_back({x, y, x + static_cast<int>(rnd.Range(-120, 120)), y + static_cast<int>(rnd.Range(-120, 120)),
                             i % 2 ? 0x80054005u : 0xC04080FFu});
        }
        const WindowBox boxes[9] = {{20, 20, 240, 170},   {300, 30, 200, 140},  {560, 40, 220, 160},
                                    {800, 60, 200, 150},  {40, 300, 180, 200},  {420, 320, 240, 130},
                                    {760, 360, 220, 180}, {120, 560, 260, 160}, {620, 580, 200, 150}};
        windows.assign(boxes, boxes + 9);
    }

    // The draw order is the layering: suns under stars and routes, planets and ships above,
    // windows on top. Each SetTexture holds for every sprite drawn until the next one.
    void Draw(D3DEngine& e) {
        e.BeginRender();
        e.ClearScreen();
        e.SetTexture("lensflare");
        for (Sprite& s : suns) s.Draw();
        // All 1024 stars go in one point-list call rather than one draw each.
        e.DrawPrimitive(D3DEngine::kPointList, stars.data(), static_cast<int>(stars.size()));
        for (const Line& l : lines) e.DrawLine(l.x1, l.y1, l.x2, l.y2, l.colour);
        e.SetTexture("planets");
        for (Sprite& s : planets) s.Draw();
        e.SetTexture("ships");
        for (Sprite& s : ships) s.Draw();
        for (const WindowBox& w : windows) DrawWindowFrame(e, w);
        e.EndRender();
        e.Flip();
    }
};

struct ReferenceScene {
    std::vector<Sprite> quads;
    ReferenceScene() {
        SceneRandom rnd;
        for (int i = 0; i < 500; ++i) {
            Sprite s;
            s.width = s.height = 32.0f;
            s.SetFrame(4, i % 4);
            s.SetPosition(std::floor(rnd.Range(20, kWidth - 20)), std::floor(rnd.Range(20, kHeight - 20)));
            quads.push_back(s);
        }
    }
    void Draw(D3DEngine& e) {
        e.BeginRender();
        e.ClearScreen();
        e.SetTexture("plain");
        for (Sprite& s : quads) s.Draw();
        e.EndRender();
        e.Flip();
    }
};

// Sets up video, the 1024 x 768 target and the textures once, on the first call, so both
// benchmarks share one renderer and its textures.
D3DEngine& Renderer() {
    static bool started = false;
    D3DEngine& e = Registry::Get<D3DEngine>();
    if (!started) {
        platform_video::Init(true);
        e.Initialise(nullptr, kWidth, kHeight, 32, false, false);
        AddTextures(e);
        started = true;
    }
    return e;
}

void BM_BusyMapFrame(benchmark::State& state) {
    D3DEngine& e = Renderer();
    // Built before the loop, so only the drawing of each frame is timed.
    BusyScene scene;
    for (auto _ : state) scene.Draw(e);
    // Reports the draw calls of the last frame drawn, which shows whether a renderer change
    // altered how many calls a frame needs.
    state.counters["draw_calls"] = e.LastFrameDrawCalls();
}

void BM_ReferenceFrame(benchmark::State& state) {
    D3DEngine& e = Renderer();
    ReferenceScene scene;
    for (auto _ : state) scene.Draw(e);
    state.counters["draw_calls"] = e.LastFrameDrawCalls();
}

// Nine repetitions with aggregates only give the median row that MedianReporter stores by function
// name; PrintRatio needs these exact names.
BENCHMARK(BM_BusyMapFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReferenceFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_report::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Prints nothing when a filter skipped either benchmark, since a missing median reads as zero.
    bench_report::PrintRatio(reporter, "BM_BusyMapFrame", "BM_ReferenceFrame", "median busy map frame");
    // The registry is reset while the video platform is still up, and Quit runs only after it.
    Registry::Reset();
    platform_video::Quit();
    benchmark::Shutdown();
    return 0;
}
