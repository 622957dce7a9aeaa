#pragma once
#include <array>

#include "engine/Sprite.h"

// The lens flare of the large sun at the centre of the map: eleven faint
// discs on the line from the screen centre through the sun, brightest when the
// sun lies a quarter of the screen width from the centre.
class GLensFlare {
public:
    static constexpr int kElements = 11;
    static constexpr float kIntensity = 0.128f;

    // Once, when the sun is made; a negative position is refused.
    void Place(float x, float y, float size);
    // Right after its sun's two sprites; the scroll and the screen size place it.
    void Draw(double scrollX, double scrollY, int screenWidth, int screenHeight);
    // The alpha the flare has with the sun at (sx, sy) on screen; -1 when nothing is drawn.
    static int Alpha(float sx, float sy, int screenWidth, int screenHeight);

    float x = 0.0f;
    float y = 0.0f;

private:
    std::array<Sprite, kElements> elements_;
};
