/*
 * Lets `isOn` override the base state: style 16 shows on or off, and other styles only light up.
 */
#include "gui/GMenuButton.h"

void GMenuButton::UpdateState() {
    GButton::UpdateState();
    if (!isOn || state == kHidden || state == kDisabled || !OnCurrentTab()) return;
    if (style == 16)
        state = isOn() ? kOn : kOff;
    else if (isOn())
        state = kLit;
}
