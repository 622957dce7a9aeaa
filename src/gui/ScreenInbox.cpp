#include "gui/ScreenInbox.h"

#include <utility>

#include "business/ScreenQueue.h"
#include "engine/SoundManager.h"
#include "gui/WindowManager.h"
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
    // Window closes and tab changes go to the windows; the other screen changes
    // wait for the views that follow them and are dropped until then.
    if (WindowManager* windows = Registry::Find<WindowManager>())
        for (const ScreenRequest& r : batch.screen) windows->Apply(r);
}
