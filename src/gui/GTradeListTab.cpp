/*
 * Implements the list page that the trading view's windows derive from: a header, a scrolled
 * column of rows with the selected one highlighted, the separators and a side panel, all filled in
 * by the derived class through its pure virtual hooks. Draw and Click both lay the page out first
 * and share RowTop and EntryAtRow, so a click lands on the row drawn under it. Click also tells
 * single from double clicks by entry and time and passes that to Select.
 */
#include "gui/GTradeListTab.h"

#include <algorithm>

#include "gui/GWindow.h"
#include "gui/TradingDraw.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "shell/Game.h"

GTradeListTab::GTradeListTab(GWindow& owner, GUIManager& manager, int headerLines, int visibleRows)
    : BaseWindowTab(owner, static_cast<float>(kListWidth)),
      view(manager),
      headerLines_(headerLines),
      visibleRows_(std::clamp(visibleRows, 1, kRows)) {
    scrollBar.Attach(owner, 486, 35);
}

float GTradeListTab::RowTop(int k) const {
    // Header lines take row slots above the first entry row; with one header line row 0 sits one
    // kRowSpacing below window.y + 35.
    return window.y + 35 + static_cast<float>((headerLines_ + k) * kRowSpacing);
}

int GTradeListTab::EntryAtRow(int k) const {
    // -1 for a row outside the visible range, or when the entry would lie past the last one.
    if (k < 0 || k >= visibleRows_) return -1;
    const int entry = FirstRow() + k;
    return entry < Entries() ? entry : -1;
}

void GTradeListTab::Draw() {
    Layout();
    // Counts are set before FirstRow is read, so the scroll position fits the current number of
    // entries.
    scrollBar.SetCounts(Entries(), visibleRows_);
    const float x = window.x + 5;
    DrawHeader(x, window.y + 35);
    const int selected = SelectedIndex();
    for (int k = 0; k < visibleRows_; ++k) {
        const int entry = EntryAtRow(k);
        // Once a row is past the last entry every later row is too, so the loop stops.
        if (entry < 0) break;
        if (entry == selected) trading_draw::RowHighlight(x, RowTop(k), static_cast<float>(kListWidth));
        DrawRow(entry, x, RowTop(k));
    }
    // The separators between the list and its panel.
    trading_draw::Fill(window.x + 498, window.y + 35, 2, window.height - 40, 0x80FFFFFFu);
    trading_draw::Fill(window.x + 510, window.y + 35, 2, window.height - 40, 0x80FFFFFFu);
    DrawPanel(window.x + kPanelOffset + 5, window.y + 35);
}

bool GTradeListTab::Click(int px, int py) {
    Layout();
    // Clicks outside the 480-pixel list column, including on the panel, are not taken.
    if (px < window.x + 5 || px >= window.x + 5 + kListWidth) return false;
    const float top = RowTop(0);
    if (py < top) return false;
    // The row is the offset from row 0 in whole kRowSpacing steps.
    const int k = static_cast<int>((static_cast<float>(py) - top) / kRowSpacing);
    const int entry = EntryAtRow(k);
    if (entry < 0) return false;
    Registry::Get<Game>().PlaySound(kClickSound);
    const double now = clock_source::NowMs();
    // A double click needs the same entry clicked again within 250 ms.
    const bool twice = entry == lastClicked_ && now - lastClickMs_ <= kDoubleClickMs;
    // After a double click the memory is cleared, so a third quick click starts a new single click
    // rather than a second double.
    lastClicked_ = twice ? -1 : entry;
    lastClickMs_ = now;
    Select(entry, twice);
    return true;
}
