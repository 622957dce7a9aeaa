/*
 * Tests for the window manager: client rectangles from title flags, front-to-back order and focus,
 * routing presses to windows, title-bar dragging, closing, placement, and skin colour loading.
 * Windows come from the GuiFixture's MapWindow or from Manager().Open by kind. GetWindow(0) is the
 * front of the order that Activate changes. Placement tests reseed crand and replay the same draws
 * to predict where a window lands. Screen bounds follow from the clamps the tests expect: 800 by
 * 600 with a 32-pixel tool bar.
 */
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "business/ScreenRequest.h"
#include "gui/GButton.h"
#include "gui/SampleListWindow.h"
#include "gui/WindowSkin.h"

namespace {
class WindowManagerTest : public GuiFixture {};
}  // namespace

TEST_F(WindowManagerTest, ClientRectangleFollowsTheTitleFlags) {
    // Every case keeps a 4-pixel border on the left, right and bottom. Only the top inset changes:
    // 14 with a title bar, 25 with a dialog title (which wins when both are set), and 4 with
    // neither, even with a close button.
    struct Case {
        int flags;
        int top;
    } cases[] = {{GWindow::kTitleBar, 14}, {GWindow::kDialogTitle, 25}, {GWindow::kDialogTitle | GWindow::kTitleBar, 25},
                 {0, 4}, {GWindow::kCloseButton, 4}};
    for (const Case& c : cases) {
        GWindow w;
        w.x = 100;
        w.y = 50;
        w.width = 200;
        w.height = 100;
        w.flags = c.flags;
        w.Layout();
        EXPECT_EQ(w.clientRect.top, 50 + c.top) << c.flags;
        EXPECT_EQ(w.clientRect.left, 104);
        EXPECT_EQ(w.clientRect.right, 296);
        EXPECT_EQ(w.clientRect.bottom, 146);
        EXPECT_EQ(w.screenRect.right, 300);
    }
}

TEST_F(WindowManagerTest, ActivationOrderAndFocus) {
    // Each new map window goes to the front, so c leads after the three opens.
    GWindow& a = MapWindow(10, 40);
    GWindow& b = MapWindow(300, 40);
    GWindow& c = MapWindow(500, 300);
    EXPECT_EQ(Manager().GetWindow(0), &c);
    // Activating a moves it to the front, and the others keep their relative order, c then b. Only
    // the front window is focused.
    a.Activate();
    EXPECT_EQ(Manager().GetWindow(0), &a);
    EXPECT_EQ(Manager().GetWindow(1), &c);
    EXPECT_EQ(Manager().GetWindow(2), &b);
    EXPECT_TRUE(a.focused);
    EXPECT_FALSE(b.focused || c.focused);
    // A ship detail window (kind 10) is never brought forward.
    b.kind = GWindow::kShipDetail;
    b.Activate();
    EXPECT_EQ(Manager().GetWindow(0), &a);
    // While a modal dialog is open only dialogs come forward.
    GWindow* dialog = Manager().Open(GWindow::kDialog);
    ASSERT_NE(dialog, nullptr);
    // With the modal flag set, activating c does not bring c forward. The dialog stays first and
    // keeps focus.
    Registry::Get<Game>().flags |= Game::kModalDialog;
    c.Activate();
    EXPECT_EQ(Manager().GetWindow(0), dialog);
    EXPECT_TRUE(dialog->focused);
    EXPECT_EQ(Manager().GetWindow(4), nullptr);  // out of range: an assertion, no crash
}

TEST_F(WindowManagerTest, PressesGoToTheFrontMostWindowUnderTheCursor) {
    GWindow& back = MapWindow(100, 100);
    GWindow& front = MapWindow(150, 150);
    // (180, 200) lies inside both windows, so the front one takes the press.
    EXPECT_TRUE(Manager().ClickAt(180, 200));
    EXPECT_TRUE(front.focused);
    // The press also activates the back window, moving it to the front.
    EXPECT_TRUE(Manager().ClickAt(110, 120));  // only the back window is there
    EXPECT_TRUE(back.focused);
    EXPECT_EQ(Manager().GetWindow(0), &back);
    EXPECT_FALSE(Manager().ClickAt(700, 500));
    // The tool bar's empty stretch takes nothing; its pause button does.
    EXPECT_FALSE(Manager().ClickAt(150, 10));
    const bool paused = Registry::Get<Game>().IsPaused();
    // (15, 10) hits the tool bar's pause button, which flips the paused state.
    EXPECT_TRUE(Manager().ClickAt(15, 10));
    EXPECT_NE(Registry::Get<Game>().IsPaused(), paused);
    // A dialog is on top even behind a later map window in the list.
    GWindow* dialog = Manager().Open(GWindow::kDialog);
    ASSERT_NE(dialog, nullptr);
    // A map window opened later over the dialog's spot and activated still loses the press to the
    // dialog.
    GWindow& later = MapWindow(dialog->x, dialog->y, 300, 300);
    later.Activate();
    EXPECT_TRUE(Manager().ClickAt(static_cast<int>(dialog->x) + 50, static_cast<int>(dialog->y) + 60));
    EXPECT_TRUE(dialog->focused);
}

