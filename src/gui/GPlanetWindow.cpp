/*
 * Opens and draws a two-tab window about one planet, found again each frame by the window's
 * objectId, so a planet that disappears leaves only the background. The facts tab pairs each label
 * with either a text from FactValue (rows 0 to 5) or a production bar (rows 6 to 8). Hover maps
 * the pointer to the same 12-pixel rows to pick a bubble text. The notes tab wraps the planet's
 * notes, or a stock message when they are nearly empty.
 */
#include "gui/GPlanetWindow.h"

#include <memory>

#include "gui/TradingDraw.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "shell/StringDatabase.h"
#include "world/Destination.h"
#include "world/Destinations.h"

namespace {
// The order here is the row order for FactValue, the produce array and the bubble texts 63 + k.
constexpr const char* kLabels[GPlanetWindow::kFactRows] = {"TECH LEVEL:", "LAW LEVEL:",   "STARPORT:",
                                                           "PASSENGERS:", "CARGO:",       "LANDING FEE:",
                                                           "AGRICULTURE:", "COMMERCE:", "INDUSTRIAL:"};
constexpr float kRowTop = 35.0f;

const Destination* PlanetOf(const GWindow& w) { return Registry::Get<Destinations>().Find(w.objectId); }
}  // namespace

// Returns null before adding anything when the planet is unknown. Tab names are set before
// MakeTabs and Finish comes last.
GPlanetWindow* GPlanetWindow::Open(int index) {
    const Destination* planet = Registry::Get<Destinations>().Find(index);
    if (!planet) return nullptr;
    WindowManager& manager = Registry::Get<WindowManager>();
    auto& w = static_cast<GPlanetWindow&>(manager.Add(std::make_unique<GPlanetWindow>()));
    w.Reset();
    w.kind = kPlanet;
    w.objectId = index;
    w.width = kWidth;
    w.height = kHeight;
    w.SetName(planet->name);
    StringDatabase& strings = Registry::Get<StringDatabase>();
    w.SetTabName(kFacts, strings.GetString("planetwindowtabs", 0));
    w.SetTabName(kNotes, strings.GetString("planetwindowtabs", 1));
    w.MakeTabs(2);
    w.Finish();
    return &w;
}

// Class 3 gives "C"; 0, 6 or negatives give "?".
std::string GPlanetWindow::StarportLetter(int starportClass) {
    return starportClass >= 1 && starportClass <= 5 ? std::string(1, static_cast<char>('A' + starportClass - 1)) : "?";
}

std::string GPlanetWindow::FactValue(int row, const Destination& planet) {
    StringDatabase& strings = Registry::Get<StringDatabase>();
    switch (row) {
    // The level's name comes from the string table indexed by the level, followed by the number
    // itself.
    case 0: return strings.GetString("techlevel", planet.techlevel) + " ( " + std::to_string(planet.techlevel) + ")";
    case 1: return strings.GetString("lawlevel", planet.lawlevel) + " ( " + std::to_string(planet.lawlevel) + ")";
    case 2: return StarportLetter(planet.starport);
    case 3: return std::to_string(planet.passengers.size());
    case 4: return std::to_string(planet.cargo.size());
    case 5: return std::to_string(planet.landingfee) + " CR/TON";
    default: return std::string();
    }
}

void GPlanetWindow::DrawContents() {
    FillBackground();
    const Destination* planet = PlanetOf(*this);
    if (!planet) return;
    if (currentTab == kNotes) {
        // Notes of fewer than two characters, empty included, are replaced by the stock message.
        const std::string notes = planet->notes.size() < 2
                                      ? Registry::Get<StringDatabase>().GetString("messages", 120)
                                      : planet->notes;
        trading_draw::Wrapped(notes, x + 12, y + kRowTop, width - 25);
        return;
    }
    // Production is read as a percentage: 45 fills the bar to 0.45.
    const float produce[3] = {static_cast<float>(planet->produce_agro), static_cast<float>(planet->produce_commerce),
                              static_cast<float>(planet->produce_indust)};
    for (int k = 0; k < kFactRows; ++k) {
        const float top = y + kRowTop + 12.0f * static_cast<float>(k);
        trading_draw::Text(kLabels[k], x + 10, top);
        if (k < 6)
            trading_draw::Text(FactValue(k, *planet), x + 120, top);
        else
            trading_draw::Bar(x + 120, top + 2, 150, 8, produce[k - 6] / 100.0f, 0xC020A020u);
    }
}

void GPlanetWindow::Hover() {
    if (currentTab != kFacts) return;
    const WindowManager::Pointer& p = Registry::Get<WindowManager>().pointer;
    if (!Contains(p.x, p.y)) return;
    // A pointer 30 pixels below the first row gives 30 / 12 = 2.5, truncated to row 2.
    const int k = static_cast<int>((static_cast<float>(p.y) - y - kRowTop) / 12.0f);
    // The explicit top check is needed because truncation maps points up to 12 pixels above the
    // first row to 0 as well.
    if (static_cast<float>(p.y) < y + kRowTop || k < 0 || k >= kFactRows) return;
    Registry::Get<WindowManager>().ShowBubble(Registry::Get<StringDatabase>().GetString("bubble", 63 + k), p.x, p.y);
}
