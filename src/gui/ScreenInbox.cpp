/*
 * Takes what one pass of the rules queued and hands each part on. Sound requests go to the sound
 * manager and message lines to the message screen, each only when it exists. Window requests go to
 * the window manager. Questions go into a bounded queue here. ShowWaiting later opens dialog boxes
 * for the queued questions, but only in a game with windows and only up to the dialog box's open
 * limit, so a question can wait over several passes.
 */
#include "gui/ScreenInbox.h"

#include <utility>

#include "business/ScreenQueue.h"
#include "engine/SoundManager.h"
#include "gui/DialogBox.h"
#include "gui/MessageScreen.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"

void ScreenInbox::TakeFromRules() {
    Accept(Registry::Get<ScreenQueue>().Take());
    ShowWaiting();
}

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
    if (MessageScreen* screen = MessageScreen::Find())
        for (const MessageLine& line : batch.messages) screen->AddMessage(line);
    for (DialogRequest& d : batch.dialogs) {
        // When the queue is full, the oldest waiting question is logged and discarded before each
        // new one is appended, so at most kMaxDialogs wait. For example, with 16 waiting and 3
        // arriving, the 3 oldest go.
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

void ScreenInbox::ShowWaiting() {
    // Without a window manager, or outside the game screen, the questions stay queued for a later
    // call rather than being lost.
    if (!Registry::Find<WindowManager>() || Registry::Get<Game>().screenMode != Game::kInGame) return;
    // Opening stops as soon as DialogBox::kMaxOpen boxes are showing; the rest keep their order
    // for the next call.
    while (!dialogs_.empty() && DialogBox::OpenCount() < DialogBox::kMaxOpen) {
        DialogRequest next = std::move(dialogs_.front());
        dialogs_.pop_front();
        DialogBox::Open(std::move(next));
    }
}
