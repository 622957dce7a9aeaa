/*
 * Sets up a sun's two sprite layers and, for a large sun, its lens flare. Draw then places both
 * layers at the sun's screen position and turns them.
 */
#include "world/Sun.h"

#include <cmath>

void Sun::Make(double mapX, double mapY, int sunSize, float angle) {
    x = mapX;
    y = mapY;
    size = sunSize;
    for (Sprite& s : layers) {
        s.width = s.height = static_cast<float>(size);
        s.axisAligned = false;
        s.SetFrame(4, 1);
        s.SetColour(kColour);
        s.angle = angle;
    }
    // Make can run again on the same sun, so the old flare is dropped first; a sun remade at or
    // below kFlareAbove keeps none.
    flare.reset();
    if (size > kFlareAbove) {
        flare = std::make_unique<GLensFlare>();
        flare->Place(static_cast<float>(x), static_cast<float>(y), 6.0f * static_cast<float>(size));
    }
}

void Sun::Draw(double scrollX, double scrollY, int screenWidth, int screenHeight) {
    const float sx = static_cast<float>(x - scrollX), sy = static_cast<float>(y - scrollY);
    // The two layers turn half a degree a frame each, in opposite senses.
    const float reach = static_cast<float>(size);
    // reach equals the full sprite size around the centre: a 128 sun at sx = -100 still draws,
    // since -100 + 128 > 0.
    const bool visible = sx + reach > 0.0f && sy + reach > 0.0f && sx - reach < static_cast<float>(screenWidth) &&
                         sy - reach < static_cast<float>(screenHeight);
    if (visible) {
        layers[0].SetPosition(sx, sy);
        layers[0].DrawUnculled();
    }
    // The layers turn even while the sun is off screen, so their angle keeps advancing out of
    // view.
    layers[0].Rotate(0.5f);
    layers[1].Rotate(-0.5f);
    if (visible) {
        layers[1].SetPosition(sx, sy);
        layers[1].DrawUnculled();
    }
}

void Sun::DrawFlare(double scrollX, double scrollY, int screenWidth, int screenHeight) {
    if (flare) flare->Draw(scrollX, scrollY, screenWidth, screenHeight);
}
