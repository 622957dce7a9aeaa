#pragma once
#include <functional>
#include <string>
#include <vector>

// A question or notice for the player: which dialog box, its texts and the
// operation behind each button. Whoever answers (the dialog box, or the
// default answerer when there is no screen) runs the chosen operation.
class DialogRequest {
public:
    // The dialog boxes the game knows; the numbers are the dialog types.
    enum Type {
        kQuitGame = 0,
        kHire = 1,
        kWageTalk = 2,
        kOutOfFuel = 4,
        kHazardHold = 5,
        kSmugglingHold = 6,
        kBankrupt = 8,
        kOutOfTime = 9,
        kNotice = 10,
        kLevelCompleted = 12,
        kDriveFailure = 13,
        kLandingBribe = 14,
        kBriefing = 15,
        kNewFault = 16,
        kAtmosphere = 17,
        kBriefingAgain = 18,
        kSmugglingFine = 19,
        kCrewMessage = 20,
    };
    // Buttons named by more than one type.
    static constexpr int kClose = 36;
    static constexpr int kAcceptTow = 37;
    static constexpr int kLeaveToMenu = 26;
    static constexpr int kEndBriefing = 85;
    static constexpr size_t kMaxText = 511;

    struct Choice {
        int button = kClose;
        std::function<void()> run;  // may be empty: the button only closes
    };

    // The button a player who cannot be asked is taken to press (table in the .cpp).
    static int DefaultButton(int type);
    // A crew message (type 20) spoken by `speakerId` (-1: nobody, a notice to the player).
    static DialogRequest CrewMessage(const std::string& text, int speakerId, const std::string& speakerName);
    // A plain notice of `type` with a close button.
    static DialogRequest Notice(int type, const std::string& text);

    void Offer(int button, std::function<void()> run);
    // Runs the operation of `button`; false when the dialog has no such button.
    bool Choose(int button);
    // Chooses DefaultButton(type) when offered; returns the button pressed, or -1.
    int AnswerByDefault();
    bool Offers(int button) const;

    int type = kNotice;
    std::string title;
    std::string text;
    int parameter = -1;  // a person id or ship number
    int value = -1;      // the speaker's id, a fee…
    int itemSlot = -1;
    std::vector<Choice> choices;
};
