/*
 * Builds and runs the trading view's starport window for the current planet, offering 3 to 5 tabs
 * depending on the port's class. Open creates the window through the window manager, names it and
 * its tabs, creates list pages for the bar, passengers and cargo, the for-sale page only when a
 * fourth tab exists, and one button per offered page at the bottom of the panel. The shipyard tab
 * never gets a page; DrawContents shows a line of text there instead. Update, DrawContents and
 * OnClick all go through Page, which returns null for tabs with no page.
 */
#include "gui/GStarportWindow.h"

#include "gui/GButton.h"
#include "gui/GForSaleTab.h"
#include "gui/GPlanetCargoTab.h"
#include "gui/GPlanetPassengerTab.h"
#include "gui/GStarportBarTab.h"
#include "gui/GTradeListTab.h"
#include "gui/GUIManager.h"
#include "gui/TradingDraw.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/StringDatabase.h"
#include "world/Destination.h"

namespace {
// Each page's button: command, "buttons" caption.
struct PageButton {
    // tab is the page the button belongs to, command the id it sends and caption the index into
    // the "buttons" strings.
    int tab, command, caption;
};
constexpr PageButton kButtons[] = {
    {GStarportWindow::kBar, 57, 11},
    {GStarportWindow::kPassengers, 72, 14},
    {GStarportWindow::kCargo, 73, 15},
    {GStarportWindow::kForSale, 59, 19},
};
constexpr const char* kTabNames[GStarportWindow::kTabCount] = {"BAR", "PASSENGERS", "CARGO", "FORSALE", "SHIPYARD"};
}  // namespace

// A lower class number is the better port: 0 or 1 give 5 tabs, 2 gives 4, anything else 3.
int GStarportWindow::TabsForClass(int starportClass) {
    if (starportClass <= 1) return 5;
    if (starportClass == 2) return 4;
    return 3;
}

GStarportWindow::GStarportWindow(GUIManager& view) : view_(view) {}

GStarportWindow::~GStarportWindow() = default;

GStarportWindow& GStarportWindow::Open(GUIManager& view) {
    WindowManager& manager = Registry::Get<WindowManager>();
    auto& w = static_cast<GStarportWindow&>(manager.Add(std::make_unique<GStarportWindow>(view)));
    w.Reset();
    w.kind = kStarport;
    w.width = kWidth;
    w.height = kHeight;
    // The close button is the trading view's own (command 50), not the plain one.
    w.flags &= ~kCloseButton;
    // The planet's number is stored as the window's object id even when there is no planet.
    const Destination* planet = view.CurrentPlanet();
    w.objectId = view.PlanetNumber();
    w.SetName("LOCATION: " + (planet ? planet->name : std::string()));
    // With no planet the port counts as class 3, so only the first three tabs appear.
    const int tabs = TabsForClass(planet ? planet->starport : 3);
    for (int t = 0; t < tabs; ++t) w.SetTabName(t, kTabNames[t]);
    w.MakeTabs(tabs);
    w.pages_[kBar] = std::make_unique<GStarportBarTab>(w, view);
    w.pages_[kPassengers] = std::make_unique<GPlanetPassengerTab>(w, view);
    w.pages_[kCargo] = std::make_unique<GPlanetCargoTab>(w, view);
    // The for-sale page is built only when at least 4 tabs are offered.
    if (tabs > kForSale) w.pages_[kForSale] = std::make_unique<GForSaleTab>(w, view);
    StringDatabase& strings = Registry::Get<StringDatabase>();
    for (const PageButton& b : kButtons) {
        // Buttons for tabs the port does not offer are never created.
        if (b.tab >= tabs) continue;
        GButton& button = w.AddButton();
        // Every page button shares one spot, 26 pixels above the window's bottom edge, right of
        // the list.
        button.SetUp(0, b.command, 515, kHeight - 26, 215, 21, 0);
        button.SetLabelText(strings.GetString("buttons", b.caption));
        button.tab = b.tab;
    }
    GButton& close = w.AddButton();
    close.SetUp(0, kCloseCommand, kWidth - 18, 5, 12, 12, 19);
    close.SetLabelText("QUITB");
    w.Finish();
    return w;
}

// Null for a tab out of range and for a tab whose page was never created.
GTradeListTab* GStarportWindow::Page(int tab) const {
    return tab >= 0 && tab < kTabCount ? pages_[static_cast<size_t>(tab)].get() : nullptr;
}

void GStarportWindow::Update() {
    GTradeListTab* page = Page(currentTab);
    // On a tab with no page the window's scroll bar is cleared.
    scrollBar = page ? &page->scrollBar : nullptr;
    if (page) page->Layout();
    GWindow::Update();
    if (page && interactive) page->scrollBar.Update();
}

void GStarportWindow::DrawContents() {
    FillBackground();
    // Nothing but the background is drawn when there is no current planet.
    if (!view_.CurrentPlanet()) return;
    if (GTradeListTab* page = Page(currentTab)) {
        page->Draw();
    } else if (currentTab == kShipyard) {
        trading_draw::Text("The shipyard is open for business elsewhere on this world.", x + 20, y + 50);
    }
}

bool GStarportWindow::OnClick() {
    GTradeListTab* page = Page(currentTab);
    if (!page) return false;
    const WindowManager::Pointer& p = Registry::Get<WindowManager>().pointer;
    return page->Click(p.x, p.y);
}
