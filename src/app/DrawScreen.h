#pragma once

// The map screen's frame, in its fixed order: the tile engine (backdrop, suns,
// stars or the course grid), the route lines, planets, ships, their labels,
// the dock tags, the windows, the course setter in place of the pointer and
// the screen's outline.
void DrawScreen();
// A left press on the map that no course plotting took: windows first, then
// the planets (and their dock tags), then the ships. True when taken.
bool MapOnLeftClick();
// A right press on the map: ends course plotting, else the ships, then the
// dock tags. True when taken.
bool MapOnRightClick();
// Where the pointer is, in screen pixels.
void MapCursor(int& x, int& y);
