/*
 * Fills the trading view's cargo tab from the ship the view currently shows. The list base asks it
 * for the row count and the selected row, then has it draw the header, each visible row and the
 * side panel, and passes clicks to Select. The selection is stored as a cargo id in
 * view.selection.shipCargo rather than as a row. SelectedIndex therefore searches the current
 * cargo for that id on every call and gives -1 once the item is gone. Row indexes are checked
 * through At, which gives null for a missing ship or an out-of-range index.
 */
#include "gui/ShipCargoTab.h"

#include <algorithm>
#include <string>

#include "engine/FormatThousands.h"
#include "gui/GUIManager.h"
#include "gui/GWindow.h"
#include "gui/TradingDraw.h"
#include "people/CargoItem.h"
#include "people/CargoManager.h"
#include "platform/Registry.h"
#include "shell/GDate.h"
#include "shell/StringDatabase.h"
#include "ships/Ship.h"
#include "world/Destination.h"
#include "world/Destinations.h"

namespace {
// Null when no ship is shown or the index is outside the cargo list, so callers can skip the row.
const CargoItem* At(const GUIManager& view, int index) {
    const Ship* s = view.CurrentShip();
    if (!s || index < 0 || index >= static_cast<int>(s->cargo.size())) return nullptr;
    return s->cargo[static_cast<size_t>(index)];
}

// An index with no destination shows as "?" instead of failing.
std::string PlanetName(int index) {
    const Destination* d = Registry::Get<Destinations>().Find(index);
    return d ? d->name : std::string("?");
}
}  // namespace

ShipCargoTab::ShipCargoTab(GWindow& owner, GUIManager& manager) : GTradeListTab(owner, manager, 1, kVisibleRows) {}

int ShipCargoTab::Entries() const {
    const Ship* s = view.CurrentShip();
    return s ? static_cast<int>(s->cargo.size()) : 0;
}

int ShipCargoTab::SelectedIndex() const {
    const Ship* s = view.CurrentShip();
    if (!s) return -1;
    // A linear search by id, so the highlight follows the item even when the cargo list is
    // reordered or shrinks.
    for (size_t i = 0; i < s->cargo.size(); ++i)
        if (s->cargo[i]->id == view.selection.shipCargo) return static_cast<int>(i);
    return -1;
}

// The offsets must match the four fields of the header string; otherwise Columns draws the whole
// string at the first offset.
void ShipCargoTab::DrawHeader(float x, float y) {
    // Kind, marks, tons and destination over their columns.
    trading_draw::Columns(Registry::Get<StringDatabase>().GetString("messages", 112), x, y, {15, 254, 325, 390});
}

void ShipCargoTab::DrawRow(int index, float x, float y) {
    const CargoItem* item = At(view, index);
    if (!item) return;
    trading_draw::Text(Registry::Get<CargoManager>().CategoryOf(*item).name, x + 15, y);
    if (item->hazardous) trading_draw::Mark(126, x + 254, y);
    if (item->perishable) trading_draw::Mark(231, x + 266, y);
    if (item->stolen) trading_draw::Mark(222, x + 278, y);
    trading_draw::Text(std::to_string(item->weight), x + 325, y);
    // The agreed rate is shown, in blue, only for hazardous, perishable or stolen cargo; ordinary
    // rows leave that column blank.
    if (item->stolen || item->hazardous || item->perishable)
        trading_draw::Text(std::to_string(item->agreedRate) + " CR", x + 345, y, trading_draw::kBlue);
    trading_draw::Text(PlanetName(item->destination), x + 390, y);
    // The bar shows the share of the delivery window still left. For example, with a deadline at
    // hour 500, now hour 440 and a 120-hour window: left is 60 and the fraction is 0.5, so 20 of
    // the 40 pixels are filled. A past deadline gives a negative fraction, which is clamped to an
    // empty bar. The deadlineHours > 0 test keeps the division from being by zero.
    if (item->perishable && item->deadlineHours > 0) {
        const int left = item->deadlineHour - Registry::Get<GDate>().HourOfYear();
        const float fraction = static_cast<float>(left) / static_cast<float>(item->deadlineHours);
        trading_draw::Bar(x + 200, y + 3, 40, 6, std::clamp(fraction, 0.0f, 1.0f), 0xC04080FFu);
    }
}

void ShipCargoTab::DrawPanel(float x, float y) {
    const CargoItem* item = view.ShipCargo();
    if (!item) return;
    StringDatabase& strings = Registry::Get<StringDatabase>();
    const CargoCategory& category = Registry::Get<CargoManager>().CategoryOf(*item);
    const float w = kPanelWidth - 10;
    trading_draw::TitleBox(category.name, x, y, w);
    // Wrapped returns the height the description took, so the lines below move down with its
    // length.
    float line = y + 22 + trading_draw::Wrapped(category.description, x, y + 22, w);
    // The fee is rate times tons, computed in double. For example, 1200 CR a ton for 15 tons gives
    // 18000 before thousands formatting.
    trading_draw::Text("FEE:    " + FormatThousands(static_cast<double>(item->agreedRate) * item->weight) + " CR", x,
                       line + 8);
    trading_draw::Text(strings.GetString("messages", 104) + "  " + PlanetName(item->origin), x, line + 24);
    trading_draw::Text(strings.GetString("messages", 105) + "  " + PlanetName(item->destination), x, line + 38);
    // Only one warning line is shown. Perishable wins over stolen, and stolen wins over hazardous.
    if (item->perishable)
        trading_draw::Text(strings.GetString("messages", 98), x, line + 56, trading_draw::kBlue);
    else if (item->stolen)
        trading_draw::Text(strings.GetString("messages", 101), x, line + 56, trading_draw::kRed);
    else if (item->hazardous)
        trading_draw::Text(strings.GetString("messages", 96), x, line + 56, trading_draw::kRed);
}

void ShipCargoTab::Select(int index, bool /*doubleClick*/) {
    // An index outside the list leaves the selection as it was.
    if (const CargoItem* item = At(view, index)) view.selection.shipCargo = item->id;
}
