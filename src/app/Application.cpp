#include "app/Application.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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
#include "business/DialogRequest.h"
#include "business/ScreenQueue.h"
#include "people/Person.h"
#include "shell/GDate.h"
#include "shell/IniKeys.h"
#include "shell/StringDatabase.h"
#include "ships/Faults.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/Destination.h"
#include "world/Destinations.h"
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

// The other test aid: a sample question of one dialog type, spoken by the
// player's first crew member, so scripts can look at every kind of dialog.
void SampleDialog(int type) {
    if (Registry::Get<Game>().screenMode != Game::kInGame) return;
    StringDatabase& strings = Registry::Get<StringDatabase>();
    const Game& game = Registry::Get<Game>();
    ShipManager& ships = Registry::Get<ShipManager>();
    const Ship* ship = nullptr;
    for (int i = 0; i < ships.Count() && !ship; ++i)
        if (ships.GetShip(i)->IsPlayers() && !ships.GetShip(i)->crew.empty()) ship = ships.GetShip(i);
    const Person* speaker = ship ? ship->crew.front() : nullptr;
    DialogRequest ask;
    ask.type = type;
    ask.parameter = ship ? ship->id : -1;
    ask.value = speaker ? speaker->id : -1;
    std::string briefing;
    for (const std::string& paragraph : game.header.briefing)
        if (!paragraph.empty() && paragraph != " ") briefing += (briefing.empty() ? "" : " ") + paragraph;
    switch (type) {
    case DialogRequest::kHire:
    case DialogRequest::kWageTalk:
        ask.parameter = speaker ? speaker->id : -1;
        ask.wage = speaker ? speaker->wagePaid : 0;
        break;
    case DialogRequest::kOutOfFuel:
        // The sentence a drifting ship would make, without touching the ship itself.
        ask.parameter = -1;
        ask.text = (ship ? ship->name : std::string("The ship")) + " " + strings.GetString("messages", 28) +
                   " Kingsfall " + strings.GetString("messages", 59) + " 1250 CR";
        break;
    case DialogRequest::kBankrupt:
        ask.text = ReadStringKey("strings", "STR_TAUNCASH", kStringsFile);
        ask.detail = "Your line lasted " + std::to_string(Registry::Get<GDate>().HourOfYear() / 24) + " days.";
        break;
    case DialogRequest::kOutOfTime:
    case DialogRequest::kLevelCompleted:
        ask.text = game.header.successCurrentLevel.empty() ? "Head office is delighted: every contract delivered on time."
                                                           : game.header.successCurrentLevel;
        break;
    case DialogRequest::kNotice:
        ask.text = "The hazardous cargo aboard " + (ship ? ship->name : std::string("the ship")) +
                   " exploded in the hold and took a module with it.";
        break;
    case DialogRequest::kDriveFailure:
        ask.text = strings.GetString("messages", 62);
        break;
    case DialogRequest::kLandingBribe:
        ask.value = 12500;
        break;
    case DialogRequest::kBriefing:
    case DialogRequest::kBriefingAgain:
        ask.text = briefing;
        break;
    case DialogRequest::kNewFault:
        ask.text = "The main drive coupling has cracked. Speed is down by a third until it is repaired.";
        break;
    case DialogRequest::kAtmosphere:
        ask.text = strings.GetString("atmosphere", 2) + " Docking at Port Meridian";
        break;
    case DialogRequest::kSmugglingFine:
        ask.text = strings.GetString("messages", 89) + " " + (ship ? ship->name : std::string()) + " " +
                   strings.GetString("messages", 90) + " 12 " + strings.GetString("messages", 91) + " 3,600 CR";
        break;
    case DialogRequest::kCrewMessage:
        ask = DialogRequest::CrewMessage(strings.GetRandomString("notenoughcabins"), speaker ? speaker->id : -1,
                                         speaker ? speaker->name : std::string());
        break;
    default:
        break;
    }
    Registry::Get<ScreenQueue>().Ask(std::move(ask));
}
// A third: the player's first docked ship sets off for the nearest other planet.
void SampleCourse() {
    if (Registry::Get<Game>().screenMode != Game::kInGame) return;
    ShipManager& ships = Registry::Get<ShipManager>();
    Destinations& planets = Registry::Get<Destinations>();
    for (int i = 0; i < ships.Count(); ++i) {
        Ship* ship = ships.GetShip(i);
        if (!ship->IsPlayers() || ship->state != Ship::kDocked || !ship->dockedAt) continue;
        const Destination* best = nullptr;
        double bestDistance = 0.0;
        for (int k = 0; k < planets.Count(); ++k) {
            const Destination* p = planets.Find(k);
            if (!p || p == ship->dockedAt) continue;
            const double d = std::hypot(p->x - ship->dockedAt->x, p->y - ship->dockedAt->y);
            if (!best || d < bestDistance) {
                best = p;
                bestDistance = d;
            }
        }
        if (best) ship->PlotCourse(best->x, best->y);
        return;
    }
}

// A test aid for the repair screens: the player's first ship gets the named
// fault without a notice. A name the catalogue lacks is ignored here, since
// asking the rules for it by name would end the game.
void SampleFault(const std::string& name) {
    if (Registry::Get<Game>().screenMode != Game::kInGame) return;
    Faults& faults = Registry::Get<Faults>();
    if (!faults.FindByDescription(name)) return;
    ShipManager& ships = Registry::Get<ShipManager>();
    for (int i = 0; i < ships.Count(); ++i) {
        Ship* ship = ships.GetShip(i);
        if (!ship->IsPlayers()) continue;
        faults.AddFaultByName(*ship, name, true);
        return;
    }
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
        if (options_.autopilot) simulation.FlyPlayerFleet();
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
        if (command == "course") {
            SampleCourse();
            return;
        }
        if (command.rfind("fault ", 0) == 0) {
            SampleFault(command.substr(6));
            return;
        }
        if (int type = -1; std::sscanf(command.c_str(), "dialog %d", &type) == 1) {
            SampleDialog(type);
            return;
        }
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
    // A scenario named without --simulate starts at once, past the main menu.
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
