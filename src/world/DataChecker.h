#pragma once
#include <map>
#include <string>
#include <vector>

class IniListing;
class ScenarioFile;

// Loads every data file and scenario the game ships and reports each problem
// with its file, section and key: values outside the ranges the game works
// with, planets overlapping or off the map, goals that name nothing, ships
// docked at planets that do not exist, string sections with gaps, and
// scenarios that cannot be played as designed (planets out of the starting
// ships' range, goals out of reach in the time limit).
class DataChecker {
public:
    struct Problem {
        bool error = true;
        std::string file, section, key, text;
    };

    // Everything below the game root's "data" folder.
    void CheckAll();

    void CheckConfig(const std::string& file);
    void CheckStrings(const std::string& file);
    void CheckModules(const std::string& file);
    void CheckCargo(const std::string& file);
    void CheckFaults(const std::string& file);
    void CheckScenario(const std::string& file);
    void CheckBackdrop(const std::string& file);

    const std::vector<Problem>& Problems() const { return problems_; }
    int Errors() const;
    int Warnings() const;
    // One line per problem and a closing count.
    std::string Report() const;

private:
    struct ModuleInfo {
        bool present = false;
        int weight = 0, freq = 0, price = 0;
    };
    struct CargoInfo {
        bool present = false;
        bool fixed = false, hazard = false, perishable = false;
        int minWeight = 0;
        std::string name;
    };

    void Add(bool error, const std::string& file, const std::string& section, const std::string& key,
             const std::string& text);
    void Error(const std::string& file, const std::string& section, const std::string& key, const std::string& text) {
        Add(true, file, section, key, text);
    }
    void Warning(const std::string& file, const std::string& section, const std::string& key,
                 const std::string& text) {
        Add(false, file, section, key, text);
    }
    // Checks that a whole number lies in lo..hi; true when it does.
    bool Range(const std::string& file, const std::string& section, const std::string& key, long long v, long long lo,
               long long hi, bool error = true);
    void UnknownKeys(const std::string& file, const IniListing& listing, const std::string& section,
                     const std::vector<std::string>& known);
    void RequireStrings(const std::string& file, const IniListing& ini, const std::string& section, int count);
    // Loads the reference files the scenario checks lean on (once).
    void LoadReferences();
    // Size of a gap-free string section, or -1 when strings.muf is missing.
    int StringCount(const std::string& section) const;

    std::vector<Problem> problems_;
    bool referencesLoaded_ = false;
    bool haveStrings_ = false, haveModules_ = false, haveCargo_ = false, haveConfig_ = false;
    std::map<std::string, int> stringCounts_;  // lower-case section name -> usable entries
    ModuleInfo modules_[18];
    CargoInfo cargo_[31];
    std::vector<std::string> textureNames_;
    bool haveTextureList_ = false;
    double fuelTankCapacity_ = 0, baseFuelConsumption_ = 0;
    int minimumSkill_[5] = {0, 0, 0, 0, 0};
    std::map<int, std::string> scenarioIds_;
};
