#include "engine/D3DEngine.h"
#include "engine/DataBounds.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/SoftwareRaster.h"
#include "engine/Sprite.h"
#include "engine/TextureList.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/Window.h"

namespace {
constexpr const char* kConfigFile = ".\\data\\config.muf";
constexpr const char* kLogFile = ".\\debugdata\\drawdebug.txt";
constexpr const char* kDefaultSupportAddress = "https://corvanta.example/support";
// The original device puts pixel centres on whole coordinates, SDL half a
// pixel further on: shifting every triangle keeps the same pixels covered and
// the same texels sampled (text quads are offset by -0.5 for exactly this).
constexpr float kPixelCentre = 0.5f;
// Large batches are split so a runaway caller cannot grow them without bound.
constexpr size_t kMaxBatchVertices = 65536;
constexpr int kMaxSurfaceSide = 8192;
// Axis-aligned quads covering at least this many pixels are blended directly offscreen.
constexpr float kDirectArea = 128.0f * 128.0f;

// `rows` rows of `bytes` bytes between two pictures of different pitches.
void CopyRows(void* to, size_t toPitch, const void* from, size_t fromPitch, size_t bytes, size_t rows) {
    for (size_t y = 0; y < rows; ++y)
        std::memcpy(static_cast<uint8_t*>(to) + y * toPitch, static_cast<const uint8_t*>(from) + y * fromPitch, bytes);
}

std::string Format(const char* fmt, ...) {
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

// Where a game picture of gameW × gameH sits in an output of outW × outH:
// scaled to fit, centred, with black bars. The mouse is mapped back from it.
struct Letterbox {
    float scale = 0.0f, left = 0.0f, top = 0.0f;
};
Letterbox FitInside(int outW, int outH, int gameW, int gameH) {
    Letterbox box;
    box.scale = std::min(static_cast<float>(outW) / static_cast<float>(gameW),
                         static_cast<float>(outH) / static_cast<float>(gameH));
    box.left = (static_cast<float>(outW) - static_cast<float>(gameW) * box.scale) * 0.5f;
    box.top = (static_cast<float>(outH) - static_cast<float>(gameH) * box.scale) * 0.5f;
    return box;
}

SDL_Color ToColour(uint32_t argb) {
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                     static_cast<Uint8>(argb >> 24)};
}
}  // namespace

struct D3DEngine::Device {
    SDL_Window* window = nullptr;
    // The offscreen target: headless, or in a window drawn in software (the
    // frame is then copied to the window at every present).
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    // In a window the game draws into a texture of its own resolution, shown
    // scaled and letterboxed at every present: the picture (and a screenshot
    // of it) is the same at any window size.
    SDL_Texture* target = nullptr;
    bool fullscreen = false;
    bool resized = false;

    // Triangles gathered for one texture and blend/filter state.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    Texture* texture = nullptr;
    Blend blend = kAlpha;
    Filter filter = kLinear;

    std::vector<SDL_FPoint> points;

    // The stored background (StoreBackground): a copy of the target in a
    // window, the surface's pixels offscreen.
    SDL_Texture* background = nullptr;
    std::vector<uint32_t> backgroundPixels;
    bool hasBackground = false;

    ~Device() {
        if (background) SDL_DestroyTexture(background);
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

D3DEngine::D3DEngine() = default;

D3DEngine::~D3DEngine() {
    // Textures belong to the renderer: they go first.
    bound_ = nullptr;
    textures_.clear();
    device_.reset();
    if (log_) std::fclose(log_);
}

// ---------------------------------------------------------------- log, errors

void D3DEngine::Log(const std::string& text) {
    if (!log_) return;
    std::fputs(text.c_str(), log_);
    std::fputc('\n', log_);
    std::fflush(log_);
}

int D3DEngine::ConfigInt(const char* key) const { return profile::GetInt("config", key, 0, kConfigFile); }

std::string D3DEngine::SupportAddress() const {
    return profile::GetString("config", "SupportAddress", kDefaultSupportAddress, 256, kConfigFile);
}

void D3DEngine::ReportError(int32_t code, const std::string& details) {
    Log(details);
    std::string text = code == 0 ? std::string("no error") : std::string(SDL_GetError());
    if (text.empty()) text = Format("device error %d", code);
    Log(text.substr(0, 128));
    if (errorBoxShown_) return;
    errorBoxShown_ = true;
    if (code == kErrNoExclusiveMode || code == kErrSurfaceLost) return;
    RestoreDisplay();
    msgbox::Show("D3DEngine Error",
                 "Please check for support at " + SupportAddress() + "\n Details: [" + details + "] ",
                 msgbox::Kind::Warning);
}

// ---------------------------------------------------------------- device

bool D3DEngine::Initialise(void* window, int width, int height, int depth, bool ignoreSafeMode, bool forceWindowed) {
    if (!log_) {
        fs_util::MakeDirectories(".\\debugdata");
        log_ = std::fopen(paths::Resolve(kLogFile).c_str(), "w");
    }
    Log("Initialising Direct Draw");
    if (device_) DestroyDevice();
    fallback_ = false;
    displayRestored_ = false;
    windowed_ = forceWindowed || ConfigInt("IsWindowed") != 0;
    const bool useRgb = ConfigInt("UseRGB") != 0;
    if (!ignoreSafeMode && ConfigInt("SafeMode") != 0) {
        windowed_ = true;
        Log("Forcing to safe mode, fullscreen not stable");
    }
    Log(windowed_ ? "Attempting windowed mode" : "Attempting fullscreen mode");
    width_ = width;
    height_ = height;
    if (useRgb) Log("Using RGB renderer");
    Log(Format("Creating Context at %d %d %d", width, height, depth));
    // The configuration is bounded where it is read; this guards every other caller.
    if (width <= 0 || height <= 0 || width > DataBounds::kScreenMaxWidth || height > DataBounds::kScreenMaxHeight) {
        ReportError(kErrDevice, "Initialise: bad screen size");
        return false;
    }

    if (ConfigInt("ForceFallback") != 0) {
        Log("Forcing Fallback Init");
        CreateFallback(window);
    } else if (CreateNormal(window, useRgb)) {
        Log("context created");
        Log("Device obtained");
        Log("backbuffer obtained");
    } else {
        Log(Format("D3DXCreateContext failed, HRESULT was %d", kErrDevice));
        CreateFallback(window);
    }
    // Without a device nothing can be drawn: start-up reports it as fatal.
    if (!device_) return false;

    EnumerateModes();
    Log("Video Modes Enumerated");
    screenWidthF = static_cast<float>(width_);
    screenHeightF = static_cast<float>(height_);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device_->renderer, &info) == 0 && info.name) Log(Format("Driver: %s", info.name));
    return true;
}

