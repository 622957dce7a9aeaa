#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/LegacySurface.h"
#include "engine/Rect.h"
#include "engine/TextureRecord.h"
#include "engine/Vertex.h"
#include "engine/VertexBuffer.h"
#include "engine/VideoMode.h"
#include "platform/ImageFile.h"

class Sprite;

// The renderer and its texture store: everything on screen is drawn through
// here as pre-transformed 2D geometry. Over SDL_Renderer: in a window (scaled
// and letterboxed to the game's resolution when the window is resized), or,
// without a window, SDL's software renderer drawing into an offscreen 32-bit
// surface of the screen size.
//
// Textured quads are gathered per texture and blend/filter state and handed to
// the device in one geometry call, so consecutive sprites of one atlas cost a
// single draw. Lines and points flush the gathered quads first, so the order
// of drawing is always the order of the calls.
class D3DEngine {
public:
    enum PrimitiveType { kPointList, kLineList, kLineStrip, kTriangleList, kTriangleStrip };

    // Result codes of the original device that keep the error box away.
    static constexpr int32_t kErrNoExclusiveMode = static_cast<int32_t>(0x887600E1u);
    static constexpr int32_t kErrSurfaceLost = static_cast<int32_t>(0x887601C2u);
    static constexpr int32_t kErrDevice = -1;

    D3DEngine();
    ~D3DEngine();
    D3DEngine(const D3DEngine&) = delete;
    D3DEngine& operator=(const D3DEngine&) = delete;

    // The game window (an SDL_Window*) that start-up and restores draw into;
    // none means offscreen drawing.
    void AttachWindow(void* window) { attachedWindow_ = window; }
    void* AttachedWindow() const { return attachedWindow_; }

    // ---- device
    bool Initialise(void* window, int width, int height, int depth, bool ignoreSafeMode, bool forceWindowed);
    // True when the new mode is in use. When it cannot be made, the previous
    // mode (and IsWindowed) is put back and false returned; HasDevice() tells
    // whether even that failed.
    bool ChangeScreenRes(int width, int height, void* window);
    void Release();
    void RestoreDisplay();
    void BeginRender();
    void EndRender();
    void Flip();

    // ---- textures
    void SetTexture(const std::string& name);
    void SetTextureDirect(Texture* texture);
    Texture* GetTexture(const std::string& name);
    void LoadTextureList(const std::string& path);
    void LoadSurfaceList(const std::string& path);
    void UnloadSurfaceList(const std::string& path);
    void ReleaseTextures();
    // A folder searched for textures that no list named.
    void AddSearchFolder(const std::string& folder) { searchFolders_.push_back(folder); }
    // A picture made in memory, appended to the texture list under name.
    bool AddTexture(const std::string& name, const ImageData& image);

    // ---- drawing
    void FillRect(const Rect& r, uint32_t colour);
    void DrawRectOutline(const Rect& r, uint32_t colour);
    void DrawLine(int x1, int y1, int x2, int y2, uint32_t colour);
    void DrawSpriteOutline(const Sprite& sprite, uint32_t colour);
    void FillSpriteBounds(const Sprite& sprite, uint32_t colour);
    void FillBlack(const Rect& r);
    void ClearScreen();
    // Keeps the frame drawn so far (a picture that changes seldom, such as the
    // map's backdrop) so later frames can start from it instead of drawing it
    // again. False when the device cannot keep it. A new device forgets it.
    bool StoreBackground();
    // The stored picture over the whole screen, as an opaque copy; false (and
    // nothing drawn) when none is stored.
    bool DrawStoredBackground();
    void SetPointFiltering();
    void SetLinearFiltering();
    // Source alpha over inverse source alpha (the default of every frame).
    void SetAlphaBlending();
    // Source alpha added to what is there (the tow beam).
    void SetAdditiveBlending();
    // Whatever texture is bound; lines and points are never textured.
    void DrawPrimitive(PrimitiveType type, const Vertex* vertices, int count);
    // A triangle list through 16-bit indexes into vertices[0 .. vertexCount).
    void DrawIndexedTriangles(const Vertex* vertices, int vertexCount, const uint16_t* indices, int indexCount);
    bool CreateVertexBuffer(int count, VertexBuffer& out);

