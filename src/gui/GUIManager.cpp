/*
 * Runs the trading view. It remembers the shown ship and planet by number, the two windows by
 * serial and each list's selection by id, and it resolves all of these again through the registry
 * every time they are used. OpenShipDetail and OpenTradingView first close any open view, then
 * store and check the numbers, open the windows and select the first entry of every list. Whenever
 * a check fails they call Forget, so no stale number survives. Apply turns the rules' screen
 * requests into these calls. The button commands act on the resolved selection and then move it to
 * an entry that still exists.
 */
#include "gui/GUIManager.h"

#include <algorithm>

#include "business/Company.h"
#include "business/GGameplayManager.h"
#include "business/MessageSystem.h"
#include "business/ScreenRequest.h"
#include "gui/GShipDetailWindow.h"
#include "gui/GStarportWindow.h"
#include "gui/GWindow.h"
#include "gui/WindowManager.h"
#include "people/CargoItem.h"
#include "people/CargoManager.h"
#include "people/EmotionEngine.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "people/Personality.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "ships/Module.h"
#include "ships/ModuleSalePanel.h"
#include "ships/ModuleTable.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/Destination.h"
#include "world/Destinations.h"

namespace {
WindowManager& Windows() { return Registry::Get<WindowManager>(); }
GGameplayManager& Gameplay() { return Registry::Get<GGameplayManager>(); }
void Click() { Registry::Get<Game>().PlaySound(GUIManager::kClickSound); }

// Searches the list by its id field. A negative id, which is the -1 of no selection, returns null
// at once, and null entries in the list are skipped.
template <class T>
T* ById(const std::vector<T*>& list, int id) {
    if (id < 0) return nullptr;
    for (T* e : list)
        if (e && e->id == id) return e;
    return nullptr;
}

// Gives the id to select first, or -1 when the list is empty or its first slot is null. A null
// first slot is not skipped in favour of a later entry.
template <class T>
int FirstId(const std::vector<T*>& list) {
    return list.empty() || !list.front() ? -1 : list.front()->id;
}

// Takes any GameObject, so ships and planets share it. Modules are held by smart pointer, and the
// raw pointer returned stays owned by the holder.
Module* ModuleById(const GameObject* holder, int id) {
    if (!holder || id < 0) return nullptr;
    for (const auto& m : holder->modules)
        if (m->id == id) return m.get();
    return nullptr;
}

int FirstModuleId(const GameObject* holder) {
    return holder && !holder->modules.empty() ? holder->modules.front()->id : -1;
}

// Detail tab → starport tab, and back (the crew tab pairs with the bar, and so on).
constexpr int kDetailToStarport[4] = {1, 2, 0, 3};
// This is the inverse of the table above. Detail tab 0 goes to starport tab 1, and starport tab 1
// comes back to detail tab 0; tab 3 maps to itself both ways.
constexpr int kStarportToDetail[4] = {2, 0, 1, 3};
}  // namespace

// Closing the view also forgets the numbers and every selection.
void GUIManager::Reset() {
    CloseTradingView();
}

// Clears the numbers, serials and selections without touching any window, so callers that still
// have windows open must close them first, as CloseTradingView does.
void GUIManager::Forget() {
    ship_ = planet_ = -1;
    detailSerial_ = starportSerial_ = -1;
    selection = Selection{};
}

// A missing fleet, a number outside the fleet's range or an inactive ship all read as no ship.
Ship* GUIManager::CurrentShip() const {
    ShipManager* fleet = Registry::Find<ShipManager>();
    if (!fleet || ship_ < 0 || ship_ >= fleet->Count()) return nullptr;
    Ship* s = fleet->GetShip(ship_);
    return s && s->active ? s : nullptr;
}

Destination* GUIManager::CurrentPlanet() const {
    Destinations* planets = Registry::Find<Destinations>();
    return planets ? planets->Find(planet_) : nullptr;
}

// A serial of -1 means no window was opened. Otherwise the window manager is asked afresh on each
// call instead of a pointer being held.
GWindow* GUIManager::DetailWindow() const { return detailSerial_ < 0 ? nullptr : Windows().FindBySerial(detailSerial_); }

GWindow* GUIManager::StarportWindow() const {
    return starportSerial_ < 0 ? nullptr : Windows().FindBySerial(starportSerial_);
}

// ---------------------------------------------------------------- the view

