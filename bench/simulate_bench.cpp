// Game hours per second of the headless simulation on the largest of our
// scenarios (most planets, then most ships), as `--simulate` runs it, and on a
// world the size of the largest random map: 24 planets, 34 ships, 1600
// persons, the whole cargo pool and three rival companies.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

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

// A small fixed generator so the generated world is the same on every run.
class WorldRandom {
public:
    int Below(int n) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<uint32_t>(n));
    }

private:
    uint32_t state_ = 7;
};

// A scenario laid out as the random map generator lays out its largest map:
// 24 planets at least 300 units apart on a 5000-unit map, 34 small ships (the
// player's first, nine rivals, the rest for sale at shipyards), every active
// ship with a pilot aboard. The word "random" in the name gives 1600 persons.
std::string RandomSizeWorld() {
    WorldRandom r;
    std::ostringstream out;
    constexpr int kPlanets = 24, kShips = 34, kActive = 10, kSize = 5000;
    out << "[Header]\nCreditsAtStart=6000\nactivedestinations=" << kPlanets << "\nplacedpeople=" << kActive
        << "\nmapsize=" << kSize << "\n";
    std::vector<std::pair<int, int>> points;
    std::vector<int> yards;
    for (int i = 1; i <= kPlanets; ++i) {
        int x = 0, y = 0;
        for (int attempt = 0; attempt < 101; ++attempt) {
            x = r.Below(kSize - 150) + 75;
            y = r.Below(kSize - 150) + 75;
            bool apart = true;
            for (const auto& [px, py] : points)
                if ((px - x) * (px - x) + (py - y) * (py - y) < 300 * 300) apart = false;
            if (apart) break;
        }
        points.emplace_back(x, y);
        const int starport = r.Below(4) + 1;
        if (starport == 1) yards.push_back(i);
        const int indust = r.Below(80);
        const int commerce = r.Below(100 - indust);
        const int agro = r.Below(100 - commerce - indust);
        out << "[planet" << i << "]\nname=World " << i << "\nxpos=" << x << "\nypos=" << y
            << "\nactive=1\nbitmap=" << r.Below(15) << "\ntechlevel=" << r.Below(10) << "\nlawlevel=" << r.Below(10)
            << "\nstarport=" << starport << "\nlandingfee=" << r.Below(15) + 40 << "\nModuleCostMultiplier=1.2"
            << "\natmosphere_type=" << r.Below(3) << "\natmosphere_integrity=" << r.Below(9) + 1
            << "\nproduce_indust=" << indust << "\nproduce_commerce=" << commerce << "\nproduce_agro=" << agro
            << "\n";
    }
    static const char* const kPatterns[4] = {"1,2,2,5,4,4", "1,5,4,4,3,3", "1,5,4,8,8", "1,5,4,6,6"};
    out << "[ShipTotal]\nnumships=" << kShips << "\n";
    for (int a = 0; a < kShips; ++a) {
        out << "[ship" << a + 1 << "]\nname=Hull " << a + 1 << "\nmodules=" << kPatterns[r.Below(4)]
            << "\nbitmap=" << r.Below(2) + 1 << "\n";
        if (a >= kActive && !yards.empty())
            out << "docked=" << yards[static_cast<size_t>(r.Below(static_cast<int>(yards.size())))] << "\nshipyard=1\n";
        else
            out << "docked=" << r.Below(kPlanets) + 1 << "\nowner=" << (a == 0 ? 0 : r.Below(3) + 1)
                << "\nshipyard=0\n";
    }
    for (int a = 0; a < kActive; ++a)
        out << "[person" << a + 1 << "]\nname=Pilot " << a + 1 << "\ndestination=1\nlocationtype=2\nlocationindex="
            << a + 1 << "\njob=0\npilot=8\nnavigator=3\ncargohand=3\nsteward=3\nengineer=3\nwages=22\n";
    return out.str();
}

// A copy of the game's data in a scratch root with the whole cargo pool in
// play and the random-size world written next to the shipped maps.
std::string PrepareRandomRoot() {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("corvanta-bench-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(root / "debugdata");
    fs::copy(fs::path(CORVANTA_GAME_ROOT) / "data", root / "data", fs::copy_options::recursive, ec);
    std::ifstream in(root / "data" / "config.muf");
    std::stringstream config;
    for (std::string line; std::getline(in, line);)
        config << (line.rfind("ACTIVE_CARGO_ITEMS=", 0) == 0 ? "ACTIVE_CARGO_ITEMS=2000" : line) << "\n";
    in.close();
    std::ofstream(root / "data" / "config.muf") << config.str();
    std::ofstream(root / "data" / "maps" / "random_bench.scn") << RandomSizeWorld();
    // An installed game's data files are not written moments before it runs; a
    // file younger than the clock's grain is compared byte for byte at each
    // read, which would time the copy rather than the game.
    const auto installed = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& entry : fs::recursive_directory_iterator(root, ec))
        if (entry.is_regular_file(ec)) fs::last_write_time(entry.path(), installed, ec);
    return root.string();
}

class SimulationRun {
public:
    explicit SimulationRun(bool randomSize = false) {
        if (randomSize) scratchRoot_ = PrepareRandomRoot();
        paths::SetRoot(randomSize ? scratchRoot_ : std::string(CORVANTA_GAME_ROOT));
        clock_source::Install(&clock_);
        ResetGameState();
        scenario = randomSize ? std::string("data/maps/random_bench.scn") : LargestScenario();
        ok = !scenario.empty() && sim_.Start(scenario, error);
    }
    ~SimulationRun() {
        Registry::Get<DebugLog>().Close();
        ResetGameState();
        clock_source::Install(nullptr);
        if (!scratchRoot_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(scratchRoot_, ec);
        }
    }
    Simulation& Sim() { return sim_; }

    std::string scenario;
    std::string error = "no scenario in data/maps";
    bool ok = false;

private:
    std::string scratchRoot_;
    VirtualClock clock_;
    Simulation sim_{clock_};
};

void Simulate(benchmark::State& state, bool randomSize) {
    SimulationRun run(randomSize);
    if (!run.ok) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    const long hours = state.range(0);
    for (auto _ : state) run.Sim().RunHours(hours);
    // The world's checksum after the run: an optimisation must leave it alone.
    char checksum[24];
    std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(run.Sim().Checksum()));
    state.SetLabel(run.scenario + " checksum " + checksum);
    state.counters["game_hours_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * hours), benchmark::Counter::kIsRate);
}

void SimulateHours(benchmark::State& state) { Simulate(state, false); }
void SimulateRandomSizeWorld(benchmark::State& state) { Simulate(state, true); }
}  // namespace

// A game day at a time, and one whole game year in one go (the target: under half a second).
BENCHMARK(SimulateHours)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(SimulateHours)->Arg(8760)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SimulateRandomSizeWorld)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(SimulateRandomSizeWorld)->Arg(8760)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
