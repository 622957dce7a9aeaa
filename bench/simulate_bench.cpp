// Game hours per second of the headless simulation on the largest of our
// scenarios (most planets, then most ships), as `--simulate` runs it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "app/GameMain.h"
#include "app/Simulation.h"
#include "world/ScenarioFile.h"

namespace {
// The scenario with the most planets and, among those, the most ships.
std::string LargestScenario() {
    std::string best;
    long bestScore = -1;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(CORVANTA_GAME_ROOT) + "/data/maps", ec)) {
        if (entry.path().extension() != ".scn") continue;
        const std::string rel = "data/maps/" + entry.path().filename().string();
        const ScenarioFile file(rel);
        const long score = file.Int("header", "activedestinations", 0) * 10000L + file.Int("shiptotal", "numships", 10);
        if (score > bestScore) {
            bestScore = score;
            best = rel;
        }
    }
    return best;
}

class SimulationRun {
public:
    SimulationRun() {
        paths::SetRoot(CORVANTA_GAME_ROOT);
        clock_source::Install(&clock_);
        ResetGameState();
        scenario = LargestScenario();
        ok = !scenario.empty() && sim_.Start(scenario, error);
    }
    ~SimulationRun() {
        Registry::Get<DebugLog>().Close();
        ResetGameState();
        clock_source::Install(nullptr);
    }
    Simulation& Sim() { return sim_; }

    std::string scenario;
    std::string error = "no scenario in data/maps";
    bool ok = false;

private:
    VirtualClock clock_;
    Simulation sim_{clock_};
};

void SimulateHours(benchmark::State& state) {
    SimulationRun run;
    if (!run.ok) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    const long hours = state.range(0);
    for (auto _ : state) run.Sim().RunHours(hours);
    state.SetLabel(run.scenario);
    state.counters["game_hours_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * hours), benchmark::Counter::kIsRate);
}
}  // namespace

// A game day at a time, and one whole game year in one go (the target: under a second).
BENCHMARK(SimulateHours)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(SimulateHours)->Arg(8760)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
