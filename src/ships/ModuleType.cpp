#include "ships/ModuleType.h"

namespace {
constexpr const char* kKeywords[kModuleTypeCount] = {
    "CABIN1", "ENGINE", "CABIN2", "CARGO", "FUEL", "CREW", "HAZARD", "PERISH", "SMUGGLE",
    "SICKBAY", "GALLEY", "QUANTUM", "HOLODECK", "TURBODRIVE", "FUELINJECTOR", "CABIN3", "REPAIR", "FUELSCOOP"};
}

const char* ModuleType::Keyword(int type) {
    return (type >= 0 && type < kModuleTypeCount) ? kKeywords[type] : "";
}
