#include "business/ScreenQueue.h"

#include <utility>

#include "shell/DebugLog.h"

void ScreenQueue::AddMessage(const std::string& text, int category, int link) {
    MessageLine line;
    line.text = text.size() > kMaxMessage ? text.substr(0, kMaxMessage) : text;
    line.category = category >= MessageLine::kRed && category <= MessageLine::kGreen ? category : MessageLine::kGreen;
    line.link = link;
    LogLine("MESSAGE: " + line.text);
    log_.Add(line);
    if (pending_.messages.size() < kMaxMessages) pending_.messages.push_back(std::move(line));
    PlaySound(kMessageSound);
}

void ScreenQueue::Ask(DialogRequest request) {
    if (pending_.dialogs.size() >= kMaxDialogs) {
        LogLine("too many questions waiting: \"" + request.title + "\" answered by default");
        request.AnswerByDefault();
        return;
    }
    pending_.dialogs.push_back(std::move(request));
}

void ScreenQueue::Sound(SoundRequest::Kind kind, int number) {
    if (pending_.sounds.size() < kMaxSounds) pending_.sounds.push_back({kind, number});
}

void ScreenQueue::PlaySound(int effect) { Sound(SoundRequest::kPlay, effect); }
void ScreenQueue::PlayLooped(int channel) { Sound(SoundRequest::kLoop, channel); }
void ScreenQueue::StopChannel(int channel) { Sound(SoundRequest::kStop, channel); }

void ScreenQueue::Request(const ScreenRequest& request) {
    if (pending_.screen.size() < kMaxScreen) pending_.screen.push_back(request);
}

ScreenBatch ScreenQueue::Take() {
    ScreenBatch out = std::move(pending_);
    pending_ = ScreenBatch();
    return out;
}

void ScreenQueue::AnswerByDefault() {
    // An answer may ask again (a tow that cannot be had, a new refusal); each
    // round takes only what the previous one raised, and a bounded number of
    // rounds keeps a question that always asks itself from looping for ever.
    for (int round = 0; round < 8 && !pending_.Empty(); ++round) {
        ScreenBatch batch = Take();
        for (DialogRequest& d : batch.dialogs) d.AnswerByDefault();
    }
    pending_ = ScreenBatch();
}

void ScreenQueue::Clear() {
    pending_ = ScreenBatch();
    log_.Clear();
}
