/*
 * Turns strings into glyph quads in a vertex store and flushes them to the renderer as indexed
 * triangles. QueueString appends four vertices per drawn glyph after the drawn_ vertices that
 * earlier flushes this frame already handed over. ProcessTextQueue copies the queued span to the
 * same offset in the device buffer and draws it with the current font's texture. It then counts
 * the span as drawn and resets size. ResetQueue starts the store over. Nothing else but Init
 * lowers drawn_, so without ResetQueue each frame's text adds up toward kQueueLimit. Wrapping
 * measures with CharWidth, breaks lines at spaces and justifies them by widening the gaps.
 */
#include "engine/TextEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/D3DEngine.h"
#include "engine/EngineLog.h"
#include "engine/Profiler.h"
#include "platform/Registry.h"

namespace {
// Accented letters the fonts have no cell for are drawn as their base letter.
unsigned char Fold(unsigned char c) {
    // Bytes not listed pass through unchanged, so plain ASCII reaches GlyphIndex as it is.
    switch (c) {
    case 0x92: return '\'';
    case 0xC0: case 0xC1: case 0xC4: return 'A';
    case 0xC8: case 0xC9: case 0xCB: return 'E';
    case 0xCC: case 0xCD: case 0xCF: return 'I';
    case 0xD2: case 0xD3: case 0xD6: return 'O';
    case 0xD9: case 0xDA: case 0xDC: return 'U';
    case 0xE0: case 0xE1: case 0xE2: return 'a';
    case 0xEA: return 'e';
    case 0xED: return 'i';
    case 0xF1: return 'n';
    case 0xF2: case 0xF3: case 0xF4: return 'o';
    case 0xF9: case 0xFA: return 'u';
    default: return c;
    }
}

// The glyph cell of a byte; negative for bytes that draw nothing. Bytes above
// 0xC0 count as negative characters, as they did where char is signed.
int GlyphIndex(unsigned char c) {
    int index;
    switch (c) {
    // A few bytes get cells 94 to 98 of their own, and two of them share cell 95.
    case 0xE7: index = 94; break;
    case 0xDE: case 0xF6: index = 95; break;
    case 0xE4: index = 96; break;
    case 0xFC: index = 97; break;
    case 0xDF: index = 98; break;
    default:
        // Bytes 0x80 to 0xC0 land on cells 31 to 95. Other bytes count from '!' as cell 0, so a
        // space or control byte is negative. Bytes above 0xC0 are read as signed: 0xC5 is -59,
        // which gives cell -92.
        if (c >= 0x80 && c <= 0xC0) index = c - 97;
        else index = static_cast<signed char>(c) - 33;
        break;
    }
    return std::min(index, 99);
}

// Calls Begin on construction and End on destruction under the same name, so the section closes on
// every return path of the function that holds it.
class ProfileSection {
public:
    explicit ProfileSection(const char* name) : name_(name) { Registry::Get<Profiler>().Begin(name_); }
    ~ProfileSection() { Registry::Get<Profiler>().End(name_); }
    ProfileSection(const ProfileSection&) = delete;
    ProfileSection& operator=(const ProfileSection&) = delete;

private:
    const char* name_;
};
}  // namespace

TextEngine::TextEngine() = default;
TextEngine::~TextEngine() = default;

void TextEngine::Init(D3DEngine* renderer) {
    // Init resets every member, so a second call drops the loaded fonts and any queued text.
    renderer_ = renderer;
    fonts_.clear();
    current_ = nullptr;
    size = kDefaultSize;
    Vertex preset;
    preset.z = 0.0f;
    preset.rhw = 1.0f;
    store_.assign(kMaxVertices, preset);
    // Quad n uses vertices 4n to 4n+3 in strip order and is split into triangles 0-1-2 and 2-1-3.
    // Quad 2, for example, gets 8,9,10,10,9,11. The 15000 indices cover 2500 quads, which is all
    // 10000 vertices. The highest index, 9999, fits in 16 bits.
    for (int n = 0; n < kMaxIndices / 6; ++n) {
        const auto base = static_cast<uint16_t>(4 * n);
        const size_t i = static_cast<size_t>(6 * n);
        indices_[i] = base;
        indices_[i + 1] = static_cast<uint16_t>(base + 1);
        indices_[i + 2] = static_cast<uint16_t>(base + 2);
        indices_[i + 3] = static_cast<uint16_t>(base + 2);
        indices_[i + 4] = static_cast<uint16_t>(base + 1);
        indices_[i + 5] = static_cast<uint16_t>(base + 3);
    }
    queued_ = 0;
    drawn_ = 0;
    // Without a renderer the buffer is only sized. ProcessTextQueue never locks it in that case,
    // because it draws only when renderer_ is set.
    if (renderer_) renderer_->CreateVertexBuffer(kMaxVertices, buffer_);
    else buffer_.Resize(kMaxVertices);
    firstLock_ = true;
    initialised_ = true;
}

