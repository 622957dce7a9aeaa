/*
 * Deferred list changes are stored as entries holding a code plus whichever holder, person, cargo
 * item or window applies. Flush runs them in posting order through Run, then empties the queue.
 * Run turns window codes into screen requests and passes the other codes to the person, the holder
 * or the cargo manager. An entry lacking a pointer its code needs is skipped.
 */
#include "business/MessageSystem.h"

#include "business/ScreenQueue.h"
#include "people/CargoManager.h"
#include "people/Person.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "ships/GameObject.h"

void MessageSystem::Post(int code, Person* person) { entries_.push_back({code, nullptr, person, nullptr, -1}); }

void MessageSystem::Post(int code, GameObject* holder, Person* person) {
    entries_.push_back({code, holder, person, nullptr, -1});
}

void MessageSystem::Post(int code, GameObject* holder, CargoItem* item) {
    entries_.push_back({code, holder, nullptr, item, -1});
}

void MessageSystem::PostWindow(int code, int window) { entries_.push_back({code, nullptr, nullptr, nullptr, window}); }

void MessageSystem::Flush() {
    // By index: an operation may post more, and those run in this flush too.
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Copied rather than referenced: a post made during Run may grow the vector and move its
        // elements.
        const Entry e = entries_[i];
        Run(e);
    }
    entries_.clear();
}

void MessageSystem::Run(const Entry& e) {
    ScreenQueue& screen = Registry::Get<ScreenQueue>();
    switch (e.code) {
    case kCloseWindow:
        if (e.window >= 0) screen.Request({ScreenRequest::kCloseWindow, -1, -1, e.window});
        break;
    case kResign:
        // GASSERT's result decides whether Resign is called.
        if (GASSERT(e.person != nullptr)) e.person->Resign();
        break;
    case kDeliverCargo:
        // The cargo screens read the lists when they draw, so nothing needs refreshing here.
        if (!GASSERT(e.holder != nullptr && e.item != nullptr)) break;
        e.holder->RemoveCargo(e.item);
        Registry::Get<CargoManager>().OnDelivered(*e.item);
        break;
    case kSelectTab:
        if (e.window < 0) break;
        LogLine("tab change message activated");
        screen.Request({ScreenRequest::kSelectWindowTab, -1, -1, e.window});
        break;
    case kAddPassenger:
        // With a null holder, && stops before GASSERT, so the entry is skipped without an
        // assertion; a null person trips it.
        if (e.holder && GASSERT(e.person != nullptr)) e.holder->AddPassenger(e.person);
        break;
    case kRemovePassenger:
        if (e.holder && GASSERT(e.person != nullptr)) e.holder->RemovePassenger(e.person);
        break;
    case kAddCargo:
        if (e.holder && GASSERT(e.item != nullptr)) e.holder->AddCargo(e.item);
        break;
    case kRemoveCargo:
        if (e.holder && GASSERT(e.item != nullptr)) e.holder->RemoveCargo(e.item);
        break;
    default:
        // Code 0 is also the default code of an Entry.
        break;  // codes 0 and 2 and anything unknown do nothing
    }
}
