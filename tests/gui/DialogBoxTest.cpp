// Dialog boxes: each type's size, title, body and buttons as data; texts that
// always fit their box; speakers that may not exist; answers that run the
// operation offered for the button pressed, once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "business/ScreenQueue.h"
#include "gui/DialogBox.h"
#include "gui/GButton.h"
#include "gui/ScreenInbox.h"
#include "gui/TextWrap.h"
#include "gui/WindowManager.h"
#include "people/PeopleFixture.h"
#include "shell/Game.h"
#include "shell/StringDatabase.h"

namespace {
// Dialog types the fitting test opens; 3 has no form, as FormOf(3) returning null below shows.
const int kTypes[] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// A body of the longest size a dialog takes, with long words among short ones.
std::string LongBody() {
    std::string text;
    const char* words[] = {"the", "crew", "extraordinarily", "would", "like", "a", "word", "about", "interplanetary"};
    // The nine words repeat until the text reaches kMaxText, then it is cut to exactly that
    // length, so it may end mid-word.
    for (int i = 0; text.size() < DialogRequest::kMaxText; ++i) text += std::string(words[i % 9]) + " ";
    return text.substr(0, DialogRequest::kMaxText);
}
}  // namespace

// Copies the real string database into the test folder so titles and labels come from it, and sets
// an 800x600 in-game screen that the centring and fitting checks assume.
class DialogBoxTest : public PeopleFixture {
protected:
    void SetUp() override {
        PeopleFixture::SetUp();
        // overwrite_existing keeps copy_file from failing when the file is already there.
        std::filesystem::copy_file(std::filesystem::path(CORVANTA_SOURCE_DIR) / "data" / "strings.muf",
                                   root_ / "data" / "strings.muf", std::filesystem::copy_options::overwrite_existing);
        Game& game = TheGame();
        game.screenWidth = 800;
        game.screenHeight = 600;
        game.screenMode = Game::kInGame;
    }
    WindowManager& Manager() { return Registry::Get<WindowManager>(); }
    // Entries of the messages and buttons sections, looked up by number, so expected titles follow
    // the string file.
    static std::string Messages(int i) { return Registry::Get<StringDatabase>().GetString("messages", i); }
    static std::string Buttons(int i) { return Registry::Get<StringDatabase>().GetString("buttons", i); }
    static DialogRequest Ask(int type, const std::string& text = "", int value = -1) {
        DialogRequest d;
        d.type = type;
        d.text = text;
        d.value = value;
        return d;
    }
    // Presses the first button with that id, also matching param when it is 0 or more; a missing
    // button fails the test without stopping it.
    void Press(DialogBox& box, int id, int param = -1) {
        for (size_t i = 0; i < box.buttons.Count(); ++i) {
            GButton& b = box.buttons.At(i);
            if (b.id == id && (param < 0 || b.param == param)) {
                box.Press(b);
                return;
            }
        }
        ADD_FAILURE() << "no button " << id;
    }
    int Dialogs() { return DialogBox::OpenCount(); }
};