void GUIManager::OpenShipDetail(int ship) {
    // Any earlier view is closed first, so opening the detail alone also removes a starport window
    // that was open.
    CloseTradingView();
    ship_ = ship;
    // The number is checked only after it is stored, because CurrentShip reads ship_. An invalid
    // ship is then cleared again.
    if (!CurrentShip()) {
        Forget();
        return;
    }
    GShipDetailWindow& detail = GShipDetailWindow::Open(*this);
    detail.x = kViewLeft;
    // Shown alone, the detail sits at kDetailAloneTop rather than at the paired kViewTop.
    detail.y = kDetailAloneTop;
    detail.Layout();
    // The serial is stored before the first entries are selected, so that DetailWindow finds this
    // window from here on.
    detailSerial_ = detail.serial;
    SelectFirstOfShip();
    detail.Activate();
}

void GUIManager::OpenTradingView(int ship, int planet) {
    // Asking again for the same pair while both windows still exist does nothing, which keeps the
    // selections and tabs as they are.
    if (ship == ship_ && planet == planet_ && DetailWindow() && StarportWindow()) return;
    CloseTradingView();
    ship_ = ship;
    planet_ = planet;
    if (!CurrentShip() || !CurrentPlanet()) {
        Forget();
        return;
    }
    // The starport is laid out first because KeepTogether places the detail from the starport's
    // position and height.
    GStarportWindow& port = GStarportWindow::Open(*this);
    port.x = kViewLeft;
    port.y = kViewTop;
    port.Layout();
    starportSerial_ = port.serial;
    GShipDetailWindow& detail = GShipDetailWindow::Open(*this);
    detailSerial_ = detail.serial;
    // For example, a starport at y 34 with height 300 puts the detail at y 334, at the same x.
    KeepTogether();
    // Both passenger lists are sorted before the first entries are picked, so each selection
    // starts at the head of the sorted order.
    GGameplayManager::SortPassengers(*CurrentPlanet());
    GGameplayManager::SortPassengers(*CurrentShip());
    SelectFirstOfShip();
    SelectFirstOfPlanet();
    detail.Activate();
    // With tab synching on, a select-tab message naming the detail window by its serial is posted
    // and flushed at once.
    if (Registry::Get<Settings>().GetFlag(Settings::kTabSynch)) {
        MessageSystem& messages = Registry::Get<MessageSystem>();
        messages.PostWindow(MessageSystem::kSelectTab, detail.serial);
        messages.Flush();
    }
}

void GUIManager::CloseTradingView() {
    // Removed at the manager's next safe point: the close may come from a button of these windows.
    if (GWindow* w = DetailWindow()) w->Close();
    if (GWindow* w = StarportWindow()) w->Close();
    // Forget runs even though the windows are only queued for removal, so DetailWindow and
    // StarportWindow return null straight afterwards.
    Forget();
}

void GUIManager::KeepTogether() {
    GWindow* port = StarportWindow();
    GWindow* detail = DetailWindow();
    // Both windows are needed; if either is missing nothing moves.
    if (!port || !detail) return;
    detail->x = port->x;
    detail->y = port->y + port->height;
    // This calls PlaceFrame rather than Layout, so the detail's new position is not clamped back
    // onto the screen.
    detail->PlaceFrame();
}

void GUIManager::SynchTabs(int windowSerial) {
    GWindow* port = StarportWindow();
    GWindow* detail = DetailWindow();
    if (!port || !detail) return;
    // Only tabs 0 to 3 have entries in the tables; any other tab leaves the partner window's tab
    // unchanged.
    if (windowSerial == detail->serial && detail->currentTab >= 0 && detail->currentTab < 4) {
        const int tab = kDetailToStarport[detail->currentTab];
        const Ship* ship = CurrentShip();
        // The for-sale tab only follows for a small crew, and only where there is one.
        if (tab == 3 && (!ship || ship->crew.size() > 2)) return;
        // A starport with fewer tabs than the mapped index keeps its current tab.
        if (tab < port->tabCount) port->currentTab = tab;
    } else if (windowSerial == port->serial && port->currentTab >= 0 && port->currentTab < 4) {
        detail->currentTab = kStarportToDetail[port->currentTab];
    }
}

