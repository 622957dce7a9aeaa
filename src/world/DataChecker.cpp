/*
 * Runs every per-file data check over the data folder, each reporting into one DataProblems list.
 * Absence of each required file is reported first, then each present file is checked, then every
 * scenario, the tutorial scenario and every backdrop. Scenario checks share reference data that is
 * loaded on first use and an id map that persists across all scenario files checked.
 */
#include "world/DataChecker.h"

#include "platform/FileSystem.h"
#include "world/BackdropCheck.h"
#include "world/CargoCheck.h"
#include "world/ConfigCheck.h"
#include "world/FaultsCheck.h"
#include "world/ModulesCheck.h"
#include "world/RulesCheck.h"
#include "world/StringsCheck.h"

void DataChecker::CheckAll() {
    // Cleared so the first scenario of this run reloads the reference files.
    referencesLoaded_ = false;
    struct Required {
        const char* file;
        bool error;
        const char* text;
    };
    const Required required[] = {
        {"data/config.muf", true, "missing: the game reads its settings from it"},
        {"data/strings.muf", true, "missing: every text of the game comes from it"},
        {"data/modules.muf", true, "missing: no module has a weight, price or name"},
        {"data/rules.muf", true, "missing: name generation needs it"},
        {"data/cargo.muf", true, "missing: every cargo category is empty"},
        {"data/faults.muf", true, "missing: the game stops without its fault catalogue"},
    };
    // Every required entry is an error; a missing file gets this one problem and its own check
    // below is skipped.
    for (const auto& r : required)
        if (!fs_util::FileExists(r.file)) problems_.Add(r.error, r.file, "", "", r.text);

    if (fs_util::FileExists("data/config.muf")) CheckConfig("data/config.muf");
    if (fs_util::FileExists("data/strings.muf")) CheckStrings("data/strings.muf");
    if (fs_util::FileExists("data/modules.muf")) CheckModules("data/modules.muf");
    if (fs_util::FileExists("data/rules.muf")) RulesCheck(problems_).Run("data/rules.muf");
    if (fs_util::FileExists("data/cargo.muf")) CheckCargo("data/cargo.muf");
    if (fs_util::FileExists("data/faults.muf")) CheckFaults("data/faults.muf");

    const auto scenarios = fs_util::ListFiles("data/maps", "*.scn");
    // Having no .scn file in data/maps is an error even when the tutorial scenario exists.
    if (scenarios.empty()) problems_.Error("data/maps", "", "", "no scenario (*.scn) found");
    // All scenarios, the tutorial included, go through the same scenarioIds_ map, so each check
    // sees the ids of those checked before it.
    for (const auto& s : scenarios) CheckScenario("data/maps/" + s);
    if (fs_util::FileExists("data/tutorial.sn")) CheckScenario("data/tutorial.sn");
    for (const auto& b : fs_util::ListFiles("data/maps", "*.dat")) CheckBackdrop("data/maps/" + b);
}

void DataChecker::CheckConfig(const std::string& file) { ConfigCheck(problems_).Run(file); }
void DataChecker::CheckStrings(const std::string& file) { StringsCheck(problems_).Run(file); }
void DataChecker::CheckModules(const std::string& file) { ModulesCheck(problems_).Run(file); }
void DataChecker::CheckCargo(const std::string& file) { CargoCheck(problems_).Run(file); }
void DataChecker::CheckFaults(const std::string& file) { FaultsCheck(problems_).Run(file); }
void DataChecker::CheckBackdrop(const std::string& file) { BackdropCheck(problems_).Run(file); }

void DataChecker::CheckScenario(const std::string& file) {
    // References are loaded only once, on the first scenario, so a run without scenarios never
    // reads them.
    if (!referencesLoaded_) {
        references_.Load();
        referencesLoaded_ = true;
    }
    ScenarioCheck(problems_, references_, scenarioIds_).Run(file);
}
