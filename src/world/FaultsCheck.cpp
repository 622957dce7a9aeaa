/*
 * Checks the faults file against what the game actually reads from it and reports each problem to
 * the shared DataProblems. Run parses the file once as an IniListing for the raw text and once
 * through FaultType::ReadTable for the values the game sees. The table's length decides which
 * sections count. Each counted section gets presence, number, range and length checks. After that,
 * the whole file is checked for sections past the catalogue's end, for the descriptions the game
 * asks for, and for an unreserved fault of value 1.
 */
#include "world/FaultsCheck.h"

#include <set>
#include <vector>

#include "shell/IniKeys.h"
#include "world/DataProblems.h"
#include "world/FaultType.h"
#include "world/IniListing.h"

void FaultsCheck::Run(const std::string& file) {
    IniListing ini;
    // An unreadable file gives a single error and no further checks, since every later check needs
    // the listing.
    if (!ini.Load(file)) {
        problems_.Error(file, "", "", "cannot be read");
        return;
    }
    std::set<std::string> descriptions;
    bool unreservedOne = false;
    // The catalogue as the game reads it decides where it ends.
    const std::vector<FaultType> table = FaultType::ReadTable(file);
    const int n = static_cast<int>(table.size());
    for (int i = 0; i < n; ++i) {
        const FaultType& type = table[static_cast<size_t>(i)];
        const std::string s = FaultType::SectionName(i);
        // num reports a missing or non-numeric key but still returns what the game would read, so
        // the range check runs as well. For example, a missing baserepairtime reads 0 and then
        // also fails the range 1 to 10000.
        auto num = [&](const char* key) {
            const std::string* t = DataProblems::Raw(ini, s, key);
            if (!t) problems_.Error(file, s, key, "missing");
            else if (!DataProblems::IsWholeNumber(*t)) problems_.Error(file, s, key, "'" + *t + "' is not a whole number");
            return ReadIntKey(s, key, file);
        };
        // Fault rolls divide by the value and repair progress by the repair time.
        num("value");
        // The range uses the parsed value, which is never -1 here because the table ends before
        // such a section.
        problems_.Range(file, s, "value", type.value, 1, 1000000);
        problems_.Range(file, s, "baserepaircost", num("baserepaircost"), 0, 10000000);
        problems_.Range(file, s, "baserepairtime", num("baserepairtime"), 1, 10000);
        for (const char* flag : {"reserved", "bDriveFailure", "bMinorEngineFault", "bLifeSupportFailure",
                                 "bMinorFuelLeak", "bMajorEngineFault"})
            if (DataProblems::Raw(ini, s, flag)) problems_.Range(file, s, flag, num(flag), 0, 1);
        const std::string* system = DataProblems::Raw(ini, s, "systemaffected");
        if (!system || system->empty()) problems_.Error(file, s, "systemaffected", "missing");
        else if (system->size() > 63) problems_.Error(file, s, "systemaffected", "longer than 63 characters");
        problems_.UnknownKeys(file, ini, s, {"value", "baserepaircost", "baserepairtime", "description", "systemaffected",
                                   "mintechlevel", "reserved", "bDriveFailure", "bMinorEngineFault",
                                   "bLifeSupportFailure", "bMinorFuelLeak", "bMajorEngineFault"});
        const std::string* d = DataProblems::Raw(ini, s, "description");
        if (!d || d->empty()) problems_.Error(file, s, "description", "missing");
        else {
            if (d->size() > 63) problems_.Error(file, s, "description", "longer than 63 characters");
            // Repeats are judged on the description as the game parsed it, while the length check
            // above uses the raw text.
            if (!descriptions.insert(type.description).second)
                problems_.Error(file, s, "description", "repeated: faults are found by description");
            if (type.description == "Critical drive failure" && !type.driveFailure)
                problems_.Error(file, s, "bDriveFailure", "must be 1 for the critical drive failure");
        }
        problems_.Range(file, s, "mintechlevel", type.minTechLevel, 0, 10);
        if (type.value == 1 && !type.reserved) unreservedOne = true;
    }
    // When fault<n> exists, its value is missing or -1, so it and everything after it are cut off.
    if (n == 0) problems_.Error(file, "fault0", "value", "no fault types: the catalogue stops at the first section without a value");
    else if (ini.Find(FaultType::SectionName(n)))
        problems_.Error(file, FaultType::SectionName(n), "value", "missing or -1: the catalogue ends before this section");
    for (const auto& s : ini.Sections()) {
        auto k = DataProblems::NumberAfter(s.name, "fault");
        // The test is k greater than n because fault<n> itself was already reported above.
        if (k && *k > n) problems_.Error(file, s.name, "", "never read: the catalogue stops at fault" + std::to_string(n));
    }
    for (const char* required : {"Critical drive failure", "Exterior hull damage", "Vandalised airlock",
                                 "Vandalised landing gear", "Laser blast damage", "Plasma-clutch failure",
                                 "Coolant leak"})
        if (!descriptions.count(required))
            problems_.Error(file, "", "description", std::string("no fault named \"") + required + "\" (the game asks for it by name)");
    // Only a warning, and skipped when the catalogue is empty, which has already been reported as
    // an error.
    if (n > 0 && !unreservedOne)
        problems_.Warning(file, "", "value", "no unreserved fault of value 1: well-kept ships can never develop a fault");
}