void GUIManager::Apply(const ScreenRequest& request) {
    // The request names the ship now on display; a negative request ship never counts as shown.
    const bool shown = request.ship >= 0 && request.ship == ship_;
    switch (request.kind) {
    case ScreenRequest::kOpenTradingView:
        // Requests marked onlyIfCurrent are refreshes, and they are dropped unless their ship is
        // the one shown.
        if (request.onlyIfCurrent && !shown) break;
        if (request.onlyIfCurrent) {
            // A refresh: the lists changed under the view.
            if (Destination* planet = CurrentPlanet()) GGameplayManager::SortPassengers(*planet);
            // A refresh naming a different planet reopens the view there. One for the same planet
            // only re-sorts, so the selections are kept.
            if (request.planet != planet_) OpenTradingView(request.ship, request.planet);
            break;
        }
        // A negative planet opens the ship's detail window alone.
        if (request.planet >= 0)
            OpenTradingView(request.ship, request.planet);
        else
            OpenShipDetail(request.ship);
        break;
    case ScreenRequest::kCloseTradingView:
        // A negative ship closes whatever view is open; otherwise only the view of that ship
        // closes. The two select requests below follow the same rule.
        if (request.ship < 0 || shown) CloseTradingView();
        break;
    case ScreenRequest::kSelectFirstModules:
        if (shown || request.ship < 0) SelectFirstModules();
        break;
    case ScreenRequest::kSelectFirstPeople:
        if (shown || request.ship < 0) SelectFirstPeople();
        break;
    // The request's window field carries the serial of the window whose tab changed.
    case ScreenRequest::kSelectWindowTab: SynchTabs(request.window); break;
    default: break;
    }
}

// ---------------------------------------------------------------- selections

Person* GUIManager::ShipPassenger() const {
    const Ship* s = CurrentShip();
    // Each resolver looks the stored id up in the list as it stands now, so an entry that has left
    // the list resolves to null.
    return s ? ById(s->passengers, selection.shipPassenger) : nullptr;
}

CargoItem* GUIManager::ShipCargo() const {
    const Ship* s = CurrentShip();
    return s ? ById(s->cargo, selection.shipCargo) : nullptr;
}

Person* GUIManager::CrewMember() const {
    const Ship* s = CurrentShip();
    return s ? ById(s->crew, selection.crewMember) : nullptr;
}

Module* GUIManager::ShipModule() const { return ModuleById(CurrentShip(), selection.shipModule); }

Person* GUIManager::PlanetPassenger() const {
    const Destination* p = CurrentPlanet();
    return p ? ById(p->passengers, selection.planetPassenger) : nullptr;
}

CargoItem* GUIManager::PlanetCargo() const {
    const Destination* p = CurrentPlanet();
    return p ? ById(p->cargo, selection.planetCargo) : nullptr;
}

Person* GUIManager::BarPerson() const {
    const Destination* p = CurrentPlanet();
    return p ? ById(p->crew, selection.barPerson) : nullptr;
}

Module* GUIManager::SaleModule() const { return ModuleById(CurrentPlanet(), selection.saleModule); }

void GUIManager::SelectFirstOfShip() {
    const Ship* s = CurrentShip();
    selection.shipPassenger = s ? FirstId(s->passengers) : -1;
    selection.shipCargo = s ? FirstId(s->cargo) : -1;
    selection.crewMember = s ? FirstId(s->crew) : -1;
    selection.shipModule = FirstModuleId(s);
    // The fault selection is an index rather than an id, so it is simply cleared along with the
    // ship's lists.
    selection.fault = -1;
}

void GUIManager::SelectFirstOfPlanet() {
    const Destination* p = CurrentPlanet();
    selection.planetPassenger = p ? FirstId(p->passengers) : -1;
    selection.planetCargo = p ? FirstId(p->cargo) : -1;
    selection.barPerson = p ? FirstId(p->crew) : -1;
    selection.saleModule = FirstModuleId(p);
}

// Resets only the two people lists, the bar and the crew, which hiring, sacking and shore leave
// change together.
void GUIManager::SelectFirstPeople() {
    const Ship* s = CurrentShip();
    const Destination* p = CurrentPlanet();
    selection.barPerson = p ? FirstId(p->crew) : -1;
    selection.crewMember = s ? FirstId(s->crew) : -1;
}

void GUIManager::SelectFirstModules() {
    selection.shipModule = FirstModuleId(CurrentShip());
    selection.saleModule = FirstModuleId(CurrentPlanet());
}

// leftOut counts every passenger turned away, including null entries and those without a
// personality. For example, 5 passengers of whom WillBoard refuses 2 give 3 kept and leftOut 2.
// With no ship or no planet the result is empty and leftOut is 0.
std::vector<Person*> GUIManager::FilterPlanetPassengers(int& leftOut) const {
    std::vector<Person*> kept;
    leftOut = 0;
    Ship* s = CurrentShip();
    const Destination* p = CurrentPlanet();
    if (!s || !p) return kept;
    for (Person* person : p->passengers) {
        if (person && person->personality && Personality::WillBoard(*person, *s))
            kept.push_back(person);
        else
            ++leftOut;
    }
    return kept;
}