// For each type the row gives width, height, title and body from the string file, button ids in
// order, and whether opening sets the modal flag. The flags are cleared before each open so one
// row's modal flag cannot leak into the next.
TEST_F(DialogBoxTest, EachTypeHasItsSizeTitleBodyAndButtons) {
    struct Row {
        int type;
        int width, height;
        std::string title, body;
        std::vector<int> buttons;
        bool modal;
    };
    const std::vector<Row> rows = {
        {0, 200, 120, Messages(27), Messages(26), {101, 36}, true},
        {4, 390, 169, Messages(31), Messages(28), {36, 37}, false},
        {5, 300, 160, Messages(30), Messages(24), {36, 43}, true},
        {6, 300, 160, Messages(30), Messages(25), {36, 44}, true},
        {8, 320, 245, Messages(34), "", {26}, true},
        {9, 300, 300, Messages(41), "", {26}, true},
        {10, 320, 160, Messages(30), "", {36}, false},
        {12, 320, 165, Messages(73), "", {26}, true},
        {13, 270, 172, Messages(30), "", {36}, false},
        {14, 380, 180, Messages(33), Messages(32) + " 12,500 CR", {36, 5}, false},
        {16, 300, 140, Messages(93), "", {36}, false},
        {17, 320, 160, Messages(30), "", {36}, false},
        {18, 340, 140, "Briefing", "", {36}, false},
        {19, 300, 165, Messages(30), "", {36}, false},
        {20, 280, 152, "Message for you:", "", {36}, true},
    };
    for (const Row& r : rows) {
        TheGame().flags = 0;
        // Type 14 gets value 12500, which its body shows as " 12,500 CR" after the message.
        DialogBox& box = DialogBox::Open(Ask(r.type, "", r.type == 14 ? 12500 : -1));
        EXPECT_EQ(box.kind, GWindow::kDialog) << r.type;
        EXPECT_EQ(box.dialogType, r.type);
        EXPECT_EQ(box.width, r.width) << r.type;
        EXPECT_EQ(box.height, r.height) << r.type;
        EXPECT_EQ(box.name, r.title) << r.type;
        EXPECT_EQ(box.Body(), r.body) << r.type;
        std::vector<int> ids;
        for (size_t i = 0; i < box.buttons.Count(); ++i) {
            ids.push_back(box.buttons.At(i).id);
            EXPECT_FALSE(box.buttons.At(i).Label().empty()) << r.type << " button " << box.buttons.At(i).id;
        }
        EXPECT_EQ(ids, r.buttons) << r.type;
        EXPECT_EQ((TheGame().flags & Game::kModalDialog) != 0, r.modal) << r.type;
        // Centred on the screen.
        EXPECT_EQ(box.x, (800 - r.width) / 2) << r.type;
        box.Dismiss();
    }
    // With every box dismissed none stay open, and the modal flag is clear again.
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(TheGame().flags & Game::kModalDialog, 0u);
    // The crew message's OK is the default button (Return presses it).
    DialogBox& crew = DialogBox::Open(DialogRequest::CrewMessage("Hello", -1, ""));
    EXPECT_TRUE(crew.buttons.Find(DialogRequest::kClose)->isDefault);
    // TriggerDefault presses the front window's default button, which closes the crew message.
    EXPECT_TRUE(Manager().TriggerDefault());
    EXPECT_EQ(Dialogs(), 0);
}

// A type without a form, such as 22, still opens a box with no text blocks and a close button, and
// the unknown type is logged.
TEST_F(DialogBoxTest, AnUnknownTypeIsLoggedAndCanStillBeClosed) {
    EXPECT_EQ(DialogBox::FormOf(22), nullptr);
    EXPECT_EQ(DialogBox::FormOf(3), nullptr);
    DialogBox& box = DialogBox::Open(Ask(22, "whatever"));
    EXPECT_NE(Log().find("Unknown dialog type"), std::string::npos);
    EXPECT_TRUE(box.TextBlocks().empty());
    Press(box, DialogRequest::kClose);
    EXPECT_EQ(Dialogs(), 0);
}

TEST_F(DialogBoxTest, EveryTextFitsItsBoxAboveTheButtons) {
    for (int type : kTypes) {
        // Three bodies: the longest mixed text, one 511-character word, and a short one; the
        // detail field gets the same text.
        for (const std::string& body : {LongBody(), std::string(511, 'W'), std::string("Short.")}) {
            DialogRequest ask = Ask(type, body);
            ask.detail = body;
            DialogBox& box = DialogBox::Open(std::move(ask));
            int buttonTop = static_cast<int>(box.height);
            for (size_t i = 0; i < box.buttons.Count(); ++i) {
                const GButton& b = box.buttons.At(i);
                // Only these ids mark the button row that text must stay above; every button,
                // listed or not, must lie inside the box.
                if (b.id == 36 || b.id == 37 || b.id == 26 || b.id == 85 || b.id == 5 || b.id == 43 || b.id == 44 ||
                    b.id == 101 || b.id == 4 || b.id == 11)
                    buttonTop = std::min(buttonTop, b.y);
                EXPECT_LE(b.x + b.width, box.width) << type;
                EXPECT_LE(b.y + b.height, box.height) << type;
            }
            EXPECT_LE(box.height, 600) << type;
            for (const DialogBox::TextBlock& block : box.TextBlocks()) {
                for (const std::string& line : block.lines) {
                    // A block with width 0 has no wrap width to check, but each line must still
                    // end inside the box from the block's x.
                    if (block.width > 0) {
                        EXPECT_LE(TextWrap::Width(line), block.width) << type << ": " << line;
                    }
                    EXPECT_LE(block.x + TextWrap::Width(line), box.width) << type << ": " << line;
                }
                // Each block ends at or above the highest listed button.
                EXPECT_LE(block.Bottom(), buttonTop) << type;
            }
            box.Dismiss();
        }
    }
}

