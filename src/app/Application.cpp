#include "app/Application.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/D3DEngine.h"
#include "engine/EngineLog.h"
#include "engine/InputManager.h"
#include "engine/KeyCodes.h"
#include "engine/ScriptPlayer.h"

#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/FileSystem.h"
#include "platform/ImageFile.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Window.h"
#include "app/AppState.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"
#include "app/GameMain.h"
#include "gui/SampleListWindow.h"
#include "shell/PlaytestManager.h"
#include "app/Simulation.h"
#include "world/DataChecker.h"

namespace {
// Closing the window, the last pass of --frames and the end of a headless script end the run alike.
void EndRun(int code) {
    LogLine("WM_DESTROY received");
    ReleaseResources();
    PostQuit(code);
}
}  // namespace

void Application::HandleEvents() {
    AppState& app = Registry::Get<AppState>();
    PlatformEvent e;
    while (app.running && platform_events::Poll(e)) {
        switch (e.type) {
        case PlatformEvent::kQuit:
            EndRun(0);
            break;
        case PlatformEvent::kFocusGained:
            if (!app.active) OnFocusGained();
            break;
        case PlatformEvent::kFocusLost:
            if (app.active) OnFocusLost();
            break;
        case PlatformEvent::kDeviceLost:
            OnDeviceLost(e.clicks == 1);
            break;
        case PlatformEvent::kExposed:
            // No pass runs while the game is in the background: show its last picture.
            if (!app.active)
                if (D3DEngine* renderer = Registry::Find<D3DEngine>()) renderer->ShowLastFrame();
            break;
        default:
            if (e.type == PlatformEvent::kKeyDown && !e.repeat && keycodes::FromScancode(e.scancode) == keycodes::kF12) {
                // The next presented frame goes to screenshots/corvanta-NNN.png.
                if (D3DEngine* renderer = Registry::Find<D3DEngine>())
                    renderer->RequestScreenshot(image_file::NextNumberedName("screenshots", "corvanta-"));
            }
            if (e.type == PlatformEvent::kResized) {
                // The game keeps its resolution, scaled and letterboxed in the window.
                if (D3DEngine* renderer = Registry::Find<D3DEngine>()) renderer->OnWindowResized();
            }
            // Keys and the mouse are buffered until the pass reads them.
            if (InputManager* input = Registry::Find<InputManager>()) input->Feed(e);
            break;
        }
    }
}

namespace {
// Script screenshots are named relative to the folder the game was started from.
bool ScriptScreenshot(const std::string& file) {
    D3DEngine* renderer = Registry::Find<D3DEngine>();
    if (!renderer) return false;
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(file, ec);
    return !ec && renderer->SaveScreenshot(path.string());
}

}  // namespace

void Application::RunScriptPass(ScriptPlayer& script) {
    if (script.Finished()) {
        // Headless runs end with their script; in a window the player takes over.
        if (options_.headless) EndRun(0);
        return;
    }
    std::string error;
    script.RunPass(ScriptScreenshot, platform_events::Push, error);
    if (!error.empty()) std::fprintf(stderr, "corvanta: %s\n", error.c_str());
}

int Application::RunSimulation() {
    if (options_.scenario.empty() && options_.loadFile.empty()) {
        std::fprintf(stderr, "corvanta: --simulate needs --scenario PATH or --load FILE\n\n%s", CommandLine::Usage().c_str());
        return 2;
    }
    VirtualClock clock;
    clock_source::Install(&clock);
    Simulation simulation(clock);
    std::string error;
    int code = 0;
    const bool started = options_.loadFile.empty() ? simulation.Start(options_.scenario, error)
                                                   : simulation.Load(options_.loadFile, error);
    if (started) {
        simulation.RunHours(options_.simulateHours);
        std::fputs(simulation.Summary().c_str(), stdout);
        if (!options_.saveFile.empty() || !options_.loadFile.empty())
            std::printf("saved state: %016llx\n", static_cast<unsigned long long>(simulation.SavedStateChecksum()));
        if (!options_.saveFile.empty() && !simulation.Save(options_.saveFile, error)) {
            std::fprintf(stderr, "corvanta: %s\n", error.c_str());
            code = 1;
        }
    } else {
        std::fprintf(stderr, "corvanta: %s\n", error.c_str());
        code = 1;
    }
    Registry::Get<DebugLog>().Close();
    Registry::Reset();
    clock_source::Install(nullptr);
    return code;
}

