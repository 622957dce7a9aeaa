#pragma once
#include "gui/BaseWindowTab.h"

class GUIManager;
class Ship;

// The ship's fuel and prices: efficiency, capacity and the three grades in
// the tank, the refuel buttons and automatic-refuel switches, and while the
// ship is away from port the price arrows.
class GShipConfigTab : public BaseWindowTab {
public:
    GShipConfigTab(GWindow& owner, GUIManager& view);

    // The refuel buttons, mode switches and price arrows of the page.
    void AddButtons();
    // Per frame: the arrows point at the current ship's prices and show only away from port.
    void PrepareButtons();
    void Draw() override;

    // 1 − 0.15 per fuel leak, doubled with an injector, × 1.5 with a scoop.
    static double FuelEfficiency(int leaks, bool injector, bool scoop);

    GUIManager& view;

private:
    int spare_ = 0;  // what the arrows edit while there is no ship
};
