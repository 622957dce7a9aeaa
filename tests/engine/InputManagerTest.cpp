/*
 * Drives InputManager with synthetic platform events and checks which hooks it calls, and in what
 * order. The fixture binds every hook to a lambda that either reports one of its flags (menu,
 * dialog, tutorial and so on) or appends a short label to trace. A test sets flags, queues events
 * with Feed through Key, Tap, Mouse or Wheel, runs one or more Pass calls and compares Take
 * against the expected labels. Nothing a test feeds shows up in the trace until a Pass runs, and
 * Take empties the trace so each check sees only what came after the previous one. KeyCodesTest
 * separately checks the mapping between SDL scancodes and the game's key codes in both directions.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/InputManager.h"
#include "engine/KeyCodes.h"
#include "platform/Events.h"
#include "support/TestRoot.h"

namespace {
// An input manager whose hooks write what they were asked into a trace.
class InputTest : public TestRoot {
protected:
    // Hooks are assigned after Initialise, so every test starts with all of them bound to this
    // fixture's flags and trace.
    void SetUp() override {
        TestRoot::SetUp();
        input.Initialise();
        InputHooks& h = input.hooks;
        // Each state hook reads its member when called rather than when assigned, so a test can
        // flip menu, dialog or tutorial between passes without reinstalling anything.
        h.inMenu = [this] { return menu; };
        h.dialogOpen = [this] { return dialog; };
        h.tutorialRunning = [this] { return tutorial; };
        h.courseSetting = [this] { return course; };
        h.financeWindowOpen = [this] { return finance; };
        h.briefingAvailable = [this] { return briefing; };
        // A fixed 800 x 600 screen: the edge margins checked in
        // ArrowKeysScrollTheMapAwayFromTheEdges are measured against these sizes.
        h.screenSize = [](int& w, int& hgt) {
            w = 800;
            hgt = 600;
        };
        // note builds a hook that appends a fixed label; the label is captured by value, so each
        // returned lambda keeps its own copy after note returns.
        auto note = [this](std::string s) { return [this, s] { trace.push_back(s); }; };
        h.menuKey = [this](int code) { trace.push_back("menukey " + std::to_string(code)); };
        h.toggleWindowed = note("windowed");
        h.tutorialEscape = note("tutorial escape");
        h.countPlaytest = [this](int e) { trace.push_back("playtest " + std::to_string(e)); };
        h.cancelCourseSetting = note("cancel course");
        h.openDialog = [this](int k) { trace.push_back("dialog " + std::to_string(k)); };
        h.setGameSpeed = [this](int s) { trace.push_back("speed " + std::to_string(s)); };
        h.arrangeMapWindows = note("arrange");
        h.toggleShowRoute = note("route");
        h.playSound = [this](int n) { trace.push_back("sound " + std::to_string(n)); };
        h.enterMenu = [this](int s) { trace.push_back("menu " + std::to_string(s)); };
        h.togglePause = note("pause");
        h.triggerDefault = note("default button");
        h.openFinanceWindow = note("finance");
        h.dockWaitingShip = note("dock");
        h.closeMapWindows = note("close map windows");
        h.selectNextShip = note("next ship");
        h.openHelp = note("help");
        h.scrollGui = [this](int s) { trace.push_back("gui scroll " + std::to_string(s)); };
        h.scrollMap = [this](int dx, int dy) {
            trace.push_back("map scroll " + std::to_string(dx) + " " + std::to_string(dy));
        };
        h.plotCourse = note("plot course");
        h.tutorialClick = note("tutorial click");
        h.mapLeftPress = [this] { trace.push_back("map press " + Cursor()); };
        h.menuLeftPress = [this] { trace.push_back("menu press " + Cursor()); };
        h.mapRightClick = note("map right");
        h.rightRelease = note("right release");
        // The return value is the test's switch: in ButtonsActWhereTheyHappenAndWheelSteps, a
        // false return outside the menu is followed by the pointer hook, and a true return is not.
        h.endDragAt = [this](int x, int y) {
            trace.push_back("end drag " + std::to_string(x) + "," + std::to_string(y));
            return overWindow;
        };
        h.cursorToPointer = note("pointer");
    }

    // Reads the manager's own cursor, so the press labels record where the cursor stood when that
    // press was handled, not where the mouse ends up.
    std::string Cursor() const {
        int x = 0, y = 0;
        input.CursorPosition(x, y);
        return std::to_string(x) + "," + std::to_string(y);
    }

    // Tests speak in the game's key codes; ToScancode turns them back into the SDL scancode that a
    // real event would carry. The event is only queued here.
    void Key(int code, bool down) {
        PlatformEvent e;
        e.type = down ? PlatformEvent::kKeyDown : PlatformEvent::kKeyUp;
        e.scancode = keycodes::ToScancode(code);
        input.Feed(e);
    }
    // Two events, a press and a release, both counted against the per-pass event limit.
    void Tap(int code) {
        Key(code, true);
        Key(code, false);
    }
    // Button 1 is the left button; the tests use 3 for the right button and expect 2 (middle) to
    // be ignored.
    void Mouse(PlatformEvent::Type type, int x, int y, int button = 1) {
        PlatformEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.button = button;
        input.Feed(e);
    }
    void Wheel(int w) {
        PlatformEvent e;
        e.type = PlatformEvent::kMouseWheel;
        e.wheel = w;
        input.Feed(e);
    }
    // One pass of the main loop's input steps.
    void Pass() {
        input.ReadKeyboardEvents();
        input.ReadMouse();
        input.PollScrollKeys();
    }
    // Swapping with an empty vector hands over the labels and leaves the trace empty for the next
    // check.
    std::vector<std::string> Take() {
        std::vector<std::string> t;
        t.swap(trace);
        return t;
    }

    InputManager input;
    std::vector<std::string> trace;
    // All false means plain in-game play: no menu, dialog, tutorial, course setting, finance
    // window or briefing.
    bool menu = false, dialog = false, tutorial = false, course = false, finance = false, briefing = false;
    bool overWindow = false;
};

using Trace = std::vector<std::string>;
}  // namespace

// Each listed pair must map both ways, so for these keys the two tables are inverses. Keypad
// Enter, right Alt, the arrows and Delete get codes above 128. Anything without a code gives 0: an
// unmapped scancode such as F13, a negative one, one far past the table, and code 300 going the
// other way.
TEST(KeyCodesTest, ScancodesMapToThePcScanCodes) {
    const struct {
        SDL_Scancode sc;
        int code;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, 1},   {SDL_SCANCODE_1, 2},       {SDL_SCANCODE_2, 3},     {SDL_SCANCODE_3, 4},
        {SDL_SCANCODE_0, 11},       {SDL_SCANCODE_BACKSPACE, 14}, {SDL_SCANCODE_Q, 16}, {SDL_SCANCODE_W, 17},
        {SDL_SCANCODE_R, 19},       {SDL_SCANCODE_O, 24},      {SDL_SCANCODE_P, 25},    {SDL_SCANCODE_RETURN, 28},
        {SDL_SCANCODE_LCTRL, 29},   {SDL_SCANCODE_A, 30},      {SDL_SCANCODE_S, 31},    {SDL_SCANCODE_D, 32},
        {SDL_SCANCODE_L, 38},       {SDL_SCANCODE_LSHIFT, 42}, {SDL_SCANCODE_Z, 44},    {SDL_SCANCODE_C, 46},
        {SDL_SCANCODE_B, 48},       {SDL_SCANCODE_N, 49},      {SDL_SCANCODE_M, 50},    {SDL_SCANCODE_LALT, 56},
        {SDL_SCANCODE_SPACE, 57},   {SDL_SCANCODE_F1, 59},     {SDL_SCANCODE_F10, 68},  {SDL_SCANCODE_F12, 88},
        {SDL_SCANCODE_KP_ENTER, 156}, {SDL_SCANCODE_RALT, 184}, {SDL_SCANCODE_UP, 200}, {SDL_SCANCODE_LEFT, 203},
        {SDL_SCANCODE_RIGHT, 205},  {SDL_SCANCODE_DOWN, 208},  {SDL_SCANCODE_DELETE, 211},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keycodes::FromScancode(c.sc), c.code) << SDL_GetScancodeName(c.sc);
        EXPECT_EQ(keycodes::ToScancode(c.code), c.sc) << c.code;
    }
    EXPECT_EQ(keycodes::FromScancode(SDL_SCANCODE_F13), 0);
    EXPECT_EQ(keycodes::FromScancode(-1), 0);
    EXPECT_EQ(keycodes::FromScancode(100000), 0);
    EXPECT_EQ(keycodes::ToScancode(300), 0);
}

// Each row sets the state flags, taps one key (wrapped in left Alt when alt is set), runs one pass
// and expects exactly those hook calls in that order. For Escape, a running tutorial gives the
// tutorial escape plus a playtest count of 3. Course setting cancels the course. Otherwise dialog
// 0 opens, and with a dialog already open nothing happens. Q and A have no binding, and B only
// acts when a briefing is available.
TEST_F(InputTest, KeyTableInTheGame) {
    struct Case {
        int code;
        bool dialog, tutorial, course, finance, briefing, alt;
        Trace expected;
    };
    using namespace keycodes;
    const Case cases[] = {
        {kEscape, false, true, false, false, false, false, {"tutorial escape", "playtest 3"}},
        {kEscape, false, false, true, false, false, false, {"cancel course"}},
        {kEscape, false, false, false, false, false, false, {"dialog 0"}},
        {kEscape, true, false, false, false, false, false, {}},
        {k1, false, false, false, false, false, false, {"speed 1"}},
        {k2, false, false, false, false, false, false, {"speed 2"}},
        {k3, false, false, false, false, false, false, {"speed 3"}},
        {kW, false, false, false, false, false, false, {"arrange"}},
        {kR, false, false, false, false, false, false, {"route"}},
        {kO, false, false, false, false, false, false, {"sound 4", "menu 4"}},
        {kO, true, false, false, false, false, false, {}},
        {kP, false, false, false, false, false, false, {"pause"}},
        {kReturn, false, false, false, false, false, false, {"default button"}},
        {kReturn, false, false, false, false, false, true, {"windowed"}},
        {kS, false, false, false, false, false, false, {"sound 4", "finance"}},
        {kS, false, false, false, true, false, false, {}},
        {kS, true, false, false, false, false, false, {}},
        {kD, false, false, false, false, false, false, {"dock"}},
        {kC, false, false, false, false, false, false, {"close map windows"}},
        {kB, false, false, false, false, false, false, {}},
        {kB, false, false, false, false, true, false, {"dialog 18"}},
        {kN, false, false, false, false, false, false, {"next ship"}},
        {kM, false, false, false, false, false, false, {"sound 4", "menu 0"}},
        {kM, true, false, false, false, false, false, {}},
        {kM, false, true, false, false, false, false, {}},
        {kF1, false, false, false, false, false, false, {"help"}},
        {kQ, false, false, false, false, false, false, {}},
        {kA, false, false, false, false, false, false, {}},
    };
    // Every flag is rewritten and the trace taken on each row, so no state carries from one row to
    // the next; menu stays false throughout.
    for (const Case& c : cases) {
        dialog = c.dialog;
        tutorial = c.tutorial;
        course = c.course;
        finance = c.finance;
        briefing = c.briefing;
        // Left Alt on its own produces nothing in the game; held around Return it selects the
        // windowed toggle instead of the default button.
        if (c.alt) Key(kLeftAlt, true);
        Tap(c.code);
        if (c.alt) Key(kLeftAlt, false);
        Pass();
        EXPECT_EQ(Take(), c.expected) << "key " << c.code;
    }
}

// Key has no repeat flag, so the auto-repeat press is built by hand. Neither a lone key-up nor a
// repeated key-down may reach a hook.
TEST_F(InputTest, KeyUpsAndRepeatsDoNothing) {
    Key(keycodes::kP, false);
    PlatformEvent repeat;
    repeat.type = PlatformEvent::kKeyDown;
    repeat.scancode = SDL_SCANCODE_P;
    repeat.repeat = true;
    input.Feed(repeat);
    Pass();
    EXPECT_EQ(Take(), Trace{});
}

// In the menu only the first key-down of a pass reaches menuKey, here Q (16). The second pass is
// empty, which shows that A and Z were discarded rather than deferred; a fresh A then gets through
// as 30.
TEST_F(InputTest, MenuUsesOnlyTheFirstKeyOfAPass) {
    menu = true;
    Tap(keycodes::kQ);
    Tap(keycodes::kA);
    Tap(keycodes::kZ);
    Pass();
    EXPECT_EQ(Take(), Trace{"menukey 16"});
    Pass();  // the others were dropped, not kept for later
    EXPECT_EQ(Take(), Trace{});
    Tap(keycodes::kA);
    Pass();
    EXPECT_EQ(Take(), Trace{"menukey 30"});
}

// Left Alt reaches the menu like any other key (56). While it is held, Return gives the windowed
// toggle instead of menukey 28. Right Alt (184) is passed on as a plain key and does not change
// what Return does.
TEST_F(InputTest, LeftAltReturnInTheMenuTogglesTheDisplay) {
    menu = true;
    Key(keycodes::kLeftAlt, true);
    Pass();
    EXPECT_EQ(Take(), Trace{"menukey 56"});  // Alt itself is a key like any other
    Tap(keycodes::kReturn);
    Pass();
    EXPECT_EQ(Take(), Trace{"windowed"});
    Key(keycodes::kLeftAlt, false);
    Tap(keycodes::kReturn);
    Pass();
    EXPECT_EQ(Take(), Trace{"menukey 28"});
    // Right Alt is not Left Alt.
    Key(keycodes::kRightAlt, true);
    Tap(keycodes::kReturn);
    Pass();
    EXPECT_EQ(Take(), Trace{"menukey 184"});
}

// With the tutorial running, P pauses, M does nothing, and the second P never arrives, so the
// trace holds a single pause.
TEST_F(InputTest, TheMenuKeyDuringTheTutorialDropsTheRestOfTheBuffer) {
    tutorial = true;
    Tap(keycodes::kP);
    Tap(keycodes::kM);
    Tap(keycodes::kP);
    Pass();
    EXPECT_EQ(Take(), Trace{"pause"});
}

// 20 taps make 40 events. The first pass reads 32 of them, and half of those are presses, giving
// 16 arrange calls; the remaining 8 events give 4 more on the next pass.
TEST_F(InputTest, ThirtyTwoKeyEventsAPassTheRestNextPass) {
    for (int i = 0; i < 20; ++i) Tap(keycodes::kW);  // 40 events
    Pass();
    EXPECT_EQ(Take().size(), 16u);
    Pass();
    EXPECT_EQ(Take().size(), 4u);
}

// Each row lists gaps in milliseconds between presses. A press counts as a double click when it
// comes less than 250 ms after the last press that was not one. For example, gaps 10, 10, 10, 300
// put presses at 0, 10, 20, 30 and 330: the first three follow the press at 0, and 330 is too far
// from it. In the 300, 100 row, the second press at 300 starts a new reference, so the third, 100
// ms later, counts.
TEST_F(InputTest, DoubleClickTiming) {
    struct Case {
        std::vector<double> gaps;   // ms before each press after the first
        std::vector<bool> doubles;  // double-click flag after each press
    };
    const Case cases[] = {
        {{249}, {false, true}},
        {{250}, {false, false}},
        {{100, 100}, {false, true, true}},    // the third press is measured from the first
        {{249, 100}, {false, true, false}},
        {{300, 100}, {false, false, true}},
        {{10, 10, 10, 300}, {false, true, true, true, false}},
    };
    for (const Case& c : cases) {
        // The 10-second jump keeps the first press of a row from pairing with the last press of
        // the row before.
        clock.Advance(10000);  // well apart from the previous case
        std::vector<bool> got;
        for (size_t i = 0; i <= c.gaps.size(); ++i) {
            if (i > 0) clock.Advance(c.gaps[i - 1]);
            Mouse(PlatformEvent::kMouseDown, 300, 300);
            Mouse(PlatformEvent::kMouseUp, 300, 300);
            Pass();
            got.push_back(input.DoubleClick());
        }
        // Every row has at least one gap, so gaps[0] is always present.
        EXPECT_EQ(got, c.doubles) << "case with " << c.gaps.size() + 1 << " presses, first gap " << c.gaps[0];
    }
}

// With no earlier press there is nothing to pair with. The button still reads as down, because no
// release was fed.
TEST_F(InputTest, TheFirstPressOfTheRunIsNoDoubleClick) {
    Mouse(PlatformEvent::kMouseDown, 300, 300);
    Pass();
    EXPECT_FALSE(input.DoubleClick());
    EXPECT_TRUE(input.LeftButtonDown());
}

// Held is expected once the button has been down for 200 ms across passes: 150 ms is too early and
// 200 ms is enough. The flag stays set until the release and stays clear afterwards. A press and
// release fed before the same pass never set it, even 300 ms apart, because that pass already sees
// the button up.
TEST_F(InputTest, HeldFlagAfterAFifthOfASecondUntilRelease) {
    Mouse(PlatformEvent::kMouseDown, 300, 300);
    Pass();
    EXPECT_EQ(input.CursorFlags() & InputManager::kHeld, 0);
    clock.Advance(150);
    Pass();
    EXPECT_EQ(input.CursorFlags() & InputManager::kHeld, 0);
    clock.Advance(50);
    Pass();
    EXPECT_NE(input.CursorFlags() & InputManager::kHeld, 0);
    clock.Advance(500);
    Pass();
    EXPECT_NE(input.CursorFlags() & InputManager::kHeld, 0);
    Mouse(PlatformEvent::kMouseUp, 300, 300);
    Pass();
    EXPECT_EQ(input.CursorFlags() & InputManager::kHeld, 0);
    EXPECT_FALSE(input.LeftButtonDown());
    clock.Advance(500);
    Pass();
    EXPECT_EQ(input.CursorFlags() & InputManager::kHeld, 0);  // stays clear with the button up
    // A click within one pass never holds.
    clock.Advance(1000);
    Mouse(PlatformEvent::kMouseDown, 300, 300);
    clock.Advance(300);
    Mouse(PlatformEvent::kMouseUp, 300, 300);
    Pass();
    EXPECT_EQ(input.CursorFlags() & InputManager::kHeld, 0);
}

// The first move puts the cursor mid-screen, and Take throws away anything that move caused. Held
// arrows scroll by 4 per axis on every pass, and up with down cancels to 0. Right stays held
// through the position loop, where scrolling happens only with the cursor between 10 and 790
// across and between 10 and 590 down on the 800 x 600 screen. In the menu, nothing scrolls at all.
TEST_F(InputTest, ArrowKeysScrollTheMapAwayFromTheEdges) {
    Mouse(PlatformEvent::kMouseMove, 400, 300);
    Pass();
    Take();
    Key(keycodes::kUp, true);
    Key(keycodes::kLeft, true);
    Pass();
    EXPECT_EQ(Take(), Trace{"map scroll -4 -4"});
    Pass();  // every pass while held
    EXPECT_EQ(Take(), Trace{"map scroll -4 -4"});
    Key(keycodes::kLeft, false);
    Key(keycodes::kRight, true);
    Key(keycodes::kDown, true);
    Pass();
    EXPECT_EQ(Take(), Trace{"map scroll 4 0"});  // up and down cancel
    Key(keycodes::kDown, false);

    const struct {
        int x, y;
        bool scrolls;
    } positions[] = {{9, 300, false}, {10, 300, true}, {790, 300, true}, {791, 300, false},
                     {400, 9, false}, {400, 10, true}, {400, 590, true}, {400, 591, false}};
    for (const auto& p : positions) {
        Mouse(PlatformEvent::kMouseMove, p.x, p.y);
        Pass();
        EXPECT_EQ(!Take().empty(), p.scrolls) << p.x << "," << p.y;
    }
    Mouse(PlatformEvent::kMouseMove, 400, 300);
    menu = true;
    Pass();
    EXPECT_EQ(Take(), Trace{});
}

// All of these events are handled in one pass, each at the cursor position of its own event, so
// the press reports 120,130 and the release 200,210. Wheel +1 gives gui scroll -1 and wheel -3
// gives +1: the sign flips and the size is one step. The final cursor is the position of the last
// event.
TEST_F(InputTest, ButtonsActWhereTheyHappenAndWheelSteps) {
    Mouse(PlatformEvent::kMouseMove, 120, 130);
    Mouse(PlatformEvent::kMouseDown, 120, 130);
    Mouse(PlatformEvent::kMouseMove, 200, 210);
    Mouse(PlatformEvent::kMouseUp, 200, 210);
    Mouse(PlatformEvent::kMouseMove, 250, 260);
    Wheel(1);
    Wheel(-3);
    Mouse(PlatformEvent::kMouseDown, 250, 260, 3);
    Mouse(PlatformEvent::kMouseUp, 250, 260, 3);
    Mouse(PlatformEvent::kMouseDown, 250, 260, 2);  // middle button: ignored
    Pass();
    EXPECT_EQ(Take(), (Trace{"map press 120,130", "end drag 200,210", "pointer", "gui scroll -1", "gui scroll 1",
                             "map right", "right release"}));
    EXPECT_EQ(Cursor(), "250,260");

    // In the menu, a left press goes to menuLeftPress. A release always reaches endDragAt, but the
    // pointer hook is not called here, whatever endDragAt returns.
    overWindow = true;
    Mouse(PlatformEvent::kMouseDown, 250, 260);
    Mouse(PlatformEvent::kMouseUp, 250, 260);
    menu = true;
    Pass();
    EXPECT_EQ(Take(), (Trace{"menu press 250,260", "end drag 250,260"}));
    overWindow = false;
    Mouse(PlatformEvent::kMouseUp, 250, 260);
    Pass();
    EXPECT_EQ(Take(), Trace{"end drag 250,260"});  // no pointer mode in the menu
}

// While a course is being set, a left press plots the course instead of the map press. With the
// tutorial also running, a tutorial click follows. The 1-second advance keeps the second press
// from being a double click.
TEST_F(InputTest, CourseSettingTakesThePress) {
    course = true;
    Mouse(PlatformEvent::kMouseDown, 300, 300);
    Pass();
    EXPECT_EQ(Take(), Trace{"plot course"});
    tutorial = true;
    clock.Advance(1000);
    Mouse(PlatformEvent::kMouseDown, 300, 300);
    Pass();
    EXPECT_EQ(Take(), (Trace{"plot course", "tutorial click"}));
}

// minimapFollow is left unset by SetUp and installed only here. The expectation is a single call,
// at the moved position from the pass where the button is held, and none from the pass that
// releases it.
TEST_F(InputTest, MinimapFollowsWhileTheLeftButtonIsHeldOnTheMap) {
    std::vector<std::string> follows;
    input.hooks.minimapFollow = [&](int x, int y) { follows.push_back(std::to_string(x) + "," + std::to_string(y)); };
    Mouse(PlatformEvent::kMouseDown, 50, 60);
    Mouse(PlatformEvent::kMouseMove, 55, 66);
    Pass();
    Mouse(PlatformEvent::kMouseUp, 55, 66);
    Pass();
    EXPECT_EQ(follows, (std::vector<std::string>{"55,66"}));
}

// The cursor is clamped to the screen: 5000 becomes the width itself (640, not 639), and -20
// becomes 0.
TEST_F(InputTest, OwnCursorStaysOnTheScreen) {
    input.hooks.screenSize = [](int& w, int& h) {
        w = 640;
        h = 480;
    };
    Mouse(PlatformEvent::kMouseMove, 5000, -20);
    Pass();
    EXPECT_EQ(Cursor(), "640,0");
}

// After Release, neither fed keys nor buttons reach a hook, and KeyHeld reports P as up.
TEST_F(InputTest, NothingBeforeInitialiseOrAfterRelease) {
    input.Release();
    Tap(keycodes::kP);
    Mouse(PlatformEvent::kMouseDown, 1, 1);
    Pass();
    EXPECT_EQ(Take(), Trace{});
    EXPECT_FALSE(input.KeyHeld(keycodes::kP));
}
