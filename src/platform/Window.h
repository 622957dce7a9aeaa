#pragma once
#include <string>

// The SDL side of start-up: the video and event subsystems and the one game
// window. Headless runs use SDL's dummy video driver and open no window.
namespace platform_video {
bool Init(bool headless);
void Quit();
bool IsHeadless();
std::string LastError();
// The size of the first display's desktop mode; false headless or without a display.
bool DesktopSize(int& width, int& height);
// Whether OpenGL can run on a graphics card here. Without one (a virtual
// display, a machine with no GPU, LIBGL_ALWAYS_SOFTWARE) OpenGL rasterises on
// the CPU through a driver that maps tens of megabytes of compiler, so the
// renderer draws in software itself and only copies frames to the window.
// Looked up once a run.
bool HasGraphicsCard();
}  // namespace platform_video

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A resizable window, centred, with the system cursor hidden over it. It
    // starts hidden; the renderer shows it once it can draw into it.
    bool Create(const std::string& title, int width, int height);
    void Destroy();
    // The SDL_Window*, for the renderer only.
    void* Handle() const { return handle_; }
    bool Exists() const { return handle_ != nullptr; }

private:
    void* handle_ = nullptr;
};
