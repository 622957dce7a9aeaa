#pragma once
#include "engine/Sprite.h"

// A sprite fixed to a point of the map: the owner sets the anchor, and
// PlaceRelative puts it on screen for a scroll origin.
class AnchoredSprite : public Sprite {
public:
    // A rectangle test when axisAligned, otherwise a circle of radius width / 2
    // around the screen centre.
    bool HitTest(float x, float y) const override;
    // Screen centre = anchor − origin, then SetPosition there.
    void PlaceRelative(float originX, float originY);

    float anchorX = 0.0f;
    float anchorY = 0.0f;
    float screenX = 0.0f;
    float screenY = 0.0f;
};
