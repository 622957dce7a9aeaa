#include "gui/GShiPRepairTab.h"

#include <algorithm>

#include "engine/FormatThousands.h"
#include "gui/GUIManager.h"
#include "gui/GWindow.h"
#include "gui/TradingDraw.h"
#include "platform/Registry.h"
#include "shell/StringDatabase.h"
#include "ships/GFault.h"
#include "ships/Ship.h"

namespace {
constexpr float kStripWidth = 490.0f;
constexpr uint32_t kStripOutline = 0xFF101010u;
constexpr uint32_t kStripSelected = 0x40FFFFFFu;
constexpr uint32_t kStripProgress = 0xC0208020u;

std::string Message(int k) { return Registry::Get<StringDatabase>().GetString("messages", k); }
}  // namespace

GShiPRepairTab::GShiPRepairTab(GWindow& owner, GUIManager& manager) : GTradeListTab(owner, manager, 1, kVisibleRows) {}

int GShiPRepairTab::Entries() const {
    const Ship* ship = view.CurrentShip();
    return ship ? ship->faults.Count() : 0;
}

void GShiPRepairTab::Follow() const {
    int& selected = view.selection.fault;
    const Ship* ship = view.CurrentShip();
    if (!ship) {
        serial_ = 0;
        return;
    }
    if (serial_ != 0 && shipNumber_ == view.ShipNumber()) {
        for (int i = 0; i < ship->faults.Count(); ++i) {
            const GFault* f = ship->faults.At(i);
            if (f->serial == serial_ && f->repairState != GFault::kRepaired) {
                selected = i;
                return;
            }
        }
        // Repaired and gone: nothing is selected any more.
        serial_ = 0;
        selected = -1;
        return;
    }
    // A selection made by index elsewhere (or none), for this ship.
    const GFault* f = ship->faults.At(selected);
    if (!f || f->repairState == GFault::kRepaired) {
        serial_ = 0;
        selected = -1;
        return;
    }
    serial_ = f->serial;
    shipNumber_ = view.ShipNumber();
}

int GShiPRepairTab::SelectedIndex() const {
    Follow();
    return view.selection.fault;
}

void GShiPRepairTab::DrawHeader(float x, float y) {
    trading_draw::Text("SYSTEM                           FAULT", x + 5, y, trading_draw::kWhite);
}

void GShiPRepairTab::DrawRow(int index, float x, float y) {
    const Ship* ship = view.CurrentShip();
    const GFault* f = ship ? ship->faults.At(index) : nullptr;
    if (!f) return;
    // The strip starts 5 pixels into the window; the texts count from the window's edge.
    const float left = x - 5;
    trading_draw::Outline(x, y, kStripWidth, trading_draw::kRowHeight, kStripOutline);
    if (index == view.selection.fault) trading_draw::Fill(x, y, kStripWidth, trading_draw::kRowHeight, kStripSelected);
    const float done = static_cast<float>(std::clamp(f->Progress(), 0.0, 1.0));
    if (done > 0) trading_draw::Fill(x, y, kStripWidth * done, trading_draw::kRowHeight, kStripProgress);
    trading_draw::Text(f->SystemAffected(), left + 10, y);
    trading_draw::Text(f->Description(), left + 130, y);
    trading_draw::Text("CR:  " + FormatThousands(static_cast<double>(f->cost)), left + 380, y);
}

void GShiPRepairTab::DrawPanel(float x, float y) {
    const Ship* ship = view.CurrentShip();
    if (!ship) return;
    const float width = kPanelWidth - 10;
    if (ship->faults.Count() == 0) {
        trading_draw::TitleBox("NO FAULTS LISTED", x, y, width);
        return;
    }
    const GFault* f = ship->faults.At(SelectedIndex());
    if (!f) return;
    trading_draw::TitleBox(f->SystemAffected(), x, y, width);
    const std::string& name = f->Description();
    trading_draw::Text(name, x + (width - static_cast<float>(trading_draw::TextWidth(name))) / 2, y + 32);
    trading_draw::Text(Message(123), x, y + 62);
    trading_draw::Text(std::to_string(f->BaseRepairTime()) + " HOURS", x, y + 82);
    trading_draw::Text(Message(122), x, y + 140);
    trading_draw::Bar(x, y + 160, width, trading_draw::kRowHeight, static_cast<float>(f->Progress()), kStripProgress);
}

void GShiPRepairTab::Select(int index, bool /*doubleClick*/) {
    const Ship* ship = view.CurrentShip();
    const GFault* f = ship ? ship->faults.At(index) : nullptr;
    // A repaired fault waits only to leave the list.
    if (!f || f->repairState == GFault::kRepaired) return;
    view.selection.fault = index;
    serial_ = f->serial;
    shipNumber_ = view.ShipNumber();
}
