/*
 * Draws a tool-bar read-out as a three-piece button with its text queued on top. The date panel
 * shows the formatted date and the day of the year; the cash panel shows an animated figure.
 * ShownCash keeps the target, start and displayed amounts between frames and moves linearly from
 * start to target over kRollMs, timed by a stopwatch restarted on each change.
 */
#include "gui/ToolBarPanel.h"

#include <cstdio>

#include "engine/FormatThousands.h"
#include "engine/TextEngine.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/GDate.h"
#include "shell/Game.h"

namespace {
constexpr uint32_t kPanelText = 0xFF101010u;
}

ToolBarPanel::ToolBarPanel(Shows shows) : shows_(shows) {}

double ToolBarPanel::ShownCash() {
    const double cash = Registry::Get<Game>().Player().cash;
    // On the first call the figure jumps straight to the current cash instead of rolling up from
    // zero.
    if (!started_) {
        started_ = true;
        target_ = from_ = shown_ = cash;
    }
    if (cash != target_) {
        // A change mid-roll starts from what is on screen.
        from_ = shown_;
        target_ = cash;
        roll_.Restart();
    }
    roll_.Update();
    const double t = roll_.IsStopped() ? kRollMs : roll_.Elapsed();
    // A stopped stopwatch counts as a finished roll. For example, rolling from 1000 to 2400, at
    // 175 ms the shown figure is 1000 + 0.5 × 1400 = 1700.
    shown_ = t >= kRollMs ? target_ : from_ + (t / kRollMs) * (target_ - from_);
    return shown_;
}

std::string ToolBarPanel::Text() {
    char buffer[96];
    if (shows_ == kDate) {
        const GDate& date = Registry::Get<GDate>();
        // The day is the hour of the year divided by 24, so hour 50 is day 2.
        std::snprintf(buffer, sizeof buffer, "%s [Day:%d]", date.FormatDate().c_str(), date.HourOfYear() / 24);
    } else {
        std::snprintf(buffer, sizeof buffer, "CR: %s ", FormatThousands(ShownCash()).c_str());
    }
    return buffer;
}

void ToolBarPanel::UpdateState() {
    PlaceOnScreen();
    // The state is reset to normal each update, so the panel never shows a hover or pressed look.
    state = kNormal;
}

void ToolBarPanel::Draw() {
    DrawThreePiece();
    Registry::Get<TextEngine>().AddQueueString(Text(), static_cast<float>(rect.left + 15),
                                               static_cast<float>(rect.top + 6), kPanelText);
}
