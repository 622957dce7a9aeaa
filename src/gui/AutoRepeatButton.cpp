/*
 * Repeats a held button's click on a timer. Each repeat shortens the delay by a tenth, down to a
 * floor, and a real press resets both the timer and the delay.
 */
#include "gui/AutoRepeatButton.h"

#include <algorithm>

void AutoRepeatButton::UpdateState() {
    GButton::UpdateState();
    if (!pressed) return;
    timer_.Update();
    if (timer_.Elapsed() > delay_) {
        GButton::OnClick(true);
        timer_.Restart();
        if (delay_ > kShortestDelayMs) delay_ = std::max(kShortestDelayMs, delay_ * 0.9);
    }
}

bool AutoRepeatButton::OnClick(bool forced) {
    if (!forced) {
        timer_.Restart();
        delay_ = kFirstDelayMs;
    }
    return GButton::OnClick(forced);
}
