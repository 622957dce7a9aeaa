#pragma once
#include "gui/GTradeListTab.h"

// The starport bar: everyone in the planet's crew list (candidates, droids
// for sale, the company's own people on shore leave) with wages and skills,
// and a panel with the selected person's portrait and qualities.
class GStarportBarTab : public GTradeListTab {
public:
    static constexpr int kVisibleRows = 19;
    static constexpr uint32_t kTooDear = 0xFFC02020u;
    // The profiler's name for the panel's drawing.
    static constexpr const char* kProfileName = "GstarportBarPanel::Draw";

    GStarportBarTab(GWindow& owner, GUIManager& view);

    int Entries() const override;
    int SelectedIndex() const override;
    void DrawHeader(float x, float y) override;
    void DrawRow(int index, float x, float y) override;
    void DrawPanel(float x, float y) override;
    void Select(int index, bool doubleClick) override;
};
