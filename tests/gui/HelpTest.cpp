/*
 * Exercises the registry's GHelp together with the fixture's window manager. The tests cover
 * parsing help text into topics, cutting hostile files down to the capacities GHelp declares,
 * choosing the F1 topic from the screen mode and the front window, and reopening the help window
 * in place. They also check text box sizes with and without the button. HelpTest counts help
 * windows so that tests can confirm an opening leaves exactly one.
 */
#include <gtest/gtest.h>

#include <string>

#include "gui/GButton.h"
#include "gui/GHelp.h"
#include "gui/GTextBox.h"
#include "GuiFixture.h"

namespace {
class HelpTest : public GuiFixture {
protected:
    GHelp& Help() { return Registry::Get<GHelp>(); }
    // Walks the manager's windows by index and counts those of kind kHelp.
    int HelpWindows() {
        int n = 0;
        for (int i = 0; i < Manager().Count(); ++i)
            if (Manager().GetWindow(i)->kind == GWindow::kHelp) ++n;
        return n;
    }
};

TEST_F(HelpTest, TopicsAreReadFromTheHelpFile) {
    // CRLF and LF endings are mixed. Text before the first topic= line is dropped, and the blank
    // line is expected to become Welcome's second paragraph.
    WriteFile("data/help2.muf",
              "a preamble line\r\n"
              "topic=Welcome\r\n"
              "First paragraph.\r\n"
              "\r\n"
              "topic=The map\n"
              "Scroll at the edges.\n");
    Help().LoadHelp();
    ASSERT_EQ(Help().Count(), 2);
    EXPECT_EQ(Help().topics[0].title, "Welcome");
    ASSERT_EQ(Help().topics[0].paragraphs.size(), 2u);
    EXPECT_EQ(Help().topics[0].paragraphs[0], "First paragraph.");
    EXPECT_EQ(Help().topics[1].title, "The map");
    EXPECT_EQ(Help().topics[1].paragraphs[0], "Scroll at the edges.");
}

// Hostile help files give what fits and never more.
TEST_F(HelpTest, HostileHelpFiles) {
    std::string many;
    // Each of the ten thousand topics has one line, far beyond kMaxTopics, so loading is expected
    // to stop at the cap.
    for (int i = 0; i < 10000; ++i) many += "topic=T" + std::to_string(i) + "\nline of topic " + std::to_string(i) + "\n";
    struct Case {
        const char* name;
        std::string text;
        bool write;
        int topics;
    } cases[] = {
        {"missing", "", false, 0},
        {"empty", "", true, 0},
        {"no topic line", "just words\nand more\n", true, 0},
        {"ten thousand topics", many, true, GHelp::kMaxTopics},
        {"a one-megabyte topic", "topic=" + std::string(1 << 20, 'x') + "\n" + std::string(1 << 20, 'y'), true, 1},
    };
    for (const Case& c : cases) {
        // Removing first stops the missing case from seeing a file left by an earlier case;
        // removing an absent file only returns false.
        std::filesystem::remove(root_ / "data/help2.muf");
        if (c.write) WriteFile("data/help2.muf", c.text);
        Help().LoadHelp();
        EXPECT_EQ(Help().Count(), c.topics) << c.name;
        for (const GHelp::Topic& t : Help().topics) {
            // Titles and paragraphs must be strictly shorter than their capacities, so the
            // megabyte title and body are expected to be cut.
            EXPECT_LT(t.title.size(), GHelp::kTitleCapacity) << c.name;
            for (const std::string& p : t.paragraphs) EXPECT_LT(p.size(), GHelp::kLineCapacity) << c.name;
        }
        // The last topic of the many is number 31, and only its own line follows it.
        if (c.topics == GHelp::kMaxTopics) {
            EXPECT_EQ(Help().topics.back().title, "T31");
            EXPECT_EQ(Help().topics.back().paragraphs.size(), 1u);
        }
        Help().OpenHelp(5);  // a topic that may not exist only shows the frame
        // Windows are not cleared between cases, so a count of one means each opening replaced the
        // earlier help window instead of adding another.
        EXPECT_EQ(HelpWindows(), 1) << c.name;
    }
}

// F1 opens the topic of what the player looks at: the menu, the front window, or the general one.
TEST_F(HelpTest, F1ChoosesTheTopicByContext) {
    // ReadHelpText parses a string without the help file; eight titles with no text are enough for
    // the context lookup.
    Help().ReadHelpText(
        "topic=Welcome\ntopic=First steps\ntopic=The map\ntopic=Ships\ntopic=Starports\ntopic=Money\n"
        "topic=Messages\ntopic=Main menu\n");
    Game& game = Registry::Get<Game>();
    struct Case {
        const char* name;
        int screenMode;
        int frontKind;  // -1: no window
        const char* topic;
    } cases[] = {
        {"menu", Game::kMainMenu, -1, "Main menu"},
        {"map", Game::kInGame, -1, "First steps"},
        {"ship detail", Game::kInGame, GWindow::kShipDetail, "Ships"},
        {"ship window", Game::kInGame, GWindow::kShip, "Ships"},
        {"starport", Game::kInGame, GWindow::kStarport, "Starports"},
        {"finance", Game::kInGame, GWindow::kFinance, "Money"},
        {"dialog", Game::kInGame, GWindow::kDialog, "Messages"},
        {"planet without a topic", Game::kInGame, GWindow::kPlanet, "First steps"},
    };
    for (const Case& c : cases) {
        // Removing from the highest index down means a shift of lower indices cannot skip a
        // window.
        for (int i = Manager().Count() - 1; i >= 0; --i) Manager().Remove(*Manager().GetWindow(i));
        game.screenMode = c.screenMode;
        // The fixture's window is created and then retyped, making it the only and front window
        // for the case.
        if (c.frontKind >= 0) MapWindow(10, 10).kind = c.frontKind;
        const int topic = Help().TopicForContext();
        ASSERT_GE(topic, 0) << c.name;
        EXPECT_EQ(Help().topics[static_cast<size_t>(topic)].title, c.topic) << c.name;
    }
    // A help window in front does not count as the context.
    game.screenMode = Game::kInGame;
    for (int i = Manager().Count() - 1; i >= 0; --i) Manager().Remove(*Manager().GetWindow(i));
    MapWindow(10, 10).kind = GWindow::kStarport;
    // The help window now sits in front of the starport window, and the lookup must look past it.
    Help().OpenHelp(0);
    EXPECT_EQ(Help().topics[static_cast<size_t>(Help().TopicForContext())].title, "Starports");
    // With a single topic F1 opens that one.
    Help().ReadHelpText("topic=Only\n");
    for (int i = Manager().Count() - 1; i >= 0; --i) Manager().Remove(*Manager().GetWindow(i));
    // All windows are gone and only one topic exists, so the answer is index 0.
    EXPECT_EQ(Help().TopicForContext(), 0);
}

TEST_F(HelpTest, OpeningHelpAgainReplacesItInPlace) {
    Help().ReadHelpText("topic=Welcome\ntopic=First steps\ntopic=Keys\n");
    // Topic 1 is shown, while the button with id 25 carries topic 0's title.
    Help().OpenHelp(1);
    GWindow* first = Manager().FindByKind(GWindow::kHelp);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, 60.0f);
    EXPECT_EQ(first->y, 100.0f);
    EXPECT_EQ(first->buttons.Find(25)->Label(), "Welcome");
    // Moving the window by hand before reopening shows that the second opening keeps the moved
    // position.
    first->x = 150;
    first->y = 120;
    Help().OpenHelp(2);
    EXPECT_EQ(HelpWindows(), 1);
    const GWindow* second = Manager().FindByKind(GWindow::kHelp);
    EXPECT_EQ(second->x, 150.0f);
    EXPECT_EQ(second->y, 120.0f);
    EXPECT_EQ(Help().currentTopic, 2);
}

TEST_F(HelpTest, TextBoxWithAndWithoutItsButton) {
    GTextBox& plain = GTextBox::OpenTextBox(false, "Welcome aboard.");
    EXPECT_EQ(plain.kind, GWindow::kTextBox);
    EXPECT_EQ(plain.width, 300.0f);
    EXPECT_EQ(plain.buttons.Find(GTextBox::kNextId), nullptr);
    const float plainHeight = plain.height;
    GTextBox& next = GTextBox::OpenTextBox(true, "Welcome aboard.");
    // The button adds 32 pixels of height and sits 29 above the bottom edge, so a box 132 high
    // puts it at y 103.
    EXPECT_EQ(next.height, plainHeight + 32);
    const GButton* button = next.buttons.Find(GTextBox::kNextId);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isDefault);
    EXPECT_EQ(button->y, static_cast<int>(next.height) - 29);
}
}  // namespace
