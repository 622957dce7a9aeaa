/*
 * Maps a module type number to its scenario keyword and to the texture rectangle of its picture,
 * using two tables indexed by type number; a number outside the table gives an empty keyword or an
 * empty picture.
 */
#include "ships/ModuleType.h"

namespace {
constexpr const char* kKeywords[kModuleTypeCount] = {
    "CABIN1", "ENGINE", "CABIN2", "CARGO", "FUEL", "CREW", "HAZARD", "PERISH", "SMUGGLE",
    "SICKBAY", "GALLEY", "QUANTUM", "HOLODECK", "TURBODRIVE", "FUELINJECTOR", "CABIN3", "REPAIR", "FUELSCOOP"};
}

const char* ModuleType::Keyword(int type) {
    return (type >= 0 && type < kModuleTypeCount) ? kKeywords[type] : "";
}

ModuleType::Picture ModuleType::PictureOf(int type) {
    struct Cell {
        const char* page;
        int column, row;
    };
    static constexpr Cell kCells[kModuleTypeCount] = {
        {"modules", 0, 0},  {"modules", 0, 1},  {"modules2", 1, 0}, {"modules", 1, 0},  {"modules", 1, 1},
        {"modules2", 1, 1}, {"modules", 1, 2},  {"modules", 0, 3},  {"modules2", 0, 1}, {"modules2", 0, 0},
        {"modules", 0, 2},  {"modules", 1, 3},  {"modules2", 0, 2}, {"modules2", 0, 3}, {"modules2", 1, 2},
        {"modules2", 1, 3}, {"modules3", 0, 0}, {"modules3", 1, 0}};
    Picture p;
    if (type < 0 || type >= kModuleTypeCount) return p;
    const Cell& c = kCells[type];
    p.page = c.page;
    // Each cell is half a page wide and a quarter high, so type 2 (column 1, row 0 of "modules2")
    // spans u 0.5 to 1.0 and v 0 to 0.25.
    p.uLeft = 0.5f * static_cast<float>(c.column);
    p.uRight = p.uLeft + 0.5f;
    p.vTop = 0.25f * static_cast<float>(c.row);
    p.vBottom = p.vTop + 0.25f;
    return p;
}
