/*
 * Contains the top-level entry points of the program: start-up, the per-frame pass, level start
 * and shutdown. GameMain installs the log handlers, reads configuration, screen mode and volumes,
 * and shows loading stages before switching to the main menu. GameProc is the per-frame pass: it
 * times the frame and advances the calendar only while a simulation is running and unpaused.
 * StartNewGame runs LoadLevel and then marks the simulation as running from day 0.
 * ReleaseResources writes the preferences back exactly once, and ReportFatalProblem and PostQuit
 * end the program through the flags held in AppState.
 */
#include "shell/GameMain.h"

#include "engine/EngineLog.h"
#include "engine/Profiler.h"
#include "platform/CRand.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "shell/AppState.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"
#include "shell/LoadingScreen.h"
#include "shell/Settings.h"
#include "shell/StringDatabase.h"

namespace {
bool ShuttingDown() { return Registry::Get<AppState>().shuttingDown; }

void Stage(float progress, const char* caption) { Registry::Get<LoadingScreen>().SetStage(progress, caption); }

// ReadIntKey gives 0 for a missing key, so on a first run both sizes fall below the minimum and
// are corrected below.
void ReadScreenMode(Game& game) {
    game.screenHeight = ReadIntKey("pref", "SCREEN_HEIGHT", kConfigFile);
    game.screenWidth = ReadIntKey("pref", "SCREEN_WIDTH", kConfigFile);
    game.colorDepth = ReadProfileInt("pref", "ColorDepth", 32, kConfigFile);
    // A first run has no mode yet; the smallest mode the options offer is safe.
    if (game.screenWidth < 800 || game.screenHeight < 600) {
        game.screenWidth = 800;
        game.screenHeight = 600;
    }
}
}  // namespace

void GameMain() {
    // From here on, engine errors and debug lines reach the program's message box and log.
    engine_log::SetErrorBoxHandler([](const std::string& t) { ShowErrorBox(t); });
    engine_log::SetDebugLogHandler([](const std::string& t) { LogLine(t); });

    Game& game = Registry::Get<Game>();
    game.flags = 0;
    Registry::Get<DebugLog>().Open(kBuildString);
    // LoadConfig hands the difficulty to Settings, and Settings::Load below applies it again. The
    // screen mode must also be read before the loading screen copies it.
    game.LoadConfig();
    ReadScreenMode(game);
    // If a shutdown was requested by this point, nothing else is loaded.
    if (ShuttingDown()) return;

    // Reset copies the screen size read just above.
    Registry::Get<LoadingScreen>().Reset();
    Stage(0.0f, "LOADING GRAPHICS");
    Registry::Get<Settings>().Load();

    Stage(0.15f, "LOADING TEXTMANAGER");
    // The fixed seed of 1 gives the same random sequence on every start.
    crand::Seed(1);
    Stage(0.2f, "LOADING SOUNDS");
    game.ReadVolumes();
    Stage(0.5f, "INITIALISING EE");
    Stage(0.55f, "INITIALISING GAME");
    Stage(0.6f, "INITIALISING PALLETTE");
    Stage(0.65f, "INITIALISING MAP");
    Stage(0.7f, "INITIALISING MENU");
    Stage(0.75f, "INITIALISING STARFIELD");
    Stage(0.85f, "INITIALISING MINIMAP");
    Stage(1.0f, "LOADING MAIN MENU");
    game.screenMode = Game::kMainMenu;
    // The frame clock starts here, so the first frame is measured from the end of loading.
    game.UpdateFrameTimer();
}

void GameProc() {
    if (ShuttingDown()) return;
    Game& game = Registry::Get<Game>();
    Profiler& profiler = Registry::Get<Profiler>();
    DebugLog& log = Registry::Get<DebugLog>();
    profiler.FrameStart();
    if (log.Has(DebugLog::kFrame)) {
        log.Restart();
        log.Write("GameProc()");
    }
    // The frame clock is updated even in the menu, so that entering the game does not count the
    // time spent in the menu as one frame.
    game.UpdateFrameTimer();

    if (game.screenMode == Game::kMainMenu) return;

    if (game.simulationRunning) {
        if (!game.IsPaused()) {
            game.CheckFrameSpeed();
            // Each pass advances the calendar by at most one game hour.
            Registry::Get<GDate>().Advance();
        }
    }
    profiler.FrameEnd();
}