TEST_F(WindowManagerTest, DragByTheTitleBarStopsAtTheScreenEdgesAndEndsOnRelease) {
    GWindow& w = MapWindow(100, 100);
    // A map window defaults to 200 by 150. The press lands 50 right of its x and 8 below its top,
    // in the title bar.
    Cursor(150, 108, true);
    Manager().ClickAt(150, 108);
    ASSERT_TRUE(w.dragging);
    // The window keeps that grab offset: (180 - 50, 140 - 8) gives (130, 132).
    Manager().DragTo(180, 140);
    EXPECT_EQ(w.x, 130);
    EXPECT_EQ(w.y, 132);
    // x clamps to 800 - 200 = 600 and y to 0.
    Manager().DragTo(5000, -300);
    EXPECT_EQ(w.x, 600);
    EXPECT_EQ(w.y, 0);
    // y clamps to 600 - 150 = 450.
    Manager().DragTo(-5000, 5000);
    EXPECT_EQ(w.x, 0);
    EXPECT_EQ(w.y, 450);
    EXPECT_TRUE(Manager().EndDragAt(static_cast<int>(w.x) + 5, static_cast<int>(w.y) + 5));
    EXPECT_FALSE(w.dragging);
    // A press below the title bar does not drag; a release off every window
    // still ends a drag at the next frame.
    Manager().ClickAt(static_cast<int>(w.x) + 50, static_cast<int>(w.y) + 80);
    EXPECT_FALSE(w.dragging);
    Manager().ClickAt(static_cast<int>(w.x) + 50, static_cast<int>(w.y) + 8);
    EXPECT_TRUE(w.dragging);
    Cursor(799, 10, false);
    // The release at (799, 10) is off every window, yet UpdateAll still ends the drag.
    Manager().UpdateAll();
    EXPECT_FALSE(w.dragging);
}

TEST_F(WindowManagerTest, CloseAllOfKindAndClosingTwice) {
    MapWindow(10, 40);
    MapWindow(300, 40);
    GWindow* text = Manager().Open(GWindow::kTextBox);
    ASSERT_NE(text, nullptr);
    GWindow* screen = Manager().Open(GWindow::kMessageScreen);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Manager().Count(), 4);
    // Only the two map windows close. The text box and message screen stay.
    Manager().CloseAllOfKind(GWindow::kMapWindow);
    EXPECT_EQ(Manager().Count(), 2);
    EXPECT_EQ(Manager().FindByKind(GWindow::kMapWindow), nullptr);
    EXPECT_EQ(Manager().FindByName("messagescreen"), screen);
    const int serial = text->serial;
    text->Close();
    EXPECT_EQ(Manager().FindBySerial(serial), nullptr);
    // Closing by a serial that is already gone changes nothing.
    Manager().Apply({ScreenRequest::kCloseWindow, -1, -1, serial});  // already gone: ignored
    EXPECT_EQ(Manager().Count(), 1);
}

TEST_F(WindowManagerTest, ACloseButtonClosesAfterTheClickIsOver) {
    GWindow& w = MapWindow(100, 100);
    w.flags |= GWindow::kCloseButton;
    // Finish adds the close button, with id kCloseId, for the kCloseButton flag.
    w.Finish();
    GButton* close = w.buttons.Find(GWindow::kCloseId);
    ASSERT_NE(close, nullptr);
    const int cx = close->rect.left + 5, cy = close->rect.top + 5;
    Cursor(cx, cy);
    close->UpdateState();
    // The press on the close button leaves no windows open once ClickAt returns.
    EXPECT_TRUE(Manager().ClickAt(cx, cy));
    EXPECT_EQ(Manager().Count(), 0);
}

TEST_F(WindowManagerTest, PlaceWithoutOverlapUsesTheGeneratorOrStays) {
    GWindow& first = MapWindow(100, 100);
    GWindow& second = MapWindow(100, 100);
    crand::Seed(7);
    // Both windows overlap fully at (100, 100), so the second is moved.
    Manager().PlaceWithoutOverlap(second);
    // Replay: the first of the random places that misses the other window.
    crand::Seed(7);
    float x = 100, y = 100;
    // Replays up to eight draws: x modulo 600, y modulo 325. The first spot clear of the first
    // window's 200 by 150 box wins. If none is clear, the last draw stands.
    for (int i = 0; i < 8; ++i) {
        x = static_cast<float>(crand::Next() % (800 - 200));
        y = static_cast<float>(crand::Next() % (600 - 150 - 125));
        if (x >= 300 || x + 200 <= 100 || y >= 250 || y + 150 <= 100) break;
    }
    EXPECT_EQ(second.x, x);
    EXPECT_EQ(second.y, y);
    EXPECT_EQ(Manager().OverlapArea(second), 0.0f);
    (void)first;
    // A window too big for any other place stays where it is.
    GWindow& big = MapWindow(0, 0, 800, 500);
    // An 800 by 500 window has no place free of others, so it keeps (0, 0).
    Manager().PlaceWithoutOverlap(big);
    EXPECT_EQ(big.x, 0);
    EXPECT_EQ(big.y, 0);
}

