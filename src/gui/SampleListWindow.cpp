/*
 * A two-tab sample window. Open builds it through the window manager. The list tab shows up to 20
 * rows of numbered entries, scrolled by a bar owned by a BaseWindowTab, and a click selects one.
 * The options tab holds two labelled buttons, two arrow buttons sharing `number`, and a default
 * Close button. Update lays out the list and syncs the window's scrollPosition with that bar.
 * DrawContents and OnClick both take the first shown entry from FirstRow.
 */
#include "gui/SampleListWindow.h"

#include <algorithm>
#include <string>

#include "engine/D3DEngine.h"
#include "engine/Sprite.h"
#include "engine/TextEngine.h"
#include "gui/GButton.h"
#include "gui/GuiAtlas.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"

namespace {
constexpr int kListTab = 0;
constexpr int kOptionsTab = 1;
constexpr int kVisibleRows = 20;
}  // namespace

// Setup runs on the window the manager returns after adding it, so `serial` is available for the
// name.
SampleListWindow& SampleListWindow::Open(int entries) {
    WindowManager& manager = Registry::Get<WindowManager>();
    auto window = std::make_unique<SampleListWindow>(entries);
    auto& added = static_cast<SampleListWindow&>(manager.Add(std::move(window)));
    added.Reset();
    added.kind = kMapWindow;
    added.width = 300;
    added.height = 330;
    added.SetName("Sample list " + std::to_string(added.serial));
    added.SetTabName(kListTab, "LIST");
    added.SetTabName(kOptionsTab, "OPTIONS");
    added.MakeTabs(2);
    // The window's own scrollBar pointer aliases the list tab's bar, which sits at (277, 38) and
    // counts entries against 20 visible rows.
    added.list_ = std::make_unique<BaseWindowTab>(added, 262.0f);
    added.list_->scrollBar.Attach(added, 277, 38);
    added.list_->scrollBar.SetCounts(added.entries_, kVisibleRows);
    added.scrollBar = &added.list_->scrollBar;
    added.SetListSize(added.entries_, kVisibleRows);

    GButton& labels = added.AddButton();
    labels.SetUp(4, 64, 20, 50, 22, 22, 16);
    labels.SetLabelText("Labels");
    labels.tab = kOptionsTab;
    GButton& traffic = added.AddButton();
    traffic.SetUp(4, 66, 20, 80, 22, 22, 16);
    traffic.SetLabelText("Traffic");
    traffic.tab = kOptionsTab;
    // Both arrow buttons target `number`, which the options tab shows.
    GButton& more = added.AddButton();
    more.SetUp(0, 76, 20, 120, 21, 21, 14);
    more.target = &added.number;
    more.tab = kOptionsTab;
    GButton& less = added.AddButton();
    less.SetUp(0, 77, 46, 120, 21, 21, 13);
    less.target = &added.number;
    less.tab = kOptionsTab;
    GButton& close = added.AddButton();
    close.SetUp(0, 36, 90, 290, 120, 21, 0);
    close.SetLabelText("Close");
    close.isDefault = true;
    close.tab = kOptionsTab;
    // Every button here is placed on the options tab.
    added.Finish();
    return added;
}

// The entry count is held within 0 to kMaxEntries.
SampleListWindow::SampleListWindow(int entries) : entries_(std::clamp(entries, 0, kMaxEntries)) {}

// Before the list tab exists the first row is 0.
int SampleListWindow::FirstRow() const { return list_ ? list_->scrollBar.Row() : 0; }

void SampleListWindow::Update() {
    if (list_) {
        list_->Layout();
        // The wheel and the arrows move the bar; the window's own position follows it.
        scrollPosition = std::min(FirstRow(), maxScroll);
    }
    GWindow::Update();
    // The bar reacts only on the list tab and while the window is interactive.
    if (currentTab == kListTab && list_ && interactive) list_->scrollBar.Update();
}

void SampleListWindow::DrawContents() {
    FillBackground();
    // The background is filled even when nothing else can be drawn.
    if (!WindowManager::CanDraw() || !list_) return;
    TextEngine& text = Registry::Get<TextEngine>();
    if (currentTab == kOptionsTab) {
        text.AddQueueString(std::to_string(number), x + 80, y + 124, 0xFFC0C0C0u);
        return;
    }
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.SetTexture("gui");
    const int first = FirstRow();
    // With 25 entries and first row 20, entries 20 to 24 fill five rows.
    for (int k = 0; k < kVisibleRows && first + k < entries_; ++k) {
        const BaseWindowTab::Row& row = list_->rows[static_cast<size_t>(k)];
        const int entry = first + k;
        // The selected entry gets a 12-pixel highlight across its row, with dark text on it.
        if (entry == selected) {
            Sprite bar;
            bar.axisAligned = true;
            bar.width = row.width;
            bar.height = 12;
            bar.SetPosition(row.x + row.width / 2, row.y + 6);
            GuiAtlas::Cut(bar, "list_row_lit");
            bar.Draw();
        }
        // Entries are shown numbered from 1.
        text.AddQueueString("Entry " + std::to_string(entry + 1), row.x + 4, row.y,
                            entry == selected ? 0xFF101010u : 0xFFC0C0C0u);
    }
    if (entries_ == 0) text.AddQueueString("(empty)", x + 10, y + 40, 0xFF808080u);
}

bool SampleListWindow::OnClick() {
    if (currentTab != kListTab || !list_) return false;
    const WindowManager::Pointer& p = Registry::Get<WindowManager>().pointer;
    const int row = list_->RowAt(p.x, p.y);
    // A click below the last entry leaves the selection as it was.
    if (row < 0 || FirstRow() + row >= entries_) return false;
    selected = FirstRow() + row;
    return true;
}