void TextEngine::Shutdown() {
    fonts_.clear();
    current_ = nullptr;
    // renderer_ is kept. Until Init runs again, every public call logs through CheckInitialised
    // and returns.
    buffer_.Resize(0);
    store_.clear();
    queued_ = drawn_ = 0;
    initialised_ = false;
}

Font* TextEngine::LoadFont(const std::string& widthFile, const std::string& name, int loadSize) {
    auto font = std::make_unique<Font>();
    D3DEngine* renderer = renderer_;
    // The loader looks textures up through the renderer pointer it captured and gets null when
    // there is none.
    font->Load(widthFile, name, loadSize, [renderer](const std::string& texture) -> const Texture* {
        return renderer ? renderer->GetTexture(texture) : nullptr;
    });
    // Glyphs are cut from a texture of the font's name: without one nothing can be drawn.
    if (renderer && !renderer->GetTexture(font->Name())) {
        engine_log::Write("font " + font->Name() + " has no texture: not loaded");
        return nullptr;
    }
    // fonts_ owns each font, so the returned pointer stays valid until Init or Shutdown clears the
    // list. Loading a name twice adds a second entry, and FindFont returns the first.
    fonts_.push_back(std::move(font));
    return fonts_.back().get();
}

Font* TextEngine::FindFont(const std::string& name) {
    for (const auto& f : fonts_)
        if (f->Name() == name) return f.get();
    return nullptr;
}

void TextEngine::SelectFont(const std::string& name) {
    Font* font = FindFont(name);
    if (!font) {
        engine_log::Write("missing font: " + name);
        return;
    }
    // One flush binds one texture. Glyphs queued with the old font are therefore flushed before
    // the switch, so they are drawn with their own texture. An unknown name leaves both the font
    // and the queue as they were.
    if (font != current_ && queued_ > 0) ProcessTextQueue();
    current_ = font;
}

bool TextEngine::CheckInitialised() {
    if (initialised_) return true;
    engine_log::Write("TextNotInitialised");
    return false;
}

int TextEngine::CharWidth(char c) {
    if (!CheckInitialised() || !current_) return 0;
    // Widths are stored at the font's load size and scaled to the current size. Size 24 on a font
    // loaded at 12 doubles them.
    const float scale = size / static_cast<float>(current_->LoadSize());
    const int index = static_cast<signed char>(c) - 33;
    // A space, and any byte that gives a negative index (every byte above 0x7F does), advances 8
    // pixels times the scale.
    if (index < 0) return static_cast<int>(scale * kSpaceAdvance);
    // The scaled width is truncated, the scaled spacing is added, and the sum is truncated again.
    // Scale 1.5, width 7 and spacing 1 give 10 + 1.5 = 11.5, so 11.
    return static_cast<int>(static_cast<float>(static_cast<int>(scale * static_cast<float>(current_->Width(index)))) +
                            scale * static_cast<float>(current_->spacing));
}

int TextEngine::TextWidth(const std::string& text) {
    if (!CheckInitialised()) return 0;
    int total = 0;
    for (char c : text) total += CharWidth(c);
    return total;
}

int TextEngine::DrawnWidth(const std::string& text) {
    if (!CheckInitialised() || !current_) return 0;
    const float scale = size / static_cast<float>(current_->LoadSize());
    float x = 0.0f;
    for (char ch : text) {
        const int index = GlyphIndex(Fold(static_cast<unsigned char>(ch)));
        // Follows QueueString: space and undrawn bytes add a flat 8, and glyphs add the scaled
        // width plus spacing with no truncation.
        if (ch == ' ' || index < 0) x += kSpaceAdvance;
        else x += scale * static_cast<float>(current_->Width(index)) + scale * static_cast<float>(current_->spacing);
    }
    return static_cast<int>(std::ceil(x));
}

void TextEngine::AddQueueString(const std::string& text, float x, float y, uint32_t colour) {
    if (!CheckInitialised()) return;
    ProfileSection section("AddQueueString");
    QueueString(text, x, y, colour);
}