TEST_F(WindowManagerTest, PlaceNearFacesTheCentreAndSearchesLessOverlap) {
    GWindow& w = MapWindow(0, 0, 200, 100);
    // From (700, 500) the 200 by 100 window goes up and left of the point, towards the centre, to
    // 700 - 200 and 500 - 100.
    Manager().PlaceNear(w, 700, 500);  // nothing else open: beside the point, towards the centre
    EXPECT_EQ(w.x, 500);
    EXPECT_EQ(w.y, 400);
    // y is raised to 32 so the window clears the tool bar.
    Manager().PlaceNear(w, 10, 5);  // never under the tool bar
    EXPECT_EQ(w.x, 10);
    EXPECT_EQ(w.y, 32);

    GWindow& other = MapWindow(300, 200, 200, 100);
    crand::Seed(3);
    Manager().PlaceNear(w, 300, 200);
    // Replay the ten offsets and keep the first smallest overlap.
    crand::Seed(3);
    float best = -1, bx = 0, by = 0;
    // Ten random offsets from -200 to 199 on each axis. The first one with the smallest overlap
    // against `other` wins (a tie keeps the earlier one), and then the result is clamped to the
    // screen.
    for (int i = 0; i < 10; ++i) {
        const float dx = static_cast<float>(crand::Next() % 400 - 200), dy = static_cast<float>(crand::Next() % 400 - 200);
        GWindow probe;
        probe.x = 300 + dx;
        probe.y = 200 + dy;
        probe.width = 200;
        probe.height = 100;
        const float l = std::max(probe.x, other.x), r = std::min(probe.x + 200, other.x + 200);
        const float t = std::max(probe.y, other.y), b = std::min(probe.y + 100, other.y + 100);
        const float area = (r > l && b > t) ? (r - l) * (b - t) : 0;
        if (best < 0 || area < best) best = area, bx = probe.x, by = probe.y;
    }
    EXPECT_EQ(w.x, std::clamp(bx, 0.0f, 600.0f));
    EXPECT_EQ(w.y, std::clamp(by, 32.0f, 500.0f));
}

TEST_F(WindowManagerTest, UnknownKindsManyWindowsAndHugeLists) {
    // Unknown kinds open nothing.
    EXPECT_EQ(Manager().Open(99), nullptr);
    EXPECT_EQ(Manager().Open(-1), nullptr);
    EXPECT_EQ(Manager().Count(), 0);
    // A hundred list windows with growing row counts all open, and one UpdateAll over them all
    // must succeed.
    for (int i = 0; i < 100; ++i) SampleListWindow::Open(i * 100);
    EXPECT_EQ(Manager().Count(), 100);
    Manager().UpdateAll();
    SampleListWindow& empty = SampleListWindow::Open(0);
    SampleListWindow& huge = SampleListWindow::Open(10000);
    // An empty list with 20 visible rows has Maximum -20 and a full-length thumb.
    EXPECT_EQ(empty.scrollBar->Maximum(), -20);
    EXPECT_EQ(empty.scrollBar->ThumbLength(), empty.scrollBar->TrackLength());
    for (int i = 0; i < 20000; ++i) huge.Scroll(1);
    // Scrolling stops at 10000 - 20 = 9980.
    EXPECT_EQ(huge.FirstRow(), 9980);
    Manager().CloseMapWindows();
    EXPECT_EQ(Manager().Count(), 0);
}

TEST_F(WindowManagerTest, SkinColourDefaultsAndClamps) {
    struct Case {
        const char* file;
        uint32_t colour;
    } cases[] = {
        {"[skin]\nWindowFillColor=24,38,64,220\n", 0xDC182640u},
        {"", 0u},
        {"[skin]\nWindowFillColor=\n", 0u},
        {"[skin]\nWindowFillColor=300,-5,20,99999999999\n", 0xFFFF0014u},
        {"[skin]\nWindowFillColor=1,2\n", 0x00010200u},
    };
    for (const Case& c : cases) {
        WriteFile("data/skins/classic.txt", c.file);
        WindowSkin skin;
        skin.Load();
        EXPECT_EQ(skin.windowFillColour, c.colour) << c.file;
    }
    // With the skin file removed, Load falls back to a colour of 0.
    std::filesystem::remove(root_ / "data/skins/classic.txt");
    WindowSkin missing;
    missing.Load();
    EXPECT_EQ(missing.windowFillColour, 0u);
}
