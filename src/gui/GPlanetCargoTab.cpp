/*
 * Draws the freight list for the planet the manager has current. Each method resolves that planet
 * on every call, and rows are reached by index through At, so a missing planet or a stale index
 * leaves a row blank. Selection goes the other way: Select stores the chosen item's id in the
 * shared selection, and SelectedIndex finds that id again by a linear search. The panel reads the
 * selected item from the manager and works out distance and pay from the current planet and ship.
 */
#include "gui/GPlanetCargoTab.h"

#include <cmath>
#include <string>

#include "engine/FormatThousands.h"
#include "gui/GUIManager.h"
#include "gui/GWindow.h"
#include "gui/TradingDraw.h"
#include "people/CargoItem.h"
#include "people/CargoManager.h"
#include "platform/Registry.h"
#include "shell/StringDatabase.h"
#include "ships/Ship.h"
#include "world/Destination.h"
#include "world/Destinations.h"

namespace {
// Null for no current planet or an index outside the cargo list, so callers can pass any row
// number the list asks for.
const CargoItem* At(const GUIManager& view, int index) {
    const Destination* p = view.CurrentPlanet();
    if (!p || index < 0 || index >= static_cast<int>(p->cargo.size())) return nullptr;
    return p->cargo[static_cast<size_t>(index)];
}

// An unknown destination index shows as "?" rather than failing the row.
std::string PlanetName(int index) {
    const Destination* d = Registry::Get<Destinations>().Find(index);
    return d ? d->name : std::string("?");
}

// Items with any of these three flags carry their own price; all other freight is paid at the
// ship's cargo rate.
bool Special(const CargoItem& item) { return item.stolen || item.hazardous || item.perishable; }
}  // namespace

GPlanetCargoTab::GPlanetCargoTab(GWindow& owner, GUIManager& manager) : GTradeListTab(owner, manager, 2, kVisibleRows) {}

int GPlanetCargoTab::Entries() const {
    const Destination* p = view.CurrentPlanet();
    return p ? static_cast<int>(p->cargo.size()) : 0;
}

// Returns -1 when there is no planet or the selected id is no longer among the planet's cargo, for
// example after it was loaded.
int GPlanetCargoTab::SelectedIndex() const {
    const Destination* p = view.CurrentPlanet();
    if (!p) return -1;
    for (size_t i = 0; i < p->cargo.size(); ++i)
        if (p->cargo[i]->id == view.selection.planetCargo) return static_cast<int>(i);
    return -1;
}

void GPlanetCargoTab::DrawHeader(float x, float y) {
    const std::string waiting = Registry::Get<StringDatabase>().GetString("messages", 125);
    trading_draw::Text("    " + std::to_string(Entries()) + " " + waiting, x, y);
    trading_draw::Columns("CARGO DESCRIPTION            H P I  WEIGHT  DESTINATION", x, y + 12, {15, 254, 295, 377});
}

void GPlanetCargoTab::DrawRow(int index, float x, float y) {
    const CargoItem* item = At(view, index);
    if (!item) return;
    const CargoCategory& category = Registry::Get<CargoManager>().CategoryOf(*item);
    const Ship* ship = view.CurrentShip();
    // A fixed category is always yellow; otherwise the row is normal text only when there is a
    // ship and it can load the item, and dim in every other case.
    uint32_t colour = trading_draw::kDim;
    if (category.fixed)
        colour = trading_draw::kYellow;
    else if (ship && ship->CanLoad(*item))
        colour = trading_draw::kText;
    trading_draw::Text(category.name, x + 15, y, colour);
    if (item->hazardous) trading_draw::Mark(126, x + 254, y, colour);
    if (item->perishable) trading_draw::Mark(231, x + 266, y, colour);
    if (item->stolen) trading_draw::Mark(222, x + 278, y, colour);
    trading_draw::Text(std::to_string(item->weight), x + 300, y, colour);
    // Only special items show a price, in blue, because ordinary freight has no price of its own.
    if (Special(*item)) trading_draw::Text(std::to_string(item->price) + " CR", x + 325, y, trading_draw::kBlue);
    trading_draw::Text(PlanetName(item->destination), x + 377, y, colour);
}

void GPlanetCargoTab::DrawPanel(float x, float y) {
    const CargoItem* item = view.PlanetCargo();
    const Destination* here = view.CurrentPlanet();
    const Ship* ship = view.CurrentShip();
    if (!item || !here) return;
    StringDatabase& strings = Registry::Get<StringDatabase>();
    const CargoCategory& category = Registry::Get<CargoManager>().CategoryOf(*item);
    trading_draw::TitleBox(category.name, x, y, kPanelWidth - 10);
    // The distance is truncated, then integer-divided by 30: 95.7 gives 95 / 30 = 3 light years,
    // and anything under 30 gives 0.
    const int ly = static_cast<int>(std::trunc(here->DistanceTo(item->destination))) / 30;
    trading_draw::Text("Distance:  " + std::to_string(ly) + " LightYears", x, y + 40);
    // Special items pay their own price; others pay the ship's cargo rate, or 0 with no ship. At 3
    // light years and a rate of 200, the line reads 600 CR.
    const int rate = Special(*item) ? item->price : (ship ? ship->cargoRate : 0);
    trading_draw::Text(strings.GetString("messages", 100) + " " + FormatThousands(static_cast<double>(ly) * rate) + " CR",
                       x, y + 60);
    trading_draw::Wrapped(category.description, x, y + 80, kPanelWidth - 15);
    // Only one warning is shown, in this order: perishable before stolen before hazardous, so a
    // stolen hazardous item shows the stolen message.
    if (item->perishable) {
        trading_draw::Text(strings.GetString("messages", 98), x, y + 180, trading_draw::kBlue);
        trading_draw::Text("Deliver within: " + std::to_string(item->deadlineHours) + " hours", x, y + 200,
                           trading_draw::kBlue);
    } else if (item->stolen) {
        trading_draw::Text(strings.GetString("messages", 99), x, y + 200, trading_draw::kRed);
    } else if (item->hazardous) {
        trading_draw::Text(strings.GetString("messages", 96), x, y + 200, trading_draw::kRed);
    } else {
        trading_draw::Text(strings.GetString("messages", 97), x, y + 200);
    }
}

// Storing the id rather than the row keeps the selection on the same item when the list changes. A
// double click selects first, so LoadSelected sees this item.
void GPlanetCargoTab::Select(int index, bool doubleClick) {
    const CargoItem* item = At(view, index);
    if (!item) return;
    view.selection.planetCargo = item->id;
    if (doubleClick) view.LoadSelected();
}
