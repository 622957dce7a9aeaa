/*
 * Positions and fades the sprites of a sun's lens flare. Place sizes each sprite from a fixed
 * table of scale, frame, offset and colour. Draw turns the sun's world position into screen
 * coordinates and asks Alpha for a brightness. It then sets each sprite on the line from the
 * screen centre through the sun, at the table's fraction of that distance.
 */
#include "world/GLensFlare.h"

#include <cmath>
#include <cstdint>

#include "engine/D3DEngine.h"
#include "platform/Registry.h"
#include "shell/Diagnostics.h"

namespace {
struct Element {
    float size;
    int frame;
    float position;
    uint32_t rgb;
};
constexpr Element kTable[GLensFlare::kElements] = {
    {0.125f, 2, 1.25f, 0xC0C0FF}, {1.0f, 0, 0.9f, 0xFF2020},   {0.125f, 3, 0.65f, 0xC0C0FF},
    {0.25f, 3, 0.56f, 0xC0C0FF},  {0.54f, 3, 0.45f, 0xC0C0FF}, {0.25f, 2, 0.12f, 0xFFC020},
    {0.3f, 3, -0.35f, 0xFFC020},  {0.4f, 2, -0.45f, 0xC0C0FF}, {0.45f, 1, -0.7f, 0xC0C0FF},
    {0.39f, 3, -0.85f, 0xC0C0FF}, {0.75f, 2, -1.05f, 0xF6F43C},
};
}  // namespace

void GLensFlare::Place(float px, float py, float size) {
    // A negative position is refused before anything is stored, so the flare keeps its previous
    // position and sizes.
    if (!GASSERT(px >= 0.0f && py >= 0.0f)) return;
    x = px;
    y = py;
    for (int i = 0; i < kElements; ++i) {
        Sprite& s = elements_[static_cast<size_t>(i)];
        s.width = s.height = size * kTable[i].size;
        s.axisAligned = true;
        s.SetFrame(4, kTable[i].frame);
    }
}

// The brightness rises linearly from 0 at the screen centre to a peak at a quarter of the width,
// then falls back to 0 at half the width. For example, with a width of 800, q is 200; a sun 100
// pixels from the centre gives t = 0.5 and an alpha of int(0.5*0.128*255) = 16. The most any flare
// can reach is 32.
int GLensFlare::Alpha(float sx, float sy, int screenWidth, int screenHeight) {
    if (sx < 0.0f || sy < 0.0f || sx > static_cast<float>(screenWidth) || sy > static_cast<float>(screenHeight))
        return -1;
    const float q = static_cast<float>(screenWidth / 2) * 0.5f;
    if (q <= 0.0f) return -1;
    const float mx = static_cast<float>(screenWidth / 2), my = static_cast<float>(screenHeight / 2);
    const float o = std::hypot(sx - mx, sy - my);
    const float t = 1.0f - std::fabs(o - q) / q;
    if (t < 0.0f) return -1;
    return static_cast<int>(t * kIntensity * 255.0f);
}

void GLensFlare::Draw(double scrollX, double scrollY, int screenWidth, int screenHeight) {
    const float sx = static_cast<float>(x - scrollX), sy = static_cast<float>(y - scrollY);
    const int alpha = Alpha(sx, sy, screenWidth, screenHeight);
    // Both -1 and 0 skip drawing, so a sun at the centre or at half the width or more from it
    // draws nothing.
    if (alpha <= 0) return;
    D3DEngine* renderer = Registry::Find<D3DEngine>();
    if (!renderer || !renderer->HasDevice()) return;
    const float mx = static_cast<float>(screenWidth / 2), my = static_cast<float>(screenHeight / 2);
    renderer->SetTexture("lensflare");
    for (int i = 0; i < kElements; ++i) {
        Sprite& s = elements_[static_cast<size_t>(i)];
        s.SetColour((static_cast<uint32_t>(alpha) << 24) | kTable[i].rgb);
        // A position of 1 places the element on the sun and 0 places it at the centre. Negative
        // values fall on the far side of the centre, and 1.25 lies beyond the sun.
        s.SetPosition(mx + kTable[i].position * (sx - mx), my + kTable[i].position * (sy - my));
        s.DrawUnculled();
    }
}
