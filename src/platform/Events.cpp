#include "platform/Events.h"

#include <SDL.h>

namespace platform_events {
bool Poll(PlatformEvent& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        out = PlatformEvent{};
        switch (e.type) {
        case SDL_QUIT:
            out.type = PlatformEvent::kQuit;
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                out.type = PlatformEvent::kFocusGained;
                return true;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                out.type = PlatformEvent::kFocusLost;
                return true;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                out.type = PlatformEvent::kResized;
                out.x = e.window.data1;
                out.y = e.window.data2;
                return true;
            default:
                continue;
            }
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
            out.wheel = e.wheel.y;
            return true;
        default:
            continue;
        }
    }
    return false;
}
}  // namespace platform_events
