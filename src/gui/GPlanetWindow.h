#pragma once
#include <string>

#include "gui/GWindow.h"

class Destination;

// A small window of facts about a planet (tech and law levels, port class,
// who and what waits there, fees, production) and its notes.
class GPlanetWindow : public GWindow {
public:
    enum Tab { kFacts = 0, kNotes = 1 };
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 155;
    static constexpr int kFactRows = 9;

    // Opens a window for planet `index`; null when there is no such planet.
    static GPlanetWindow* Open(int index);
    // "A" … "E" for port classes 1 … 5, "?" otherwise.
    static std::string StarportLetter(int starportClass);
    // The text of fact row k (0..5; the last three rows are bars).
    static std::string FactValue(int row, const Destination& planet);

    void DrawContents() override;
    void Hover() override;
};
