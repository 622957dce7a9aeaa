#include "platform/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform_video {
namespace {
bool g_headless = false;
bool g_started = false;
}  // namespace

bool Init(bool headless) {
    g_headless = headless;
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return false;
    g_started = true;
    return true;
}

void Quit() {
    if (g_started) SDL_Quit();
    g_started = false;
}

bool IsHeadless() { return g_headless; }
std::string LastError() { return SDL_GetError(); }

bool DesktopSize(int& width, int& height) {
    if (!g_started || g_headless) return false;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return false;
    width = mode.w;
    height = mode.h;
    return true;
}
bool HasGraphicsCard() {
    static const bool found = [] {
        const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
        if (forced && *forced && std::strcmp(forced, "0") != 0) return false;
        // Every kernel graphics driver OpenGL can use shows a render node or,
        // for the vendor driver without one, its own device file.
        std::error_code ec;
        for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec))
            if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
        return std::filesystem::exists("/dev/nvidia0", ec);
    }();
    return found;
}
}  // namespace platform_video

Window::~Window() { Destroy(); }

bool Window::Create(const std::string& title, int width, int height) {
    Destroy();
    // Created once, at the game's size and centred, but hidden: the renderer
    // shows it when its first device exists, so the player never sees a window
    // jump, resize or flash while the renderer sets itself up.
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!w) return false;
    handle_ = w;
    SDL_ShowCursor(SDL_DISABLE);
    return true;
}

void Window::Destroy() {
    if (handle_) SDL_DestroyWindow(static_cast<SDL_Window*>(handle_));
    handle_ = nullptr;
}
