#pragma once
#include <cstdint>
#include <vector>

// What the map tells the ships when they draw themselves: where the view is
// scrolled to, whether the player is choosing a course, where the mouse is,
// and where route lines are collected (the map draws them under the planets).
class ShipView {
public:
    struct RouteLine {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        uint32_t colour = 0;
    };

    double originX = 0.0;
    double originY = 0.0;
    bool courseSelection = false;
    int mouseX = -1000;
    int mouseY = -1000;
    int screenWidth = 800;
    int screenHeight = 600;
    // Null: routes are not collected this frame.
    std::vector<RouteLine>* routes = nullptr;
};
