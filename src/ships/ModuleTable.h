#pragma once
#include <array>

#include "ships/ModuleType.h"

class Module;

// The eighteen module types, read once from ".\data\modules.muf".
class ModuleTable {
public:
    ModuleTable();
    void Load();
    bool Loaded() const { return loaded_; }
    const ModuleType& Type(int t) const;
    // A type drawn by frequency; ENGINE when nothing can be drawn.
    int RandomType() const;
    // The asking price at a planet with this cost multiplier, rounded down to 5 CR.
    int PriceAt(const Module& module, double costMultiplier) const;
    static double FareFactor(const Module* module);
    int TotalFreq() const { return totalFreq_; }

    int lastShuffleHour = 0;
    int shuffleInterval = 24;

private:
    std::array<ModuleType, kModuleTypeCount> types_{};
    ModuleType none_{};
    int totalFreq_ = 0;
    bool loaded_ = false;
};
