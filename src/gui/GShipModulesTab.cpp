/*
 * Shows the current ship's modules as a grid of pictures, 6 columns by 4 visible rows scrolled by
 * whole rows, with a side panel for the selected module. CellWidth, CellHeight and CellAt share
 * one geometry, the grid starting 5 pixels in and 38 down, so Draw and Click agree on which cell
 * lies under a point. Draw sets the scroll bar's counts, paints filled cells, grey "Empty" cells
 * past the last module, the hovered module's bubble and then the panel with its scrap value at the
 * current planet. Click turns a hit cell into the selected module id in the manager's selection.
 */
#include "gui/GShipModulesTab.h"

#include <cmath>
#include <string>

#include "engine/FormatThousands.h"
#include "gui/GUIManager.h"
#include "gui/GWindow.h"
#include "gui/TradingDraw.h"
#include "gui/WindowManager.h"
#include "people/Person.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "ships/Module.h"
#include "ships/ModuleTable.h"
#include "ships/Ship.h"
#include "world/Destination.h"

namespace {
// The panel starts 510 pixels right of the window's left edge, past the separators at 498 and 510.
constexpr float kPanelOffset = 510.0f;
constexpr float kPanelWidth = 215.0f;
}  // namespace

GShipModulesTab::GShipModulesTab(GWindow& owner, GUIManager& manager) : BaseWindowTab(owner, kGridWidth), view(manager) {
    scrollBar.Attach(owner, 486, 35);
}

// Up to 23 modules the bar covers the 4 visible rows; above that it is count / 6 + 1, e.g. 30
// modules give 6 rows and 40 give 7.
int GShipModulesTab::ScrollRows(int moduleCount) { return moduleCount > 23 ? moduleCount / kColumns + 1 : kVisibleGridRows; }

// (490 - 10) / 6 = 80 pixels per cell.
float GShipModulesTab::CellWidth() const { return std::floor((kGridWidth - 10) / kColumns); }

// Five rows' worth of the window below the grid top; with a window height of 275 that is floor(230
// / 5) = 46, leaving the fifth row's space unused by the 4 drawn rows.
float GShipModulesTab::CellHeight() const { return std::floor((window.height - 35 - 10) / 5); }

int GShipModulesTab::ScrapValueShown(const Module& module, float costMultiplier) {
    const int price = Registry::Get<ModuleTable>().Type(module.type).price;
    // Half the module type's list price times the planet's multiplier, truncated: price 1000 at
    // multiplier 1.25 gives 625.
    return static_cast<int>(std::trunc(static_cast<double>(costMultiplier) * price * 0.5));
}

int GShipModulesTab::CellAt(int px, int py) const {
    const float left = window.x + 5, top = window.y + 38;
    // Points left of or above the grid are no cell.
    if (px < left || py < top) return -1;
    const int column = static_cast<int>((static_cast<float>(px) - left) / CellWidth());
    const int row = static_cast<int>((static_cast<float>(py) - top) / CellHeight());
    // Points past the sixth column or the fourth visible row are no cell; the index returned can
    // still exceed the module count, which callers check.
    if (column >= kColumns || row >= kVisibleGridRows) return -1;
    // The scroll position counts whole rows, so each scrolled row adds 6 to the index.
    return (scrollBar.Row() + row) * kColumns + column;
}

