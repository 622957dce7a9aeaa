/*
 * Follows script events from end to end. In process, a parsed script is run pass by pass with
 * platform_events::Push as its push callback. The events are polled back out of the window
 * system's queue and fed to InputManager, whose hooks record what it does in each pass. Out of
 * process, the game binary runs headless with --script, and the tests check its exit status, its
 * screenshots, that a second run writes the same bytes, and the messages and status 2 for a bad,
 * off-screen or missing script. The fixture opens video in SetUp and closes it in TearDown.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "engine/InputManager.h"
#include "engine/ScriptPlayer.h"
#include "platform/Events.h"
#include "platform/Window.h"
#include "support/TestRoot.h"

namespace {
class ScriptRunTest : public TestRoot {
protected:
    void SetUp() override {
        TestRoot::SetUp();
        platform_video::Init(true);
        PlatformEvent e;
        // Drains whatever is already queued, so the first pass sees only events from the script.
        while (platform_events::Poll(e)) {
        }
    }
    void TearDown() override {
        TestRoot::TearDown();
        platform_video::Quit();
    }
};

std::string Slurp(const std::filesystem::path& p) {
    // Reads the whole file as bytes; a file that cannot be opened gives an empty string.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct RunResult {
    // Stays -1 when popen fails or when the child does not exit normally.
    int status = -1;
    std::string output;
};

// Runs the game with the given arguments; stderr and stdout together.
RunResult RunGame(const std::string& args, const std::filesystem::path& cwd) {
    // The shell changes to cwd first, so script and screenshot paths given relative to it resolve
    // there. SDL's dummy drivers let the game run with no display and no sound device. args is
    // appended as it stands, so callers quote their own paths.
    const std::string cmd = "cd '" + cwd.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                            std::string(CORVANTA_EXE) + "' " + args + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    const int raw = pclose(p);
    // pclose returns a wait status, so the exit code is taken out with WEXITSTATUS.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}
}  // namespace

// The script's events go through SDL's queue and come out as the input
// manager's presses, keys and moves, a pass at a time.
TEST_F(ScriptRunTest, EventsTravelThroughTheWindowSystemQueue) {
    ScriptPlayer script;
    std::string error;
    // These lines make ten passes: the move, the click, alt going down, return with the releases,
    // p, keydown up, the wait, keyup up, the wheel and the quit.
    ASSERT_TRUE(script.Parse("s.txt",
                             "move 100 120\nclick left 200 210\nkey alt+return\nkey p\nkeydown up\nwait 1\n"
                             "keyup up\nwheel 1\nquit\n",
                             error))
        << error;
    InputManager input;
    input.Initialise();
    std::vector<std::string> trace;
    bool menu = false;
    input.hooks.inMenu = [&] { return menu; };
    input.hooks.mapLeftPress = [&] {
        int x = 0, y = 0;
        input.CursorPosition(x, y);
        trace.push_back("press " + std::to_string(x) + "," + std::to_string(y));
    };
    input.hooks.toggleWindowed = [&] { trace.push_back("windowed"); };
    input.hooks.togglePause = [&] { trace.push_back("pause"); };
    input.hooks.scrollMap = [&](int dx, int dy) {
        trace.push_back("scroll " + std::to_string(dx) + "," + std::to_string(dy));
    };
    input.hooks.scrollGui = [&](int s) { trace.push_back("gui " + std::to_string(s)); };
    bool quit = false;
    int passes = 0;
    while (!script.Finished()) {
        std::string err;
        // No screenshot callback is given, since the script takes no screenshots.
        script.RunPass(nullptr, platform_events::Push, err);
        PlatformEvent e;
        while (platform_events::Poll(e)) {
            if (e.type == PlatformEvent::kQuit) quit = true;
            // Every polled event goes to the input manager, including the quit after its flag is
            // set.
            input.Feed(e);
        }
        // Keyboard, mouse and held-key scrolling are read only after all of the pass's events have
        // been fed.
        input.ReadKeyboardEvents();
        input.ReadMouse();
        input.PollScrollKeys();
        trace.push_back("--");
        ++passes;
    }
    EXPECT_TRUE(quit);
    EXPECT_EQ(passes, 10);
    // Each "--" closes a pass. The click shows in pass 2, and alt+return toggles windowed in pass
    // 4 once return goes down. p pauses in pass 5, and holding up scrolls by (0, -4) in passes 6
    // and 7, including the wait. wheel 1 becomes a gui scroll of -1 in pass 9.
    EXPECT_EQ(trace, (std::vector<std::string>{"--", "press 200,210", "--", "--", "windowed", "--", "pause", "--",
                                               "scroll 0,-4", "--", "scroll 0,-4", "--", "--", "gui -1", "--",
                                               "--"}));
    int x = 0, y = 0;
    input.CursorPosition(x, y);
    // The cursor stays where the click left it, because none of the later actions has a position.
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 210);
}

// The game itself: a headless scripted run ends cleanly, writes its
// screenshots and repeats exactly; a broken script stops it with status 2.
TEST_F(ScriptRunTest, HeadlessScriptedGame) {
    const std::filesystem::path dir = root_ / "run";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "play.txt") << "# a short session\n"
                                       "move 400 300\n"
                                       "click left 420 310\n"
                                       "wait 5\n"
                                       "key F1\n"
                                       "type hello\n"
                                       "screenshot shots/one.png\n"
                                       "double-click 100 100\n"
                                       "key alt+return\n"
                                       "wait 2\n"
                                       "screenshot shots/two.png\n"
                                       "quit\n";
    // The game root and the executable path come from compile-time macros.
    const std::string game = std::string("--root '") + CORVANTA_GAME_ROOT + "' --headless --fixed-step 12";
    const RunResult first = RunGame(game + " --script play.txt", dir);
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output.find("could not write"), std::string::npos) << first.output;
    const std::string one = Slurp(dir / "shots/one.png"), two = Slurp(dir / "shots/two.png");
    EXPECT_GT(one.size(), 100u);
    EXPECT_GT(two.size(), 100u);
    // Removing the shots makes the second run write them afresh, so equal bytes show that the run
    // repeats exactly.
    std::filesystem::remove_all(dir / "shots");
    const RunResult second = RunGame(game + " --script play.txt", dir);
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(Slurp(dir / "shots/one.png"), one);
    EXPECT_EQ(Slurp(dir / "shots/two.png"), two);

    std::ofstream(dir / "bad.txt") << "move 1 1\n\njump 3\n";
    const RunResult bad = RunGame(game + " --script bad.txt", dir);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("bad.txt:3: unknown verb 'jump'"), std::string::npos) << bad.output;

    std::ofstream(dir / "far.txt") << "click right 5000 10\n";
    // An off-screen point ends the game with status 2, just like a parse error.
    const RunResult far = RunGame(game + " --script far.txt", dir);
    EXPECT_EQ(far.status, 2);
    EXPECT_NE(far.output.find("far.txt:1: position (5000, 10) is off the"), std::string::npos) << far.output;

    const RunResult missing = RunGame(game + " --script nothere.txt", dir);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("nothere.txt: cannot open the script"), std::string::npos) << missing.output;
}
