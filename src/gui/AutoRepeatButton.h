#pragma once
#include "engine/Stopwatch.h"
#include "gui/GButton.h"

// A button that keeps clicking while it is held: first after 250 ms, then
// each time 10 % sooner, never more often than every 20 ms.
class AutoRepeatButton : public GButton {
public:
    static constexpr double kFirstDelayMs = 250.0;
    static constexpr double kShortestDelayMs = 20.0;

    void UpdateState() override;
    bool OnClick(bool forced) override;
    double Delay() const { return delay_; }

private:
    Stopwatch timer_;
    double delay_ = kFirstDelayMs;
};
