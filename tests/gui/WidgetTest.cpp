/*
 * Tests for the GUI widgets: button state rules per style, pressing and forced presses, tab
 * buttons, button-set routing and the default button, auto-repeat timing, scroll-bar arithmetic
 * and dragging, the command table and the tool bar. Each test builds windows through the
 * GuiFixture, places the cursor with Cursor(), advances the fake clock with clock.Set() and then
 * calls UpdateState, Update, OnClick or Click to drive one frame. Game, Settings and GDate are
 * reached through Registry::Get, so commands run by one case change state that later checks read.
 */
#include <gtest/gtest.h>

#include <set>

#include "GuiFixture.h"
#include "gui/AutoRepeatButton.h"
#include "gui/CommandTable.h"
#include "gui/GButton.h"
#include "gui/GScrollBar.h"
#include "gui/ToolBarPanel.h"
#include "shell/GDate.h"
#include "shell/Settings.h"

namespace {
// Fixture that adds a helper for making a button on a window at a fixed spot.
class WidgetTest : public GuiFixture {
protected:
    // Adds a button 60 by 20 at window offset (20, 40) with the given id, style and starting
    // state. It is placed on screen before returning, so rect is set when the tests aim the cursor
    // at it.
    GButton& Button(GWindow& w, int id, int style, int state = 0) {
        GButton& b = w.AddButton();
        b.SetUp(state, id, 20, 40, 60, 20, style);
        b.PlaceOnScreen();
        return b;
    }
};
}  // namespace

// Each style's states under the per-frame rules.
TEST_F(WidgetTest, ButtonStatesByStyleAndRule) {
    // Each case is a button id, a style, a starting state, whether the cursor sits inside it, and
    // the state expected after one UpdateState.
    GWindow& w = MapWindow(100, 100);
    struct Case {
        int id, style, start;
        bool inside;
        int expected;
    } cases[] = {
        {36, 0, 0, false, GButton::kNormal},   {36, 0, 0, true, GButton::kLit},
        {36, 0, 2, true, GButton::kDisabled},  {36, 15, 5, false, GButton::kNormal},
        {9, 3, 0, true, GButton::kLit},        {200, 16, 4, true, GButton::kOff},  // check boxes keep their state
        {93, 10, 0, true, GButton::kDisabled}, // the random map generator is not built yet
        {24, 10, 0, true, GButton::kLit},
        {23, 10, 0, true, GButton::kLit},
        {64, 16, 0, true, GButton::kOff},      {19, 19, 0, true, GButton::kLit},
        {87, 10, 0, false, GButton::kNormal},  {86, 10, 0, true, GButton::kLit},
    };
    // Every case gets a new button on the same window. The cursor goes two pixels inside the
    // top-left corner, or to (0, 0), which is off the button.
    for (const Case& c : cases) {
        GButton& b = Button(w, c.id, c.style, c.start);
        Cursor(c.inside ? b.rect.left + 2 : 0, c.inside ? b.rect.top + 2 : 0);
        b.UpdateState();
        EXPECT_EQ(b.state, c.expected) << "id " << c.id << " style " << c.style;
    }
    // With the labels setting on, the id 64 check box (style 16) shows kOn, where case {64, 16}
    // above gave kOff.
    Registry::Get<Settings>().SetFlag(Settings::kLabels, true);
    GButton& labels = Button(w, 64, 16);
    labels.UpdateState();
    EXPECT_EQ(labels.state, GButton::kOn);
    // A forced highlight keeps the button lit even with the cursor away from it.
    GButton& forced = Button(w, 36, 0);
    forced.forcedHighlight = true;
    Cursor(0, 0);
    forced.UpdateState();
    EXPECT_EQ(forced.state, GButton::kLit);
}

