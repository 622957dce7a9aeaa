#pragma once
#include <cstdint>
#include <string>

#include "engine/Rect.h"

// The help bubble beside the cursor: laid out when a button or map object asks
// for it, waits the bubble delay while the mouse rests, fades in over 100 ms
// and stays until the mouse moves.
class GBubble {
public:
    enum State { kWaiting = 0, kFadingIn = 1, kShown = 2 };
    static constexpr int kMargin = 3;
    static constexpr int kWrapWidth = 200;
    static constexpr size_t kTextCapacity = 128;

    // Lays the box out for the text at (x, y) on a screen of that size; the
    // same text again changes nothing.
    void Show(int x, int y, const std::string& text, int screenWidth, int screenHeight);
    // Empty text, waiting, invisible, timer restarted at nowMs.
    void Reset(double nowMs);
    // Advances the fade for the time since the last reset.
    void Advance(double nowMs, double delayMs);
    bool Visible() const { return state != kWaiting && !text.empty(); }
    void Draw() const;

    std::string text;
    int anchorX = 0, anchorY = 0;
    int left = 0, top = 0;
    int textWidth = 0, textHeight = 0;
    Rect box;
    float fade = 0.0f;
    int state = kWaiting;
    double timerStart = 0.0;
};
