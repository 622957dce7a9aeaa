#pragma once

// Three factors the whole economy reads, set each hour from the player's cash:
// a rich player pays more for crew and repairs, a poor one is offered better
// prices. All three are 1 after a reset.
class MarketBalance {
public:
    void Reset();
    // Recomputes the factors from the player's cash.
    void Recompute(double cash);

    float priceFactor = 1.0f;
    float wageFactor = 1.0f;
    float repairFactor = 1.0f;
};
