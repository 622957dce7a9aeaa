#pragma once
#include <functional>

#include "gui/GButton.h"

// A menu button whose look follows a setting the menu holds: a check box
// ticked while `isOn` answers yes, or a list entry lit while it is the
// chosen one.
class GMenuButton : public GButton {
public:
    void UpdateState() override;

    std::function<bool()> isOn;
};
