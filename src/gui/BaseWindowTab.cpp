/*
 * Places a tab's rows and its clickable rectangle from the window's position, and maps screen
 * points back to row numbers.
 */
#include "gui/BaseWindowTab.h"

#include "gui/GWindow.h"

BaseWindowTab::BaseWindowTab(GWindow& owner, float width) : window(owner), rowWidth(width) {
    scrollBar.Attach(owner, 35, 500);
}

void BaseWindowTab::Layout() {
    originX = window.x + 5;
    originY = window.y + 35;
    for (int k = 0; k < kRows; ++k) rows[static_cast<size_t>(k)] = {originX, originY + kRowSpacing * k, rowWidth};
    rect = {static_cast<int>(originX), static_cast<int>(originY), static_cast<int>(originX + rowWidth),
            static_cast<int>(window.y + window.height)};
}

int BaseWindowTab::RowAt(int px, int py) const {
    if (px < rect.left || px >= rect.right || py < rect.top) return -1;
    // A point 30 pixels below the top gives row 2. Rows past 19, and points left of, right of or
    // above the rectangle, give -1.
    const int k = (py - rect.top) / kRowSpacing;
    return k < kRows ? k : -1;
}
