#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Vertex.h"
#include "engine/VertexBuffer.h"

class D3DEngine;

// All text on screen. Strings become glyph quads appended to a per-frame
// vertex queue; a flush hands the queued quads to the renderer as one indexed
// triangle list in the current font's texture.
class TextEngine {
public:
    static constexpr int kMaxVertices = 10000;
    static constexpr int kMaxIndices = 15000;
    static constexpr int kQueueLimit = 9996;  // one glyph short of the store: 2499 a frame
    static constexpr float kDefaultSize = 12.0f;
    static constexpr int kSpaceAdvance = 8;
    static constexpr uint32_t kShadowColour = 0xFF080808;

    TextEngine();
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // `renderer` draws the text and holds the font textures; without one the
    // engine measures and queues but draws nothing.
    void Init(D3DEngine* renderer);
    void Shutdown();
    // Null (and a log line) when the renderer has no texture of the font's name.
    Font* LoadFont(const std::string& widthFile, const std::string& name, int loadSize);
    void SelectFont(const std::string& name);

    // The pixel size of the glyphs being queued; back to 12 at every flush.
    void SetSize(float pixels) { size = pixels; }
    int CharWidth(char c);
    int TextWidth(const std::string& text);
    // How far the text reaches when queued: whole glyph advances and 8-pixel
    // spaces, rounded up. TextWidth truncates each character's width and scales
    // spaces, so it falls a few pixels short of a drawn name that a box must hold.
    int DrawnWidth(const std::string& text);

    void AddQueueString(const std::string& text, float x, float y, uint32_t colour);
    void ProcessTextQueue();
    void ResetQueue();
    void DrawText(const std::string& text, float x, float y, uint32_t colour);
    void DrawTextShadowed(const std::string& text, float x, float y, uint32_t colour);

    // Cuts `text` to the part that fits in `max` pixels, ending before the last
    // space seen; `rest` receives what follows that space.
    void WrapLine(int max, std::string& text, std::string& rest);
    // Returns the y below the last line.
    float DrawWrappedText(const std::string& text, float x, float y, float width, uint32_t colour);
    int WrappedTextWidth(const std::string& text, float width);
    float WrappedTextHeight(const std::string& text, float width);

    // ---- state, for the game and for tests
    Font* FindFont(const std::string& name);
    Font* CurrentFont() { return current_; }
    bool Initialised() const { return initialised_; }
    int Queued() const { return queued_; }
    int Drawn() const { return drawn_; }
    // The vertex store (kMaxVertices entries).
    const Vertex* Vertices() const { return store_.data(); }
    const std::array<uint16_t, kMaxIndices>& Indices() const { return indices_; }
    // Sets how much of the store is in use, as if earlier strings had filled it.
    void SetQueueForTest(int drawn, int queued) {
        drawn_ = drawn;
        queued_ = queued;
    }

    float size = kDefaultSize;

private:
    bool CheckInitialised();
    void QueueJustified(const std::string& line, float x, float y, float width, uint32_t colour);
    void QueueString(const std::string& text, float x, float y, uint32_t colour);
    // The lines DrawWrappedText would draw.
    std::vector<std::string> WrappedLines(const std::string& text, float width);

    D3DEngine* renderer_ = nullptr;
    std::vector<std::unique_ptr<Font>> fonts_;
    Font* current_ = nullptr;
    std::vector<Vertex> store_;
    std::array<uint16_t, kMaxIndices> indices_{};
    int queued_ = 0;
    int drawn_ = 0;
    VertexBuffer buffer_;
    bool firstLock_ = true;
    bool initialised_ = false;
};
