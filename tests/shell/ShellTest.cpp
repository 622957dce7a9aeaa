/*
 * Runs the program shell end to end through GameMain, GameProc, the focus and fatal-problem hooks
 * and ReleaseResources. It then checks what they leave in the debug log, the config file and the
 * Game, Settings, GDate and AppState objects held in the Registry. Each fixture test starts from
 * GameMain, which reads data/config.muf when one was written. The fixture clock is advanced before
 * every GameProc pass so simulated time moves. The command-line parser is tested on its own,
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/InputManager.h"
#include "platform/Events.h"

#include "platform/Registry.h"
#include "app/AppState.h"
#include "app/CommandLine.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "app/GameMain.h"
#include "shell/IniKeys.h"
#include "shell/Settings.h"
#include "support/TestRoot.h"

using ShellTest = TestRoot;

TEST_F(ShellTest, StartupStagesInOrderAndWriteBackAtShutdown) {
    WriteFile("data/config.muf", "[pref]\nDifficulty=3\ncompanyname=Orbital Freight Co\nSCREEN_WIDTH=1024\n"
                                 "SCREEN_HEIGHT=768\n[flags]\nLabels=1\n");
    // GameMain returns once startup has reached the main menu, leaving the managers in the
    // Registry.
    GameMain();
    Game& game = Registry::Get<Game>();
    EXPECT_EQ(game.screenMode, Game::kMainMenu);
    EXPECT_EQ(game.screenWidth, 1024);
    EXPECT_EQ(Registry::Get<Settings>().Difficulty(), 3);

    game.Player().name = "Renamed Lines";
    Registry::Get<Settings>().SetFlag(Settings::kNebulas, true);
    // Shutdown writes changed settings back to the config file; the repeated call must neither log
    // nor write again.
    ReleaseResources();
    ReleaseResources();  // a second call changes nothing

    const std::string log = ReadFile("debugdata/debug.txt");
    const char* stages[] = {"BUILD 2.41", "config loaded", "LOADING GRAPHICS", "LOADING TEXTMANAGER", "LOADING SOUNDS",
                            "INITIALISING EE", "INITIALISING GAME", "INITIALISING PALLETTE", "INITIALISING MAP",
                            "INITIALISING MENU", "INITIALISING STARFIELD", "INITIALISING MINIMAP",
                            "LOADING MAIN MENU", "Releasing Resources", "END DEBUG---"};
    // Each stage is searched from where the previous one was found, so the loop fails if any stage
    // is missing or comes out of order.
    size_t pos = 0;
    for (const char* s : stages) {
        size_t found = log.find(s, pos);
        ASSERT_NE(found, std::string::npos) << s;
        pos = found;
    }
    // A second search starting just after the first "Releasing Resources" proves the second
    // ReleaseResources logged nothing.
    EXPECT_EQ(log.find("Releasing Resources", log.find("Releasing Resources") + 1), std::string::npos);
    // rfind from position 0 can only match at the very start, so the log must begin with the build
    // line.
    EXPECT_EQ(log.rfind("BUILD 2.41\n", 0), 0u);

    // The renamed player and the newly set Nebulas flag are saved, and keys left untouched keep
    // the values they were loaded with.
    EXPECT_EQ(ReadStringKey("pref", "companyname", kConfigFile), "Renamed Lines");
    EXPECT_EQ(ReadIntKey("pref", "SCREEN_WIDTH", kConfigFile), 1024);
    EXPECT_EQ(ReadIntKey("pref", "Difficulty", kConfigFile), 3);
    EXPECT_EQ(ReadIntKey("flags", "Nebulas", kConfigFile), 1);
    EXPECT_EQ(ReadIntKey("flags", "Labels", kConfigFile), 1);
}

TEST_F(ShellTest, MissingScreenModeFallsBackToTheSmallestMode) {
    GameMain();
    // With no config file written, the screen size falls back to 800 by 600.
    EXPECT_EQ(Registry::Get<Game>().screenWidth, 800);
    EXPECT_EQ(Registry::Get<Game>().screenHeight, 600);
}

TEST_F(ShellTest, FocusLossStopsTime) {
    // SLOWSPEED=10 is the value frameFactor is expected to equal after the long pause.
    WriteFile("data/config.muf", "[config]\nSLOWSPEED=10\n");
    GameMain();
    Game& game = Registry::Get<Game>();
    game.screenMode = Game::kInGame;
    game.simulationRunning = true;
    game.Player().cash = 1000;  // a bankrupt player would pause the game at the first hour
    AppState& app = Registry::Get<AppState>();
    app.running = app.active = true;
    // The main loop runs a pass only while the program has focus.
    auto loopPass = [&] {
        clock.Advance(12);
        if (app.active) GameProc();
    };
    // Five passes of 12 each must move the game hour past 0.
    for (int i = 0; i < 5; ++i) loopPass();
    const int before = Registry::Get<GDate>().HourOfYear();
    EXPECT_GT(before, 0);
    OnFocusLost();
    // Fifty passes move the clock by 600 with no GameProc run, so no game hour may pass.
    for (int i = 0; i < 50; ++i) loopPass();
    EXPECT_EQ(Registry::Get<GDate>().HourOfYear(), before);
    OnFocusGained();
    // This single pass spans the whole unfocused gap, yet advances only one hour.
    loopPass();
    EXPECT_EQ(Registry::Get<GDate>().HourOfYear(), before + 1);  // one hour, not a burst
    EXPECT_FLOAT_EQ(game.frameFactor, 10.0f);  // the long gap is clamped
}

TEST_F(ShellTest, FatalProblemStopsPassesAndReleasesOnce) {
    GameMain();
    Registry::Get<AppState>().running = true;
    // Clears running and sets exit code 1, after which GameProc does nothing.
    ReportFatalProblem("renderer failed");
    EXPECT_FALSE(Registry::Get<AppState>().running);
    EXPECT_EQ(Registry::Get<AppState>().exitCode, 1);
    GameProc();  // does nothing now
    ReleaseResources();
    const std::string log = ReadFile("debugdata/debug.txt");
    // Equal first and last positions mean "Releasing Resources" appears at most once, whatever the
    // fatal report and the later ReleaseResources each wrote.
    EXPECT_EQ(log.find("Releasing Resources"), log.rfind("Releasing Resources"));
}

TEST(CommandLineTest, OptionsAndErrors) {
    auto parse = [](std::vector<std::string> args, CommandLine& cl, std::string& err) {
        // argv[0] stands for the program name; Parse sees the options after it, and the cast only
        // suits Parse's char** parameter.
        std::vector<char*> argv = {const_cast<char*>("corvanta")};
        // Pointers into args stay valid until parse returns, since args outlives the Parse call.
        for (auto& a : args) argv.push_back(a.data());
        return cl.Parse(static_cast<int>(argv.size()), argv.data(), err);
    };
    CommandLine ok;
    std::string err;
    ASSERT_TRUE(parse({"--headless", "--frames", "100", "--fixed-step", "12", "--root", "/tmp/x"}, ok, err));
    EXPECT_TRUE(ok.headless);
    EXPECT_EQ(ok.frames, 100);
    EXPECT_DOUBLE_EQ(ok.fixedStepMs, 12);
    EXPECT_EQ(ok.root, "/tmp/x");
    // An unknown option, a missing value, a non-numeric or negative frame count, a zero or
    // non-numeric step, and exponent notation for --simulate must each be rejected.
    for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--fixed-step", "0"},
             {"--fixed-step", "abc"}, {"--simulate", "1e3"}}) {
        CommandLine cl;
        EXPECT_FALSE(parse(bad, cl, err)) << bad[0];
    }
}

TEST_F(ShellTest, CheatWordsTypedAtTheMenu) {
    GameMain();
    Game& game = Registry::Get<Game>();
    ASSERT_EQ(game.screenMode, Game::kMainMenu);
    const double before = game.Player().cash;
    // The menu takes one key a pass, as a player types.
    for (char c : std::string("fernwobble")) {
        PlatformEvent down;
        down.type = PlatformEvent::kKeyDown;
        // SDL letter scancodes run in a row from SDL_SCANCODE_A, so an offset from 'a' picks the
        // matching key.
        down.scancode = SDL_SCANCODE_A + (c - 'a');
        PlatformEvent up = down;
        up.type = PlatformEvent::kKeyUp;
        Registry::Get<InputManager>().Feed(down);
        // Feeding both down and up before the pass gives each pass one complete keypress.
        Registry::Get<InputManager>().Feed(up);
        clock.Advance(12);
        GameProc();
    }
    // Typing the whole word at the menu adds exactly 50000 to the player's cash.
    EXPECT_DOUBLE_EQ(game.Player().cash, before + 50000);
}
