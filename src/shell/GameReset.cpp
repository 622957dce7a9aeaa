#include "shell/GameReset.h"

#include "business/Company.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/Diagnostics.h"
#include "shell/StringDatabase.h"

void ResetGameState() {
    Registry::Reset();
    crand::Seed(1);
    string_variants::ResetCounter();
    diag::ResetShownAssertions();
    Company::ClearCheats();
}