// A disabled button ignores a normal press. A forced press (true) still runs its command, here
// raising the target from 3 to 4.
TEST_F(WidgetTest, DisabledRefusesPressesButReturnStillActs) {
    GWindow& w = MapWindow(100, 100);
    int value = 3;
    GButton& b = Button(w, 76, 0, GButton::kDisabled);
    b.target = &value;
    Cursor(b.rect.left + 2, b.rect.top + 2);
    // The cursor is inside the rectangle, but the kDisabled state refuses the plain press.
    EXPECT_FALSE(b.OnClick(false));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(b.OnClick(true));
    EXPECT_EQ(value, 4);
    // Outside the rectangle only a forced press counts.
    b.state = GButton::kNormal;
    // With the state reset to normal and the cursor off the button, a plain press still fails.
    Cursor(0, 0);
    EXPECT_FALSE(b.OnClick(false));
}

// Buttons tagged with a tab answer only while that tab is current. The tab buttons that MakeTabs
// creates switch tabs.
TEST_F(WidgetTest, TabsShowAndClickOnlyTheirOwnButtons) {
    GWindow& w = MapWindow(100, 100, 300, 300);
    w.SetTabName(0, "FIRST");
    w.SetTabName(1, "A TAB NAME FAR TOO LONG");
    // Tab names are cut to 11 characters.
    EXPECT_EQ(w.TabName(1).size(), 11u);
    w.MakeTabs(2);
    int value = 0;
    GButton& onSecond = Button(w, 76, 0);
    // The button belongs to tab 1 while tab 0 is current, so neither a plain nor a forced press
    // reaches it.
    onSecond.tab = 1;
    onSecond.target = &value;
    Cursor(onSecond.rect.left + 2, onSecond.rect.top + 2);
    EXPECT_FALSE(onSecond.OnClick(false));
    EXPECT_FALSE(onSecond.OnClick(true));
    // The second tab button makes tab 1 current; the first is lit no more.
    GButton* tabTwo = nullptr;
    // The tab buttons are the ones with id 18, and param holds the tab index.
    for (size_t i = 0; i < w.buttons.Count(); ++i)
        if (w.buttons.At(i).id == 18 && w.buttons.At(i).param == 1) tabTwo = &w.buttons.At(i);
    ASSERT_NE(tabTwo, nullptr);
    // Each tab is 146 wide, and the first starts 5 pixels in from the window's x of 100, so tab 1
    // starts at 100 + 5 + 146.
    EXPECT_EQ(tabTwo->rect.left, 100 + 5 + 146);
    EXPECT_EQ(tabTwo->width, 146);
    Cursor(tabTwo->rect.left + 3, tabTwo->rect.top + 3);
    // The button set's Click finds the button under the cursor, here the tab, and makes tab 1
    // current.
    EXPECT_TRUE(w.buttons.Click());
    EXPECT_EQ(w.currentTab, 1);
    tabTwo->UpdateState();
    EXPECT_EQ(tabTwo->state, GButton::kLit);
    Cursor(onSecond.rect.left + 2, onSecond.rect.top + 2);
    // Now that tab 1 is current, the same press reaches the button and raises its target to 1.
    EXPECT_TRUE(w.buttons.Click());
    EXPECT_EQ(value, 1);
}

// Two buttons share one rectangle. Click gives the press to the first one added and stops, so only
// its target changes.
TEST_F(WidgetTest, ButtonSetRoutesToTheFirstTakerAndTheDefault) {
    GWindow* dialog = Manager().Open(GWindow::kDialog);
    ASSERT_NE(dialog, nullptr);
    int a = 0, b = 0;
    GButton& first = dialog->AddButton();
    first.SetUp(0, 76, 10, 60, 50, 20, 0);
    first.target = &a;
    GButton& second = dialog->AddButton();
    second.SetUp(0, 76, 10, 60, 50, 20, 0);
    second.target = &b;
    // Layout places the dialog's buttons so their rects hold screen positions before the cursor is
    // aimed at them.
    dialog->Layout();
    Cursor(first.rect.left + 1, first.rect.top + 1);
    EXPECT_TRUE(dialog->buttons.Click());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // A cursor at (0, 599), off every button, makes Click return false.
    Cursor(0, 599);
    EXPECT_FALSE(dialog->buttons.Click());
    // Return: the default button of the front dialog, even away from the cursor.
    GButton& ok = dialog->AddButton();
    ok.SetUp(0, 36, 60, 90, 80, 20, 0);
    ok.isDefault = true;
    // TriggerDefault presses the default button without regard to the cursor. Here that closes the
    // dialog, leaving no windows, so a second call finds nothing and returns false.
    EXPECT_TRUE(Manager().TriggerDefault());
    EXPECT_EQ(Manager().Count(), 0);
    EXPECT_FALSE(Manager().TriggerDefault());
}

