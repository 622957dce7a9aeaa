#include "shell/GameReset.h"

#include "business/Company.h"
#include "engine/EngineLog.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/Diagnostics.h"
#include "shell/StringDatabase.h"
#include "ships/Module.h"

void ResetGameState() {
    // Managers (and everything they own: planets, the module market and its
    // last shuffle hour, ships, people, companies, the calendar) go first.
    Registry::Reset();
    // The few counters and flags that live outside the managers because they
    // are shared by the whole program rather than owned by one of them.
    crand::Seed(1);
    string_variants::ResetCounter();
    Module::ResetIdCounter();
    Company::ClearCheats();
    diag::ResetShownAssertions();
    // Hooks the program's top installs (GameMain) point into a game that is gone now.
    diag::SetFatalEnd(nullptr);
    diag::SetFatalProblem(nullptr);
    engine_log::SetErrorBoxHandler(nullptr);
    engine_log::SetDebugLogHandler(nullptr);
    engine_log::Detach();
}
