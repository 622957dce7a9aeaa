/*
 * Builds a four-corner textured quad and draws it as a triangle strip. The constructor maps the
 * whole texture onto corners 0 to 3. SetPosition then recomputes the corner positions around a
 * centre from width, height and angle. The UV setters and the flips write only u and v, so
 * placement and texture choice can be done in either order. Draw reads the screen size from the
 * registry's renderer and skips quads with no corner on screen.
 */
#include "engine/Sprite.h"

#include <cmath>
#include <utility>

#include "engine/D3DEngine.h"
#include "platform/Registry.h"

Sprite::Sprite() {
    vertices[0].u = 0.0f, vertices[0].v = 0.0f;
    vertices[1].u = 1.0f, vertices[1].v = 0.0f;
    vertices[2].u = 0.0f, vertices[2].v = 1.0f;
    vertices[3].u = 1.0f, vertices[3].v = 1.0f;
}

bool Sprite::HitTest(float x, float y) const {
    // Corner 0's x and y are the left and top edges, corner 1's x the right edge and corner 2's y
    // the bottom edge.
    return x > vertices[0].x && x < vertices[1].x && y > vertices[0].y && y < vertices[2].y;
}

void Sprite::SetPosition(float cx, float cy) {
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    // Offsets from the centre in strip order. For width 20, height 10 at (100, 50) with no angle,
    // the corners are (90,45), (110,45), (90,55) and (110,55).
    const float dx[4] = {-hw, hw, -hw, hw};
    const float dy[4] = {-hh, -hh, hh, hh};
    if (!axisAligned && angle != 0.0f) {
        // Degrees to radians. At 90 degrees, corner 1's offset (hw, -hh) lands at (cx + hh, cy +
        // hw).
        const float theta = angle * 0.017453292f;
        const float c = std::cos(theta);
        const float s = std::sin(theta);
        for (int i = 0; i < 4; ++i) {
            vertices[i].x = cx + dx[i] * c - dy[i] * s;
            vertices[i].y = cy + dx[i] * s + dy[i] * c;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            vertices[i].x = cx + dx[i];
            vertices[i].y = cy + dy[i];
        }
    }
}

bool Sprite::HasCornerInside(float screenWidth, float screenHeight) const {
    for (const Vertex& v : vertices)
        if (v.x > 0.0f && v.x < screenWidth && v.y > 0.0f && v.y < screenHeight) return true;
    return false;
}

void Sprite::Draw() {
    D3DEngine& engine = Registry::Get<D3DEngine>();
    if (!HasCornerInside(engine.screenWidthF, engine.screenHeightF)) return;
    engine.BeginRender();
    engine.DrawPrimitive(D3DEngine::kTriangleStrip, vertices.data(), 4);
}

void Sprite::DrawUnculled() {
    Registry::Get<D3DEngine>().DrawPrimitive(D3DEngine::kTriangleStrip, vertices.data(), 4);
}

void Sprite::SetColour(uint32_t argb) {
    for (Vertex& v : vertices) v.diffuse = argb;
}

void Sprite::SetColour(int red, int green, int blue, int alpha) {
    // Red, green and blue are masked to one byte each and alpha fills the top byte, so (255, 128,
    // 0, 255) gives 0xFFFF8000.
    SetColour((static_cast<uint32_t>(alpha) << 24) | ((static_cast<uint32_t>(red) & 0xFF) << 16) |
              ((static_cast<uint32_t>(green) & 0xFF) << 8) | (static_cast<uint32_t>(blue) & 0xFF));
}

void Sprite::FlipHorizontal() {
    // Swaps u within each row, so a second flip restores the quad. It also works on a frame set by
    // SetFrame or SetUV.
    std::swap(vertices[0].u, vertices[1].u);
    std::swap(vertices[2].u, vertices[3].u);
}

void Sprite::FlipVertical() {
    std::swap(vertices[0].v, vertices[2].v);
    std::swap(vertices[1].v, vertices[3].v);
}

void Sprite::SetUV(float uLeft, float vTop, float uRight, float vBottom) {
    vertices[0].u = uLeft, vertices[0].v = vTop;
    vertices[1].u = uRight, vertices[1].v = vTop;
    vertices[2].u = uLeft, vertices[2].v = vBottom;
    vertices[3].u = uRight, vertices[3].v = vBottom;
}

void Sprite::SetUVPixels(float size, float left, float top, float right, float bottom) {
    // A zero size leaves the UVs as they were instead of dividing by zero. With size 256, a left
    // of 64 becomes u 0.25.
    if (size == 0.0f) return;
    SetUV(left / size, top / size, right / size, bottom / size);
}

void Sprite::SetFrame(int frameCount, int index) {
    // The grid side is the truncated square root, so 16 frames form a 4×4 grid. Index 6 is then
    // column 2, row 1: u 0.5 to 0.75 and v 0.25 to 0.5.
    const int k = frameCount > 0 ? static_cast<int>(std::sqrt(static_cast<double>(frameCount))) : 0;
    if (k <= 0 || index < 0) return;
    const float step = 1.0f / static_cast<float>(k);
    const float uLeft = static_cast<float>(index % k) / static_cast<float>(k);
    const float vTop = static_cast<float>(index / k) / static_cast<float>(k);
    SetUV(uLeft, vTop, uLeft + step, vTop + step);
}

void Sprite::Rotate(float delta) {
    angle += delta;
    if (angle >= 360.0f)
        angle -= 360.0f;
    else if (angle < 0.0f)
        angle += 360.0f;
}
