#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CargoItem;
class LevelHeader;
class Ship;

// The goal of a mission: a module brought to the home planet, a quantity of
// one kind of cargo delivered, or a cash balance built up, each before a time
// limit in hours of the year.
class VictoryCondition {
public:
    enum Type { kNone = 0, kModule = 1, kCargo = 2, kCash = 3 };

    // One line of the goal text, placed relative to the panel's top left.
    struct GoalLine {
        int x = 0;
        int y = 0;
        std::string text;
        int wrapWidth = 0;  // 0: one line, never wrapped
    };
    static constexpr uint32_t kGoalColour = 0xFFC0C0C0;

    VictoryCondition();

    // Values from the level header; progress starts again.
    void Load(const LevelHeader& header);
    bool IsWon() const;
    // The time test; at exactly ten days left it speaks the warning instead.
    bool IsLost() const;
    // A delivery of `item` by `ship`: counts towards a cargo goal.
    void OnCargoDelivered(const CargoItem& item, const Ship& ship);
    // What the goal panel shows, as DrawGoal at (0, 0) would place it.
    std::vector<GoalLine> GoalText() const;

    // The module type the goal asks for, or -1 when it names none.
    int GoalModuleType() const;
    // The cargo category name, or "" for a category the level does not know.
    std::string CategoryName() const;
    std::string HomePlanetName() const;

    int32_t type = kCash;
    int32_t timeLimit = 0;
    int32_t cargoCategory = 0;
    int32_t moduleType = 18;
    int32_t homePlanet = 0;
    int32_t cash = 0;
    int32_t quantity = 0;
    int32_t progress = 0;
    int32_t requiredCount = 0;
    bool disabled = false;
};
