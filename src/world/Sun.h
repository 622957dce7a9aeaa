#pragma once
#include <memory>

#include "engine/Sprite.h"
#include "world/GLensFlare.h"

// One of the map's glowing suns: two sprites of the same picture that turn
// against each other, and a lens flare for the large central sun.
class Sun {
public:
    static constexpr uint32_t kColour = 0xC0FFFFFF;
    static constexpr int kFlareAbove = 100;  // suns larger than this get a lens flare

    void Make(double mapX, double mapY, int size, float angle);
    // "lensflare" must be bound; the two turning layers.
    void Draw(double scrollX, double scrollY, int screenWidth, int screenHeight);
    // The lens flare, if this sun has one. It depends on the view alone, so the
    // map keeps it in its stored backdrop picture.
    void DrawFlare(double scrollX, double scrollY, int screenWidth, int screenHeight);

    double x = 0.0;
    double y = 0.0;
    int size = 0;
    Sprite layers[2];
    std::unique_ptr<GLensFlare> flare;
};
