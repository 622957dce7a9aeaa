#pragma once
#include <vector>

#include "business/DialogRequest.h"
#include "business/MessageLine.h"
#include "business/ScreenRequest.h"
#include "business/SoundRequest.h"

// Everything the rules queued for the screen since it last looked, each kind
// in posting order.
struct ScreenBatch {
    std::vector<MessageLine> messages;  // new lines, already in the message log
    std::vector<DialogRequest> dialogs;
    std::vector<SoundRequest> sounds;
    std::vector<ScreenRequest> screen;

    bool Empty() const { return messages.empty() && dialogs.empty() && sounds.empty() && screen.empty(); }
};
