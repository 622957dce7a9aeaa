#pragma once
#include <cstdint>
#include <string>

// Window-system events in the game's own terms.
struct PlatformEvent {
    enum Type {
        kNone,
        kQuit,
        kFocusGained,
        kFocusLost,
        kKeyDown,
        kKeyUp,
        kTextInput,
        kMouseMove,
        kMouseDown,
        kMouseUp,
        kMouseWheel,
        kResized,
        kExposed,     // the window needs drawing again (uncovered, restored)
        kDeviceLost,  // the renderer lost its textures: rebuild what it drew with
    };
    Type type = kNone;
    int scancode = 0;     // SDL scancode of a key event
    uint16_t modifiers = 0;
    bool repeat = false;
    int x = 0, y = 0;     // mouse position in window pixels
    int button = 0;       // 1 left, 3 right
    int clicks = 0;
    int wheel = 0;
    std::string text;     // text input (UTF-8)
};

namespace platform_events {
// Takes the next waiting event; false when none is waiting.
bool Poll(PlatformEvent& out);
// Sleeps until an event is waiting (it stays queued) or `timeoutMs` passes.
void WaitForEvent(int timeoutMs);
// Sleeps the calling thread (a frame-rate cap for a pass that was quick).
void Sleep(int ms);
// Puts an event into the window system's queue as if the devices had sent it
// (scripted play). Mouse positions are game pixels. False when the queue refused it.
bool Push(const PlatformEvent& e);
}  // namespace platform_events
