#include "gui/ScreenInbox.h"

#include <utility>

#include "business/ScreenQueue.h"
#include "engine/SoundManager.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"

void ScreenInbox::TakeFromRules() { Accept(Registry::Get<ScreenQueue>().Take()); }

void ScreenInbox::Accept(ScreenBatch batch) {
    if (SoundManager* sound = Registry::Find<SoundManager>()) {
        for (const SoundRequest& s : batch.sounds) {
            switch (s.kind) {
            case SoundRequest::kPlay: sound->Play(s.number); break;
            case SoundRequest::kLoop: sound->PlayLooped(s.number); break;
            case SoundRequest::kStop: sound->Stop(s.number); break;
            }
        }
    }
    for (DialogRequest& d : batch.dialogs) {
        if (dialogs_.size() >= kMaxDialogs) {
            LogLine("question dropped unanswered: \"" + dialogs_.front().title + "\"");
            dialogs_.pop_front();
        }
        dialogs_.push_back(std::move(d));
    }
    // Screen changes wait for the windows that follow them; until then they are dropped.
}
