/*
 * Stacks planet, ship and map windows down a column from y = 24. When the next window would reach
 * within 125 pixels of the screen bottom, it starts a new column to the right of the widest window
 * in the current one. Windows of other kinds are skipped, and a window that would not fit before
 * the right edge is left where it was.
 */
#include "gui/TileWindows.h"

#include <algorithm>

#include "gui/GWindow.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/Game.h"

namespace {
constexpr int kTop = 24;
constexpr int kBottomBand = 125;
}  // namespace

void TileWindows(WindowManager& manager) {
    const Game& game = Registry::Get<Game>();
    float left = 0.0f, columnWidth = 0.0f, next = kTop;
    for (int i = 0; i < manager.Count(); ++i) {
        GWindow* w = manager.GetWindow(i);
        if (!w || !(w->kind == GWindow::kPlanet || w->kind == GWindow::kShip || w->kind == GWindow::kMapWindow))
            continue;
        // The column is full when the window's bottom would reach the band. For example, on a
        // 768-pixel screen the limit is 643, so with next at 500 a 150-tall window (650) starts a
        // new column.
        if (next + w->height >= static_cast<float>(game.screenHeight - kBottomBand)) {
            left += columnWidth;
            next = kTop;
            if (left + w->width < static_cast<float>(game.screenWidth)) {
                w->x = left;
                w->y = kTop;
                columnWidth = w->width;
                next = kTop + w->height;
                w->Layout();
            }
        } else if (left + w->width < static_cast<float>(game.screenWidth)) {
            w->x = left;
            w->y = next;
            columnWidth = std::max(columnWidth, w->width);
            next += w->height;
            w->Layout();
        }
    }
}