// While the mouse is held, an auto-repeat button fires once on the press and then again at
// intervals that shrink down to about 20 ms.
TEST_F(WidgetTest, AutoRepeatSpeedsUpToTwentyMilliseconds) {
    GWindow& w = MapWindow(100, 100);
    int value = 0;
    auto repeat = std::make_unique<AutoRepeatButton>();
    // AddButton takes ownership of the AutoRepeatButton, and the returned reference is cast back
    // to reach its own type.
    AutoRepeatButton& b = static_cast<AutoRepeatButton&>(w.AddButton(std::move(repeat)));
    b.SetUp(0, 76, 20, 40, 21, 21, 14);
    b.target = &value;
    // The third Cursor argument holds the mouse button down.
    Cursor(b.rect.left + 2, b.rect.top + 2, true);
    ASSERT_TRUE(b.OnClick(false));
    EXPECT_EQ(value, 1);
    std::vector<double> times;
    double now = 0;
    // One UpdateState runs per simulated millisecond over five seconds. The gap since the last
    // change is recorded each time the value moves.
    for (int ms = 1; ms <= 5000; ++ms) {
        clock.Set(ms);
        const int before = value;
        b.UpdateState();
        if (value != before) times.push_back(ms - now), now = ms;
    }
    ASSERT_GE(times.size(), 5u);
    // The gaps run 251, 226, 203 and so on, each about nine tenths of the one before. The extra
    // millisecond comes from the 1 ms sampling.
    EXPECT_NEAR(times[0], 251, 1);
    EXPECT_NEAR(times[1], 226, 1);
    EXPECT_NEAR(times[2], 203, 1);
    // After five seconds the gap has settled at its floor of about 20 ms.
    EXPECT_GE(times.back(), 20);
    EXPECT_LE(times.back(), 22);
    // Letting go stops the repeats.
    Cursor(b.rect.left + 2, b.rect.top + 2, false);
    const int held = value;
    for (int ms = 5001; ms <= 5500; ++ms) {
        clock.Set(ms);
        b.UpdateState();
    }
    EXPECT_EQ(value, held);
}

// Each case gives entry and visible counts with the expected Maximum (entries minus visible, which
// may be negative) and the thumb length as a fraction of the track.
TEST_F(WidgetTest, ScrollBarArithmetic) {
    GWindow& w = MapWindow(100, 100, 300, 330);
    struct Case {
        int entries, visible;
        float maximum, thumbFraction;
    } cases[] = {{0, 0, 0, 1}, {0, 20, -20, 1}, {10, 25, -15, 1}, {40, 20, 20, 0.5f}, {10000, 20, 9980, 0.002f}};
    for (const Case& c : cases) {
        GScrollBar bar;
        // The bar sits at x offset 277 and starts 38 pixels down the window.
        bar.Attach(w, 277, 38);
        bar.SetCounts(c.entries, c.visible);
        EXPECT_EQ(bar.Maximum(), c.maximum);
        // The track is the 330 window height less 42, the 38 top offset and 5, which gives 245.
        EXPECT_FLOAT_EQ(bar.TrackLength(), 330 - 42 - 38 - 5);
        EXPECT_NEAR(bar.ThumbLength(), c.thumbFraction * bar.TrackLength(), 0.01);
        // 30000 single steps overshoot any maximum here, so position must stop at max(0, Maximum).
        // A negative Maximum pins it at 0.
        for (int i = 0; i < 30000; ++i) bar.Step(1);
        EXPECT_EQ(bar.position, std::max(0.0f, c.maximum));
        bar.Step(-1);
        EXPECT_EQ(bar.position, std::max(0.0f, c.maximum - 1));
        // A scroll far past the top clamps to 0, and after Update the thumb offset goes back to 0.
        bar.ScrollUp(50000);
        EXPECT_EQ(bar.position, 0);
        bar.Update();
        EXPECT_EQ(bar.ThumbOffset(), 0);
    }
}

