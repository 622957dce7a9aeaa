// The frame of a real busy level against the 500-quad reference frame, in one
// run and through one renderer: the largest shipped scenario is started as
// the command line starts it, about a game day passes with every ship under way,
// the finance window and a few list windows are open and every label is on.
// A second view puts the big sun where its lens flare is brightest. Prints the
// medians and each view's ratio to the reference (target at most 1.5).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "MedianRatio.h"
#include "app/AppState.h"
#include "app/GameMain.h"
#include "engine/D3DEngine.h"
#include "engine/Sprite.h"
#include "gui/FinanceWindow.h"
#include "gui/SampleListWindow.h"
#include "gui/WindowManager.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Window.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/Destinations.h"
#include "world/TileEngine.h"

namespace {
VirtualClock gClock;

// Starts the game once: start-up, the level, about a game day with the player's
// ships sent across the map, then the windows.
bool StartLevel() {
    static bool started = false, ok = false;
    if (started) return ok;
    started = true;
    // CORVANTA_ROOT points at another build's game root (the art is the same).
    const char* root = std::getenv("CORVANTA_ROOT");
    paths::SetRoot(root && *root ? root : CORVANTA_GAME_ROOT);
    clock_source::Install(&gClock);
    if (!platform_video::Init(true)) return false;
    GameMain();
    if (Registry::Get<AppState>().shuttingDown) return false;
    Game& game = Registry::Get<Game>();
    game.scenarioPath = "data/maps/Frontier.scn";
    StartNewGame();
    game.SetPaused(false);
    Settings& settings = Registry::Get<Settings>();
    for (int flag : {Settings::kLabels, Settings::kShowRoute, Settings::kNebulas}) settings.SetFlag(flag, true);
    // Every ship flies to the planet farthest from it, so the map is full of traffic.
    ShipManager& ships = Registry::Get<ShipManager>();
    Destinations& planets = Registry::Get<Destinations>();
    for (int i = 0; i < ships.Count(); ++i) {
        Ship* s = ships.GetShip(i);
        if (!s || !s->active || s->state == Ship::kInShipyard || planets.Count() == 0) continue;
        Destination* far = planets.Find((i * 7) % planets.Count());
        s->PlotCourse(far->x, far->y);
    }
    for (int pass = 0; pass < 400; ++pass) {
        GameProc();
        gClock.Advance(60);
    }
    WindowManager& windows = Registry::Get<WindowManager>();
    FinanceWindow::Open(windows);
    for (int i = 0; i < 3; ++i) SampleListWindow::Open(200);
    ok = true;
    return ok;
}

// CORVANTA_BENCH_SHOTS names a folder: the last frame of each view is saved
// there, to compare the picture before and after a change to the renderer.
void SaveShot(const char* name) {
    const char* folder = std::getenv("CORVANTA_BENCH_SHOTS");
    if (folder && *folder) Registry::Get<D3DEngine>().SaveScreenshot(std::string(folder) + "/" + name + ".png");
}

// The frames of the level with the view centred on map point (x, y).
void RunLevel(benchmark::State& state, double x, double y, const char* shot) {
    if (!StartLevel()) {
        state.SkipWithError("the game did not start");
        return;
    }
    Registry::Get<TileEngine>().CentreOn(x, y);
    for (auto _ : state) {
        GameProc();
        gClock.Advance(16);
    }
    state.counters["draw_calls"] = Registry::Get<D3DEngine>().LastFrameDrawCalls();
    SaveShot(shot);
}

// The busiest part of the map: the centre, with the big sun.
void BM_RealLevelFrame(benchmark::State& state) { RunLevel(state, 2500, 2500, "real-level"); }

// The big sun a quarter of the screen's width right of the centre, where its
// lens flare is brightest and its discs are largest on screen.
void BM_RealLevelFlareFrame(benchmark::State& state) { RunLevel(state, 2500 + 256, 2500, "real-level-flare"); }

void BM_ReferenceFrame(benchmark::State& state) {
    if (!StartLevel()) {
        state.SkipWithError("the game did not start");
        return;
    }
    D3DEngine& e = Registry::Get<D3DEngine>();
    std::vector<Sprite> quads;
    uint32_t seed = 1;
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1103515245u + 12345u;
        return lo + (hi - lo) * static_cast<float>((seed >> 8) & 0xFFFF) / 65536.0f;
    };
    for (int i = 0; i < 500; ++i) {
        Sprite s;
        s.width = s.height = 32.0f;
        s.axisAligned = true;
        s.SetFrame(4, i % 4);
        s.SetPosition(std::floor(next(20, e.ScreenWidth() - 20)), std::floor(next(20, e.ScreenHeight() - 20)));
        quads.push_back(s);
    }
    for (auto _ : state) {
        e.BeginRender();
        e.ClearScreen();
        e.SetTexture("ships");
        for (Sprite& s : quads) s.Draw();
        e.EndRender();
        e.Flip();
    }
    state.counters["draw_calls"] = e.LastFrameDrawCalls();
    SaveShot("reference");
}

BENCHMARK(BM_RealLevelFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RealLevelFlareFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReferenceFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_report::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench_report::PrintRatio(reporter, "BM_RealLevelFrame", "BM_ReferenceFrame", "median real level frame");
    bench_report::PrintRatio(reporter, "BM_RealLevelFlareFrame", "BM_ReferenceFrame",
                             "median real level frame, lens flare at its brightest");
    Registry::Reset();
    platform_video::Quit();
    clock_source::Install(nullptr);
    benchmark::Shutdown();
    return 0;
}
