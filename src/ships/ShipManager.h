#pragma once
#include <memory>
#include <vector>

class Ship;
class ShipView;
class ScenarioFile;
class BinaryWriter;
class BinaryReader;

// Every ship of the level, the player's, the rivals' and those waiting in
// shipyards. A ship's place in the table is its id for the whole level.
class ShipManager {
public:
    static constexpr int kDefaultShips = 10;
    // More sections than any map could use are a damaged file, not a fleet.
    static constexpr int kMaxShips = 1000;

    ShipManager();
    ~ShipManager();

    // The ship at that index; outside the table an assertion and null.
    Ship* GetShip(int index) const;
    // How many ships a level of that scenario has (a saved game holds no count).
    static int ScenarioShipCount(const ScenarioFile& file, int planetCount);
    int Count() const { return static_cast<int>(ships_.size()); }

    // Builds the fleet for a new level from the scenario's ship sections. The
    // level's planets must already be loaded.
    void LoadFromScenario(const ScenarioFile& file);
    // Every frame: the player's ships move (rival ships are flown by their agents).
    void MoveAll();
    void DrawAll(const ShipView& view);
    void HourlyUpdateAll();
    // Only that ship is selected afterwards.
    void Select(int index);
    // The next of the player's ships after the selected one, selected; null when
    // the player has none.
    Ship* SelectNextShip();
    // The first active, selected ship of the player in orbit asks to dock.
    void DockSelectedShip();
    void Clear();

    // Every ship's record in table order; no count is written.
    void SaveAll(BinaryWriter& out) const;
    // All records are checked before any ship changes: false leaves the fleet as it was.
    bool LoadAll(BinaryReader& in);

private:
    std::vector<std::unique_ptr<Ship>> ships_;
};