// Holding an arrow and dragging the thumb, both tracked through mode across Update calls.
TEST_F(WidgetTest, ScrollBarArrowsHoldAndThumbDrag) {
    GWindow& w = MapWindow(100, 100, 300, 330);
    GScrollBar bar;
    bar.Attach(w, 277, 38);
    bar.SetCounts(100, 20);
    // The down arrow: one row at once, then 0.2 a frame after half a second.
    Cursor(100 + 277 + 5, 100 + 330 - 15, true);
    ASSERT_TRUE(bar.Press());
    EXPECT_EQ(bar.position, 1);
    // At 400 ms the hold has not reached half a second, so position stays at 1.
    clock.Set(400);
    bar.Update();
    EXPECT_EQ(bar.position, 1);
    clock.Set(600);
    // Past half a second each Update adds 0.2, so two frames give 1.4.
    bar.Update();
    bar.Update();
    EXPECT_NEAR(bar.position, 1.4f, 1e-4);
    Cursor(0, 0, false);
    // Releasing the mouse returns the bar to kIdle on the next Update.
    bar.Update();
    EXPECT_EQ(bar.mode, GScrollBar::kIdle);
    // The thumb: 100 entries over 245 pixels, so 49 pixels down is 20 rows.
    bar.position = 0;
    bar.Update();
    // The thumb starts 21 pixels below the track top, after the arrow. The press lands 5 pixels
    // into the thumb.
    Cursor(100 + 277 + 5, 100 + 38 + 21 + 5, true);
    ASSERT_TRUE(bar.Press());
    EXPECT_EQ(bar.mode, GScrollBar::kThumbDrag);
    // 49 pixels times 100 entries over 245 pixels is 20 rows.
    Cursor(100 + 277 + 5, 100 + 38 + 21 + 5 + 49, true);
    bar.Update();
    EXPECT_EQ(bar.Row(), 20);
    // A drag far past the end clamps at 100 - 20 = 80.
    Cursor(100 + 277 + 5, 100 + 38 + 21 + 5 + 5000, true);
    bar.Update();
    EXPECT_EQ(bar.position, 80);
    Cursor(0, 0, false);
    bar.Update();
    EXPECT_EQ(bar.mode, GScrollBar::kIdle);
    // A press away from the bar is not taken.
    Cursor(5, 5, true);
    EXPECT_FALSE(bar.Press());
}

