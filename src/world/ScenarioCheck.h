#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "ships/ModuleType.h"
#include "world/CargoCategory.h"

class DataProblems;

// A scenario (*.scn, the tutorial): everything the level load reads, read the
// way it reads it, and whether the level can be played as designed (planets
// out of the starting ships' range, goals out of reach in the time limit).
class ScenarioCheck {
public:
    // The data files the scenario checks lean on, read once with the game's readers.
    struct References {
        void Load();
        bool haveStrings = false, haveModules = false, haveCargo = false, haveConfig = false;
        // Entries the game loads for these string sections (0 without strings.muf).
        int techLevels = 0, lawLevels = 0, atmospheres = 0;
        std::array<bool, kModuleTypeCount> modulePresent{};
        std::array<ModuleType, kModuleTypeCount> modules{};
        std::array<bool, CargoCategory::kCount> cargoPresent{};
        std::vector<CargoCategory> cargo;
        float fuelTankCapacity = 0;
        int baseFuelConsumption = 0;
        std::array<int, 5> minimumSkill{};
    };

    // `ids` collects the level numbers of all scenarios checked so far.
    ScenarioCheck(DataProblems& problems, const References& references, std::map<int, std::string>& ids)
        : problems_(problems), refs_(references), ids_(ids) {}
    void Run(const std::string& file);

private:
    DataProblems& problems_;
    const References& refs_;
    std::map<int, std::string>& ids_;
};