void TextEngine::QueueString(const std::string& text, float fx, float fy, uint32_t colour) {
    if (!current_) return;
    // The start is truncated toward zero, so every quad begins on whole-pixel coordinates less the
    // half-pixel shift below.
    float x = std::trunc(fx);
    const float y = std::trunc(fy);
    const float scale = size / static_cast<float>(current_->LoadSize());
    for (char ch : text) {
        // drawn_ + queued_ counts the slots in use. The check runs before every character, spaces
        // included, so the last glyph written ends at slot 9999 at most. Once the limit is
        // reached, the rest of the string is dropped after one log line.
        if (drawn_ + queued_ >= kQueueLimit) {
            engine_log::Write("ERROR - Text exceeds max characters");
            return;
        }
        const auto c = static_cast<unsigned char>(ch);
        // Spaces advance a flat 8 pixels whatever the size.
        if (c == ' ') {
            x += kSpaceAdvance;
            continue;
        }
        const int index = GlyphIndex(Fold(c));
        if (index < 0) {
            x += kSpaceAdvance;
            continue;
        }
        const Font::GlyphUV& uv = current_->UV(index);
        // Each quad is size × size pixels whatever the glyph's width, shifted half a pixel up and
        // left. The pen then moves on by the scaled width and spacing.
        const float left = x - 0.5f, top = y - 0.5f;
        const float xs[4] = {left, left + size, left, left + size};
        const float ys[4] = {top, top, top + size, top + size};
        // Writing at drawn_ + queued_ puts new glyphs after everything already flushed this frame,
        // so the device never sees their slots overwritten.
        Vertex* v = &store_[static_cast<size_t>(drawn_ + queued_)];
        for (int i = 0; i < 4; ++i) {
            v[i].x = xs[i];
            v[i].y = ys[i];
            v[i].z = 0.0f;
            v[i].rhw = 1.0f;
            v[i].u = uv.u[static_cast<size_t>(i)];
            v[i].v = uv.v[static_cast<size_t>(i)];
            v[i].diffuse = v[i].specular = colour;
        }
        queued_ += 4;
        x += scale * static_cast<float>(current_->Width(index)) + scale * static_cast<float>(current_->spacing);
    }
}

void TextEngine::ProcessTextQueue() {
    if (!CheckInitialised()) return;
    // An empty queue returns before size is reset, so a SetSize call stays in force until a flush
    // that actually has glyphs.
    if (queued_ < 1) return;
    ProfileSection section("ProcessTextQueue");
    // Without a renderer or a font, nothing is drawn, but the span is still counted as drawn at
    // the end, so later strings go after it.
    if (renderer_ && current_) {
        renderer_->SetAlphaBlending();
        renderer_->SetTexture(current_->Name());
        // Every flush of a frame fills the buffer further on, never over
        // vertices an earlier flush handed to the device.
        Vertex* dst = buffer_.Lock();
        firstLock_ = false;
        if (renderer_->BoundName() != current_->Name() || !renderer_->BoundTexture()) {
            // The renderer has reported the missing texture; drawing with
            // whatever was bound before would only put garbage on screen.
            buffer_.Unlock();
            if (!current_->missingTextureLogged) {
                engine_log::Write("no texture for font " + current_->Name() + ": its text is not drawn");
                current_->missingTextureLogged = true;
            }
        } else if (!dst || buffer_.Count() < drawn_ + queued_) {
            buffer_.Unlock();
            renderer_->ReportError(D3DEngine::kErrDevice, "Error locking VB");
        } else {
            // Only the new span is copied, at the same offset it has in the store. The vertex
            // pointer is moved to drawn_, so the shared indices start at 0 for it. Each 4 vertices
            // need 6 indices, so 8 queued vertices draw with 12.
            std::memcpy(dst + drawn_, store_.data() + drawn_, sizeof(Vertex) * static_cast<size_t>(queued_));
            buffer_.Unlock();
            renderer_->DrawIndexedTriangles(buffer_.Data() + drawn_, queued_, indices_.data(), queued_ * 3 / 2);
        }
    }
    drawn_ += queued_;
    queued_ = 0;
    // Size returns to the default, so a SetSize affects only the strings queued before the next
    // flush.
    size = kDefaultSize;
}

void TextEngine::ResetQueue() {
    if (!CheckInitialised()) return;
    queued_ = 0;
    drawn_ = 0;
    firstLock_ = true;
}

void TextEngine::DrawText(const std::string& text, float x, float y, uint32_t colour) {
    if (!CheckInitialised()) return;
    AddQueueString(text, x, y, colour);
    ProcessTextQueue();
}

void TextEngine::DrawTextShadowed(const std::string& text, float x, float y, uint32_t colour) {
    if (!CheckInitialised()) return;
    // The shadow is queued first, one pixel down and right, so it is drawn under the text in the
    // same flush.
    AddQueueString(text, x + 1.0f, y + 1.0f, kShadowColour);
    AddQueueString(text, x, y, colour);
    ProcessTextQueue();
}

