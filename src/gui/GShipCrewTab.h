#pragma once
#include "gui/GTradeListTab.h"

// The crew aboard with jobs, skills and wages; the panel shows the selected
// member's portrait and qualities beside the sack, shore-leave and wage-talk buttons.
class GShipCrewTab : public GTradeListTab {
public:
    static constexpr int kVisibleRows = 19;
    static constexpr float kPortrait = 74.0f;

    GShipCrewTab(GWindow& owner, GUIManager& view);

    int Entries() const override;
    int SelectedIndex() const override;
    void DrawHeader(float x, float y) override;
    void DrawRow(int index, float x, float y) override;
    void DrawPanel(float x, float y) override;
    void Select(int index, bool doubleClick) override;
};
