#pragma once
#include <array>
#include <cstdint>

#include "engine/Vertex.h"

// The textured quad every drawn object uses. Corners in strip order: 0 top
// left, 1 top right, 2 bottom left, 3 bottom right. The owner sets width,
// height, angle and axisAligned, binds a texture through the renderer and
// then positions and draws the sprite.
class Sprite {
public:
    Sprite();
    virtual ~Sprite() = default;

    // Strictly inside the rectangle spanned by corners 0, 1 and 2.
    virtual bool HitTest(float x, float y) const;
    // Corners around the centre, rotated clockwise by angle unless axisAligned.
    virtual void SetPosition(float centreX, float centreY);
    // Drawn only when a corner lies strictly inside the screen; opens the scene.
    virtual void Draw();
    // No screen test and no scene opening.
    void DrawUnculled();

    void SetColour(uint32_t argb);
    void SetColour(int red, int green, int blue, int alpha);
    void FlipHorizontal();
    void FlipVertical();
    void SetUV(float uLeft, float vTop, float uRight, float vBottom);
    // Pixel rectangle of a square texture of side textureSize.
    void SetUVPixels(float textureSize, float left, float top, float right, float bottom);
    // Frame index of frameCount frames in a square grid, row by row.
    void SetFrame(int frameCount, int index);
    // Keeps the angle in [0, 360) for a step of less than a full turn.
    void Rotate(float deltaDegrees);

    // True when at least one corner lies strictly inside (0, 0)–(width, height).
    bool HasCornerInside(float screenWidth, float screenHeight) const;

    float angle = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool axisAligned = false;
    std::array<Vertex, 4> vertices;
};
