#pragma once
#include "gui/GTradeListTab.h"

// The modules offered at the planet with their prices here, and the sale
// panel of the selected one. A double click buys it for the current ship.
class GForSaleTab : public GTradeListTab {
public:
    static constexpr int kVisibleRows = 19;

    GForSaleTab(GWindow& owner, GUIManager& view);

    int Entries() const override;
    int SelectedIndex() const override;
    void DrawHeader(float x, float y) override;
    void DrawRow(int index, float x, float y) override;
    void DrawPanel(float x, float y) override;
    void Select(int index, bool doubleClick) override;
};
