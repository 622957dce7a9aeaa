#pragma once
#include <string_view>

class Sprite;

// Where the widgets' pictures sit in the 256 x 256 "gui" texture, in texture
// pixels (left, top, right, bottom; right and bottom exclusive). The art
// generator paints exactly these rectangles (tools/artgen/GuiLayout.h); a test
// keeps the two tables equal.
class GuiAtlas {
public:
    static constexpr float kSize = 256.0f;

    struct Region {
        std::string_view name;
        float x0, y0, x1, y1;
    };

    // The region of that name, or null.
    static const Region* Find(std::string_view name);
    // Cuts the sprite's texture coordinates to the region (nothing when unknown).
    static void Cut(Sprite& sprite, std::string_view name);
    static const Region* Begin();
    static const Region* End();
};