    // ---- display
    const VideoMode* GetVideoMode(int index) const;
    int VideoModeCount() const { return static_cast<int>(modes_.size()); }
    // Modes at least 800 pixels wide with 16 or 32 bits per pixel, in order.
    static std::vector<VideoMode> UsableModes(const std::vector<VideoMode>& all);
    bool IsWindowed() const { return windowed_; }
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }
    float screenWidthF = 0.0f;
    float screenHeightF = 0.0f;
    // The window was resized by the player: keep the game's resolution, scaled
    // and letterboxed. Mouse events already arrive in game pixels.
    void OnWindowResized();
    // Puts the last finished frame on the screen again (an uncovered window
    // while the game does not run passes).
    void ShowLastFrame();
    // Window pixels to game pixels (for positions not taken from events).
    void WindowToGame(int windowX, int windowY, int& gameX, int& gameY) const;

    // ---- frames and screenshots
    // The last presented frame (or the frame so far) as opaque ARGB.
    bool ReadFrame(ImageData& out);
    bool SaveScreenshot(const std::string& path);
    // In a window the back buffer is gone after presenting: keep a copy of
    // every frame (for a screenshot at exit).
    void KeepLastFrame(bool on) { keepLastFrame_ = on; }
    // In a window, draw into an offscreen picture as a headless run does and
    // copy each frame to the window, instead of through an OpenGL renderer.
    // On by default where OpenGL has no graphics card to run on; applies to
    // the next device created.
    void DrawWindowInSoftware(bool on) { windowInSoftware_ = on; }
    // Written at the next Flip.
    void RequestScreenshot(const std::string& path) { pendingScreenshot_ = path; }

    // ---- log and errors
    void Log(const std::string& text);
    void ReportError(int32_t code, const std::string& details);

    // ---- state
    bool HasDevice() const { return device_ != nullptr; }
    bool IsFallback() const { return fallback_; }
    bool SceneOpen() const { return sceneOpen_; }
    const std::string& BoundName() const { return boundName_; }
    Texture* BoundTexture() const { return bound_; }
    float RedundantBinds() const { return redundantBinds_; }
    int DeviceBinds() const { return deviceBinds_; }
    float FrameCount() const { return frameCount_; }
    bool ErrorBoxShown() const { return errorBoxShown_; }
    // Geometry, line and point calls handed to the device in the last frame.
    int LastFrameDrawCalls() const { return lastFrameDrawCalls_; }
    const std::vector<TextureRecord>& Textures() const { return textures_; }
    const std::vector<LegacySurface>& Surfaces() const { return surfaces_; }

private:
    struct Device;
    enum Filter { kLinear, kPoint };
    enum Blend { kAlpha, kAdditive };

    bool CreateNormal(void* window, bool software);
    bool CreateFallback(void* window);
    bool CreateDevice(void* window, bool software, bool fullscreen, const char* surfaceStep,
                      const char* deviceStep, bool report);
    void EnumerateModes();
    void DestroyDevice();
    std::unique_ptr<Texture> CreateTextureFromFile(const std::string& path, int32_t& code);
    std::unique_ptr<Texture> CreateTexture(const ImageData& image);
    // Loads a texture named in no list from the search folders; the new record or null.
    const TextureRecord* CreateOnDemand(const std::string& name);
    const TextureRecord* FindRecord(const std::string& name) const;
    void Bind(Texture* texture);
    bool LoadBitmap(LegacySurface& surface);
    void StartFrameIfNeeded();
    // Whether a textured quad is drawn straight into the offscreen surface.
    bool QuadGoesDirect(const Vertex* quad) const;
    // Such a quad drawn there; false to use SDL.
    bool DrawQuadDirect(const Vertex* quad);
    // The drawing itself, once QuadGoesDirect said yes; false when the quad
    // has a shape the raster cannot draw (SDL takes it).
    bool BlendDirect(const Vertex* quad);
    void AppendTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // Hands the gathered triangles to the device; false when it refused them.
    bool FlushBatch();
    void DrawLines(PrimitiveType type, const Vertex* vertices, int count);
    void DrawPoints(const Vertex* vertices, int count);
    void PresentTarget();
    // Copies the offscreen picture to the window, scaled and letterboxed.
    void PresentSurface();
    void CaptureFrame();
    void WritePendingScreenshot();
    std::string SupportAddress() const;
    int ConfigInt(const char* key) const;

    std::unique_ptr<Device> device_;
    void* attachedWindow_ = nullptr;
    bool fallback_ = false;
    bool windowed_ = false;
    std::optional<bool> windowInSoftware_;  // unset: software where there is no graphics card
    bool displayRestored_ = false;
    int width_ = 0;
    int height_ = 0;
    // The game size the window was last sized for: a rebuilt device keeps the
    // player's size and position unless the game's own size changed.
    int placedWidth_ = 0;
    int placedHeight_ = 0;
    std::vector<VideoMode> modes_;

    std::vector<TextureRecord> textures_;
    std::vector<LegacySurface> surfaces_;
    std::vector<std::string> searchFolders_;
    std::string boundName_;
    Texture* bound_ = nullptr;
    float redundantBinds_ = 0.0f;
    int deviceBinds_ = 0;

    float frameCount_ = 0.0f;
    bool sceneOpen_ = false;
    bool frameStarted_ = false;
    Filter filter_ = kLinear;
    Blend blend_ = kAlpha;
    int drawCalls_ = 0;
    int lastFrameDrawCalls_ = 0;

    bool keepLastFrame_ = false;
    ImageData lastFrame_;
    std::string pendingScreenshot_;

    FILE* log_ = nullptr;
    bool errorBoxShown_ = false;
};
