#pragma once
#include <map>
#include <string>
#include <vector>

#include "world/DataProblems.h"
#include "world/ScenarioCheck.h"

// Loads every data file and scenario the game ships and reports each problem
// with its file, section and key. Each kind of file has its own check; every
// value is read with the function the game itself reads it with, so what the
// checker accepts is what the game loads.
class DataChecker {
public:
    using Problem = DataProblems::Problem;

    // Everything below the game root's "data" folder.
    void CheckAll();

    void CheckConfig(const std::string& file);
    void CheckStrings(const std::string& file);
    void CheckModules(const std::string& file);
    void CheckCargo(const std::string& file);
    void CheckFaults(const std::string& file);
    void CheckScenario(const std::string& file);
    void CheckBackdrop(const std::string& file);

    const std::vector<Problem>& Problems() const { return problems_.List(); }
    int Errors() const { return problems_.Errors(); }
    int Warnings() const { return problems_.Warnings(); }
    // One line per problem and a closing count.
    std::string Report() const { return problems_.Report(); }

private:
    DataProblems problems_;
    // The reference files the scenario checks lean on, read once.
    ScenarioCheck::References references_;
    bool referencesLoaded_ = false;
    std::map<int, std::string> scenarioIds_;
};
