/*
 * Shows and edits the current ship's fuel and prices. AddButtons is called once to create three
 * refuel buttons, three mode switches and two pairs of price arrows on the config tab.
 * PrepareButtons runs each frame to point the arrows at the current ship's two rates and to show
 * them only while the ship has no current planet. Draw lays out the tab, then prints efficiency,
 * capacity, the three grade bars and both rates.
 */
#include "gui/GShipConfigTab.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/FormatThousands.h"
#include "gui/GButton.h"
#include "gui/GShipDetailWindow.h"
#include "gui/GUIManager.h"
#include "gui/GWindow.h"
#include "gui/GbuttonRefuel.h"
#include "gui/TradingDraw.h"
#include "platform/Registry.h"
#include "shell/StringDatabase.h"
#include "ships/Ship.h"

namespace {
// PrepareButtons finds the arrows by these ids, so they must match those given in AddButtons.
constexpr int kLower = 77, kRaise = 76;
constexpr uint32_t kGradeColours[3] = {0xFFA06030u, 0xFF30A030u, 0xFF3060E0u};
}  // namespace

GShipConfigTab::GShipConfigTab(GWindow& owner, GUIManager& manager) : BaseWindowTab(owner), view(manager) {}

// One leak with injector and scoop: 0.85 × 2 × 1.5 = 2.55, which Draw shows as 255 %.
double GShipConfigTab::FuelEfficiency(int leaks, bool injector, bool scoop) {
    double e = 1.0 - 0.15 * leaks;
    if (injector) e *= 2;
    if (scoop) e *= 1.5;
    return e;
}

void GShipConfigTab::AddButtons() {
    StringDatabase& strings = Registry::Get<StringDatabase>();
    const int refuelCaptions[3] = {18, 16, 71};
    const int modeCaptions[3] = {72, 73, 74};
    for (int k = 0; k < 3; ++k) {
        // Pump k gets id kCheap + k and sits on rows 170, 200 and 230.
        GButton& pump = window.AddButton(std::make_unique<GbuttonRefuel>(view));
        pump.SetUp(0, GbuttonRefuel::kCheap + k, 340, 170 + 30 * k, 160, 21, 0);
        pump.SetLabelText(strings.GetString("buttons", refuelCaptions[k]));
        pump.tab = GShipDetailWindow::kConfig;
        GButton& mode = window.AddButton();
        mode.SetUp(4, 67 + k, 510, 170 + 30 * k, 22, 22, 16);
        mode.SetLabelText(strings.GetString("buttons", modeCaptions[k]));
        mode.tab = GShipDetailWindow::kConfig;
    }
    // Lower and raise for the passenger price, then for the cargo price.
    for (int line = 0; line < 2; ++line) {
        GButton& lower = window.AddButton();
        lower.SetUp(0, kLower, 600, 58 + 20 * line, 21, 21, 13);
        lower.tab = GShipDetailWindow::kConfig;
        // Param 0 is the passenger line and 1 the cargo line; PrepareButtons reads it to pick the
        // rate.
        lower.param = line;
        GButton& raise = window.AddButton();
        raise.SetUp(0, kRaise, 690, 58 + 20 * line, 21, 21, 14);
        raise.tab = GShipDetailWindow::kConfig;
        raise.param = line;
    }
}

void GShipConfigTab::PrepareButtons() {
    Ship* ship = view.CurrentShip();
    const bool away = ship && !view.CurrentPlanet();
    for (size_t i = 0; i < window.buttons.Count(); ++i) {
        GButton& b = window.buttons.At(i);
        if (b.id != kLower && b.id != kRaise) continue;
        // Retargeted every frame because the current ship can change; with no ship the arrows edit
        // spare_.
        b.target = ship ? (b.param == 0 ? &ship->passengerRate : &ship->cargoRate) : &spare_;
        // Arrows show only when there is a ship and no current planet; otherwise they are hidden.
        b.state = away ? GButton::kNormal : GButton::kHidden;
    }
}

void GShipConfigTab::Draw() {
    // Layout runs even without a ship; only the contents are skipped.
    Layout();
    Ship* ship = view.CurrentShip();
    if (!ship) return;
    const float x = window.x + 5, y = window.y + 35;
    const int injector = ship->HasModule(FUELINJECTOR), scoop = ship->HasModule(FUELSCOOP);
    // LATER(faults): fuel leaks among the ship's faults.
    const double e = FuelEfficiency(0, injector, scoop);
    trading_draw::Text("ENGINE FUEL EFFICIENCY:", x + 20, y + 25);
    trading_draw::Text(std::to_string(static_cast<int>(std::trunc(100 * e))) + " % ", x + 240, y + 25);
    trading_draw::Text("FUEL CAPACITY:", x + 20, y + 45);
    trading_draw::Text(std::to_string(static_cast<int>(ship->fuel.capacity)) + " TONS", x + 240, y + 45);
    trading_draw::Text("FUEL:", x + 20, y + 65);
    trading_draw::Text(std::to_string(static_cast<int>(ship->fuel.Total())) + " TONS", x + 240, y + 65);
    StringDatabase& strings = Registry::Get<StringDatabase>();
    if (injector) trading_draw::Text(strings.GetString("messages", 121), x + 240, y + 85);
    if (scoop) trading_draw::Text(strings.GetString("messages", 127), x + 240, y + 105);
    // The three grades in the tank, side by side.
    const char* grades[3] = {"CHEAP", "STANDARD", "PREMIUM"};
    for (int g = 0; g < 3; ++g) {
        // The grade rows move 30 pixels down when either equipment line is printed above them.
        const float top = y + 95 + 14.0f * static_cast<float>(g) + (injector || scoop ? 30 : 0);
        trading_draw::Text(grades[g], x + 20, top);
        // Each bar is that grade's share of capacity; zero capacity gives empty bars.
        const float fraction = ship->fuel.capacity > 0 ? ship->fuel.grade[static_cast<size_t>(g)] / ship->fuel.capacity : 0;
        trading_draw::Bar(x + 110, top + 2, 200, 8, fraction, kGradeColours[g]);
    }
    // Drawing also clears the low-fuel flag whenever more than 20 tons are aboard.
    if (ship->fuel.Total() > 20) ship->lowFuelWarned = 0;
    trading_draw::Outline(x + 340, y + 21, 370, 18, 0x96C8C8C8u);
    trading_draw::Text("PASSENGER PRICE/LY", x + 350, y + 25);
    trading_draw::Text(FormatThousands(ship->passengerRate) + " CR", x + 620, y + 25);
    trading_draw::Outline(x + 340, y + 41, 370, 18, 0x96C8C8C8u);
    trading_draw::Text("CARGO PRICE/LY", x + 350, y + 45);
    trading_draw::Text(FormatThousands(ship->cargoRate) + " CR", x + 620, y + 45);
}