// At 8 pixels a character, 88 pixels hold 11: "alpha beta" is 10, and adding " gamma" would make
// 16, so the break falls there. A word longer than a line is cut at the width, 64 pixels being 8
// characters. Blank text gives no lines, and a newline counts as a space.
TEST_F(DialogBoxTest, WordsAreNeverSplitWhenTheyFit) {
    const std::vector<std::string> lines = TextWrap::Lines("alpha beta gamma delta epsilon", 88);
    ASSERT_EQ(lines.size(), 3u);  // 11 characters a line at 8 pixels
    EXPECT_EQ(lines[0], "alpha beta");
    EXPECT_EQ(lines[1], "gamma delta");
    EXPECT_EQ(lines[2], "epsilon");
    EXPECT_EQ(TextWrap::Lines("abcdefghijklmnop", 64), (std::vector<std::string>{"abcdefgh", "ijklmnop"}));
    EXPECT_TRUE(TextWrap::Lines("   ", 64).empty());
    EXPECT_EQ(TextWrap::Lines("a\nb", 64), (std::vector<std::string>{"a b"}));
}

// A portrait and text at x 80 appear only when the speaker id belongs to an existing person; no id
// or an unknown id gives text at x 10 and no portrait. A crew message with no id is titled
// "Message for you:", and one with an unknown id just "Message".
TEST_F(DialogBoxTest, SpeakersThatDoNotExistGetTheNoSpeakerLayout) {
    Person& cook = NewPerson(7);
    cook.SetName("Mira Okonkwo");
    cook.portrait = 18;
    struct Row {
        const char* what;
        DialogRequest ask;
        std::string title;
        bool portrait;
        int textX;
    };
    std::vector<Row> rows;
    rows.push_back({"a known speaker", DialogRequest::CrewMessage("Hello", 7, "Mira Okonkwo"), "Message from Mira Okonkwo", true, 80});
    rows.push_back({"nobody: the player is told", DialogRequest::CrewMessage("Hello", -1, ""), "Message for you:", false, 10});
    rows.push_back({"an id nobody has", DialogRequest::CrewMessage("Hello", 4321, ""), "Message", false, 10});
    rows.push_back({"a fault with a crew-less ship", Ask(13, "Hello", -1), Messages(30), false, 10});
    rows.push_back({"a fault told by the cook", Ask(13, "Hello", 7), Messages(30), true, 80});
    rows.push_back({"a hazard-hold question from nobody", Ask(5, "", -1), Messages(30), false, 10});
    rows.push_back({"a hazard-hold question from the cook", Ask(5, "", 7), Messages(30), true, 80});
    for (Row& r : rows) {
        DialogBox& box = DialogBox::Open(std::move(r.ask));
        EXPECT_EQ(box.name, r.title) << r.what;
        bool portrait = false;
        // Only pictures of portrait size count, and each must come from the people2 page.
        for (const DialogBox::Picture& p : box.Pictures())
            if (p.size == DialogBox::kPortraitSize) {
                portrait = true;
                EXPECT_EQ(p.page, "people2") << r.what;
            }
        EXPECT_EQ(portrait, r.portrait) << r.what;
        ASSERT_FALSE(box.TextBlocks().empty()) << r.what;
        EXPECT_EQ(box.TextBlocks().back().x, r.textX) << r.what;
        box.Dismiss();
    }
}

