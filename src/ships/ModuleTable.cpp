#include "ships/ModuleTable.h"

#include "platform/CRand.h"
#include "platform/Profile.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/IniKeys.h"
#include "shell/StringDatabase.h"
#include "ships/Module.h"

namespace {
constexpr const char* kModulesFile = ".\\data\\modules.muf";
}

ModuleTable::ModuleTable() { Load(); }

void ModuleTable::Load() {
    totalFreq_ = 0;
    StringDatabase& strings = Registry::Get<StringDatabase>();
    for (int t = 0; t < kModuleTypeCount; ++t) {
        ModuleType& m = types_[static_cast<size_t>(t)];
        const char* section = ModuleType::Keyword(t);
        m.freq = ReadIntKey(section, "freq", kModulesFile);
        m.weight = ReadIntKey(section, "weight", kModulesFile);
        m.price = ReadIntKey(section, "price", kModulesFile);
        m.maintenance = ReadIntKey(section, "maintenence", kModulesFile);
        m.description = ReadStringKey(section, "description", kModulesFile, 255);
        m.shortName = ReadStringKey(section, "shortname", kModulesFile, 32);
        // Negative frequencies would break the weighted draw; they count as 0.
        if (m.freq < 0) m.freq = 0;
        totalFreq_ += m.freq;
        std::string bubble = strings.GetString("modulebubble", t) + "  Weight: " + std::to_string(m.weight) + " Tons";
        if (bubble.size() > 255) bubble.resize(255);
        m.bubbleText = bubble;
    }
    if (totalFreq_ <= 0) LogLine("modules.muf: no module frequencies; the market offers engines only");
    loaded_ = true;
}

const ModuleType& ModuleTable::Type(int t) const {
    if (t < 0 || t >= kModuleTypeCount) return none_;
    return types_[static_cast<size_t>(t)];
}

int ModuleTable::RandomType() const {
    if (totalFreq_ <= 0) return ENGINE;
    const int r = crand::Next() % totalFreq_;
    int sum = 0;
    for (int t = 0; t < kModuleTypeCount; ++t) {
        sum += types_[static_cast<size_t>(t)].freq;
        if (sum >= r + 1) return t;
    }
    return ENGINE;
}

int ModuleTable::PriceAt(const Module& module, double costMultiplier) const {
    const int p = static_cast<int>(Type(module.type).price * costMultiplier);
    return p / 5 * 5;
}

double ModuleTable::FareFactor(const Module* module) {
    if (!GASSERT(module != nullptr)) return 1.0;
    if (module->type == CABIN2) return 0.7;
    if (module->type == CABIN3) return 0.5;
    return 1.0;
}
