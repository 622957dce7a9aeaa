/*
 * Rebuilds three economy factors from the player's cash on every call, starting each from 1, so
 * earlier results never build up.
 */
#include "people/MarketBalance.h"

#include "platform/Registry.h"
#include "shell/PlaytestManager.h"

void MarketBalance::Reset() {
    priceFactor = 1.0f;
    wageFactor = 1.0f;
    repairFactor = 1.0f;
}

void MarketBalance::Recompute(double cash) {
    Reset();
    if (cash > 25000) {
        wageFactor = 1.25f;
        repairFactor = 1.25f;
        Registry::Get<PlaytestManager>().Count(PlaytestManager::kHighCashBalanced);
    }
    // The two cash ranges never overlap, so at most one case applies and is counted.
    if (cash < 2500) {
        repairFactor = 0.75f;
        priceFactor = 1.25f;
        Registry::Get<PlaytestManager>().Count(PlaytestManager::kLowCashBalanced);
    }
}
