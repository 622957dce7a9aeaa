/*
 * Draws the list of passengers waiting on the current planet, modelled on the cargo tab. Rows are
 * looked up by index through At and drawn with name and destination. Selection is kept as a person
 * id in the manager's shared selection and turned back into a row by searching. The panel shows
 * the selected passenger's destination, distance, the ship's passenger rate and the destination's
 * picture.
 */
#include "gui/GPlanetPassengerTab.h"

#include <cstdio>
#include <string>

#include "engine/FormatThousands.h"
#include "gui/GUIManager.h"
#include "gui/GWindow.h"
#include "gui/TradingDraw.h"
#include "people/Person.h"
#include "platform/Registry.h"
#include "shell/StringDatabase.h"
#include "ships/Ship.h"
#include "world/Destination.h"
#include "world/Destinations.h"

namespace {
// Null with no current planet or an out-of-range index, so the list may ask for any row.
const Person* At(const GUIManager& view, int index) {
    const Destination* p = view.CurrentPlanet();
    if (!p || index < 0 || index >= static_cast<int>(p->passengers.size())) return nullptr;
    return p->passengers[static_cast<size_t>(index)];
}

std::string PlanetName(int index) {
    const Destination* d = Registry::Get<Destinations>().Find(index);
    return d ? d->name : std::string("?");
}
}  // namespace

GPlanetPassengerTab::GPlanetPassengerTab(GWindow& owner, GUIManager& manager)
    : GTradeListTab(owner, manager, 2, kVisibleRows) {}

int GPlanetPassengerTab::Entries() const {
    const Destination* p = view.CurrentPlanet();
    return p ? static_cast<int>(p->passengers.size()) : 0;
}

// A selected id that no longer waits here, such as a passenger who has boarded, gives -1.
int GPlanetPassengerTab::SelectedIndex() const {
    const Destination* p = view.CurrentPlanet();
    if (!p) return -1;
    for (size_t i = 0; i < p->passengers.size(); ++i)
        if (p->passengers[i]->id == view.selection.planetPassenger) return static_cast<int>(i);
    return -1;
}

void GPlanetPassengerTab::DrawHeader(float x, float y) {
    const std::string waiting = Registry::Get<StringDatabase>().GetString("messages", 124);
    trading_draw::Text("    " + std::to_string(Entries()) + " " + waiting, x, y);
    trading_draw::Text("NAME", x + 25, y + 12, trading_draw::kWhite);
    trading_draw::Text("DESTINATION", x + 300, y + 12, trading_draw::kWhite);
}

void GPlanetPassengerTab::DrawRow(int index, float x, float y) {
    const Person* person = At(view, index);
    if (!person) return;
    trading_draw::Text(person->name, x + 30, y);
    trading_draw::Text(PlanetName(person->destination), x + 300, y);
}

void GPlanetPassengerTab::DrawPanel(float x, float y) {
    const Person* person = view.PlanetPassenger();
    const Destination* here = view.CurrentPlanet();
    const Ship* ship = view.CurrentShip();
    if (!person || !here) return;
    StringDatabase& strings = Registry::Get<StringDatabase>();
    trading_draw::Text(strings.GetString("messages", 53), x, y + 5);
    trading_draw::Text(PlanetName(person->destination), x + 100, y + 5, trading_draw::kWhite);
    char distance[48];
    // Unlike the cargo panel, this keeps fractions: a distance of 95.7 prints as "3.19 LY".
    std::snprintf(distance, sizeof distance, "%.2f LY", here->DistanceTo(person->destination) / 30.0);
    trading_draw::Text("Distance:", x, y + 25);
    trading_draw::Text(distance, x + 100, y + 25);
    trading_draw::Text("Current 1st Class Price", x, y + 45);
    // The rate line is drawn only when a ship is current; the caption above it always is.
    if (ship) trading_draw::Text(FormatThousands(ship->passengerRate) + " CR / LightYear", x, y + 59);
    // The destination's picture: 4 x 4 cells on the "planets" page.
    if (const Destination* d = Registry::Get<Destinations>().Find(person->destination)) {
        // A bitmap outside 0..15 falls back to cell 0 instead of reading off the page.
        const int cell = d->bitmap >= 0 && d->bitmap < 16 ? d->bitmap : 0;
        // The cell picks a quarter-width square: cell 6 gives u = 0.5 and v = 0.25.
        const float u = 0.25f * static_cast<float>(cell % 4), v = 0.25f * static_cast<float>(cell / 4);
        trading_draw::Picture("planets", u, v, u + 0.25f, v + 0.25f, x + 65, y + 90, 80, 80);
    }
}

// The id is stored before boarding so that BoardSelected acts on the passenger just clicked.
void GPlanetPassengerTab::Select(int index, bool doubleClick) {
    const Person* person = At(view, index);
    if (!person) return;
    view.selection.planetPassenger = person->id;
    if (doubleClick) view.BoardSelected();
}
