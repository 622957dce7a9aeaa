/*
 * Checks a modules file one module type at a time and reports into the shared DataProblems: an
 * unreadable file, missing sections, values that are not whole numbers or are out of range,
 * missing or overlong names and descriptions, and unknown keys. It also adds up the frequencies
 * the module table loads and reports a total of zero, since the market then cannot draw a module.
 */
#include "world/ModulesCheck.h"

#include <algorithm>

#include "engine/DataBounds.h"
#include "shell/IniKeys.h"
#include "ships/ModuleTable.h"
#include "world/DataProblems.h"
#include "world/IniListing.h"

void ModulesCheck::Run(const std::string& file) {
    IniListing ini;
    // Nothing else can be checked without the listing, so the run ends after one error.
    if (!ini.Load(file)) {
        problems_.Error(file, "", "", "cannot be read");
        return;
    }
    long long totalFreq = 0;
    for (int t = 0; t < kModuleTypeCount; ++t) {
        const std::string s = ModuleType::Keyword(t);
        if (!ini.Find(s)) {
            problems_.Error(file, s, "", "section missing: the module type has no weight, price or name");
            // The remaining types are still checked; a missing type adds nothing to the frequency
            // total.
            continue;
        }
        // Reports a value that is present but not a whole number, then returns ReadIntKey's
        // reading, so the range check judges the value the game uses.
        auto num = [&](const char* key) {
            const std::string* v = DataProblems::Raw(ini, s, key);
            if (v && !DataProblems::IsWholeNumber(*v)) problems_.Error(file, s, key, "'" + *v + "' is not a whole number");
            return ReadIntKey(s, key, file);
        };
        problems_.Range(file, s, "freq", num("freq"), DataBounds::kModuleFreqLo, DataBounds::kModuleFreqHi);
        // The market draws by the frequencies the module table keeps.
        totalFreq += ModuleTable::ReadType(t, file).freq;
        problems_.Range(file, s, "weight", num("weight"), 1, DataBounds::kModuleWeightHi);
        problems_.Range(file, s, "price", num("price"), 1, DataBounds::kModulePriceHi);
        problems_.Range(file, s, "maintenence", num("maintenence"), 0, DataBounds::kModuleMaintenanceHi);
        const std::string* shortName = DataProblems::Raw(ini, s, "shortname");
        // A missing shortname is an error but a missing description only a warning; both lengths
        // over their limits are errors.
        if (!shortName || shortName->empty()) problems_.Error(file, s, "shortname", "missing");
        else if (shortName->size() > 31) problems_.Error(file, s, "shortname", "longer than 31 characters");
        const std::string* description = DataProblems::Raw(ini, s, "description");
        if (!description || description->empty()) problems_.Warning(file, s, "description", "missing");
        else if (description->size() > 254) problems_.Error(file, s, "description", "longer than 254 characters");
        problems_.UnknownKeys(file, ini, s, {"freq", "weight", "price", "maintenence", "shortname", "description"});
    }
    // This also fires when every section is missing, since nothing was added to the total.
    if (totalFreq <= 0) problems_.Error(file, "", "freq", "the frequencies add up to 0: the market cannot draw a module");
}
