/*
 * Fills a trade list tab with the modules of the current planet. Each row shows the type's short
 * name and the price. The selection is kept in the view as a module id. The side panel shows the
 * selected module's title, picture, wrapped description and weight line. The list base class calls
 * these overrides. Entries, SelectedIndex and row access treat a missing planet as an empty list.
 */
#include "gui/GForSaleTab.h"

#include <string>

#include "engine/FormatThousands.h"
#include "gui/GUIManager.h"
#include "gui/GWindow.h"
#include "gui/TradingDraw.h"
#include "platform/Registry.h"
#include "ships/Module.h"
#include "ships/ModuleSalePanel.h"
#include "ships/ModuleTable.h"
#include "world/Destination.h"

namespace {
// Gives null for a missing planet or an index outside 0..size-1, so callers may pass any row
// number.
const Module* At(const GUIManager& view, int index) {
    const Destination* p = view.CurrentPlanet();
    if (!p || index < 0 || index >= static_cast<int>(p->modules.size())) return nullptr;
    return p->modules[static_cast<size_t>(index)].get();
}
}  // namespace

GForSaleTab::GForSaleTab(GWindow& owner, GUIManager& manager) : GTradeListTab(owner, manager, 1, kVisibleRows) {}

int GForSaleTab::Entries() const {
    const Destination* p = view.CurrentPlanet();
    return p ? static_cast<int>(p->modules.size()) : 0;
}

// The row is found again by matching the stored id on every call, so the selection follows the
// module itself, and the result is -1 once that module is no longer offered.
int GForSaleTab::SelectedIndex() const {
    const Destination* p = view.CurrentPlanet();
    if (!p) return -1;
    for (size_t i = 0; i < p->modules.size(); ++i)
        if (p->modules[i]->id == view.selection.saleModule) return static_cast<int>(i);
    return -1;
}

void GForSaleTab::DrawHeader(float x, float y) {
    trading_draw::Text("TYPE                     COST", x + 15, y, trading_draw::kWhite);
}

void GForSaleTab::DrawRow(int index, float x, float y) {
    const Module* module = At(view, index);
    if (!module) return;
    const ModuleTable& table = Registry::Get<ModuleTable>();
    trading_draw::Text(table.Type(module->type).shortName, x + 5, y);
    trading_draw::Text(FormatThousands(module->value) + " CR", x + 180, y);
}

void GForSaleTab::DrawPanel(float x, float y) {
    const Module* module = view.SaleModule();
    if (!module) return;
    const ModuleTable& table = Registry::Get<ModuleTable>();
    const ModuleSalePanel::Layout panel =
        ModuleSalePanel::LayoutFor(module->type, static_cast<int>(x), static_cast<int>(y), static_cast<int>(window.height));
    trading_draw::TitleBox(table.Type(module->type).shortName, x, y, kPanelWidth - 10);
    const Rect& r = panel.pictureRect;
    trading_draw::Picture(panel.picture.page, panel.picture.uLeft, panel.picture.vTop, panel.picture.uRight,
                          panel.picture.vBottom, static_cast<float>(r.left), static_cast<float>(r.top),
                          static_cast<float>(r.right - r.left), static_cast<float>(r.bottom - r.top));
    const float used = trading_draw::Wrapped(panel.description, static_cast<float>(panel.descriptionX),
                                             static_cast<float>(panel.descriptionY), static_cast<float>(panel.wrapWidth));
    // The weight line sits 4 pixels below however many pixels the wrapped description used.
    trading_draw::Text(panel.weightLabel, static_cast<float>(panel.descriptionX), static_cast<float>(panel.descriptionY) + used + 4);
}

void GForSaleTab::Select(int index, bool doubleClick) {
    const Module* module = At(view, index);
    if (!module) return;
    // The row is selected before the purchase, so BuySelectedModule acts on this module.
    view.selection.saleModule = module->id;
    if (doubleClick) view.BuySelectedModule();
}