void StartNewGame() {
    LogLine("------------Startnewgame selected");
    // LoadLevel runs first and pauses a mission. The flags set below then start the simulation.
    LoadLevel();
    Game& game = Registry::Get<Game>();
    game.simulationRunning = true;
    game.screenMode = Game::kInGame;
    // The argument order is day, hour, month, so the new game starts at the first hour of the
    // first day.
    Registry::Get<GDate>().SetDate(0, 0, 0);
}

void LoadLevel() {
    LogLine("Starting LoadLevel()");
    Game& game = Registry::Get<Game>();
    LoadingScreen& loading = Registry::Get<LoadingScreen>();
    loading.Reset();
    Stage(0.0f, "LOADING SCENARIO DATA");
    // Clearing every flag also clears the pause bit, without touching the stopwatch.
    game.flags = 0;
    // Resetting levelOver lets the end-of-level checks run again for the new level.
    game.levelOver = false;
    Registry::Get<GDate>().ReadSpeeds();
    Stage(0.5f, "LOADING LEVEL SPECIFIC GRAPHICS");
    Stage(0.1f, "LOADING DESTINATION DATA");
    Stage(0.25f, "LOADING CARGO DATA");
    Stage(0.3f, "LOADING MODULE DATA");
    Stage(0.4f, "LOADING SHIP DATA");
    Stage(0.5f, "LOADING CHARACTER DATA");
    Stage(0.75f, "LOADING CREW");
    Stage(0.85f, "INITIALISING AI");
    LogLine("Ending LoadLevel()");
    Stage(1.0f, "STARTING GAME");
    // A mission starts paused. SetPaused also stops the hour stopwatch and plays sound 4.
    if (game.gameType != Game::kFreeform) game.SetPaused(true);
}

void LevelCompleted() {
    Game& game = Registry::Get<Game>();
    // The guard means a second call writes nothing and plays nothing.
    if (game.levelOver) return;
    game.PlaySound(11);
    LogLine("Level completed");
    const int id = ReadIntKey("Header", "id", game.scenarioPath);
    WriteIntKey("config", "COMPLETED", id, kConfigFile);
    game.levelOver = true;
    game.SetPaused(true);
}

void RestoreResources() {}

void ReleaseResources() {
    AppState& app = Registry::Get<AppState>();
    // The released flag makes every later call, including the one from ReportFatalProblem, return
    // at once.
    if (app.released) return;
    app.released = true;
    LogLine("Releasing Resources");
    Game& game = Registry::Get<Game>();
    // The screen mode, difficulty, refuel mode, flags and company name go back to the
    // configuration file, to be read on the next start.
    WriteIntKey("pref", "SCREEN_HEIGHT", game.screenHeight, kConfigFile);
    WriteIntKey("pref", "SCREEN_WIDTH", game.screenWidth, kConfigFile);
    WriteIntKey("pref", "ColorDepth", game.colorDepth, kConfigFile);
    WriteIntKey("pref", "Difficulty", Registry::Get<Settings>().Difficulty(), kConfigFile);
    WriteIntKey("pref", "RefuelMode", game.refuelMode, kConfigFile);
    Registry::Get<Settings>().WriteFlags();
    WriteStringKey("pref", "companyname", game.Player().name, kConfigFile);
    Registry::Get<DebugLog>().Close();
}

void ReportFatalProblem(const std::string& text) {
    AppState& app = Registry::Get<AppState>();
    // The shutdown flag is set first, so that GameProc returns at once on its next pass.
    app.shuttingDown = true;
    // The preferences are saved before the box is shown.
    ReleaseResources();
    msgbox::Show("CORVANTA: Problem Detected", text, msgbox::Kind::Warning);
    PostQuit(1);
}

void ShowErrorBox(const std::string& text) {
    LogLine(text);
    msgbox::Show(" CORVANTA: ERROR", text, msgbox::Kind::Warning);
}

void PostQuit(int code) {
    AppState& app = Registry::Get<AppState>();
    app.running = false;
    app.shuttingDown = true;
    // A code of 0 leaves an earlier non-zero exit code in place.
    if (code != 0) app.exitCode = code;
}

void OnFocusGained() {
    AppState& app = Registry::Get<AppState>();
    app.active = true;
    LogLine("active app message");
    // Resources are restored only while the program is still running, not during shutdown.
    if (app.running) RestoreResources();
}

void OnFocusLost() {
    Registry::Get<AppState>().active = false;
    LogLine("Deactivate app message");
}

void ResetGameState() {
    // Every manager is destroyed, and the counters shared by the whole program are reset, leaving
    // the state as at start-up.
    Registry::Reset();
    crand::Seed(1);
    string_variants::ResetCounter();
    diag::ResetShownAssertions();
    Company::ClearCheats();
}
