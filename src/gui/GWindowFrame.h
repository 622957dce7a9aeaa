#pragma once
#include <array>

#include "engine/AnchoredSprite.h"

// The window's 3 x 3 frame cut from "gui": 32-pixel corners, edges stretched
// between them (the right and bottom pieces are the left and top ones
// mirrored), the centre never drawn. Drawn with point filtering so the frame
// stays crisp at any window size.
class GWindowFrame {
public:
    enum Piece { kTopLeft, kTop, kTopRight, kLeft, kCentre, kRight, kBottomLeft, kBottom, kBottomRight };
    static constexpr float kCorner = 32.0f;

    virtual ~GWindowFrame() = default;

    // Places the pieces for a window at (x, y) of that size.
    void SetFrame(float x, float y, float width, float height);
    // Binds "gui" and draws the eight outer pieces.
    void DrawFrame();
    const AnchoredSprite& PieceSprite(Piece p) const { return pieces_[p]; }

    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool frameValid = false;

private:
    std::array<AnchoredSprite, 9> pieces_;
};