void TextEngine::WrapLine(int max, std::string& text, std::string& rest) {
    if (!CheckInitialised()) return;
    int k = 0;
    int width = 0;
    for (size_t i = 0;; ++i) {
        if (i >= text.size()) {
            // The whole text fits.
            rest.clear();
            return;
        }
        const char c = text[i];
        // k counts the characters since the last space, with the space itself counted as 1.
        k = c == ' ' ? 1 : k + 1;
        width += CharWidth(c);
        // Example with letters 10 wide and the space 8, text "ab cd" and max 45. At 'd' (i 4) the
        // width reaches 48 and k is 3. The line keeps 4+1-3 = 2 characters, "ab", and rest starts
        // at 3, giving "cd".
        if (width >= max) {
            // A first word wider than the line leaves an empty line and loses
            // its first character; the callers' words fit their boxes.
            const size_t lineLength = i + 1 - static_cast<size_t>(k);
            // The min keeps substr's start within the text when the break falls on its last
            // character.
            const size_t restStart = std::min(text.size(), i + 2 - static_cast<size_t>(k));
            rest = text.substr(restStart);
            text.resize(lineLength);
            return;
        }
    }
}

std::vector<std::string> TextEngine::WrappedLines(const std::string& text, float width) {
    std::vector<std::string> lines;
    // Texts of one character or less give no lines. The loop stops once the remainder has at most
    // one character.
    if (text.size() <= 1) return lines;
    std::string current = text;
    do {
        std::string rest;
        WrapLine(static_cast<int>(width), current, rest);
        lines.push_back(current);
        current = std::move(rest);
    } while (current.size() > 1);
    return lines;
}

float TextEngine::DrawWrappedText(const std::string& text, float x, float y, float width, uint32_t colour) {
    if (!CheckInitialised()) return y;
    for (const std::string& line : WrappedLines(text, width)) {
        QueueJustified(line, x, y, width, colour);
        // Nothing is flushed here. The lines are drawn by the caller's next ProcessTextQueue, and
        // size stays the same for every line until then.
        y += size;
    }
    return y;
}

void TextEngine::QueueJustified(const std::string& line, float x, float y, float width, uint32_t colour) {
    const size_t first = line.find_first_not_of(' ');
    const std::string trimmed =
        first == std::string::npos ? std::string() : line.substr(first, line.find_last_not_of(' ') - first + 1);
    // Spaces are counted in the untrimmed line, so leading and trailing spaces also share out the
    // slack.
    const int spaces = static_cast<int>(std::count(line.begin(), line.end(), ' '));
    const int spaceWidth = CharWidth(' ');
    // A line without spaces has no gaps to stretch.
    if (spaces == 0 || spaceWidth == 0) {
        AddQueueString(line, x, y, colour);
        return;
    }
    // The slack left after the trimmed line is spread evenly over the gaps. Width 200, a trimmed
    // width of 160 and 4 spaces of 8 give gaps of (32 + 40) / 4 = 18.
    const float extra = width - static_cast<float>(TextWidth(trimmed));
    const float gap = (static_cast<float>(spaces * spaceWidth) + extra) / static_cast<float>(spaces);
    // When a gap would be more than twice a normal space, as in a short last line, the trimmed
    // line is queued as it is, left-aligned.
    if (gap / static_cast<float>(spaceWidth) > 2.0f) {
        AddQueueString(trimmed, x, y, colour);
        return;
    }
    size_t pos = 0;
    while (pos < line.size()) {
        const size_t start = line.find_first_not_of(' ', pos);
        if (start == std::string::npos) break;
        size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        const std::string word = line.substr(start, end - start);
        AddQueueString(word, x, y, colour);
        // Words are queued one at a time, and each one moves the pen by its measured width plus
        // the shared gap.
        x += static_cast<float>(TextWidth(word)) + gap;
        pos = end;
    }
}

int TextEngine::WrappedTextWidth(const std::string& text, float width) {
    if (!CheckInitialised()) return 0;
    // Returns -1 for texts too short to wrap, which differs from the 0 returned when the engine is
    // not initialised.
    if (text.size() <= 1) return -1;
    int widest = -1;
    for (const std::string& line : WrappedLines(text, width)) widest = std::max(widest, TextWidth(line));
    return widest;
}

float TextEngine::WrappedTextHeight(const std::string& text, float width) {
    if (!CheckInitialised()) return 0.0f;
    // The height is the line count times the current size, matching the steps DrawWrappedText
    // takes.
    return static_cast<float>(WrappedLines(text, width).size()) * size;
}
