#include <gtest/gtest.h>

#include "gui/CommandTable.h"
#include "gui/GButton.h"
#include "gui/GCursor.h"
#include "gui/GMenu.h"
#include "gui/GMenuMain.h"
#include "GuiFixture.h"

namespace {
class CursorTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Registry::Get<Game>().bubbleHelpDelay = 500;
        Pointer().ResetTimer();
    }
    GCursor& Pointer() { return Registry::Get<GCursor>(); }
    // One input pass at that virtual time with that movement.
    void PassAt(double ms, int dx = 0, int dy = 0) {
        clock.Set(ms);
        if (dx != 0 || dy != 0) Pointer().Move(dx, dy);
        Pointer().EndPass();
    }
};

// The bubble waits for the delay after the last movement, then fades in over
// 100 ms; a movement hides it and the wait starts again.
TEST_F(CursorTest, BubbleDelayAndFade) {
    GCursor& cursor = Pointer();
    cursor.ShowBubble(100, 100, "Slow game speed");
    struct Step {
        double ms;
        int state;
        float fade;
    } steps[] = {
        {100, GBubble::kWaiting, 0.0f},
        {500, GBubble::kWaiting, 0.0f},
        {550, GBubble::kFadingIn, 0.5f},
        {590, GBubble::kFadingIn, 0.9f},
        {620, GBubble::kShown, 1.0f},
        {5000, GBubble::kShown, 1.0f},
    };
    for (const Step& s : steps) {
        PassAt(s.ms);
        EXPECT_EQ(cursor.bubble.state, s.state) << s.ms;
        EXPECT_NEAR(cursor.bubble.fade, s.fade, 0.001f) << s.ms;
        EXPECT_EQ(cursor.bubble.Visible(), s.state != GBubble::kWaiting) << s.ms;
    }
    // Moving while it fades in hides it; resting again restarts the delay.
    cursor.ShowBubble(100, 100, "Slow game speed");
    PassAt(6000, 5, 0);
    EXPECT_FALSE(cursor.bubble.Visible());
    cursor.ShowBubble(105, 100, "Slow game speed");
    PassAt(6400);
    EXPECT_FALSE(cursor.bubble.Visible());
    PassAt(6560);
    EXPECT_TRUE(cursor.bubble.Visible());
    EXPECT_EQ(cursor.bubble.state, GBubble::kFadingIn);
}

TEST_F(CursorTest, BubbleOpensTowardsTheMiddleOfTheScreen) {
    struct Case {
        int x, y;
        bool right, below;
    } cases[] = {{100, 100, true, true}, {790, 590, false, false}, {700, 50, false, true}, {20, 500, true, false}};
    for (const Case& c : cases) {
        GBubble bubble;
        bubble.Show(c.x, c.y, "Main menu: save, load, options or quit.", 800, 600);
        EXPECT_EQ(bubble.box.left > c.x, c.right) << c.x << "," << c.y;
        EXPECT_EQ(bubble.box.top > c.y, c.below) << c.x << "," << c.y;
        EXPECT_GE(bubble.box.left, 0);
        EXPECT_LE(bubble.box.right, 800);
        EXPECT_LE(bubble.box.bottom, 600);
    }
    // The same text again keeps the first layout.
    GBubble bubble;
    bubble.Show(100, 100, "Pause", 800, 600);
    bubble.Show(700, 500, "Pause", 800, 600);
    EXPECT_EQ(bubble.anchorX, 100);
}

// While a name is typed the caret blinks every 200 ms and stays put.
TEST_F(CursorTest, CaretBlinksAndDoesNotFollowTheMouse) {
    GCursor& cursor = Pointer();
    cursor.x = 300;
    cursor.y = 385;
    clock.Set(1000);
    cursor.SetCaret(true);
    struct Step {
        double ms;
        int mode;
    } steps[] = {{1100, GCursor::kCaretShown}, {1201, GCursor::kCaretHidden}, {1300, GCursor::kCaretHidden},
                 {1402, GCursor::kCaretShown}, {1603, GCursor::kCaretHidden}};
    for (const Step& s : steps) {
        PassAt(s.ms, 10, 10);
        EXPECT_EQ(cursor.mode, s.mode) << s.ms;
        EXPECT_EQ(cursor.x, 300);
        EXPECT_EQ(cursor.y, 385);
    }
    cursor.SetCaret(false);
    PassAt(1700, 10, 10);
    EXPECT_EQ(cursor.mode, GCursor::kPointer);
    EXPECT_EQ(cursor.x, 310);
}

TEST_F(CursorTest, CursorStaysOnTheScreen) {
    GCursor& cursor = Pointer();
    cursor.x = 790;
    cursor.y = 10;
    PassAt(10, 50, -50);
    EXPECT_EQ(cursor.x, 800);
    EXPECT_EQ(cursor.y, 0);
    PassAt(20, 5, 0);
    EXPECT_EQ(cursor.x, 800);
}

// A press on a list's thumb lets the cursor drag the list: a row for each
// row's share of the track, until the button is let go.
TEST_F(CursorTest, ThumbDragScrollsTheListRowByRow) {
    GWindow& w = MapWindow(100, 100, 200, 242);  // client height 224: a track of 182 pixels
    w.SetListSize(100, 20);
    GButton& track = w.AddButton();
    track.SetUp(0, 20, 180, 30, 10, 182, 0);
    GCursor& cursor = Pointer();
    Cursor(track.rect.left + 2, track.rect.top + 40);  // below the 36-pixel thumb
    EXPECT_TRUE(CommandTable::Run(track));
    EXPECT_EQ(cursor.flags & GCursor::kScrollDrag, 0);
    Cursor(track.rect.left + 2, track.rect.top + 5);
    EXPECT_TRUE(CommandTable::Run(track));
    EXPECT_NE(cursor.flags & GCursor::kScrollDrag, 0);
    struct Step {
        int dy, position;
    } steps[] = {{1, 0}, {1, 1}, {20, 12}, {-1, 12}, {-2, 11}};
    for (const Step& s : steps) {
        cursor.Move(0, s.dy);
        EXPECT_EQ(w.scrollPosition, s.position) << s.dy;
    }
    cursor.SetFlags(GCursor::kScrollDrag, false);
    cursor.Move(0, 50);
    EXPECT_EQ(w.scrollPosition, 11);
}

// Twenty idle seconds at the menu rebuild the menu screen; in a game nothing happens.
TEST_F(CursorTest, IdleMenuReopensItsScreen) {
    Game& game = Registry::Get<Game>();
    GMenu& menu = Registry::Get<GMenu>();
    menu.Init();
    PassAt(20000);
    EXPECT_EQ(menu.Number(), GMenu::kMain);
    game.screenMode = Game::kInGame;
    PassAt(20001);
    EXPECT_EQ(menu.Number(), GMenu::kMain);
    game.screenMode = Game::kMainMenu;
    PassAt(20002);
    EXPECT_EQ(menu.Number(), GMenu::kIdle);
    EXPECT_EQ(&menu.Current(), static_cast<GMenuBase*>(&menu.MainScreen()));
}
}  // namespace
