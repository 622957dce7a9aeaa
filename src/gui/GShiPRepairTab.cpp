/*
 * Repair list tab with no entries and empty rows; its panel shows a fixed title whenever a ship is
 * current.
 */
#include "gui/GShiPRepairTab.h"

#include "gui/GUIManager.h"
#include "gui/TradingDraw.h"
#include "ships/Ship.h"

GShiPRepairTab::GShiPRepairTab(GWindow& owner, GUIManager& manager) : GTradeListTab(owner, manager, 1, kVisibleRows) {}

// LATER(faults): one row per fault of the ship's fault list.
int GShiPRepairTab::Entries() const { return 0; }

// Unlike the other tabs, the selection here is a raw row index, returned as stored.
int GShiPRepairTab::SelectedIndex() const { return view.selection.fault; }

void GShiPRepairTab::DrawHeader(float x, float y) {
    trading_draw::Text("SYSTEM                           FAULT", x + 10, y, trading_draw::kWhite);
}

void GShiPRepairTab::DrawRow(int /*index*/, float /*x*/, float /*y*/) {}

void GShiPRepairTab::DrawPanel(float x, float y) {
    const Ship* ship = view.CurrentShip();
    if (!ship) return;
    trading_draw::TitleBox("NO FAULTS LISTED", x, y, kPanelWidth - 10);
}

// Stores the index unchecked, since there are no rows to match.
void GShiPRepairTab::Select(int index, bool /*doubleClick*/) { view.selection.fault = index; }
