// Parts built from distance fields and shaded as bevelled metal, glass or
// paint: the common language of ships, modules and droids.
#pragma once

#include "Noise.h"
#include "Shape.h"

#include <functional>
#include <vector>

namespace art {

enum class Finish { Metal, Paint, Glass, Dark, Light };

struct Part {
    std::function<float(V2)> sd; // pixels, negative inside
    Box bounds;
    Rgb colour;
    Finish finish = Finish::Metal;
    float bevel = 6.0f;
    float height = 3.0f;
    float plating = 0.0f;     // spacing of panel lines in pixels, 0 = none
    float shadow = 0.5f;      // strength of the shadow cast on what is below
    Rgb stripe{};             // accent band colour
    float stripeY0 = 1e9f, stripeY1 = -1e9f; // band across y
};

// Shapes in pixels.
Part polyPart(const std::vector<V2>& pts, Rgb colour, Finish f = Finish::Metal, bool mirror = false, float cx = 0);
Part ellipsePart(V2 c, V2 r, Rgb colour, Finish f = Finish::Metal);
Part boxPart(V2 c, V2 h, float radius, Rgb colour, Finish f = Finish::Metal);
Part capsulePart(V2 a, V2 b, float r, Rgb colour, Finish f = Finish::Metal);
Part circlePart(V2 c, float r, Rgb colour, Finish f = Finish::Metal);
// Union of a part and its mirror image about x = cx.
Part mirrored(const Part& p, float cx);

// Shades a part over the picture; the part's shadow darkens what lies below
// it (but never adds to transparent space).
void drawPart(Image& img, const Part& p, const Noise& noise, V2 shadowOffset = V2{3, 4});

} // namespace art
