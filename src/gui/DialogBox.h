#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "business/DialogRequest.h"
#include "gui/GWindow.h"

class GButton;
class Person;

// A modal or plain window that tells or asks the player something: its type
// decides its size, title, body, pictures and buttons (the table in the
// .cpp); the question it shows decides what each button runs. Several may be
// open at once, the newest on top.
class DialogBox : public GWindow {
public:
    struct ButtonPlace {
        int id;
        int x, y, width, height;
        int label;  // entry of the "buttons" section
    };
    struct Form {
        int type;
        int width, height;  // a height of 0: from the text (the briefing)
        int title;          // "messages" entry, -1 for none (the question's own or "Message")
        int body;           // "messages" entry, -1: the question's text
        bool modal;
        int sound;          // played on opening instead of 4; -1 for none
        ButtonPlace buttons[2];
        int buttonCount;
    };
    // A run of text drawn in the dialog, relative to its top-left corner.
    struct TextBlock {
        std::vector<std::string> lines;
        int x = 0, y = 0;
        int width = 0;  // the wrapping width (0: a single line)
        uint32_t colour = 0xFFC0C0C0u;
        int Bottom() const { return y + static_cast<int>(lines.size()) * kLineStep; }
    };
    // A picture or portrait, centred at (x, y) relative to the top-left corner.
    struct Picture {
        std::string page;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        int x = 0, y = 0;
        int size = 0;
    };

    static constexpr int kLineStep = 12;
    // Six briefing paragraphs of up to 255 characters and the spaces between them.
    static constexpr size_t kMaxBriefing = 6 * 256;
    static constexpr uint32_t kTextColour = 0xFFC0C0C0u;
    static constexpr uint32_t kSpeakerColour = 0xFF8080FFu;
    static constexpr uint32_t kUnskilledColour = 0xFF101010u;
    static constexpr int kPictureSize = 100;
    static constexpr int kPortraitSize = 61;
    // Dialogs beyond this wait in the screen inbox until one closes.
    static constexpr int kMaxOpen = 8;

    // The form of a type, or null for a type the game does not know.
    static const Form* FormOf(int type);
    // Opens the question as a dialog window on top of the others.
    static DialogBox& Open(DialogRequest request);
    // The dialogs the screen opens by itself: the quit question (0) and the briefing again (18).
    static DialogBox& OpenType(int type);
    static int OpenCount();
    // A new level: every open dialog closes unanswered.
    static void DismissAll();

    bool Init(int newKind, int newObjectId) override;
    void DrawContents() override;

    // A press of one of the dialog's buttons: the answer, or a change of the terms.
    void Press(GButton& button);
    // Closes without an answer (a new level).
    void Dismiss();

    // What the dialog shows, for drawing and for tests.
    std::vector<TextBlock> TextBlocks() const;
    std::vector<Picture> Pictures() const;
    // The speaker of a crew message or ship notice, null when nobody (or nobody known) speaks.
    const Person* Speaker() const;
    // The hiring dialogs' person.
    const Person* Candidate() const;
    bool JobQualifies(int job) const;
    const DialogRequest& Request() const { return request_; }
    DialogRequest& Request() { return request_; }
    const std::string& Body() const { return body_; }

private:
    void Build();
    void AddPlacedButton(const ButtonPlace& place);
    void FitText();
    void Finished();

    DialogRequest request_;
    std::string body_;
    bool answered_ = false;
};
