#pragma once
#include <cstdint>

#include "gui/GTradeListTab.h"

// The ship's faults with their repair cost and progress. The selected fault
// is followed by its serial, so when a repair finishes and the fault leaves
// the list the selection is cleared rather than sliding to the next row.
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

private:
    // Brings the view's selected index in line with the fault it named.
    void Follow() const;

    mutable uint32_t serial_ = 0;
    mutable int shipNumber_ = -1;
};