int Application::Run() {
    if (!options_.root.empty()) paths::SetRoot(options_.root);
    // Values the engine brings into range are reported in the game's debug log.
    engine_log::SetDebugLogHandler([](const std::string& t) { LogLine(t); });
    if (options_.checkData) {
        DataChecker checker;
        checker.CheckAll();
        std::fputs(checker.Report().c_str(), stdout);
        return checker.Errors() > 0 ? 1 : 0;
    }
    fs_util::MakeDirectories("savegames");
    fs_util::MakeDirectories("debugdata");
    if (options_.simulateHours >= 0) return RunSimulation();

    ScriptPlayer script;
    // The one test aid: a sample list window for checks of the window framework.
    script.onCommand = [](const std::string& command) {
        int entries = 0, x = -1, y = -1;
        if (std::sscanf(command.c_str(), "sample-window %d %d %d", &entries, &x, &y) < 1) return;
        if (Registry::Get<Game>().screenMode != Game::kInGame) return;
        SampleListWindow& window = SampleListWindow::Open(std::min(entries, SampleListWindow::kMaxEntries));
        if (x >= 0 && y >= 0) {
            window.x = static_cast<float>(x);
            window.y = static_cast<float>(y);
            window.Layout();
        }
    };
    if (!options_.script.empty()) {
        std::string error;
        if (!script.Load(options_.script, error)) {
            std::fprintf(stderr, "corvanta: %s\n", error.c_str());
            return 2;
        }
    }

    std::unique_ptr<VirtualClock> virtualClock;
    if (options_.fixedStepMs > 0) {
        virtualClock = std::make_unique<VirtualClock>();
        clock_source::Install(virtualClock.get());
    }

    Registry::Get<PlaytestManager>().Stamp(PlaytestManager::kApplicationStart);
    if (!platform_video::Init(options_.headless)) {
        std::fprintf(stderr, "Failed to start SDL: %s\n", platform_video::LastError().c_str());
        return 1;
    }
    msgbox::EnableDialogs(!options_.headless);
    Window window;
    // The window opens once, centred, at the size the game will draw at.
    Game& game = Registry::Get<Game>();
    ReadScreenMode(game);
    if (!options_.headless && !window.Create("Corvanta", game.screenWidth, game.screenHeight)) {
        msgbox::Show("Failed to CreateWindow", platform_video::LastError(), msgbox::Kind::Information);
        platform_video::Quit();
        return 0;
    }

    // The renderer draws into the window, or offscreen when there is none.
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.AttachWindow(window.Handle());
    renderer.KeepLastFrame(!options_.screenshot.empty() || !options_.script.empty());

    AppState& app = Registry::Get<AppState>();
    GameMain();
    app.running = !app.shuttingDown;
    app.active = true;
    // A scenario named without --simulate starts at once (until the menu can start one).
    if (app.running && !options_.scenario.empty()) {
        if (fs_util::FileExists(options_.scenario)) {
            Registry::Get<Game>().scenarioPath = options_.scenario;
            StartNewGame();
        } else {
            std::fprintf(stderr, "corvanta: scenario not found: %s\n", options_.scenario.c_str());
        }
    }
    if (script.Loaded()) {
        const Game& game = Registry::Get<Game>();
        std::string error;
        if (!script.CheckPositions(game.screenWidth, game.screenHeight, error)) {
            std::fprintf(stderr, "corvanta: %s\n", error.c_str());
            EndRun(2);
        }
    }

    // A real-time game in a window draws at most this often, so an unchanged
    // screen does not keep a core busy (vsync, where there is one, comes first).
    constexpr double kShortestPassMs = 1000.0 / 120.0;
    const bool realTime = !virtualClock && !options_.headless;
    long passes = 0;
    while (app.running) {
        if (script.Loaded() && app.active && !app.shuttingDown) RunScriptPass(script);
        HandleEvents();
        if (!app.running) break;
        if (app.active && !app.shuttingDown) {
            const double start = clock_source::NowMs();
            GameProc();
            ++passes;
            if (virtualClock) virtualClock->Advance(options_.fixedStepMs);
            if (realTime) platform_events::Sleep(static_cast<int>(kShortestPassMs - (clock_source::NowMs() - start)));
        } else if (app.running) {
            // In the background the game only waits for the window system.
            platform_events::WaitForEvent(100);
        }
        if (options_.frames >= 0 && passes >= options_.frames) EndRun(0);
    }
    ReleaseResources();
    if (!options_.screenshot.empty()) {
        // The last presented frame, named relative to the folder the game was started from.
        std::error_code ec;
        const std::filesystem::path shot = std::filesystem::absolute(options_.screenshot, ec);
        if (ec || !Registry::Get<D3DEngine>().SaveScreenshot(shot.string()))
            std::fprintf(stderr, "corvanta: cannot write the screenshot %s\n", options_.screenshot.c_str());
    }

    const int code = app.exitCode;
    PlaytestManager& playtest = Registry::Get<PlaytestManager>();
    playtest.Stamp(PlaytestManager::kApplicationEnd);
    playtest.Summarise();
    Registry::Reset();
    window.Destroy();
    platform_video::Quit();
    clock_source::Install(nullptr);
    return code;
}
