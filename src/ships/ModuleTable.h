#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "ships/ModuleType.h"

class Module;
class Destination;
class ScenarioFile;
class Ship;

// The eighteen module types, read once from ".\data\modules.muf".
class ModuleTable {
public:
    ModuleTable();
    void Load();
    // One type's row of a module file, with the repairs the game makes to
    // negative values (the bubble text is left empty).
    static ModuleType ReadType(int t, std::string_view file);
    bool Loaded() const { return loaded_; }
    const ModuleType& Type(int t) const;
    const std::array<ModuleType, kModuleTypeCount>& Types() const { return types_; }
    // A type drawn by frequency; ENGINE when nothing can be drawn.
    int RandomType() const;
    // The asking price at a planet with this cost multiplier, rounded down to 5 CR.
    int PriceAt(const Module& module, double costMultiplier) const;
    int PriceAt(const Module& module, const Destination& planet) const;
    static double FareFactor(const Module* module);
    int TotalFreq() const { return totalFreq_; }

    // ---- the planets' module market
    // Gives the module a random type and offers it at a random planet with a
    // market (starport class 2 or less). Where no planet has one, the module is dropped.
    void PlaceRandomly(std::unique_ptr<Module> module);
    // Level start: 300 random modules, then the scenario's own (missions only).
    void SeedMarket(const ScenarioFile& file, int gameType);
    // Once a game day one offered module moves or changes.
    void HourlyUpdate();
    // The player sells a module of the ship to the planet it is docked at:
    // 0, or the "messages" number of the refusal (-1 when nothing can happen).
    int Scrap(Ship* ship, Module* module);

    static constexpr int kMarketSize = 300;

    int lastShuffleHour = 0;
    int shuffleInterval = 24;

private:
    std::array<ModuleType, kModuleTypeCount> types_{};
    ModuleType none_{};
    int totalFreq_ = 0;
    bool loaded_ = false;
};
