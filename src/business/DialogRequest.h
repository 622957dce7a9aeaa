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

    // The hiring and wage-talk dialogs (types 1, 2): the job buttons and
    // the wage spinner of the dialog edit these.
    static constexpr int kNoJob = 5;
    static constexpr int kJobButton = 45;
    static constexpr int kWageUp = 76;
    static constexpr int kWageDown = 77;

    struct Choice {
        int button = kClose;
        std::function<void()> run;  // may be empty: the button only closes
        // Hiring and wage talks: run with the wage and job on offer when pressed.
        std::function<void(int wage, int job)> runWithTerms;
    };

    // The button a player who cannot be asked is taken to press (table in the .cpp).
    static int DefaultButton(int type);
    // A crew message (type 20) spoken by `speakerId` (-1: nobody, a notice to the player).
    static DialogRequest CrewMessage(const std::string& text, int speakerId, const std::string& speakerName);
    // A plain notice of `type` with a close button.
    static DialogRequest Notice(int type, const std::string& text);

    void Offer(int button, std::function<void()> run);
    // A button whose operation takes the terms the player set in the dialog (types 1, 2).
    void OfferTerms(int button, std::function<void(int wage, int job)> run);
    // Runs the operation of `button`; false when the dialog has no such button.
    bool Choose(int button);
    // Chooses DefaultButton(type) when offered; returns the button pressed, or -1.
    int AnswerByDefault();
    bool Offers(int button) const;

    int type = kNotice;
    std::string title;
    std::string text;
    // A second text: the level's end or result text under the body (types 8, 9).
    std::string detail;
    int parameter = -1;  // a person id or ship number
    int value = -1;      // the speaker's id, a fee…
    int itemSlot = -1;
    int wage = 0;         // the wage on offer (types 1, 2)
    int job = kNoJob;     // the job on offer, kNoJob while none is chosen
    std::vector<Choice> choices;
};
