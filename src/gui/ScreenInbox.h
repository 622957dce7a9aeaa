#pragma once
#include <cstddef>
#include <deque>

#include "business/DialogRequest.h"
#include "business/ScreenBatch.h"

// The screen's end of the rules' queue, taken once per pass after the world
// moved: sounds go to the sound manager, new message lines to the message
// screen's teletype (they are already in the message log), and questions wait
// here until a dialog box can show them.
class ScreenInbox {
public:
    // Questions beyond this push the oldest out (the newest are the ones that matter).
    static constexpr size_t kMaxDialogs = 16;

    void TakeFromRules();
    // What one pass queued; TakeFromRules is Take + Accept + ShowWaiting.
    void Accept(ScreenBatch batch);
    // Opens dialog boxes for waiting questions while fewer than DialogBox::kMaxOpen
    // are open, oldest first, so the newest ends on top. Only in a game with windows.
    void ShowWaiting();
    const std::deque<DialogRequest>& Dialogs() const { return dialogs_; }
    // A new level: questions about the old one are dropped unanswered.
    void Clear() { dialogs_.clear(); }

private:
    std::deque<DialogRequest> dialogs_;
};
