#pragma once
#include <string>

#include "engine/Rect.h"
#include "ships/ModuleType.h"

class Module;
class Ship;

// The side panel of the starport's for-sale tab: what it shows for the module
// selected there, where, and the purchase its button makes. The starport
// window draws it.
class ModuleSalePanel {
public:
    static constexpr int kWidth = 215;
    static constexpr int kBuyCommand = 59;
    static constexpr int kBuyCaption = 19;  // "buttons" entry
    static constexpr unsigned kDescriptionColour = 0xFFC0C0C0;

    struct Layout {
        ModuleType::Picture picture;
        Rect pictureRect;      // w wide, w / 2 high, centred on (x + w / 2, y + 50)
        int descriptionX = 0;  // wrapped to w - 10 pixels
        int descriptionY = 0;
        int wrapWidth = 0;
        std::string description;
        std::string weightLabel;  // centred directly below the description
        std::string bubbleText;   // while the mouse is inside bubbleRect
        Rect bubbleRect;
        Rect buyButton;  // command kBuyCommand, caption "buttons" kBuyCaption
    };

    // The panel at corner (x, y) of a window `windowHeight` pixels high.
    static Layout LayoutFor(int type, int x, int y, int windowHeight);
    static std::string WeightLabel(int weight);
    // The buy button: the module for the interface's current ship.
    static int Buy(Ship* ship, Module* module);
};
