/*
 * A hold-to-pump fuel button for the trading view's current ship. OnClick only arms `pressed`, and
 * only when the ship has room in its tank. Each later UpdateState frame then calls Step while the
 * left button stays held over the button. Step adds kTonsPerFrame of the grade chosen by the
 * button's id and books its price to the player. Releasing the mouse anywhere clears `pressed`,
 * and losing Enabled disables the button.
 */
#include "gui/GbuttonRefuel.h"

#include "business/Company.h"
#include "gui/GUIManager.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "ships/Ship.h"

GbuttonRefuel::GbuttonRefuel(GUIManager& view) : view_(view) {}

// Price per frame scales the setting's fuel cost: with fuelCost 100, cheap costs 2.5, standard 5
// and premium 7 (5 plus the flat 2).
double GbuttonRefuel::StepCost(int command, float fuelCost) {
    switch (command) {
    case kCheap: return fuelCost * 0.025;
    case kPremium: return fuelCost * 0.05 + 2;
    default: return fuelCost * 0.05;
    }
}

bool GbuttonRefuel::Step(Ship& ship, Company& payer, int command, float fuelCost) {
    if (ship.fuel.Total() >= ship.fuel.capacity) return false;
    // The cash test compares with fuelCost itself, not with this step's price.
    if (!(payer.cash > fuelCost)) return false;
    // Any command other than kCheap or kPremium pumps grade 1.
    const int grade = command == kCheap ? 0 : command == kPremium ? 2 : 1;
    ship.fuel.Add(kTonsPerFrame, grade);
    payer.Book(Company::kFuel, StepCost(command, fuelCost));
    ship.UpdateRange();
    return true;
}

bool GbuttonRefuel::Enabled(const GUIManager& view) {
    return view.CurrentShip() && view.CurrentPlanet() && Registry::Get<Game>().refuelMode == 0;
}

void GbuttonRefuel::UpdateState() {
    const WindowManager::Pointer& pointer = Registry::Get<WindowManager>().pointer;
    // This is checked before the tab test, so a release while another tab is shown still ends
    // pumping.
    if (pressed && !pointer.leftHeld) pressed = false;
    if (!OnCurrentTab()) return;
    PlaceOnScreen();
    if (!Enabled(view_)) {
        state = kDisabled;
        pressed = false;
        return;
    }
    state = CursorInside() ? kLit : kNormal;
    // Moving off the button pauses pumping without clearing `pressed`; coming back while still
    // held resumes it.
    if (pressed && CursorInside()) {
        if (Ship* ship = view_.CurrentShip())
            Step(*ship, Registry::Get<Game>().Player(), id, Registry::Get<Settings>().FuelCost);
    }
}

bool GbuttonRefuel::OnClick(bool forced) {
    if (!OnCurrentTab()) return false;
    // `forced` skips the cursor and state checks but not the tab check.
    if (!forced && (!CursorInside() || state == kDisabled || state == kHidden)) return false;
    Ship* ship = view_.CurrentShip();
    // The click counts as handled even when nothing is armed.
    if (!ship || !Enabled(view_)) return true;
    if (ship->fuel.Total() >= ship->fuel.capacity) return true;
    Game& game = Registry::Get<Game>();
    if (game.Player().cash > 2) game.PlaySound(kPumpSound);
    pressed = true;
    return true;
}
