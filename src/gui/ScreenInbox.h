#pragma once
#include <cstddef>
#include <deque>

#include "business/DialogRequest.h"
#include "business/ScreenBatch.h"

// The screen's end of the rules' queue, taken once per pass after the world
// moved: sounds go to the sound manager, new message lines are already in the
// message log, and questions wait here for the dialog boxes.
class ScreenInbox {
public:
    // Questions beyond this push the oldest out (the newest are the ones that matter).
    static constexpr size_t kMaxDialogs = 16;

    void TakeFromRules();
    // What one pass queued; TakeFromRules is Take + Accept.
    void Accept(ScreenBatch batch);
    const std::deque<DialogRequest>& Dialogs() const { return dialogs_; }
    // A new level: questions about the old one are dropped unanswered.
    void Clear() { dialogs_.clear(); }

private:
    std::deque<DialogRequest> dialogs_;
};
