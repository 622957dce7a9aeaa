// The frame of a real busy level against the 500-quad reference frame, in one
// run and through one renderer: the largest shipped scenario is started as
// the command line starts it, about a game day passes with every ship under way,
// the finance window and a few list windows are open and every label is on.
// Prints both medians and their ratio (target at most 1.5).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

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
    // The view on the busiest part of the map: the centre, with the big sun.
    Registry::Get<TileEngine>().CentreOn(2500, 2500);
    ok = true;
    return ok;
}

void BM_RealLevelFrame(benchmark::State& state) {
    if (!StartLevel()) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        GameProc();
        gClock.Advance(16);
    }
    state.counters["draw_calls"] = Registry::Get<D3DEngine>().LastFrameDrawCalls();
}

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
}

BENCHMARK(BM_RealLevelFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReferenceFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double busy = reporter.medians["BM_RealLevelFrame"];
    const double reference = reporter.medians["BM_ReferenceFrame"];
    if (busy > 0 && reference > 0) {
        std::printf("\nmedian real level frame: %.3f ms\nmedian reference frame:  %.3f ms\nratio: %.2f (target <= 1.50)\n",
                    busy, reference, busy / reference);
    }
    Registry::Reset();
    platform_video::Quit();
    clock_source::Install(nullptr);
    benchmark::Shutdown();
    return 0;
}
