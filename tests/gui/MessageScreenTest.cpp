// The message screen: lines wrapped to the window, typed one character a
// frame, three rows minimised and eleven maximised, links that lead to the
// object they name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GuiFixture.h"
#include "business/ScreenQueue.h"
#include "gui/MessageScreen.h"
#include "gui/ScreenInbox.h"
#include "shell/DebugLog.h"
#include "world/Destinations.h"
#include "world/ScenarioFile.h"

// Each test opens the debug log first, so the message ToggleSize writes can later be found in
// debugdata/debug.txt.
class MessageScreenTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Registry::Get<DebugLog>().Open("test");
    }
    // This is called once per test and the reference is kept, so every check in a test sees the
    // same screen.
    MessageScreen& Screen() { return MessageScreen::ResetScreen(); }
    // Without a font every character is 8 pixels wide, so 50 fill the 400-pixel wrap.
    static std::string Words(int characters) {
        // The text grows by "word" and then " word", and is cut to length. Words(7) builds "word
        // word" and returns "word wo"; Words(74) ends on a whole word, because 4 + 14 × 5 = 74.
        std::string text;
        while (static_cast<int>(text.size()) < characters) text += text.empty() ? "word" : " word";
        return text.substr(0, static_cast<size_t>(characters));
    }
    static void TypeAll(MessageScreen& s) {
        // The loop is capped at 100000 frames, so a screen whose pending list never drains fails
        // the checks that follow instead of hanging.
        for (int i = 0; i < 100000 && !s.Pending().empty(); ++i) s.UpdateTeletype();
    }
};

TEST_F(MessageScreenTest, ALongGreenLineIsTypedAsTwoLinesScrollingOncePerLine) {
    MessageScreen& s = Screen();
    // 592 pixels is more than the 400-pixel wrap, so the text cannot fit on one line.
    const std::string text = Words(74);  // 592 pixels
    s.AddMessage({text, MessageLine::kGreen, -1});
    ASSERT_EQ(s.Pending().size(), 2u);
    const std::string first = s.Pending()[0].text, second = s.Pending()[1].text;
    // Joining the two parts with a single space must give back the input, so the break takes
    // exactly one space and drops no letter.
    EXPECT_EQ(first + " " + second, text);
    for (const MessageScreen::Line& l : s.Pending()) EXPECT_EQ(l.colour, 0xFF20FF20u);

    // One character a frame: the first frame scrolls and types the first letter.
    s.UpdateTeletype();
    // The newest row is always the last display row.
    EXPECT_EQ(s.Display()[MessageScreen::kDisplayLines - 1].text, first.substr(0, 1));
    for (size_t i = 1; i < first.size(); ++i) s.UpdateTeletype();
    EXPECT_EQ(s.Display()[MessageScreen::kDisplayLines - 1].text, first);
    // The row above is still empty, so the scroll at the first frame moved only blank rows.
    EXPECT_EQ(s.Display()[MessageScreen::kDisplayLines - 2].text, "");
    s.UpdateTeletype();  // the second line starts: one scroll
    EXPECT_EQ(s.Display()[MessageScreen::kDisplayLines - 2].text, first);
    EXPECT_EQ(s.Display()[MessageScreen::kDisplayLines - 1].text, second.substr(0, 1));
    TypeAll(s);
    EXPECT_EQ(s.Display()[MessageScreen::kDisplayLines - 1].text, second);
    // After both lines, the third row from the bottom is blank: the message scrolled exactly
    // twice.
    EXPECT_EQ(s.Display()[MessageScreen::kDisplayLines - 3].text, "");
}

TEST_F(MessageScreenTest, CategoriesGiveTheirColours) {
    struct Row {
        int category;
        uint32_t colour;
    } rows[] = {{0, 0xFFFF2020u}, {1, 0xFFFFFF20u}, {2, 0xFF20FF20u}, {7, 0xFF20FF20u}, {-3, 0xFF20FF20u}};
    for (const Row& r : rows) EXPECT_EQ(MessageScreen::ColourOf(r.category), r.colour) << r.category;
}