void GShipModulesTab::Draw() {
    // Layout first so window.x and window.y are current before any position is worked out.
    Layout();
    const Ship* ship = view.CurrentShip();
    if (!ship) return;
    const int count = static_cast<int>(ship->modules.size());
    // Counts are set before scrollBar.Row() is read in the loop below.
    scrollBar.SetCounts(ScrollRows(count), kVisibleGridRows);
    const ModuleTable& table = Registry::Get<ModuleTable>();
    const float w = CellWidth(), h = CellHeight();
    const float left = window.x + 5, top = window.y + 38;
    const WindowManager::Pointer& p = Registry::Get<WindowManager>().pointer;
    // Hover is looked for only while the pointer is inside the window.
    const int hovered = window.Contains(p.x, p.y) ? CellAt(p.x, p.y) : -1;
    for (int row = 0; row < kVisibleGridRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int index = (scrollBar.Row() + row) * kColumns + column;
            const float cx = left + w * static_cast<float>(column) + 1, cy = top + h * static_cast<float>(row) + 1;
            // Cells past the last module are drawn as grey outlines labelled "Empty", centred in
            // the cell.
            if (index >= count) {
                trading_draw::Outline(cx, cy, w - 2, h - 2, 0xFF808080u);
                const std::string empty = "Empty";
                trading_draw::Text(empty, cx + (w - 2 - static_cast<float>(trading_draw::TextWidth(empty))) / 2,
                                   cy + h / 2 - 7, 0xFF808080u);
                continue;
            }
            const Module& m = *ship->modules[static_cast<size_t>(index)];
            // The selected module's cell is filled green behind its picture.
            if (m.id == view.selection.shipModule) trading_draw::Fill(cx, cy, w - 2, h - 2, 0xC020C020u);
            const ModuleType::Picture pic = ModuleType::PictureOf(m.type);
            trading_draw::Picture(pic.page, pic.uLeft, pic.vTop, pic.uRight, pic.vBottom, cx + 2, cy + 2, w - 6, h - 6);
            trading_draw::Outline(cx, cy, w - 2, h - 2, trading_draw::kWhite);
            // A module with an occupant shows their 32-pixel portrait in the cell's bottom-right
            // corner.
            if (m.occupant) trading_draw::Portrait(*m.occupant, cx + w - 2 - 32, cy + h - 2 - 32, 32);
            // The bubble follows the pointer and only appears when bubble help is enabled in the
            // game settings.
            if (index == hovered && Registry::Get<Game>().bubbleHelpEnabled)
                Registry::Get<WindowManager>().ShowBubble(table.Type(m.type).shortName, p.x, p.y);
        }
    }
    trading_draw::Fill(window.x + 498, window.y + 35, 2, window.height - 40, 0x80FFFFFFu);
    trading_draw::Fill(window.x + 510, window.y + 35, 2, window.height - 40, 0x80FFFFFFu);

    // The panel of the selected module.
    const Module* selected = view.ShipModule();
    // Without a selected module the panel stays empty.
    if (!selected) return;
    const ModuleType& type = table.Type(selected->type);
    const float px = window.x + kPanelOffset + 5, py = window.y + 35, pw = kPanelWidth - 10;
    trading_draw::TitleBox(type.shortName, px, py, pw);
    const ModuleType::Picture pic = ModuleType::PictureOf(selected->type);
    trading_draw::Picture(pic.page, pic.uLeft, pic.vTop, pic.uRight, pic.vBottom, px + pw / 2 - 40, py + 20, 80, 60);
    // The scrap line goes below the wrapped description, using the height Wrapped reports.
    const float used = trading_draw::Wrapped(type.description, px, py + 86, pw);
    // The scrap value needs a planet's cost multiplier, so it is left out when there is none.
    if (const Destination* planet = view.CurrentPlanet())
        trading_draw::Text("SCRAP VALUE:" + FormatThousands(ScrapValueShown(*selected, planet->moduleCostMultiplier)) +
                               " CR",
                           px, py + 90 + used);
    // The panel's bubble area is the panel width by 200 pixels from its top.
    const bool overPanel = p.x >= px && p.x < px + pw && p.y >= py && p.y < py + 200;
    if (overPanel && Registry::Get<Game>().bubbleHelpEnabled && !type.bubbleText.empty())
        Registry::Get<WindowManager>().ShowBubble(type.bubbleText, p.x, p.y);
}

bool GShipModulesTab::Click(int px, int py) {
    Layout();
    const Ship* ship = view.CurrentShip();
    // Indices past the last module, from the empty cells, are ignored and return false so the
    // click goes no further.
    if (!ship) return false;
    const int index = CellAt(px, py);
    if (index < 0 || index >= static_cast<int>(ship->modules.size())) return false;
    // The sound plays only for a hit on a real module.
    Registry::Get<Game>().PlaySound(4);
    view.selection.shipModule = ship->modules[static_cast<size_t>(index)]->id;
    return true;
}
