#pragma once
#include "gui/GTradeListTab.h"

// The freight waiting at the planet: kind marks, price, weight and
// destination, dimmed where the current ship has no room of the right kind;
// the panel shows what loading would pay. A double click loads.
class GPlanetCargoTab : public GTradeListTab {
public:
    static constexpr int kVisibleRows = 18;

    GPlanetCargoTab(GWindow& owner, GUIManager& view);

    int Entries() const override;
    int SelectedIndex() const override;
    void DrawHeader(float x, float y) override;
    void DrawRow(int index, float x, float y) override;
    void DrawPanel(float x, float y) override;
    void Select(int index, bool doubleClick) override;
};
