#include "ships/ShipConfig.h"

#include "platform/Registry.h"
#include "shell/Settings.h"
#include "ships/GameObject.h"
#include "ships/Module.h"
#include "ships/ModuleTable.h"

void ShipConfig::Recount(const GameObject& ship) {
    counts.fill(0);
    for (const auto& m : ship.modules)
        if (m && m->type >= 0 && m->type < kModuleTypeCount) counts[static_cast<size_t>(m->type)] += 1;
}

int ShipConfig::Count(int type) const {
    return (type >= 0 && type < kModuleTypeCount) ? counts[static_cast<size_t>(type)] : 0;
}

int ShipConfig::DriveUnits() const { return counts[ENGINE] + counts[TURBODRIVE]; }
double ShipConfig::Thrust() const { return 4.1 * counts[ENGINE] + 7.0 * counts[TURBODRIVE]; }
int ShipConfig::Cabins() const { return counts[CABIN1] + counts[CABIN2] + counts[CABIN3]; }
int ShipConfig::CargoSpace() const { return counts[CARGO] + counts[HAZARD] + counts[PERISH] + counts[SMUGGLE]; }
int ShipConfig::FreeGeneralSpace(int generalTonsAboard) const { return counts[CARGO] - generalTonsAboard; }

int ShipConfig::MaintenanceLoad(const GameObject& ship) const {
    const ModuleTable& table = Registry::Get<ModuleTable>();
    long sum = 0;
    for (const auto& m : ship.modules)
        if (m && m->type >= 0 && m->type < kModuleTypeCount) sum += table.Type(m->type).maintenance;
    return static_cast<int>(Registry::Get<Settings>().maintenanceFactor * static_cast<float>(sum));
}
