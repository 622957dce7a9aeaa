#pragma once
#include "gui/BaseWindowTab.h"

class GUIManager;
class Module;

// The ship's modules as a grid of pictures, 6 across and 4 rows at a time,
// scrolled by whole rows; the panel describes the selected one and what
// scrapping it would fetch here.
class GShipModulesTab : public BaseWindowTab {
public:
    static constexpr int kColumns = 6;
    static constexpr int kVisibleGridRows = 4;
    static constexpr float kGridWidth = 490.0f;

    GShipModulesTab(GWindow& owner, GUIManager& view);

    void Draw() override;
    bool Click(int px, int py) override;

    // Rows the scroll bar runs over for a ship with this many modules.
    static int ScrollRows(int moduleCount);
    float CellWidth() const;
    float CellHeight() const;
    // The module index under a screen point, or -1.
    int CellAt(int px, int py) const;
    // What the panel offers for the module at this planet's prices.
    static int ScrapValueShown(const Module& module, float costMultiplier);

    GUIManager& view;
};