TEST_F(MessageScreenTest, MinimisedShowsThreeRowsAndMaximisedEleven) {
    MessageScreen& s = Screen();
    EXPECT_FALSE(s.Maximised());
    EXPECT_EQ(s.height, 75);
    EXPECT_EQ(s.y, 600 - 76);
    const int top = static_cast<int>(s.y);
    // Rows from the top of the window: 22 + 15 per row.
    EXPECT_EQ(s.RowAt(static_cast<int>(s.x) + 20, top + 23), MessageScreen::kDisplayLines - 3);
    EXPECT_EQ(s.RowAt(static_cast<int>(s.x) + 20, top + 23 + 30), MessageScreen::kDisplayLines - 1);
    EXPECT_EQ(s.RowAt(static_cast<int>(s.x) + 20, top + 5), -1);

    s.ToggleSize();
    EXPECT_TRUE(s.Maximised());
    // 195 is 75 plus eight more rows of 15 pixels, the difference between three and eleven rows.
    EXPECT_EQ(s.height, 195);
    EXPECT_EQ(s.y, 600 - 196);
    const int maxTop = static_cast<int>(s.y);
    EXPECT_EQ(s.RowAt(static_cast<int>(s.x) + 20, maxTop + 23), 0);
    // 23 + 150 is ten rows of 15 pixels below the first row, which puts it on row 10.
    EXPECT_EQ(s.RowAt(static_cast<int>(s.x) + 20, maxTop + 23 + 150), 10);
    s.ToggleSize();
    EXPECT_EQ(s.height, 75);
    EXPECT_NE(ReadFile("debugdata/debug.txt").find("maximising messagescreen"), std::string::npos);
}

TEST_F(MessageScreenTest, RulesLinesReachTheTeletypeAndAFloodStaysBounded) {
    MessageScreen& s = Screen();
    ScreenQueue& queue = Registry::Get<ScreenQueue>();
    ScreenInbox& inbox = Registry::Get<ScreenInbox>();
    // Lines arrive on the rules side every iteration but are moved to the screen only every tenth,
    // while the teletype types one character a frame. The pending list therefore fills faster than
    // it drains, which tests both bounds.
    for (int i = 0; i < 10000; ++i) {
        queue.AddMessage("Line " + std::to_string(i) + " of a very busy year", i % 3);
        if (i % 10 == 0) inbox.TakeFromRules();
        s.UpdateTeletype();
    }
    inbox.TakeFromRules();
    EXPECT_LE(s.Pending().size(), MessageScreen::kMaxPending);
    EXPECT_LE(queue.Log().Size(), MessageLog::kCapacity);
    TypeAll(s);
    EXPECT_EQ(s.Display()[MessageScreen::kDisplayLines - 1].text, "Line 9999 of a very busy year");
    // Control characters never reach the screen; a 255-character word is split, never lost.
    s.AddMessage({std::string("bad\ttab\x01" "end"), 0, -1});
    // These 255 letters have no space to break at, so the wrap has to cut them into lines of at
    // most kLineChars.
    s.AddMessage({std::string(255, 'x'), 0, -1});
    TypeAll(s);
    for (const MessageScreen::Line& l : s.Display()) {
        EXPECT_LE(l.text.size(), MessageScreen::kLineChars);
        for (char c : l.text) EXPECT_GE(static_cast<unsigned char>(c), 32);
    }
}

TEST_F(MessageScreenTest, LinksLeadToThePlanetOrShipTheyName) {
    WriteFile("data/maps/links.scn", "[planet1]\nname=Alpha\nxpos=100\nypos=100\nactive=1\n"
                                     "[planet2]\nname=Beta\nxpos=400\nypos=100\nactive=1\n");
    Registry::Get<Destinations>().Load(ScenarioFile("data/maps/links.scn"), 2);
    MessageScreen& s = Screen();
    ScreenQueue& queue = Registry::Get<ScreenQueue>();
    struct Row {
        const char* what;
        int link;
        bool leads;
    } rows[] = {
        {"planet 1", 1, true},
        {"no link", -1, false},
        {"link 0 is nothing", 0, false},
        {"a planet beyond the map", 999, false},
        {"a ship sold meanwhile", MessageLine::kShipLink + 40, false},
    };
    for (const Row& r : rows) {
        // Earlier requests are taken off the queue, so the any_of below sees only this row's
        // click.
        queue.Take();
        s.AddMessage({"Something happened", MessageLine::kGreen, r.link});
        TypeAll(s);
        // 22 + 30 + 2 falls on the third minimised row, where the newest message sits once it is
        // typed.
        const int px = static_cast<int>(s.x) + 20, py = static_cast<int>(s.y) + 22 + 30 + 2;
        Cursor(px, py);
        Manager().ClickAt(px, py);
        const auto& screen = queue.Pending().screen;
        const bool centred = std::any_of(screen.begin(), screen.end(), [](const ScreenRequest& q) {
            return q.kind == ScreenRequest::kCentreMapOnPlanet || q.kind == ScreenRequest::kCentreMapOnShip;
        });
        EXPECT_EQ(centred, r.leads) << r.what;
    }
}