// Offer ties an operation to a button id, and the tow button's label is entry 34 of the buttons
// section. The second click lands where the closed dialog was, so the count staying at 1 shows the
// operation ran once and the close operation never ran.
TEST_F(DialogBoxTest, AnAnswerRunsItsOperationOnceAndClosesTheDialog) {
    int towed = 0, refused = 0;
    DialogRequest ask = Ask(DialogRequest::kOutOfFuel);
    ask.Offer(DialogRequest::kClose, [&] { ++refused; });
    ask.Offer(DialogRequest::kAcceptTow, [&] { ++towed; });
    DialogBox& box = DialogBox::Open(std::move(ask));
    GButton* tow = box.buttons.Find(DialogRequest::kAcceptTow);
    ASSERT_NE(tow, nullptr);
    EXPECT_EQ(tow->Label(), Buttons(34));
    // The button goes with its dialog: aim by its place, not by the button.
    const int x = tow->rect.left + 2, y = tow->rect.top + 2;
    Manager().pointer.x = x;
    Manager().pointer.y = y;
    Manager().ClickAt(x, y);
    Manager().ClickAt(x, y);  // the dialog has gone
    EXPECT_EQ(towed, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(Dialogs(), 0);

    // The briefing's button unpauses; the quit question's YES leaves for the menu.
    TheGame().SetPaused(true);
    // Button 85 on a briefing clears the pause; 101 on the quit dialog switches to main menu mode.
    Press(DialogBox::Open(Ask(DialogRequest::kBriefing, "Fly well.")), 85);
    EXPECT_FALSE(TheGame().IsPaused());
    Press(DialogBox::OpenType(DialogRequest::kQuitGame), 101);
    EXPECT_EQ(TheGame().screenMode, Game::kMainMenu);
}

// The hire dialog starts with no job and accepts only jobs the person is skilled in. The wage
// moves by one per press, from 1 up to 2 and 3, down to 2, 1 and 0, then up to 1. Only button 4
// hands the terms to the callback and closes the box.
TEST_F(DialogBoxTest, HiringTermsAreSetInTheDialogAndHandedToTheAnswer) {
    Person& pilot = NewPerson(12);
    pilot.SetName("Tam Reyes");
    pilot.skills[PILOT].value = 7;
    pilot.skills[STEWARD].value = 1;
    pilot.job = STEWARD;
    int gotWage = -1, gotJob = -1;
    DialogRequest ask = Ask(DialogRequest::kHire);
    ask.parameter = 12;
    ask.wage = 1;
    // The callback is tied to button 4 and receives the wage and job set in the box.
    ask.OfferTerms(4, [&](int wage, int job) {
        gotWage = wage;
        gotJob = job;
    });
    DialogBox& box = DialogBox::Open(std::move(ask));
    EXPECT_EQ(box.Request().job, DialogRequest::kNoJob);  // a new hand: no job chosen yet
    // Skill 7 in PILOT qualifies and skill 1 in STEWARD does not, even though STEWARD is the
    // person's current job.
    EXPECT_TRUE(box.JobQualifies(PILOT));
    EXPECT_FALSE(box.JobQualifies(STEWARD));
    Press(box, DialogRequest::kJobButton, STEWARD);  // not skilled: refused
    EXPECT_EQ(box.Request().job, DialogRequest::kNoJob);
    Press(box, DialogRequest::kJobButton, PILOT);
    Press(box, DialogRequest::kWageUp);
    Press(box, DialogRequest::kWageUp);
    Press(box, DialogRequest::kWageDown);
    Press(box, DialogRequest::kWageDown);
    Press(box, DialogRequest::kWageDown);  // never below 0
    EXPECT_EQ(box.Request().wage, 0);
    Press(box, DialogRequest::kWageUp);
    EXPECT_EQ(Dialogs(), 1);  // terms leave the dialog open
    // Name, wage line and the skills, unskilled jobs dark.
    const auto blocks = box.TextBlocks();
    // Block 0 is the name line, block 2 the wage in CR, and skill blocks start at 3, indexed by
    // job, with kUnskilledColour for jobs that do not qualify.
    EXPECT_EQ(blocks[0].lines[0], Messages(53) + " Tam Reyes");
    EXPECT_EQ(blocks[2].lines[0], "1 CR");
    EXPECT_EQ(blocks[3 + PILOT].colour, DialogBox::kTextColour);
    EXPECT_EQ(blocks[3 + STEWARD].colour, DialogBox::kUnskilledColour);
    Press(box, 4);
    EXPECT_EQ(gotWage, 1);
    EXPECT_EQ(gotJob, PILOT);
    EXPECT_EQ(Dialogs(), 0);

    // The wage talk starts from the member's own job.
    DialogRequest talk = Ask(DialogRequest::kWageTalk);
    talk.parameter = 12;
    DialogBox& wageTalk = DialogBox::Open(std::move(talk));
    EXPECT_EQ(wageTalk.Request().job, STEWARD);
    EXPECT_NE(wageTalk.buttons.Find(11), nullptr);
    EXPECT_EQ(wageTalk.buttons.Find(4), nullptr);
    wageTalk.Dismiss();
}

// TakeFromRules opens kMaxOpen of the twelve queued notices and keeps the rest waiting in the
// inbox. Closing one and calling ShowWaiting opens one more from the waiting ones.
TEST_F(DialogBoxTest, TheInboxOpensABoundedNumberAndTheRestWait) {
    ScreenQueue& queue = Registry::Get<ScreenQueue>();
    ScreenInbox& inbox = Registry::Get<ScreenInbox>();
    Manager();
    for (int i = 0; i < 12; ++i) queue.Ask(DialogRequest::Notice(DialogRequest::kNotice, "notice " + std::to_string(i)));
    inbox.TakeFromRules();
    EXPECT_EQ(Dialogs(), DialogBox::kMaxOpen);
    EXPECT_EQ(inbox.Dialogs().size(), 12u - DialogBox::kMaxOpen);
    // The newest open one is in front.
    auto* front = dynamic_cast<DialogBox*>(Manager().GetWindow(0));
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->Body(), "notice " + std::to_string(DialogBox::kMaxOpen - 1));
    Press(*front, DialogRequest::kClose);
    inbox.ShowWaiting();
    EXPECT_EQ(Dialogs(), DialogBox::kMaxOpen);
    EXPECT_EQ(inbox.Dialogs().size(), 12u - DialogBox::kMaxOpen - 1);
    // A new level: every dialog goes unanswered.
    DialogBox::DismissAll();
    inbox.Clear();
    EXPECT_EQ(Dialogs(), 0);
}

