#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/InputHooks.h"
#include "engine/Stopwatch.h"

struct PlatformEvent;

// Keyboard and mouse. The window system's events are buffered as they arrive
// (Feed); once per pass the main loop reads the keys, the mouse and the scroll
// arrows, in that order. Key and button state is tracked from the events
// themselves, so injected events (scripts, tests) count like real ones.
class InputManager {
public:
    static constexpr size_t kKeyboardBuffer = 32;   // key events read per pass
    static constexpr size_t kMouseBuffer = 16;      // mouse events read per pass
    static constexpr size_t kBufferLimit = 256;     // events kept while nobody reads
    static constexpr double kDoubleClickMs = 250.0;
    static constexpr double kHeldMs = 200.0;
    static constexpr int kEdgeMargin = 10;          // no arrow scrolling this close to an edge
    static constexpr int kScrollStep = 4;
    enum CursorFlag : int { kHeld = 8, kScrollDrag = 16 };

    struct KeyEvent {
        int code = 0;              // DirectInput key code
        bool down = false;
        bool leftAltHeld = false;  // Left Alt was down when this key changed
    };

    InputManager() = default;
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // Starts with nothing held and nothing buffered.
    bool Initialise();
    void Release();
    bool Initialised() const { return initialised_; }

    // One event from the window system, in arrival order.
    void Feed(const PlatformEvent& e);

    void ReadKeyboardEvents();
    void ReadMouse();
    void PollScrollKeys();

    // For the text- and number-entry readers, which take the keyboard instead
    // of ReadKeyboardEvents: the next buffered key events (at most 32).
    std::vector<KeyEvent> FetchKeyboardEvents();

    bool KeyHeld(int code) const;
    bool LeftButtonHeld() const { return leftHeld_; }
    // The program-wide flags the GUI reads.
    bool LeftButtonDown() const { return leftDownFlag_; }
    bool DoubleClick() const { return doubleClick_; }
    // The cursor as the input manager sees it (the cursor object's, when hooked).
    void CursorPosition(int& x, int& y) const;
    int CursorFlags() const { return cursorFlags_; }

    InputHooks hooks;

private:
    struct MouseEvent {
        enum Kind { kMove, kDown, kUp, kWheel };
        Kind kind = kMove;
        int x = 0, y = 0;
        int button = 0;
        int wheel = 0;
    };

    // Returns false when the rest of the buffer is to be dropped.
    bool GameKey(const KeyEvent& key);
    void LeftPress();
    void LeftRelease();
    void RightPress();
    void MoveCursorTo(int x, int y);
    void SetCursorFlags(int mask, bool on);
    void ScreenSize(int& w, int& h) const;
    bool Ask(const std::function<bool()>& q) const { return q && q(); }
    bool InMenu() const { return Ask(hooks.inMenu); }
    void Sound(int n) const {
        if (hooks.playSound) hooks.playSound(n);
    }

    bool initialised_ = false;
    std::array<uint8_t, 256> keys_{};  // bit 7 set = held
    std::deque<KeyEvent> keyQueue_;
    std::deque<MouseEvent> mouseQueue_;
    bool leftHeld_ = false;       // the device's button, from its events
    bool leftDownFlag_ = false;
    bool doubleClick_ = false;
    Stopwatch doubleClickTimer_;
    // Our own cursor, used until the cursor object is hooked up.
    int ownX_ = 400, ownY_ = 300;
    int cursorFlags_ = 0;
};
