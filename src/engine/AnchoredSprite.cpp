/*
 * Hit-tests a sprite fixed to a map point, as a rectangle or a circle of radius width / 2, and
 * sets its screen position from the scroll origin.
 */
#include "engine/AnchoredSprite.h"

#include <cmath>

bool AnchoredSprite::HitTest(float x, float y) const {
    if (axisAligned) return Sprite::HitTest(x, y);
    const float dx = x - screenX;
    const float dy = y - screenY;
    // Width 20 gives radius 10, so a point 9 units from the centre hits.
    return std::sqrt(dx * dx + dy * dy) < width * 0.5f;
}

void AnchoredSprite::PlaceRelative(float originX, float originY) {
    screenX = anchorX - originX;
    screenY = anchorY - originY;
    SetPosition(screenX, screenY);
}
