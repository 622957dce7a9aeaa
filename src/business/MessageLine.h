#pragma once
#include <string>

// One line of the message log: what was said, its colour category and the
// object a click on it leads to.
struct MessageLine {
    // 0 red (trouble), 1 yellow (warning), 2 green (good news).
    enum Category { kRed = 0, kYellow = 1, kGreen = 2 };
    // Links below this are planet indices; from it on, ship number + kShipLink.
    static constexpr int kShipLink = 1000;

    std::string text;
    int category = kGreen;
    // A planet index, a ship number + kShipLink, or -1 / 0 for nothing.
    int link = -1;
};