bool D3DEngine::CreateNormal(void* window, bool software) {
    return CreateDevice(window, software, !windowed_, nullptr, nullptr, false);
}

bool D3DEngine::CreateFallback(void* window) {
    Log("Attempting Fallback Init");
    // Always full screen, whatever the windowed flag says.
    windowed_ = false;
    if (!CreateDevice(window, true, true, "SetDisplayMode", "CreateDevice(d3d7)", true)) return false;
    Log("Fallbck init succeeded");
    fallback_ = true;
    return true;
}

bool D3DEngine::CreateDevice(void* window, bool software, bool fullscreen, const char* surfaceStep,
                             const char* deviceStep, bool report) {
    auto dev = std::make_unique<Device>();
    dev->window = static_cast<SDL_Window*>(window);
    if (dev->window) {
        if (fullscreen) {
            if (SDL_SetWindowFullscreen(dev->window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
                if (report) ReportError(kErrDevice, surfaceStep);
                return false;
            }
            dev->fullscreen = true;
        } else {
            SDL_SetWindowFullscreen(dev->window, 0);
            if (placedWidth_ != width_ || placedHeight_ != height_) {
                int w = 0, h = 0;
                SDL_GetWindowSize(dev->window, &w, &h);
                if (w != width_ || h != height_) {
                    SDL_SetWindowSize(dev->window, width_, height_);
                    SDL_SetWindowPosition(dev->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
                }
                placedWidth_ = width_;
                placedHeight_ = height_;
            }
        }
        if (software || windowInSoftware_.value_or(!platform_video::HasGraphicsCard())) {
            // SDL's own software renderer on the window would draw rotated
            // quads through its triangle path; the offscreen picture draws
            // them as a headless run does, and the window only shows it.
            // Never let SDL back the window's pixels with an OpenGL texture.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            dev->surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
            if (dev->surface) {
                SDL_SetSurfaceBlendMode(dev->surface, SDL_BLENDMODE_NONE);
                dev->renderer = SDL_CreateSoftwareRenderer(dev->surface);
            }
        } else {
            // A graphics card: let SDL pick its best renderer.
            dev->renderer = SDL_CreateRenderer(dev->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!dev->renderer) dev->renderer = SDL_CreateRenderer(dev->window, -1, 0);
        }
        if (!dev->renderer) {
            if (report) ReportError(kErrDevice, deviceStep);
            if (dev->fullscreen) SDL_SetWindowFullscreen(dev->window, 0);
            return false;
        }
        // The game keeps its own resolution; a larger window scales it with bars.
        if (!dev->surface) SDL_RenderSetLogicalSize(dev->renderer, width_, height_);
        SDL_ShowWindow(dev->window);
        SDL_RaiseWindow(dev->window);
        if (!dev->surface && SDL_RenderTargetSupported(dev->renderer)) {
            dev->target = SDL_CreateTexture(dev->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            width_, height_);
            if (dev->target) {
                SDL_SetTextureBlendMode(dev->target, SDL_BLENDMODE_NONE);
                SDL_SetTextureScaleMode(dev->target, SDL_ScaleModeLinear);
                if (SDL_SetRenderTarget(dev->renderer, dev->target) != 0) {
                    SDL_DestroyTexture(dev->target);
                    dev->target = nullptr;
                }
            }
        }
    } else {
        dev->surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!dev->surface) {
            if (report) ReportError(kErrDevice, "CreatePrimary");
            return false;
        }
        dev->renderer = SDL_CreateSoftwareRenderer(dev->surface);
        if (!dev->renderer) {
            if (report) ReportError(kErrDevice, deviceStep);
            return false;
        }
    }
    SDL_SetRenderDrawBlendMode(dev->renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(dev->renderer, 0, 0, 0, 255);
    SDL_RenderClear(dev->renderer);
    device_ = std::move(dev);
    frameStarted_ = false;
    sceneOpen_ = false;
    return true;
}

std::vector<VideoMode> D3DEngine::UsableModes(const std::vector<VideoMode>& all) {
    std::vector<VideoMode> out;
    for (const VideoMode& m : all)
        if (m.width > 799 && (m.bitsPerPixel == 32 || m.bitsPerPixel == 16)) out.push_back(m);
    return out;
}

void D3DEngine::EnumerateModes() {
    modes_.clear();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    const int display = device_->window ? std::max(0, SDL_GetWindowDisplayIndex(device_->window)) : 0;
    const int n = SDL_GetNumDisplayModes(display);
    std::vector<VideoMode> all;
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m{};
        if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
        // A padded 24-bit format takes 32 bits a pixel, as the device counts it.
        all.push_back(VideoMode{static_cast<uint32_t>(m.w), static_cast<uint32_t>(m.h),
                                static_cast<uint32_t>(SDL_BYTESPERPIXEL(m.format) * 8),
                                static_cast<uint32_t>(m.refresh_rate)});
    }
    modes_ = UsableModes(all);
}

const VideoMode* D3DEngine::GetVideoMode(int index) const {
    if (index < 0 || index >= VideoModeCount()) return nullptr;
    return &modes_[static_cast<size_t>(index)];
}

void D3DEngine::DestroyDevice() {
    if (!device_) return;
    FlushBatch();
    bound_ = nullptr;
    textures_.clear();
    if (device_->window && device_->fullscreen) SDL_SetWindowFullscreen(device_->window, 0);
    device_.reset();
    sceneOpen_ = false;
    frameStarted_ = false;
}

bool D3DEngine::ChangeScreenRes(int width, int height, void* window) {
    Log("------ChangeScreenres called");
    const int oldWidth = width_;
    const int oldHeight = height_;
    const bool oldWindowed = windowed_;
    Release();
    if (Initialise(window, width, height, 32, true, false)) {
        Log("displaymode changed");
        return true;
    }
    // The driver refused the mode: go back to the one that worked, so neither
    // this run nor the next start is left without a display.
    Log("displaymode change failed, restoring the previous mode");
    profile::WriteString("config", "IsWindowed", oldWindowed ? "1" : "0", kConfigFile);
    if (oldWidth > 0 && oldHeight > 0 && Initialise(window, oldWidth, oldHeight, 32, true, oldWindowed))
        Log("displaymode changed");
    return false;
}

void D3DEngine::Release() {
    if (!device_) {
        Log("Engine already released");
        return;
    }
    Log("Release D3DEngine");
    if (frameCount_ > 0) Log(Format("Redundant calls/frame = %f", redundantBinds_ / frameCount_));
    FlushBatch();
    // A screenshot asked for at exit is written after the device is gone.
    if (keepLastFrame_ && (device_->surface || device_->target)) {
        ImageData frame;
        if (ReadFrame(frame)) lastFrame_ = std::move(frame);
    }
    ReleaseTextures();
    DestroyDevice();
}

void D3DEngine::RestoreDisplay() {
    if (!device_ || !device_->window || !device_->fullscreen) return;
    FlushBatch();
    SDL_SetWindowFullscreen(device_->window, 0);
    device_->fullscreen = false;
    displayRestored_ = true;
}

void D3DEngine::OnWindowResized() {
    if (!device_ || !device_->window) return;
    if (device_->surface)
        PresentSurface();  // the window's pixels are new: show the picture again
    else if (device_->target)
        device_->resized = true;  // applied to the window at the next present
    else
        SDL_RenderSetLogicalSize(device_->renderer, width_, height_);
}

void D3DEngine::WindowToGame(int windowX, int windowY, int& gameX, int& gameY) const {
    gameX = windowX;
    gameY = windowY;
    if (!device_ || !device_->window || width_ <= 0 || height_ <= 0) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(device_->window, &w, &h);
    const Letterbox box = FitInside(w, h, width_, height_);
    if (box.scale <= 0.0f) return;
    gameX = static_cast<int>(std::floor((static_cast<float>(windowX) - box.left) / box.scale));
    gameY = static_cast<int>(std::floor((static_cast<float>(windowY) - box.top) / box.scale));
}

// ---------------------------------------------------------------- frame

void D3DEngine::BeginRender() {
    if (sceneOpen_ || !device_) return;
    if (displayRestored_ && device_->window && !windowed_) {
        // Back to full screen after a message box took the display.
        if (SDL_SetWindowFullscreen(device_->window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) device_->fullscreen = true;
        displayRestored_ = false;
    }
    filter_ = kLinear;
    blend_ = kAlpha;
    bound_ = nullptr;
    sceneOpen_ = true;
}

void D3DEngine::EndRender() {
    if (!FlushBatch()) Log("EndScene failed");
    sceneOpen_ = false;
    boundName_.clear();
}

void D3DEngine::StartFrameIfNeeded() {
    if (frameStarted_) return;
    frameStarted_ = true;
    // Clears the whole target, letterbox bars included.
    SDL_SetRenderDrawColor(device_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(device_->renderer);
}

void D3DEngine::Flip() {
    if (device_) {
        FlushBatch();
        if (device_->target) {
            PresentTarget();
        } else if (device_->surface && device_->window) {
            SDL_RenderPresent(device_->renderer);
            PresentSurface();
        } else if (device_->window) {
            if (keepLastFrame_ || !pendingScreenshot_.empty()) CaptureFrame();
            // Nothing drawn: keep what is on screen rather than an undefined buffer.
            if (frameStarted_) SDL_RenderPresent(device_->renderer);
        } else {
            SDL_RenderPresent(device_->renderer);
        }
        WritePendingScreenshot();
        frameStarted_ = false;
    }
    lastFrameDrawCalls_ = drawCalls_;
    drawCalls_ = 0;
    frameCount_ += 1.0f;
}

void D3DEngine::ShowLastFrame() {
    // Only a picture kept in the game's own target can be shown again; without
    // one the next pass draws anew.
    if (!device_ || sceneOpen_) return;
    if (device_->target)
        PresentTarget();
    else if (device_->surface && device_->window)
        PresentSurface();
}

void D3DEngine::PresentSurface() {
    Device& d = *device_;
    SDL_Surface* screen = SDL_GetWindowSurface(d.window);
    if (!screen || screen->w <= 0 || screen->h <= 0) return;
    if (screen->w == d.surface->w && screen->h == d.surface->h) {
        SDL_BlitSurface(d.surface, nullptr, screen, nullptr);
    } else {
        const Letterbox box = FitInside(screen->w, screen->h, d.surface->w, d.surface->h);
        SDL_Rect dst{static_cast<int>(box.left), static_cast<int>(box.top),
                     std::max(1, static_cast<int>(static_cast<float>(d.surface->w) * box.scale)),
                     std::max(1, static_cast<int>(static_cast<float>(d.surface->h) * box.scale))};
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        SDL_BlitScaled(d.surface, nullptr, screen, &dst);
    }
    SDL_UpdateWindowSurface(d.window);
}

void D3DEngine::PresentTarget() {
    Device& d = *device_;
    SDL_SetRenderTarget(d.renderer, nullptr);
    if (d.resized) {
        SDL_RenderSetLogicalSize(d.renderer, width_, height_);
        d.resized = false;
    }
    SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
    SDL_RenderClear(d.renderer);
    const SDL_Color white{255, 255, 255, 255};
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    const SDL_Vertex v[4] = {{{0.0f, 0.0f}, white, {0.0f, 0.0f}},
                             {{w, 0.0f}, white, {1.0f, 0.0f}},
                             {{0.0f, h}, white, {0.0f, 1.0f}},
                             {{w, h}, white, {1.0f, 1.0f}}};
    static constexpr int kQuad[6] = {0, 1, 3, 0, 3, 2};
    SDL_RenderGeometry(d.renderer, d.target, v, 4, kQuad, 6);
    SDL_RenderPresent(d.renderer);
    SDL_SetRenderTarget(d.renderer, d.target);
}

void D3DEngine::CaptureFrame() {
    int w = 0, h = 0;
    SDL_Rect viewport{};
    SDL_RenderGetViewport(device_->renderer, &viewport);
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(device_->renderer, &sx, &sy);
    // The game's picture in window pixels, without the letterbox bars.
    SDL_Rect area{static_cast<int>(viewport.x * sx), static_cast<int>(viewport.y * sy),
                  static_cast<int>(viewport.w * sx), static_cast<int>(viewport.h * sy)};
    SDL_GetRendererOutputSize(device_->renderer, &w, &h);
    if (area.w <= 0 || area.h <= 0) area = SDL_Rect{0, 0, w, h};
    ImageData frame;
    frame.width = area.w;
    frame.height = area.h;
    frame.argb.resize(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
    // Read in output pixels: drop the logical scaling for the read.
    SDL_RenderSetLogicalSize(device_->renderer, 0, 0);
    SDL_RenderSetScale(device_->renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(device_->renderer, nullptr);
    const int rc = SDL_RenderReadPixels(device_->renderer, &area, SDL_PIXELFORMAT_ARGB8888, frame.argb.data(),
                                        area.w * 4);
    SDL_RenderSetLogicalSize(device_->renderer, width_, height_);
    if (rc != 0) return;
    for (uint32_t& p : frame.argb) p |= 0xFF000000u;
    lastFrame_ = std::move(frame);
}

void D3DEngine::WritePendingScreenshot() {
    if (pendingScreenshot_.empty()) return;
    const std::string path = pendingScreenshot_;
    pendingScreenshot_.clear();
    if (SaveScreenshot(path))
        engine_log::DebugLog("Screenshot written: " + path);
    else
        engine_log::DebugLog("Screenshot failed: " + path);
}

bool D3DEngine::ReadFrame(ImageData& out) {
    if (!device_) {
        if (lastFrame_.argb.empty()) return false;
        out = lastFrame_;
        return true;
    }
    FlushBatch();
    if (device_->window && !device_->target && !device_->surface) {
        // Only a kept copy is the presented frame; otherwise read what is there now.
        if (!keepLastFrame_ || lastFrame_.argb.empty()) CaptureFrame();
        if (lastFrame_.argb.empty()) return false;
        out = lastFrame_;
        return true;
    }
    // The offscreen surface or the window's frame texture: both keep the last
    // frame until the next one starts drawing.
    ImageData frame;
    frame.width = width_;
    frame.height = height_;
    frame.argb.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    if (SDL_RenderReadPixels(device_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.argb.data(), width_ * 4) != 0)
        return false;
    for (uint32_t& p : frame.argb) p |= 0xFF000000u;
    out = std::move(frame);
    return true;
}

bool D3DEngine::SaveScreenshot(const std::string& path) {
    ImageData frame;
    if (!ReadFrame(frame)) return false;
    // Root-relative unless absolute; the file helpers resolve it themselves.
    const std::string file = paths::Normalise(path);
    const size_t slash = file.rfind('/');
    if (slash != std::string::npos && slash > 0) fs_util::MakeDirectories(file.substr(0, slash));
    return image_file::SavePng(file, frame);
}

// ---------------------------------------------------------------- textures

const TextureRecord* D3DEngine::FindRecord(const std::string& name) const {
    for (const TextureRecord& r : textures_)
        if (r.name == name) return &r;
    return nullptr;
}

void D3DEngine::Bind(Texture* texture) {
    bound_ = texture;
    ++deviceBinds_;
}

void D3DEngine::SetTexture(const std::string& name) {
    if (!sceneOpen_) BeginRender();
    if (name == boundName_) {
        redundantBinds_ += 1.0f;
        return;
    }
    if (const TextureRecord* r = FindRecord(name)) {
        Bind(r->texture.get());
        boundName_ = texture_list::Field(name);
        return;
    }
    // Bind what was just made rather than searching again: a name longer than
    // a record holds would never be found and the search would repeat forever.
    if (const TextureRecord* made = CreateOnDemand(name)) {
        Bind(made->texture.get());
        boundName_ = made->name;
        return;
    }
    ReportError(0, "Failed to locate texture: " + name);
}

void D3DEngine::SetTextureDirect(Texture* texture) {
    Bind(texture);
    boundName_.clear();
}

Texture* D3DEngine::GetTexture(const std::string& name) {
    if (const TextureRecord* r = FindRecord(name)) return r->texture.get();
    if (const TextureRecord* made = CreateOnDemand(name)) return made->texture.get();
    ReportError(0, "Failed to locate texture: " + name);
    return nullptr;
}

const TextureRecord* D3DEngine::CreateOnDemand(const std::string& name) {
    // A record keeps 49 characters of its name: a longer one could never be
    // found again and would be loaded anew on every bind.
    if (name.size() > texture_list::kFieldChars) {
        Log("Failed to create texture on demand");
        return nullptr;
    }
    for (const std::string& folder : searchFolders_) {
        const char* pattern = name.find(".dds") != std::string::npos   ? "*.dds"
                              : name.find(".png") != std::string::npos ? "*.png"
                                                                       : "*.bmp";
        for (const std::string& file : fs_util::ListFiles(".\\" + folder, pattern)) {
            if (file != name) continue;
            const std::string path = ".\\" + folder + "\\" + file;
            int32_t code = 0;
            TextureRecord record{texture_list::Field(file), texture_list::Field(path), CreateTextureFromFile(path, code)};
            if (!record.texture) ReportError(code, "CreateTextureFromFile");
            textures_.push_back(std::move(record));
            Log(name);
            return &textures_.back();
        }
        Log("Failed to create texture on demand");
    }
    Log("Failed to create texture on demand");
    return nullptr;
}

namespace {
constexpr int64_t kKeptPixels = 256 * 256;
}  // namespace

std::unique_ptr<Texture> D3DEngine::CreateTexture(const ImageData& image) {
    if (!device_ || image.width <= 0 || image.height <= 0 ||
        image.argb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return nullptr;
    SDL_Texture* t = SDL_CreateTexture(device_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!t) return nullptr;
    if (SDL_UpdateTexture(t, nullptr, image.argb.data(), image.width * 4) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto texture = std::make_unique<Texture>(t, image.width, image.height, image.argb);
    // Only the offscreen target draws from the pixel copy; in a window the
    // device has the picture, and only small sheets (fonts, whose widths may
    // have to be measured) keep theirs.
    if (!device_->surface && static_cast<int64_t>(image.width) * image.height > kKeptPixels) texture->ReleasePixels();
    texture->appliedBlendMode = SDL_BLENDMODE_BLEND;
    texture->appliedScaleMode = kLinear;
    return texture;
}

std::unique_ptr<Texture> D3DEngine::CreateTextureFromFile(const std::string& path, int32_t& code) {
    code = kErrDevice;
    std::optional<ImageData> image = image_file::Load(path);
    if (!image) return nullptr;
    std::unique_ptr<Texture> texture = CreateTexture(*image);
    if (!texture) return nullptr;
    code = 0;
    Log("Texture created : " + path);
    return texture;
}

bool D3DEngine::AddTexture(const std::string& name, const ImageData& image) {
    std::unique_ptr<Texture> texture = CreateTexture(image);
    if (!texture) return false;
    textures_.push_back(TextureRecord{texture_list::Field(name), std::string(), std::move(texture)});
    return true;
}

void D3DEngine::LoadTextureList(const std::string& path) {
    std::optional<std::string> text = fs_util::ReadWholeFile(path);
    if (!text) return;
    int listed = 0;
    for (const std::string& line : texture_list::SplitLines(*text, texture_list::kTextureLineChars)) {
        std::optional<texture_list::TextureEntry> entry = texture_list::ParseTextureLine(line);
        if (!entry) continue;
        // The first record of a name is the one found: a repeat would only cost memory.
        if (FindRecord(entry->name)) continue;
        if (++listed > DataBounds::kListedTextures) {
            Log("Texture list " + path + " holds more than " + std::to_string(DataBounds::kListedTextures) +
                " textures: the rest are skipped");
            break;
        }
        int32_t code = 0;
        TextureRecord record{entry->name, entry->path, CreateTextureFromFile(entry->path, code)};
        if (!record.texture) ReportError(code, "CreateTextureFromFile");
        textures_.push_back(std::move(record));
        Log(entry->name);
    }
}

bool D3DEngine::LoadBitmap(LegacySurface& surface) {
    if (surface.argb.empty()) return false;
    std::optional<ImageData> image = image_file::Load(surface.path);
    if (!image) return false;
    // Stretched to the surface's size, as the bitmap loader did.
    for (int y = 0; y < surface.height; ++y) {
        const int sy = static_cast<int>(static_cast<int64_t>(y) * image->height / surface.height);
        for (int x = 0; x < surface.width; ++x) {
            const int sx = static_cast<int>(static_cast<int64_t>(x) * image->width / surface.width);
            surface.argb[static_cast<size_t>(y) * surface.width + x] =
                image->argb[static_cast<size_t>(sy) * image->width + sx];
        }
    }
    return true;
}

void D3DEngine::LoadSurfaceList(const std::string& path) {
    std::optional<std::string> text = fs_util::ReadWholeFile(path);
    if (!text) {
        Log("Failed to open " + path + " for parsing");
        return;
    }
    int listed = 0;
    long long pixels = 0;
    for (const LegacySurface& s : surfaces_) pixels += static_cast<long long>(s.argb.size());
    for (const std::string& line : texture_list::SplitLines(*text, texture_list::kSurfaceLineChars)) {
        std::optional<texture_list::SurfaceEntry> entry = texture_list::ParseSurfaceLine(line);
        if (!entry) continue;
        if (++listed > DataBounds::kListedSurfaces) {
            Log("Surface list " + path + " holds more than " + std::to_string(DataBounds::kListedSurfaces) +
                " surfaces: the rest are skipped");
            break;
        }
        // All surfaces together share one budget of pixels.
        const bool sized = entry->width > 0 && entry->height > 0 && entry->width <= kMaxSurfaceSide &&
                           entry->height <= kMaxSurfaceSide;
        if (sized && pixels + static_cast<long long>(entry->width) * entry->height > DataBounds::kSurfacePixels) {
            Log("Failed to create legacy surface (out of surface memory): " + entry->name);
            continue;
        }
        LegacySurface surface;
        surface.name = entry->name;
        surface.path = entry->path;
        surface.width = entry->width;
        surface.height = entry->height;
        if (sized) {
            surface.argb.assign(static_cast<size_t>(entry->width) * static_cast<size_t>(entry->height), 0u);
            pixels += static_cast<long long>(surface.argb.size());
            Log(entry->name);
        } else {
            Log("Failed to create legacy surface: " + entry->name);
        }
        surface.loaded = LoadBitmap(surface);
        if (!surface.loaded) Log("Failed to load bitmap to legacy surface: " + entry->name);
        surfaces_.push_back(std::move(surface));
        Log(entry->name);
    }
}

void D3DEngine::UnloadSurfaceList(const std::string& path) {
    std::optional<std::string> text = fs_util::ReadWholeFile(path);
    if (!text) return;
    for (const std::string& line : texture_list::SplitLines(*text, texture_list::kTextureLineChars)) {
        std::optional<texture_list::TextureEntry> entry = texture_list::ParseTextureLine(line);
        if (!entry) continue;
        auto it = surfaces_.begin();
        while (it != surfaces_.end()) {
            if (it->name == entry->name) {
                Log("Removed surface: " + it->name);
                it = surfaces_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void D3DEngine::ReleaseTextures() {
    FlushBatch();
    surfaces_.clear();
    bound_ = nullptr;
    boundName_.clear();
    textures_.clear();
    engine_log::Write("Clearing textured sprites");
}

// ---------------------------------------------------------------- drawing

void D3DEngine::SetPointFiltering() { filter_ = kPoint; }
void D3DEngine::SetLinearFiltering() { filter_ = kLinear; }
void D3DEngine::SetAlphaBlending() { blend_ = kAlpha; }
void D3DEngine::SetAdditiveBlending() { blend_ = kAdditive; }

bool D3DEngine::FlushBatch() {
    if (!device_ || device_->indices.empty()) return true;
    Device& d = *device_;
    // Opaque pixels over anything blend to themselves: drawing them as a plain
    // copy gives the same picture and takes the device's fast paths (a full
    // screen clear costs a tenth of a blended one).
    bool opaque = d.blend == kAlpha && (!d.texture || d.texture->Opaque());
    for (size_t i = 0; opaque && i < d.vertices.size(); ++i) opaque = d.vertices[i].color.a == 255;
    const int mode = d.blend == kAdditive ? SDL_BLENDMODE_ADD : opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_Texture* native = d.texture ? d.texture->Native() : nullptr;
    if (native) {
        // Queued draws read these when the queue runs: drain it before a change.
        if (d.texture->appliedBlendMode != mode || d.texture->appliedScaleMode != d.filter) {
            SDL_RenderFlush(d.renderer);
            SDL_SetTextureBlendMode(native, static_cast<SDL_BlendMode>(mode));
            SDL_SetTextureScaleMode(native, d.filter == kPoint ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
            d.texture->appliedBlendMode = mode;
            d.texture->appliedScaleMode = d.filter;
        }
    } else {
        SDL_SetRenderDrawBlendMode(d.renderer, static_cast<SDL_BlendMode>(mode));
    }
    const bool ok = SDL_RenderGeometry(d.renderer, native, d.vertices.data(), static_cast<int>(d.vertices.size()),
                                       d.indices.data(), static_cast<int>(d.indices.size())) == 0;
    ++drawCalls_;
    d.vertices.clear();
    d.indices.clear();
    return ok;
}

void D3DEngine::AppendTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    Device& d = *device_;
    const bool sameState = d.texture == bound_ && d.blend == blend_ && d.filter == filter_;
    if (!sameState || d.vertices.size() + static_cast<size_t>(vertexCount) > kMaxBatchVertices) FlushBatch();
    d.texture = bound_;
    d.blend = blend_;
    d.filter = filter_;
    const int base = static_cast<int>(d.vertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        d.vertices.push_back(SDL_Vertex{SDL_FPoint{v.x + kPixelCentre, v.y + kPixelCentre}, ToColour(v.diffuse),
                                        SDL_FPoint{v.u, v.v}});
    }
    for (int i = 0; i < indexCount; ++i) d.indices.push_back(base + indices[i]);
}

bool D3DEngine::QuadGoesDirect(const Vertex* q) const {
    // Only for the offscreen surface (headless, or a window drawn in
    // software), and only where SDL's software renderer is slow: it draws a
    // rotated textured quad pixel by pixel through its generic triangle
    // blitter, and a tinted rectangle (window fills, every letter of text) or
    // a large smooth-filtered stretch (the lens flare's discs) through slow
    // modulating or stretching blits with set-up for each copy; together most
    // of a busy frame. Our raster
    // samples the nearest texel at each pixel centre, so a letter is copied
    // texel for texel. Left to SDL: plain untinted rectangles (fast there, and
    // unchanged), mirrored pieces (SDL samples them a texel further on, and
    // the window frames are drawn around that), and small opaque
    // smooth-filtered stretches, which SDL filters bilinearly.
    if (!device_ || !device_->surface || blend_ != kAlpha || !bound_ || bound_->Pixels().empty()) return false;
    const bool axisAligned = q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[2].x && q[1].x == q[3].x;
    if (axisAligned) {
        const float w = q[1].x - q[0].x, h = q[2].y - q[0].y;
        const float du = q[1].u - q[0].u, dv = q[2].v - q[0].v;
        const bool mirrored = w * du < 0.0f || h * dv < 0.0f;
        const bool tinted = q[0].diffuse != 0xFFFFFFFFu;
        const bool large = std::fabs(w * h) >= kDirectArea;
        if (mirrored || (!tinted && !(large && filter_ == kLinear))) return false;
        const bool stretched = std::fabs(std::fabs(w) - std::fabs(du) * static_cast<float>(bound_->Width())) >= 0.01f ||
                               std::fabs(std::fabs(h) - std::fabs(dv) * static_cast<float>(bound_->Height())) >= 0.01f;
        const bool opaque = bound_->Opaque() && (q[0].diffuse >> 24) == 0xFF;
        if (filter_ == kLinear && opaque && stretched && !large) return false;
    }
    return true;
}

bool D3DEngine::DrawQuadDirect(const Vertex* q) { return QuadGoesDirect(q) && BlendDirect(q); }

bool D3DEngine::BlendDirect(const Vertex* q) {
    Device& d = *device_;
    FlushBatch();
    SDL_RenderFlush(d.renderer);
    const software_raster::Target target{static_cast<uint32_t*>(d.surface->pixels), d.surface->pitch / 4,
                                         d.surface->w, d.surface->h};
    const software_raster::Source source{bound_->Pixels().data(), bound_->Width(), bound_->Height()};
    return software_raster::BlendQuad(target, source, q);
}

void D3DEngine::DrawPrimitive(PrimitiveType type, const Vertex* vertices, int count) {
    if (!device_ || !vertices || count <= 0) return;
    StartFrameIfNeeded();
    switch (type) {
    case kTriangleStrip: {
        if (count < 3) return;
        if (count == 4 && DrawQuadDirect(vertices)) break;
        if (count == 4) {
            // Split along the 0-3 diagonal: SDL's software renderer then sees
            // an axis-aligned quad as one rectangle copy, which samples every
            // texel exactly and is several times faster than two triangles.
            static constexpr int kQuad[6] = {0, 1, 3, 0, 3, 2};
            AppendTriangles(vertices, 4, kQuad, 6);
            break;
        }
        static thread_local std::vector<int> idx;
        idx.clear();
        for (int i = 0; i + 2 < count; ++i) idx.insert(idx.end(), {i, i + 1, i + 2});
        AppendTriangles(vertices, count, idx.data(), static_cast<int>(idx.size()));
        break;
    }
    case kTriangleList: {
        const int n = count - count % 3;
        if (n <= 0) return;
        static thread_local std::vector<int> idx;
        idx.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = i;
        AppendTriangles(vertices, n, idx.data(), n);
        break;
    }
    case kLineList:
    case kLineStrip:
        DrawLines(type, vertices, count);
        break;
    case kPointList:
        DrawPoints(vertices, count);
        break;
    }
}

void D3DEngine::DrawIndexedTriangles(const Vertex* vertices, int vertexCount, const uint16_t* indices,
                                     int indexCount) {
    if (!device_ || !vertices || !indices || vertexCount <= 0 || indexCount < 3) return;
    StartFrameIfNeeded();
    static thread_local std::vector<int> idx;
    idx.clear();
    const int n = indexCount - indexCount % 3;
    for (int i = 0; i < n; i += 3) {
        // A triangle naming a vertex outside the range is left out.
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) continue;
        // Two triangles b b+1 b+2, b+2 b+1 b+3 are one quad in strip order
        // (each letter of text): drawn directly where that is faster, after
        // the triangles gathered before it so the order stays.
        const int b = indices[i];
        if (i + 5 < n && b + 3 < vertexCount && indices[i + 1] == b + 1 && indices[i + 2] == b + 2 &&
            indices[i + 3] == b + 2 && indices[i + 4] == b + 1 && indices[i + 5] == b + 3 && QuadGoesDirect(vertices + b)) {
            if (!idx.empty()) AppendTriangles(vertices, vertexCount, idx.data(), static_cast<int>(idx.size()));
            idx.clear();
            if (BlendDirect(vertices + b)) {
                i += 3;
                continue;
            }
        }
        idx.insert(idx.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    if (!idx.empty()) AppendTriangles(vertices, vertexCount, idx.data(), static_cast<int>(idx.size()));
}

void D3DEngine::DrawLines(PrimitiveType type, const Vertex* v, int count) {
    if (count < 2) return;
    FlushBatch();
    Device& d = *device_;
    SDL_SetRenderDrawBlendMode(d.renderer, blend_ == kAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    auto setColour = [&](uint32_t argb) {
        const SDL_Color c = ToColour(argb);
        SDL_SetRenderDrawColor(d.renderer, c.r, c.g, c.b, c.a);
    };
    if (type == kLineList) {
        for (int i = 0; i + 1 < count; i += 2) {
            setColour(v[i].diffuse);
            SDL_RenderDrawLineF(d.renderer, v[i].x, v[i].y, v[i + 1].x, v[i + 1].y);
            ++drawCalls_;
        }
        return;
    }
    // A strip: one call per run of segments that start in the same colour.
    int start = 0;
    while (start + 1 < count) {
        int end = start + 1;
        while (end + 1 < count && v[end].diffuse == v[start].diffuse) ++end;
        d.points.clear();
        for (int i = start; i <= end; ++i) d.points.push_back(SDL_FPoint{v[i].x, v[i].y});
        setColour(v[start].diffuse);
        SDL_RenderDrawLinesF(d.renderer, d.points.data(), static_cast<int>(d.points.size()));
        ++drawCalls_;
        start = end;
    }
}

void D3DEngine::DrawPoints(const Vertex* v, int count) {
    FlushBatch();
    Device& d = *device_;
    SDL_SetRenderDrawBlendMode(d.renderer, blend_ == kAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    int start = 0;
    while (start < count) {
        int end = start;
        d.points.clear();
        while (end < count && v[end].diffuse == v[start].diffuse) {
            d.points.push_back(SDL_FPoint{v[end].x, v[end].y});
            ++end;
        }
        const SDL_Color c = ToColour(v[start].diffuse);
        SDL_SetRenderDrawColor(d.renderer, c.r, c.g, c.b, c.a);
        SDL_RenderDrawPointsF(d.renderer, d.points.data(), static_cast<int>(d.points.size()));
        ++drawCalls_;
        start = end;
    }
}

bool D3DEngine::CreateVertexBuffer(int count, VertexBuffer& out) {
    if (count <= 0 || count > (1 << 20)) {
        ReportError(kErrDevice, "Problem creating Vertex Buffer");
        return false;
    }
    out.Resize(count);
    Log("VB created ok");
    return true;
}

void D3DEngine::FillRect(const Rect& r, uint32_t colour) {
    SetTextureDirect(nullptr);
    Vertex v[4];
    const float l = static_cast<float>(r.left), t = static_cast<float>(r.top);
    const float rt = static_cast<float>(r.right), b = static_cast<float>(r.bottom);
    const float xs[4] = {l, rt, l, rt};
    const float ys[4] = {t, t, b, b};
    for (int i = 0; i < 4; ++i) {
        v[i].x = xs[i];
        v[i].y = ys[i];
        v[i].diffuse = v[i].specular = colour;
    }
    DrawPrimitive(kTriangleStrip, v, 4);
}

void D3DEngine::DrawRectOutline(const Rect& r, uint32_t colour) {
    SetTextureDirect(nullptr);
    const int xs[5] = {r.left, r.right, r.right, r.left, r.left};
    const int ys[5] = {r.top, r.top, r.bottom, r.bottom, r.top};
    Vertex v[5];
    for (int i = 0; i < 5; ++i) {
        v[i].x = static_cast<float>(xs[i]);
        v[i].y = static_cast<float>(ys[i]);
        v[i].diffuse = v[i].specular = colour;
    }
    DrawPrimitive(kLineStrip, v, 5);
}

void D3DEngine::DrawLine(int x1, int y1, int x2, int y2, uint32_t colour) {
    SetTextureDirect(nullptr);
    Vertex v[2];
    v[0].x = static_cast<float>(x1), v[0].y = static_cast<float>(y1);
    v[1].x = static_cast<float>(x2), v[1].y = static_cast<float>(y2);
    v[0].diffuse = v[0].specular = v[1].diffuse = v[1].specular = colour;
    DrawPrimitive(kLineList, v, 2);
}

void D3DEngine::DrawSpriteOutline(const Sprite& sprite, uint32_t colour) {
    SetTextureDirect(nullptr);
    const int order[5] = {0, 1, 3, 2, 0};
    Vertex v[5];
    for (int i = 0; i < 5; ++i) {
        v[i].x = sprite.vertices[static_cast<size_t>(order[i])].x;
        v[i].y = sprite.vertices[static_cast<size_t>(order[i])].y;
        v[i].diffuse = v[i].specular = colour;
    }
    DrawPrimitive(kLineStrip, v, 5);
}

void D3DEngine::FillSpriteBounds(const Sprite& sprite, uint32_t colour) {
    FillRect(Rect{static_cast<int>(sprite.vertices[0].x), static_cast<int>(sprite.vertices[0].y),
                  static_cast<int>(sprite.vertices[3].x), static_cast<int>(sprite.vertices[3].y)},
             colour);
}

void D3DEngine::FillBlack(const Rect& r) {
    Sprite black;
    black.width = static_cast<float>(r.right - r.left);
    black.height = static_cast<float>(r.bottom - r.top);
    black.SetColour(0xFF000000u);
    black.SetPosition(static_cast<float>(r.left) + static_cast<float>(r.right - r.left) * 0.5f,
                      static_cast<float>(r.top) + static_cast<float>(r.bottom - r.top) * 0.5f);
    SetTextureDirect(nullptr);
    DrawPrimitive(kTriangleStrip, black.vertices.data(), 4);
}

void D3DEngine::ClearScreen() { FillBlack(Rect{0, 0, width_, height_}); }

bool D3DEngine::StoreBackground() {
    if (!device_ || !sceneOpen_) return false;
    Device& d = *device_;
    StartFrameIfNeeded();
    FlushBatch();
    d.hasBackground = false;
    if (d.surface) {
        // Queued draws run first, so the copy holds everything drawn so far.
        SDL_RenderFlush(d.renderer);
        const size_t w = static_cast<size_t>(d.surface->w), h = static_cast<size_t>(d.surface->h);
        d.backgroundPixels.resize(w * h);
        CopyRows(d.backgroundPixels.data(), w * 4, d.surface->pixels, static_cast<size_t>(d.surface->pitch), w * 4, h);
        d.hasBackground = true;
        return true;
    }
    if (!d.target) return false;
    if (!d.background) {
        d.background = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!d.background) return false;
        SDL_SetTextureBlendMode(d.background, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(d.background, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(d.renderer, d.background) != 0) {
        SDL_SetRenderTarget(d.renderer, d.target);
        return false;
    }
    const bool copied = SDL_RenderCopy(d.renderer, d.target, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(d.renderer, d.target);
    d.hasBackground = copied;
    return copied;
}

bool D3DEngine::DrawStoredBackground() {
    if (!device_ || !sceneOpen_ || !device_->hasBackground) return false;
    Device& d = *device_;
    // The copy covers every pixel of the target: a frame starting with it needs no clear.
    frameStarted_ = true;
    FlushBatch();
    if (d.surface) {
        const size_t w = static_cast<size_t>(d.surface->w), h = static_cast<size_t>(d.surface->h);
        if (d.backgroundPixels.size() != w * h) return false;
        SDL_RenderFlush(d.renderer);
        CopyRows(d.surface->pixels, static_cast<size_t>(d.surface->pitch), d.backgroundPixels.data(), w * 4, w * 4, h);
    } else if (!d.background || SDL_RenderCopy(d.renderer, d.background, nullptr, nullptr) != 0) {
        return false;
    }
    ++drawCalls_;
    return true;
}