// Works like the passenger filter, with the ship's CanLoad as the test.
std::vector<CargoItem*> GUIManager::FilterPlanetCargo(int& leftOut) const {
    std::vector<CargoItem*> kept;
    leftOut = 0;
    const Ship* s = CurrentShip();
    const Destination* p = CurrentPlanet();
    if (!s || !p) return kept;
    for (CargoItem* item : p->cargo) {
        if (item && s->CanLoad(*item))
            kept.push_back(item);
        else
            ++leftOut;
    }
    return kept;
}

// ---------------------------------------------------------------- commands

void GUIManager::BoardSelected() {
    Person* passenger = PlanetPassenger();
    Ship* ship = CurrentShip();
    if (!passenger || !ship) return;
    // The selections move only when boarding reports kBoarded; any other result leaves both as
    // they were.
    if (Gameplay().BoardPassenger(passenger, ship) == GGameplayManager::Boarding::kBoarded) {
        selection.shipPassenger = passenger->id;
        selection.planetPassenger = FirstId(CurrentPlanet()->passengers);
    }
}

void GUIManager::LoadSelected() {
    CargoItem* item = PlanetCargo();
    Ship* ship = CurrentShip();
    if (!item || !ship) return;
    Gameplay().LoadCargo(item, ship);
    // Success is judged by where the item ended up, because the result of LoadCargo is not read.
    if (item->holder == ship) {
        selection.shipCargo = item->id;
        selection.planetCargo = FirstId(CurrentPlanet()->cargo);
    }
}

void GUIManager::HireSelected() {
    Person* person = BarPerson();
    Ship* ship = CurrentShip();
    if (!person || !ship) return;
    // The selection is not changed after a hire.
    Gameplay().Hire(person, ship);
}

void GUIManager::WageTalkSelected() {
    if (Person* member = CrewMember()) Gameplay().OpenWageTalk(member);
}

void GUIManager::UnloadSelected() {
    CargoItem* item = ShipCargo();
    Ship* ship = CurrentShip();
    // Unloading, sacking, shore leave, scrapping and putting ashore all require the ship to be
    // docked. dockedAt is also the planet these commands act on.
    if (!item || !ship || !ship->dockedAt) return;
    Registry::Get<CargoManager>().Unload(ship, item);
    // The first cargo item still aboard becomes the selection.
    selection.shipCargo = FirstId(ship->cargo);
}

void GUIManager::SackSelected() {
    Person* member = CrewMember();
    Ship* ship = CurrentShip();
    if (!member || !ship || !ship->dockedAt) return;
    Registry::Get<PersonManager>().Sack(member, ship, ship->dockedAt);
    SelectFirstPeople();
}

void GUIManager::ShoreLeaveSelected() {
    Person* member = CrewMember();
    Ship* ship = CurrentShip();
    if (!member || !ship || !ship->dockedAt) return;
    Click();
    // Flagged, out of the crew and its bunk, into the bar; still employed.
    member->GoAshore(*ship->dockedAt);
    // The crew count is redone after GoAshore has taken the member off the crew.
    ship->RecountCrew();
    SelectFirstPeople();
}

void GUIManager::PutAshoreSelected() {
    Person* passenger = ShipPassenger();
    Ship* ship = CurrentShip();
    Destination* planet = CurrentPlanet();
    // Only a docked ship puts anyone ashore.
    if (!passenger || !ship || !planet || !ship->dockedAt) return;
    Click();
    // Left behind on the way: the passenger thinks less of the ship's company.
    if (passenger->personality)
        passenger->personality->ChangeOpinion(ship->owner, -Registry::Get<EmotionEngine>().Settings().dumpPassenger);
    // The passenger leaves the cabin and the ship's list before being placed on the planet, whose
    // passenger list is then sorted again.
    passenger->LeaveCabin();
    ship->RemovePassenger(passenger);
    passenger->location = planet;
    planet->AddPassenger(passenger);
    GGameplayManager::SortPassengers(*planet);
    selection.shipPassenger = FirstId(ship->passengers);
}

void GUIManager::ScrapSelected() {
    Module* module = ShipModule();
    Ship* ship = CurrentShip();
    if (!module || !ship || !ship->dockedAt) return;
    // The module selections reset only when Scrap returns 0; any other result keeps the selected
    // module.
    if (Registry::Get<ModuleTable>().Scrap(ship, module) == 0) SelectFirstModules();
}

void GUIManager::BuySelectedModule() {
    Module* module = SaleModule();
    Ship* ship = CurrentShip();
    if (!module || !ship) return;
    // Runs the sale panel's purchase and leaves the selection as it is.
    ModuleSalePanel::Buy(ship, module);
}
