#include "business/DialogRequest.h"

#include <algorithm>
#include <utility>

namespace {
struct DefaultAnswer {
    int type;
    int button;
};

// What happens to a question nobody is there to answer (`--simulate`, and
// questions the screen cannot hold): the player's company plays on the
// cautious way, spending nothing it was not already committed to.
constexpr DefaultAnswer kDefaults[] = {
    {DialogRequest::kQuitGame, DialogRequest::kClose},       // stay in the game
    {DialogRequest::kHire, DialogRequest::kClose},           // hire nobody
    {DialogRequest::kWageTalk, DialogRequest::kClose},       // refuse the pay rise
    {DialogRequest::kOutOfFuel, DialogRequest::kAcceptTow},  // a drifting ship earns nothing: take the tow
    {DialogRequest::kHazardHold, DialogRequest::kClose},     // do not risk the ordinary hold
    {DialogRequest::kSmugglingHold, DialogRequest::kClose},  // likewise for stolen goods
    {DialogRequest::kBankrupt, DialogRequest::kLeaveToMenu}, // the level is over: its only button
    {DialogRequest::kOutOfTime, DialogRequest::kLeaveToMenu},
    {DialogRequest::kNotice, DialogRequest::kClose},
    {DialogRequest::kLevelCompleted, DialogRequest::kLeaveToMenu},
    {DialogRequest::kDriveFailure, DialogRequest::kClose},
    {DialogRequest::kLandingBribe, DialogRequest::kClose},   // refuse to pay: the ship stays in orbit
    {DialogRequest::kBriefing, DialogRequest::kEndBriefing}, // read it and play
    {DialogRequest::kNewFault, DialogRequest::kClose},
    {DialogRequest::kAtmosphere, DialogRequest::kClose},
    {DialogRequest::kBriefingAgain, DialogRequest::kClose},
    {DialogRequest::kSmugglingFine, DialogRequest::kClose},
    {DialogRequest::kCrewMessage, DialogRequest::kClose},
};

std::string Cut(std::string text) {
    if (text.size() > DialogRequest::kMaxText) text.resize(DialogRequest::kMaxText);
    return text;
}
}  // namespace

int DialogRequest::DefaultButton(int type) {
    for (const DefaultAnswer& d : kDefaults)
        if (d.type == type) return d.button;
    return kClose;  // an unknown dialog is only ever closed
}

DialogRequest DialogRequest::CrewMessage(const std::string& text, int speakerId, const std::string& speakerName) {
    DialogRequest d;
    d.type = kCrewMessage;
    d.text = Cut(text);
    d.value = speakerId;
    if (speakerId == -1)
        d.title = "Message for you:";
    else if (!speakerName.empty())
        d.title = "Message from " + speakerName;
    else
        d.title = "Message";
    d.Offer(kClose, nullptr);
    return d;
}

DialogRequest DialogRequest::Notice(int type, const std::string& text) {
    DialogRequest d;
    d.type = type;
    d.text = Cut(text);
    d.Offer(kClose, nullptr);
    return d;
}

void DialogRequest::Offer(int button, std::function<void()> run) {
    for (Choice& c : choices) {
        if (c.button == button) {
            c.run = std::move(run);
            return;
        }
    }
    choices.push_back({button, std::move(run), nullptr});
}

void DialogRequest::OfferTerms(int button, std::function<void(int wage, int job)> run) {
    Offer(button, nullptr);
    for (Choice& c : choices)
        if (c.button == button) c.runWithTerms = std::move(run);
}

bool DialogRequest::Offers(int button) const {
    return std::any_of(choices.begin(), choices.end(), [button](const Choice& c) { return c.button == button; });
}

bool DialogRequest::Choose(int button) {
    for (Choice& c : choices) {
        if (c.button != button) continue;
        // A copy: the operation may queue or answer other dialogs.
        const std::function<void()> run = c.run;
        const std::function<void(int, int)> withTerms = c.runWithTerms;
        const int offeredWage = wage, offeredJob = job;
        if (run) run();
        if (withTerms) withTerms(offeredWage, offeredJob);
        return true;
    }
    return false;
}

int DialogRequest::AnswerByDefault() {
    const int button = DefaultButton(type);
    return Choose(button) ? button : -1;
}
