#pragma once
#include "engine/Sprite.h"
#include "engine/Stopwatch.h"

class GWindow;

// A vertical scroll bar inside a window: two arrows and a thumb. Arrows step
// one row on a press and keep going while held; the thumb follows the cursor.
class GScrollBar {
public:
    enum Mode { kIdle = 0, kUpHeld = 1, kDownHeld = 2, kThumbDrag = 3 };
    static constexpr float kArrowWidth = 10.0f;
    static constexpr float kArrowHeight = 21.0f;
    static constexpr double kHoldMs = 500.0;
    static constexpr float kRowPixels = 12.0f;

    void Attach(GWindow& owner, float xOffset, float yOffset);
    void SetCounts(int entries, int visible);
    void ScrollUp(float amount);
    void ScrollDown(float amount);
    void Step(int direction);
    // A press on an arrow or the thumb; false when the cursor is on neither.
    bool Press();
    // Geometry, held arrows, thumb drag, then drawing.
    void Update();

    // The first visible row.
    int Row() const { return static_cast<int>(position); }
    float Maximum() const { return maximum; }
    float ThumbLength() const { return thumbLength; }
    float ThumbOffset() const { return thumbOffset; }
    float TrackLength() const { return trackLength; }

    GWindow* window = nullptr;
    float xOffset = 0.0f, yOffset = 0.0f;
    float position = 0.0f;
    int entries = 0;
    int visible = 0;
    float maximum = 0.0f;
    float trackLength = 0.0f;
    float thumbLength = 0.0f;
    float thumbOffset = 0.0f;
    int mode = kIdle;
    float lastY = 0.0f;
    float remainder = 0.0f;
    Sprite up, down, thumb;

private:
    void Measure();
    Stopwatch holdTimer_;
};
