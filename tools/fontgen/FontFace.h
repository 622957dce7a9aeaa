#pragma once

#include <string>

// How one bitmap font is cut from a TrueType face.
struct FontFace {
    std::string name;          // texture name in the game
    std::string ttfPath;
    int pointSize = 11;        // at 72 dpi one point is one pixel
    unsigned horizontalDpi = 72;
    unsigned verticalDpi = 72;
    int hinting = 0;           // TTF_HINTING_*
    int spacing = 0;           // pixels the game adds after every glyph
    int baselineRow = 9;       // cell rows above the baseline
    int penColumn = 1;         // cell column of the pen
    // Left-aligned faces drop the side bearings: ink starts at penColumn and
    // letterGap clear columns separate it from the next glyph's ink.
    bool leftAligned = false;
    int letterGap = 1;
    bool cargoMarks = false;   // cells 93-95 hold the cargo marks instead of letters
};
