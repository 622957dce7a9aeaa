/*
 * Builds and draws a nine-piece window border from the "gui" texture. SetFrame stores the
 * rectangle and places four corners and four stretched edges around it; the right and bottom
 * pieces are mirrored copies of the left and top ones. DrawFrame draws nothing until SetFrame has
 * run, and it skips the centre and any piece squeezed to zero size.
 */
#include "gui/GWindowFrame.h"

#include <algorithm>

#include "engine/D3DEngine.h"
#include "platform/Registry.h"

namespace {
// The frame's regions of "gui", as texture coordinates.
constexpr float kV0 = 0.0f, kV1 = 0.109375f;
constexpr float kCornerU0 = 0.236375f, kCornerU1 = 0.33f;
constexpr float kCornerRightU0 = 0.234375f;  // the top-right corner samples one half-texel further left
constexpr float kTopU0 = 0.1271875f, kTopU1 = 0.2265625f;
constexpr float kLeftU0 = 0.3515625f, kLeftU1 = 0.4609375f;
}  // namespace

void GWindowFrame::SetFrame(float newX, float newY, float newWidth, float newHeight) {
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    const float c = kCorner;
    // The edges stretch over whatever the two corners leave. A window narrower than two corners
    // gets zero-length edges, which DrawFrame then skips.
    const float edgeW = std::max(0.0f, width - 2 * c);
    const float edgeH = std::max(0.0f, height - 2 * c);
    struct Place {
        float ax, ay, w, h, u0, u1;
        bool flipH, flipV;
    };
    // Anchors are relative to the window's corner and are offset by x and y below. The centre
    // entry has no size or texture.
    const Place places[9] = {
        {16, 16, c, c, kCornerU0, kCornerU1, false, false},
        {edgeW / 2 + c, 16, edgeW, c, kTopU0, kTopU1, false, false},
        {width - 16, 16, c, c, kCornerRightU0, kCornerU1, true, false},
        {16, edgeH / 2 + c, c, edgeH, kLeftU0, kLeftU1, false, false},
        {width / 2, height / 2, 0, 0, 0, 0, false, false},
        {width - 16, edgeH / 2 + c, c, edgeH, kLeftU0, kLeftU1, true, false},
        {16, height - 16, c, c, kCornerU0, kCornerU1, false, true},
        {edgeW / 2 + c, height - 16, edgeW, c, kTopU0, kTopU1, false, true},
        {width - 16, height - 16, c, c, kCornerRightU0, kCornerU1, true, true},
    };
    for (int i = 0; i < 9; ++i) {
        AnchoredSprite& s = pieces_[i];
        const Place& p = places[i];
        s.axisAligned = true;
        s.width = p.w;
        s.height = p.h;
        s.anchorX = p.ax + x;
        s.anchorY = p.ay + y;
        s.PlaceRelative(0.0f, 0.0f);
        s.SetUV(p.u0, kV0, p.u1, kV1);
        if (p.flipH) s.FlipHorizontal();
        if (p.flipV) s.FlipVertical();
        s.SetColour(0xFFFFFFFFu);
    }
    frameValid = true;
}

void GWindowFrame::DrawFrame() {
    if (!frameValid) return;
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.SetTexture("gui");
    renderer.SetPointFiltering();
    for (int i = 0; i < 9; ++i)
        if (i != kCentre && pieces_[i].width > 0 && pieces_[i].height > 0) pieces_[i].Draw();
    renderer.SetLinearFiltering();
}
