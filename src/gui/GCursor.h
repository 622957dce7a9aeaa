#pragma once
#include <string>

#include "gui/GBubble.h"

// The software cursor, the only pointer the player sees: a pointer, or a
// blinking text caret while a name is typed. It carries the held and
// scroll-drag flags of the mouse button, the help bubble, and the idle timer
// that re-opens the menu screen when nobody touches the mouse.
class GCursor {
public:
    enum Mode { kPointer = 0, kCaretShown = 1, kCaretHidden = 2 };
    enum Flag { kHeld = 8, kScrollDrag = 16 };
    static constexpr double kBlinkMs = 200.0;
    static constexpr double kIdleMs = 20000.0;
    static constexpr int kMenuIdleScreen = 5;

    // Once per input pass with the summed movement of the pass.
    void Move(int dx, int dy);
    // A pass without movement still blinks the caret, fades the bubble and
    // counts towards the idle timer.
    void EndPass();
    void SetCaret(bool on);
    void Draw();
    // A button or map object under the cursor explains itself.
    void ShowBubble(int atX, int atY, const std::string& text);
    void SetFlags(int mask, bool on);
    // A list thumb being dragged: rows x 12 per pixel of track.
    void StartScrollDrag(int windowSerial, float rowsPerPixel);
    // After a display change: the timers start again.
    void ResetTimer();

    int x = 400, y = 300;
    int mode = kPointer;
    int flags = 0;
    double lastMoveMs = 0.0;
    double lastBlinkMs = 0.0;
    int dragWindow = 0;
    float dragScale = 0.0f;
    float dragAccumulator = 0.0f;
    GBubble bubble;
    bool bubbleActive = false;
    bool showFps = false;

private:
    bool movedThisPass_ = false;
};
