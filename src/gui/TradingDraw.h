#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

class Person;

// Small drawing steps shared by the trading view's windows and tabs: text in
// the queue, filled and outlined boxes, the selected-row bar, portraits and
// pictures from texture pages. Nothing is drawn without a renderer.
namespace trading_draw {
constexpr uint32_t kText = 0xFFC0C0C0u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlue = 0xFF8080FFu;
constexpr uint32_t kRed = 0xFFC00808u;
constexpr uint32_t kYellow = 0xC0FFFF20u;
constexpr uint32_t kDim = 0x60FFFFFFu;
constexpr uint32_t kDark = 0xFF101010u;
constexpr int kRowHeight = 12;

bool CanDraw();
void Text(const std::string& text, float x, float y, uint32_t colour = kText);
// A header whose fields (separated by two spaces or more) stand at the given
// offsets from x; with another number of fields, the whole text at x + the first offset.
void Columns(const std::string& text, float x, float y, std::initializer_list<float> offsets, uint32_t colour = kWhite);
// Wrapped to `width`; returns the height used.
float Wrapped(const std::string& text, float x, float y, float width, uint32_t colour = kText);
int TextWidth(const std::string& text);
void Fill(float left, float top, float width, float height, uint32_t colour);
void Outline(float left, float top, float width, float height, uint32_t colour);
// The lit bar under a selected list row.
void RowHighlight(float left, float top, float width);
// A bar `fraction` (0..1) full, with an outline.
void Bar(float left, float top, float width, float height, float fraction, uint32_t colour);
// A title box across a side panel with the text centred.
void TitleBox(const std::string& text, float left, float top, float width);
// The person's portrait with its top-left corner at (left, top).
void Portrait(const Person& person, float left, float top, float size);
// A region of a texture page (texture coordinates 0..1).
void Picture(const char* page, float u0, float v0, float u1, float v1, float left, float top, float width,
             float height, uint32_t tint = kWhite);
// The "gui" page's mark of a special cargo kind: 126 hazardous, 231 perishable, 222 stolen.
void Mark(int code, float x, float y, uint32_t colour = kText);
}  // namespace trading_draw
