#pragma once
#include <string>

// The eighteen kinds of module a hull can be filled with. The number is what
// scenario files and saved games store.
enum ModuleKind : int {
    CABIN1 = 0, ENGINE = 1, CABIN2 = 2, CARGO = 3, FUEL = 4, CREW = 5, HAZARD = 6, PERISH = 7, SMUGGLE = 8,
    SICKBAY = 9, GALLEY = 10, QUANTUM = 11, HOLODECK = 12, TURBODRIVE = 13, FUELINJECTOR = 14, CABIN3 = 15,
    REPAIR = 16, FUELSCOOP = 17,
    kModuleTypeCount = 18,
    kNoModuleType = 18,  // a module without a type (after a reset)
};

// One row of the module table, read from ".\data\modules.muf".
class ModuleType {
public:
    std::string description;  // at most 254 characters
    std::string bubbleText;   // at most 256 characters
    int weight = 0;
    std::string shortName;    // at most 31 characters; sort key of module lists
    int price = 0;
    int freq = 0;
    int maintenance = 0;

    // A type's picture: one cell of a 2 x 4 grid on one of three texture pages.
    struct Picture {
        const char* page = "";
        float uLeft = 0, vTop = 0, uRight = 0, vBottom = 0;
    };

    static const char* Keyword(int type);
    // An empty page for a module without a type.
    static Picture PictureOf(int type);
    static bool IsCabin(int type) { return type == CABIN1 || type == CABIN2 || type == CABIN3; }
};
