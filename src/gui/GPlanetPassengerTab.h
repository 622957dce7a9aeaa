#pragma once
#include "gui/GTradeListTab.h"

// The passengers waiting at the planet, with the selected one's destination,
// distance and the ship's price, and the board button. A double click boards.
class GPlanetPassengerTab : public GTradeListTab {
public:
    static constexpr int kVisibleRows = 18;

    GPlanetPassengerTab(GWindow& owner, GUIManager& view);

    int Entries() const override;
    int SelectedIndex() const override;
    void DrawHeader(float x, float y) override;
    void DrawRow(int index, float x, float y) override;
    void DrawPanel(float x, float y) override;
    void Select(int index, bool doubleClick) override;
};
