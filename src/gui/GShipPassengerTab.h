#pragma once
#include "gui/GTradeListTab.h"

// The passengers aboard and where they go; the panel shows the selected one's
// thought about the ship, fare, satisfaction and the five scores behind it.
class GShipPassengerTab : public GTradeListTab {
public:
    static constexpr int kVisibleRows = 19;
    static constexpr float kPortrait = 74.0f;

    GShipPassengerTab(GWindow& owner, GUIManager& view);

    int Entries() const override;
    int SelectedIndex() const override;
    void DrawHeader(float x, float y) override;
    void DrawRow(int index, float x, float y) override;
    void DrawPanel(float x, float y) override;
    void Select(int index, bool doubleClick) override;

    // Good (positive) or bad (negative) marks a score earns, -3..3.
    static int Marks(float score);
};
