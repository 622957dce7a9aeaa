/*
 * Works out what the starport's for-sale side panel shows for one module type and where, and hands
 * its buy button to the ship.
 */
#include "ships/ModuleSalePanel.h"

#include "platform/Registry.h"
#include "ships/ModuleTable.h"
#include "ships/Ship.h"

ModuleSalePanel::Layout ModuleSalePanel::LayoutFor(int type, int x, int y, int windowHeight) {
    const ModuleType& t = Registry::Get<ModuleTable>().Type(type);
    const int w = kWidth;
    Layout l;
    l.picture = ModuleType::PictureOf(type);
    const int cx = x + w / 2, cy = y + 50;
    // With w = 215 the integer halves are 107 and 53, so the picture spans x to x + 215 and y - 3
    // to y + 104.
    l.pictureRect = {cx - w / 2, cy - w / 4, cx - w / 2 + w, cy - w / 4 + w / 2};
    l.descriptionX = x;
    l.descriptionY = y + 100;
    l.wrapWidth = w - 10;
    l.description = t.description;
    l.weightLabel = WeightLabel(t.weight);
    l.bubbleText = t.bubbleText;
    l.bubbleRect = {x, y + 50, x + w, y + w / 2};
    l.buyButton = {515, windowHeight - 26, 515 + w, windowHeight - 26 + 21};
    return l;
}

std::string ModuleSalePanel::WeightLabel(int weight) {
    // Weights of 0 and 1 both read as one ton.
    if (weight < 2) return "(Weight: 1 Ton)";
    return "(Weight: " + std::to_string(weight) + " Tons)";
}

int ModuleSalePanel::Buy(Ship* ship, Module* module) {
    if (!ship || !module) return -1;
    return ship->BuyModule(module);
}
