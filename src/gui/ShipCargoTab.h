#pragma once
#include "gui/GTradeListTab.h"

// The cargo aboard: kind, marks, tons, agreed pay and destination, with the
// shelf life of perishables; the panel describes the selected item.
class ShipCargoTab : public GTradeListTab {
public:
    static constexpr int kVisibleRows = 19;

    ShipCargoTab(GWindow& owner, GUIManager& view);

    int Entries() const override;
    int SelectedIndex() const override;
    void DrawHeader(float x, float y) override;
    void DrawRow(int index, float x, float y) override;
    void DrawPanel(float x, float y) override;
    void Select(int index, bool doubleClick) override;
};
