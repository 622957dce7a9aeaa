#pragma once

#include "Image.h"

// Hand-drawn cells of the body font: the three cargo marks of the cargo
// tables (hazardous, perishable, contraband) and the box of the spare cell.
class CellIcons {
public:
    static constexpr int kHazardous = 93;
    static constexpr int kPerishable = 94;
    static constexpr int kContraband = 95;
    static constexpr int kSpare = 99;

    static bool isCargoMark(int cell) { return cell >= kHazardous && cell <= kContraband; }

    // Draws the icon of `cell` into the 12 x 12 cell at (x, y) and returns
    // its advance width; 0 for a cell without an icon.
    static int draw(int cell, Image& texture, int x, int y);
};