// Every command id either reaches its operation or is listed as waiting with
// the part it waits for, and waiting commands are disabled.
TEST_F(WidgetTest, CommandTable) {
    // Every command id the table must list, whether it runs or waits.
    const std::set<int> actionIds = {0,  1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                     21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 39, 40, 41, 42,
                                     43, 44, 45, 50, 51, 52, 53, 56, 57, 58, 59, 60, 61, 62, 63, 64, 66, 67, 68,
                                     69, 70, 71, 72, 73, 74, 75, 76, 77, 79, 80, 81, 82, 83, 85, 86, 87, 91, 92,
                                     93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103,
                                     104 /* Continue: the newest saved game */};
    std::set<int> listed;
    GWindow& w = MapWindow(100, 100);
    for (const CommandTable::Row* r = CommandTable::Begin(); r != CommandTable::End(); ++r) {
        listed.insert(r->id);
        // Each row has exactly one of run and waitingFor set.
        EXPECT_NE(r->run == nullptr, r->waitingFor == nullptr) << r->id;
        if (r->run) continue;
        // Buttons for waiting rows show as disabled, and Run refuses them.
        GButton& b = Button(w, r->id, 0);
        b.UpdateState();
        EXPECT_EQ(b.state, GButton::kDisabled) << r->id;
        EXPECT_FALSE(CommandTable::Run(b)) << r->id;
    }
    EXPECT_EQ(listed, actionIds);

    // Each case runs one command through CommandTable::Run and then checks the effect it should
    // leave on game, date, settings or the button's target.
    Game& game = Registry::Get<Game>();
    Settings& settings = Registry::Get<Settings>();
    int number = 0;
    struct Case {
        int id, param;
        std::function<bool()> reached;
    } cases[] = {
        {9, 0, [&] { return game.IsPaused(); }},
        {13, 0, [&] { return Registry::Get<GDate>().GetSpeed() == 2; }},
        {3, 1, [&] { return settings.Difficulty() == 1; }},
        {64, 0, [&] { return settings.GetFlag(Settings::kLabels); }},
        {103, 0, [&] { return settings.GetFlag(Settings::kAutoDock); }},
        {68, 0, [&] { return game.refuelMode == 2; }},
        {91, 0, [&] { return game.gameType == Game::kMission; }},
        {96, 0, [&] { return game.bubbleHelpEnabled == 0; }},
        {76, 0, [&] { return number == 1; }},
        {15, 0, [&] { return game.musicVolume == 25; }},
        {100, 0, [&] { return game.soundVolume == 24; }},
        {63, 0, [&] { return game.screenMode == Game::kInGame; }},
    };
    GDate& date = Registry::Get<GDate>();
    // Sets the speed table that the speed command reads, so GetSpeed reports 2 after it runs.
    date.slow = 1000, date.medium = 500, date.fast = 100;
    // Both flags start false, so a toggle command has to turn each one on.
    settings.SetFlag(Settings::kLabels, false);
    settings.SetFlag(Settings::kAutoDock, false);
    for (const Case& c : cases) {
        GButton& b = Button(w, c.id, 0);
        b.param = c.param;
        // Every button targets number, and only id 76 is expected to change it, raising it to 1.
        b.target = &number;
        EXPECT_TRUE(CommandTable::Run(b)) << c.id;
        EXPECT_TRUE(c.reached()) << c.id;
    }
    // Closing commands close their window once the press is over.
    GWindow& other = MapWindow(400, 300);
    // A second map window is open, but the closing command on `other` still leaves no windows at
    // all.
    MapWindow(10, 300);
    GButton& closeAll = Button(other, 86, 10);
    EXPECT_TRUE(CommandTable::Run(closeAll));
    EXPECT_EQ(Manager().Count(), 0);
}

// Tool bar contents, its placement, and the cash display that rolls towards a new balance.
TEST_F(WidgetTest, ToolBarButtonsAndTheRollingCash) {
    Manager().BuildToolBar();
    for (int id : {9, 12, 13, 14, 87, 86, 94, 51, 24, 23, ToolBarPanel::kId})
        EXPECT_NE(Manager().buttons.Find(id), nullptr) << id;
    // Button 51 starts at x = 600.
    EXPECT_EQ(Manager().buttons.Find(51)->rect.left, 600);
    EXPECT_EQ(Manager().buttons.Find(51)->rect.right, 634);  // icons are 34 square
    Registry::Get<Game>().scenarioPath = "data/maps/random.scn";
    // Rebuilding with a scenario path under the random map name leaves out button 94.
    Manager().BuildToolBar();
    EXPECT_EQ(Manager().buttons.Find(94), nullptr);

    Game& game = Registry::Get<Game>();
    game.Player().cash = 1000;
    ToolBarPanel panel(ToolBarPanel::kCash);
    // Cash is shown with a thousands comma and a trailing space.
    EXPECT_EQ(panel.Text(), "CR: 1,000 ");
    game.Player().cash = 2000;
    clock.Set(10000);
    // Right after the change the display still shows the old 1000. It reaches 1500 at 175 ms and
    // the full 2000 by 400 ms, so it rolls roughly 1000 per 350 ms.
    EXPECT_EQ(panel.ShownCash(), 1000);
    clock.Set(10175);
    EXPECT_NEAR(panel.ShownCash(), 1500, 1);
    clock.Set(10400);
    EXPECT_EQ(panel.ShownCash(), 2000);
    ToolBarPanel date(ToolBarPanel::kDate);
    // The date panel text contains a day field.
    EXPECT_NE(date.Text().find("[Day:0]"), std::string::npos);
}
