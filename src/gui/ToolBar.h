#pragma once
#include "gui/GWindow.h"

// The bar across the top of the map screen: pause and the three speeds, the
// window commands, the date and the rolling cash, and the menu, options and
// finance icons at the right. It is a screen-sized window that is not
// interactive itself, so only its buttons take presses.
class ToolBar : public GWindow {
public:
    static constexpr float kBarHeight = 32.0f;

    // Builds the buttons for the current screen size and level.
    void BuildToolBar();
    void Update() override;
};
