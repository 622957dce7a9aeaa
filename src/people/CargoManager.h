#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "people/CargoItem.h"
#include "world/CargoCategory.h"

class BinaryReader;
class BinaryWriter;
class Destination;
class ScenarioFile;
class Ship;

// Every consignment of freight: the categories of cargo.muf and a fixed pool
// of items that appear at planets, are repriced and rerouted while nobody
// takes them, ride in ships, are paid for on delivery and then refill after a
// stasis. Player and rival ships draw on the same pool.
class CargoManager {
public:
    static constexpr int kPoolSize = 2000;
    // The last ten active slots are kept for the scenario's own cargo.
    static constexpr int kReservedSlots = 10;
    static constexpr int kRecordSize = 72;
    // Buttons of the hold dialogs that stow the item in the ordinary hold.
    static constexpr int kHazardHoldButton = 43;
    static constexpr int kSmugglingHoldButton = 44;
    static constexpr int kExplosionSound = 8;
    static constexpr int kUnloadSound = 4;

    CargoManager();

    // The 31 categories, the pool size and the stolen-goods propensity; every
    // active slot starts empty.
    void LoadCategories();
    // Random cargo in all but the reserved slots, then a mission's own cargo.
    void PlaceLevelCargo(const ScenarioFile& scenario, int gameType);
    void GenerateItem(int slot);
    void Reprice(CargoItem& item);
    void HourlyUpdate();

    // Fixes what the trip pays per ton as the item goes aboard at `from`.
    void LockRate(CargoItem& item, const Ship& ship, const Destination& from);
    // The load button: the item waits at the planet where the ship is docked.
    void LoadOntoShip(CargoItem* item, Ship* ship);
    // The answers of the hold dialogs: stow the item in the ordinary hold.
    void LoadHazardousIntoHold(int slot, Ship* ship);
    void LoadStolenIntoHold(int slot, Ship* ship);
    // Puts the item ashore where the ship is docked; it is offered there again.
    void Unload(Ship* ship, CargoItem* item);
    // Pays for every item aboard bound for the planet where the ship stands.
    void DeliverAtPort(Ship& ship);
    void OnDelivered(CargoItem& item);
    void Explode(Ship& ship);
    // Whether a smuggler landing `tons` of stolen goods in `count` weighted
    // items is caught (and fined) at the ship's planet.
    void SmugglingCheck(Ship& ship, int tons, int count, double value);

    std::string Description(const CargoItem& item) const;
    void SaveItem(CargoItem& item, BinaryWriter& out) const;
    // Reads one record into `slot`; a damaged record leaves the slot as it was.
    bool LoadItem(int slot, BinaryReader& in);
    // The records of the active slots in slot order (the "-CARGO-" section).
    void SaveAll(BinaryWriter& out);
    // Every record is checked before any slot changes.
    bool LoadAll(BinaryReader& in);
    // One record read and checked on its own, the holder left as an index:
    // false for a damaged record.
    static bool DecodeRecord(int slot, BinaryReader& in, CargoItem& item);

    // "ACTIVE_CARGO_ITEMS" kept within 0 .. the pool size: the slots a level uses.
    static int ActiveCountSetting();
    int ActiveCount() const { return activeCount_; }
    int StolenPropensity() const { return stolenPropensity_; }
    CargoItem& Item(int slot) { return items_[static_cast<size_t>(slot < 0 || slot >= kPoolSize ? 0 : slot)]; }
    // The active slot, or null outside 0 .. ActiveCount() - 1.
    CargoItem* Find(int slot);
    const std::vector<CargoCategory>& Categories() const { return categories_; }
    const CargoCategory& CategoryOf(const CargoItem& item) const;
    // Consignments each company has had paid for this level (by company index).
    const std::array<int32_t, 4>& Deliveries() const { return deliveries_; }

private:
    struct Record {
        CargoItem item;
        GameObject* holder = nullptr;
    };
    bool ReadRecord(int slot, BinaryReader& in, Record& out) const;
    void Apply(int slot, const Record& record);
    // The best destination for an item from `origin`; planet 0 without any.
    int ChooseDestination(int origin) const;
    int ChooseOrigin(bool stolen) const;
    int ChooseCategory(const Destination& origin) const;
    int DeadlineHours(int from, int to) const;
    void Reroute(CargoItem& item);
    // Stows the item in the ordinary hold after the player agreed to it.
    void LoadIntoHold(int slot, Ship* ship, bool hazardous);
    // Dialog 5 (hazardous) or 6 (stolen): no room in the item's own bays.
    void OfferHold(CargoItem& item, Ship& ship, bool hazardous);

    std::vector<CargoCategory> categories_;
    std::vector<CargoItem> items_;
    int activeCount_ = 0;
    int stolenPropensity_ = 0;
    std::array<int32_t, 4> deliveries_{};
};
