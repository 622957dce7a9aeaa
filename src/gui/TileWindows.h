#pragma once

class WindowManager;

// Arranges the open planet, ship and map windows in columns from the top
// left, in window-manager order, keeping clear of the band above the bottom
// of the screen. A window too wide for the next column keeps its place.
void TileWindows(WindowManager& manager);
