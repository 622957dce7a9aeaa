#pragma once
#include "gui/GTradeListTab.h"

// The ship's faults with their repair cost and progress. The ship keeps no
// fault list yet, so the page lists nothing and its repair button waits.
class GShiPRepairTab : public GTradeListTab {
public:
    static constexpr int kVisibleRows = 19;

    GShiPRepairTab(GWindow& owner, GUIManager& view);

    int Entries() const override;
    int SelectedIndex() const override;
    void DrawHeader(float x, float y) override;
    void DrawRow(int index, float x, float y) override;
    void DrawPanel(float x, float y) override;
    void Select(int index, bool doubleClick) override;
};