// The modal flag stays set while any modal dialog is open. Closing the crew message still leaves
// the briefing, and only pressing its button 85 clears the flag, while the plain notice stays
// open.
TEST_F(DialogBoxTest, TheGameStaysModalWhileAnyModalDialogIsOpen) {
    Game& game = TheGame();
    DialogBox::Open(Ask(DialogRequest::kNotice, "Plain."));  // not modal
    DialogBox& briefing = DialogBox::Open(Ask(DialogRequest::kBriefing, "Fly well."));
    DialogBox& crew = DialogBox::Open(DialogRequest::CrewMessage("Hello", -1, ""));
    EXPECT_TRUE(game.flags & Game::kModalDialog);
    // The crew message's OK pressed as the player would, inside a click.
    GButton* ok = crew.buttons.Find(DialogRequest::kClose);
    Manager().pointer.x = ok->rect.left + 2;
    Manager().pointer.y = ok->rect.top + 2;
    Manager().ClickAt(ok->rect.left + 2, ok->rect.top + 2);
    EXPECT_EQ(Dialogs(), 2);
    EXPECT_TRUE(game.flags & Game::kModalDialog);
    Press(briefing, 85);
    EXPECT_FALSE(game.flags & Game::kModalDialog);
    EXPECT_EQ(Dialogs(), 1);
}
