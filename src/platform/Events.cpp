/*
 * Translates between SDL events and PlatformEvent. Poll drains the SDL queue until it meets an
 * event the game knows and skips the rest. Push builds an SDL event from a PlatformEvent for
 * scripted play. Quit, key, text, mouse motion, button and wheel events can be pushed; window and
 * device events are only read.
 */
#include "platform/Events.h"

#include <SDL.h>

namespace platform_events {
bool Poll(PlatformEvent& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Cleared on every pass so no field of a skipped or earlier event survives.
        out = PlatformEvent{};
        switch (e.type) {
        case SDL_QUIT:
            out.type = PlatformEvent::kQuit;
            return true;
        case SDL_WINDOWEVENT:
            // Every inner case returns or continues the outer loop, so control never falls into
            // the render-reset cases below.
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                out.type = PlatformEvent::kFocusGained;
                return true;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                out.type = PlatformEvent::kFocusLost;
                return true;
            case SDL_WINDOWEVENT_EXPOSED:
                out.type = PlatformEvent::kExposed;
                return true;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                out.type = PlatformEvent::kResized;
                out.x = e.window.data1;
                out.y = e.window.data2;
                return true;
            default:
                // Other window events are dropped and polling goes on.
                continue;
            }
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            out.type = PlatformEvent::kDeviceLost;
            // clicks serves as a flag here: 1 when the whole device was reset, 0 when only render
            // targets were.
            out.clicks = e.type == SDL_RENDER_DEVICE_RESET ? 1 : 0;  // 1: every texture is gone
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.type = e.type == SDL_KEYDOWN ? PlatformEvent::kKeyDown : PlatformEvent::kKeyUp;
            out.scancode = e.key.keysym.scancode;
            out.modifiers = e.key.keysym.mod;
            out.repeat = e.key.repeat != 0;
            return true;
        case SDL_TEXTINPUT:
            out.type = PlatformEvent::kTextInput;
            out.text = e.text.text;
            return true;
        case SDL_MOUSEMOTION:
            out.type = PlatformEvent::kMouseMove;
            out.x = e.motion.x;
            out.y = e.motion.y;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::kMouseDown : PlatformEvent::kMouseUp;
            out.x = e.button.x;
            out.y = e.button.y;
            out.button = e.button.button;
            out.clicks = e.button.clicks;
            return true;
        case SDL_MOUSEWHEEL:
            out.type = PlatformEvent::kMouseWheel;
            // A flipped wheel is negated so a positive value means the same direction whatever the
            // system setting.
            out.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            return true;
        default:
            continue;
        }
    }
    return false;
}

// Passing nullptr waits without removing the event, so the next Poll still gets it.
void WaitForEvent(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

void Sleep(int ms) {
    // Zero or negative durations return at once.
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

bool Push(const PlatformEvent& in) {
    SDL_Event e;
    // Zeroing first leaves the window id and any unset field at 0.
    SDL_zero(e);
    // Window id 0: the renderer's logical-size mapping leaves the position alone.
    switch (in.type) {
    case PlatformEvent::kQuit:
        e.type = SDL_QUIT;
        break;
    case PlatformEvent::kKeyDown:
    case PlatformEvent::kKeyUp:
        e.type = in.type == PlatformEvent::kKeyDown ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = in.type == PlatformEvent::kKeyDown ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = in.repeat ? 1 : 0;
        e.key.keysym.scancode = static_cast<SDL_Scancode>(in.scancode);
        // The key code follows from the scancode under the current keyboard layout.
        e.key.keysym.sym = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(in.scancode));
        e.key.keysym.mod = in.modifiers;
        break;
    case PlatformEvent::kTextInput:
        e.type = SDL_TEXTINPUT;
        // Text longer than SDL's fixed text buffer is cut to fit and stays terminated.
        SDL_strlcpy(e.text.text, in.text.c_str(), sizeof(e.text.text));
        break;
    case PlatformEvent::kMouseMove:
        e.type = SDL_MOUSEMOTION;
        e.motion.x = in.x;
        e.motion.y = in.y;
        break;
    case PlatformEvent::kMouseDown:
    case PlatformEvent::kMouseUp:
        e.type = in.type == PlatformEvent::kMouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.state = in.type == PlatformEvent::kMouseDown ? SDL_PRESSED : SDL_RELEASED;
        e.button.button = static_cast<Uint8>(in.button);
        // A click count of 0 or less is sent as a single click.
        e.button.clicks = static_cast<Uint8>(in.clicks > 0 ? in.clicks : 1);
        e.button.x = in.x;
        e.button.y = in.y;
        break;
    case PlatformEvent::kMouseWheel:
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = in.wheel;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        break;
    // Focus, resize, expose, device-lost and kNone events cannot be pushed.
    default:
        return false;
    }
    // SDL_PushEvent returns 1 when queued; 0 (filtered) or a negative error both give false.
    return SDL_PushEvent(&e) == 1;
}
}  // namespace platform_events
