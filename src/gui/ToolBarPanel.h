#pragma once
#include "engine/Stopwatch.h"
#include "gui/GButton.h"

// A read-out in the tool bar: the date with the day number, or the player's
// cash. The cash rolls from the old figure to the new one over 350 ms.
class ToolBarPanel : public GButton {
public:
    enum Shows { kDate, kCash };
    static constexpr int kId = 104;
    static constexpr double kRollMs = 350.0;

    explicit ToolBarPanel(Shows shows);
    void Draw() override;
    void UpdateState() override;
    // The text the panel shows now.
    std::string Text();
    // The cash figure shown this frame (rolling after a change).
    double ShownCash();

private:
    Shows shows_;
    bool started_ = false;
    double target_ = 0.0;
    double from_ = 0.0;
    double shown_ = 0.0;
    Stopwatch roll_;
};
