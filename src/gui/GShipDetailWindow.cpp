/*
 * Builds and runs the trading view's ship window: one page per tab for passengers, cargo, crew,
 * modules, repairs and configuration, plus the page buttons from a fixed table and a close button.
 * Open creates the window through the window manager, names it and its tabs, creates every page,
 * then adds the buttons before Finish. Each frame, Update keeps the window beside the starport
 * window, points the window's scroll bar at the current page's bar (none on the config page) and
 * lays the page out before the base update. Drawing and clicks go to the page of the current tab.
 */
#include "gui/GShipDetailWindow.h"

#include "gui/GButton.h"
#include "gui/GShiPRepairTab.h"
#include "gui/GShipConfigTab.h"
#include "gui/GShipCrewTab.h"
#include "gui/GShipModulesTab.h"
#include "gui/GShipPassengerTab.h"
#include "gui/GUIManager.h"
#include "gui/ShipCargoTab.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/StringDatabase.h"
#include "ships/Ship.h"

namespace {
// Each page's buttons: command, "buttons" caption, place and size.
struct PageButton {
    // tab is the page the button is tied to, command the id it sends, caption the index into the
    // "buttons" strings; x, y, w and h place it inside the window.
    int tab, command, caption, x, y, w, h;
};
// The crew panel's buttons stand right of the portrait.
constexpr int kCrewButtonX = 517 + 74;
// The crew page has three stacked buttons, 21 pixels apart from y 57; every other page has a
// single wide button at the panel's foot.
constexpr PageButton kButtons[] = {
    {GShipDetailWindow::kPassengers, 74, 6, 515, 250, 215, 21},
    {GShipDetailWindow::kCargo, 27, 10, 515, 250, 215, 21},
    {GShipDetailWindow::kCrew, 75, 57, kCrewButtonX, 57, 139, 20},
    {GShipDetailWindow::kCrew, 58, 5, kCrewButtonX, 78, 139, 20},
    {GShipDetailWindow::kCrew, 10, 60, kCrewButtonX, 99, 139, 20},
    {GShipDetailWindow::kModules, 60, 9, 515, 250, 215, 21},
    {GShipDetailWindow::kRepairs, 61, 7, 515, 230, 215, 21},
};
}  // namespace

GShipDetailWindow::GShipDetailWindow(GUIManager& view) : view_(view) {}

GShipDetailWindow::~GShipDetailWindow() = default;

// The window manager owns the window; the returned reference stays valid only while it keeps it.
GShipDetailWindow& GShipDetailWindow::Open(GUIManager& view) {
    WindowManager& manager = Registry::Get<WindowManager>();
    auto& w = static_cast<GShipDetailWindow&>(manager.Add(std::make_unique<GShipDetailWindow>(view)));
    w.Reset();
    w.kind = kShipDetail;
    w.width = kWidth;
    w.height = kHeight;
    // The plain close button is dropped because the window adds its own close button (command 50)
    // at the end.
    w.flags &= ~kCloseButton;
    const Ship* ship = view.CurrentShip();
    w.objectId = view.ShipNumber();
    // With no current ship the title is just "SHIP: ".
    w.SetName("SHIP: " + (ship ? ship->name : std::string()));
    StringDatabase& strings = Registry::Get<StringDatabase>();
    // Captions for the first five tabs come from the "messages" strings; the config tab, last,
    // gets a literal name.
    const int captions[kTabCount - 1] = {42, 44, 45, 46, 47};
    for (int t = 0; t < kTabCount - 1; ++t) w.SetTabName(t, strings.GetString("messages", captions[t]));
    w.SetTabName(kConfig, "CONFIG");
    // MakeTabs comes after all tab names are set.
    w.MakeTabs(kTabCount);
    w.pages_[kPassengers] = std::make_unique<GShipPassengerTab>(w, view);
    w.pages_[kCargo] = std::make_unique<ShipCargoTab>(w, view);
    w.pages_[kCrew] = std::make_unique<GShipCrewTab>(w, view);
    w.pages_[kModules] = std::make_unique<GShipModulesTab>(w, view);
    w.pages_[kRepairs] = std::make_unique<GShiPRepairTab>(w, view);
    w.pages_[kConfig] = std::make_unique<GShipConfigTab>(w, view);
    for (const PageButton& b : kButtons) {
        GButton& button = w.AddButton();
        button.SetUp(0, b.command, b.x, b.y, b.w, b.h, 0);
        button.SetLabelText(strings.GetString("buttons", b.caption));
        button.tab = b.tab;
        // Repairs wait for the ship's fault list; the button says so while it is greyed out.
        if (b.command == kRepairCommand) button.SetBubbleText("Repairs are not taken on yet: no faults are listed.");
    }
    // The config page's own buttons are added after the table's, so they follow them in the
    // window's button order.
    static_cast<GShipConfigTab&>(*w.pages_[kConfig]).AddButtons();
    GButton& close = w.AddButton();
    close.SetUp(0, kCloseCommand, kWidth - 18, 5, 12, 12, 19);
    close.SetLabelText("QUITB");
    w.Finish();
    return w;
}

// Null for any tab outside 0..5, so callers can pass currentTab unchecked.
BaseWindowTab* GShipDetailWindow::Page(int tab) const {
    return tab >= 0 && tab < kTabCount ? pages_[static_cast<size_t>(tab)].get() : nullptr;
}

void GShipDetailWindow::Update() {
    // Below the starport window, whatever moved either of them.
    view_.KeepTogether();
    BaseWindowTab* page = Page(currentTab);
    // The config page has no scrolling list; with scrollBar null the window does not drive a bar
    // there.
    const bool scrolls = currentTab != kConfig;
    scrollBar = page && scrolls ? &page->scrollBar : nullptr;
    // Layout runs before GWindow::Update so the page's geometry matches the window's position this
    // frame.
    if (page) page->Layout();
    if (currentTab == kConfig && page) static_cast<GShipConfigTab&>(*page).PrepareButtons();
    GWindow::Update();
    // The page's bar is updated only while the window takes input.
    if (page && scrolls && interactive) page->scrollBar.Update();
}

void GShipDetailWindow::DrawContents() {
    FillBackground();
    // The background is filled even without a ship, but no page is drawn then.
    if (!view_.CurrentShip()) return;
    if (BaseWindowTab* page = Page(currentTab)) page->Draw();
}

bool GShipDetailWindow::OnClick() {
    BaseWindowTab* page = Page(currentTab);
    if (!page) return false;
    const WindowManager::Pointer& p = Registry::Get<WindowManager>().pointer;
    return page->Click(p.x, p.y);
}
