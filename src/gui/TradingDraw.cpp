/*
 * Small drawing helpers for the trading screens. Each one does nothing when WindowManager::CanDraw
 * reports no renderer device or an uninitialised text engine. Text is queued on the text engine
 * rather than drawn at once, while boxes, bars and pictures go straight to the renderer. Bar and
 * TitleBox are built from Fill, Outline and Text, and Portrait from Picture.
 */
#include "gui/TradingDraw.h"

#include <algorithm>
#include <vector>

#include "engine/D3DEngine.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"
#include "engine/TextEngine.h"
#include "gui/GuiAtlas.h"
#include "gui/WindowManager.h"
#include "people/Person.h"
#include "platform/Registry.h"

namespace trading_draw {
namespace {
Rect Box(float left, float top, float width, float height) {
    // Position and size are truncated to whole pixels separately, so fractional parts are dropped,
    // not rounded.
    const int l = static_cast<int>(left), t = static_cast<int>(top);
    return {l, t, l + static_cast<int>(width), t + static_cast<int>(height)};
}
}  // namespace

bool CanDraw() { return WindowManager::CanDraw(); }

void Text(const std::string& text, float x, float y, uint32_t colour) {
    if (!CanDraw() || text.empty()) return;
    Registry::Get<TextEngine>().AddQueueString(text, x, y, colour);
}

void Columns(const std::string& text, float x, float y, std::initializer_list<float> offsets, uint32_t colour) {
    std::vector<std::string> fields;
    // Fields end at two spaces. For example, "Kind  Marks  Tons  Destination" gives four fields,
    // while a single space keeps "Agreed pay" as one field.
    size_t i = text.find_first_not_of(' ');
    while (i != std::string::npos) {
        size_t end = text.find("  ", i);
        fields.push_back(text.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end == std::string::npos ? end : text.find_first_not_of(' ', end);
    }
    if (offsets.size() == 0) return;
    // With a field count that does not match the offsets, the whole header is drawn unsplit at the
    // first offset.
    if (fields.size() != offsets.size()) {
        Text(text, x + *offsets.begin(), y, colour);
        return;
    }
    auto at = offsets.begin();
    for (const std::string& f : fields) Text(f, x + *at++, y, colour);
}

float Wrapped(const std::string& text, float x, float y, float width, uint32_t colour) {
    if (!CanDraw() || text.empty()) return 0.0f;
    // The engine's return is taken as the y below the last line; subtracting the start y gives the
    // height used.
    return Registry::Get<TextEngine>().DrawWrappedText(text, x, y, width, colour) - y;
}

// This gives 0 when nothing can be drawn, so layout that uses it still gets a number.
int TextWidth(const std::string& text) { return CanDraw() ? Registry::Get<TextEngine>().TextWidth(text) : 0; }

void Fill(float left, float top, float width, float height, uint32_t colour) {
    if (!CanDraw() || width <= 0 || height <= 0) return;
    Registry::Get<D3DEngine>().FillRect(Box(left, top, width, height), colour);
}

void Outline(float left, float top, float width, float height, uint32_t colour) {
    if (!CanDraw() || width <= 0 || height <= 0) return;
    Registry::Get<D3DEngine>().DrawRectOutline(Box(left, top, width, height), colour);
}

void RowHighlight(float left, float top, float width) {
    if (!CanDraw()) return;
    Registry::Get<D3DEngine>().SetTexture("gui");
    Sprite bar;
    bar.axisAligned = true;
    bar.width = width;
    bar.height = static_cast<float>(kRowHeight);
    // The sprite is positioned by its centre, so half the width and height are added to the
    // top-left corner.
    bar.SetPosition(left + width / 2, top + kRowHeight / 2.0f);
    GuiAtlas::Cut(bar, "list_row_lit");
    bar.SetColour(0x90FFFFFFu);
    bar.Draw();
}

void Bar(float left, float top, float width, float height, float fraction, uint32_t colour) {
    // Only the fill is scaled by the fraction; the outline always spans the full width.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    Fill(left, top, width * fraction, height, colour);
    Outline(left, top, width, height, 0xFF101010u);
}

void TitleBox(const std::string& text, float left, float top, float width) {
    Fill(left, top, width, 16, 0x40FFFFFFu);
    Outline(left, top, width, 16, 0xFF101010u);
    // The text is centred but at least 4 pixels in. For example, in a 200-pixel box an 80-pixel
    // title starts 60 pixels in.
    Text(text, left + std::max(4.0f, (width - static_cast<float>(TextWidth(text))) / 2), top + 2, kWhite);
}

void Portrait(const Person& person, float left, float top, float size) {
    const Person::PortraitCell cell = Person::Portrait(person.portrait);
    // Portrait pages are a 4 × 4 grid of cells. Column 2, row 1 takes u 0.5 to 0.75 and v 0.25 to
    // 0.5.
    const float u = 0.25f * static_cast<float>(cell.column), v = 0.25f * static_cast<float>(cell.row);
    Picture(cell.page, u, v, u + 0.25f, v + 0.25f, left, top, size, size);
}

void Picture(const char* page, float u0, float v0, float u1, float v1, float left, float top, float width,
             float height, uint32_t tint) {
    // A null or empty page name draws nothing.
    if (!CanDraw() || !page || !*page) return;
    Registry::Get<D3DEngine>().SetTexture(page);
    Sprite s;
    s.axisAligned = true;
    s.width = width;
    s.height = height;
    s.SetPosition(left + width / 2, top + height / 2);
    s.SetUV(u0, v0, u1, v1);
    s.SetColour(tint);
    s.Draw();
}

// The code becomes a one-character string, so the mark is whatever glyph the font holds at that
// code.
void Mark(int code, float x, float y, uint32_t colour) { Text(std::string(1, static_cast<char>(code)), x, y, colour); }
}  // namespace trading_draw
