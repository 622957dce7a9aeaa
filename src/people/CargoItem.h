#pragma once
#include <cstdint>

class GameObject;

// One consignment: a slot of the cargo pool. It sits at a planet waiting for a
// ship, rides in a ship, or lies empty (maybe in stasis until it is refilled).
class CargoItem {
public:
    // Where a loaded item sits aboard; the cargo bay keeps tons per class.
    enum Class { kHazardBay = 0, kHazardInHold = 1, kRefrigerated = 2, kStolenInHold = 3, kSmugglingHold = 4,
                 kOrdinary = 5 };

    // Every field 0 or false except the slot number; then a new repricing
    // countdown (when `recalcInterval` > 0) and a new price multiplier, drawn in that order.
    void ResetSlot(int recalcInterval);
    // The class of the item aboard, from its flags.
    int CargoClass() const;
    // The flag rules: hazardous, perishable and stolen exclude one another, and
    // the two "in hold" flags need their own kind.
    bool FlagsConsistent() const;
    // Reports broken flag rules through the assertion facility.
    void CheckInvariants() const;
    bool IsHeldByShip() const;
    bool IsHeldByPlanet() const;

    // The save record (72 bytes), one list for writing and reading (`io` is a
    // BinaryWriter or a BinaryReader). The holder is named by its index.
    template <class Io, class Item>
    static void RecordFields(Io& io, Item& c) {
        io.Reserved(4);  // the holder's memory reference: meaningless in a file
        io.Field(c.category);
        io.Field(c.price);
        io.Field(c.weight);
        io.Field(c.destination);
        io.Field(c.id);
        io.Field(c.agreedRate);
        io.Field(c.recalcCountdown);
        io.Field(c.deadlineHour);
        io.Field(c.deadlineHours);
        io.Field(c.origin);
        io.Field(c.stasisHours);
        io.Field(c.explosionCounter);
        io.Field(c.priceMultiplier);
        io.Flag(c.hazardous);
        io.Flag(c.stolen);
        io.Flag(c.hazardousInHold);
        io.Flag(c.perishable);
        io.Flag(c.stolenInHold);
        io.Reserved(3);
        io.Field(c.holderIndex);
        io.Flag(c.holderIsShip);
        io.Reserved(3);
    }

    // What the hourly pass over the whole pool reads first, side by side.
    GameObject* holder = nullptr;
    int32_t recalcCountdown = 0;
    int32_t stasisHours = 0;
    bool hazardousInHold = false;
    bool hazardous = false;
    bool stolen = false;
    bool perishable = false;
    bool stolenInHold = false;
    bool holderIsShip = false;  // only meaningful in the save record

    int32_t category = 0;
    int32_t price = 0;  // credits per ton per light-year
    int32_t weight = 0;
    int32_t destination = 0;
    int32_t id = 0;
    int32_t agreedRate = 0;  // credits per ton for the whole trip, fixed at loading
    int32_t deadlineHour = 0;
    int32_t deadlineHours = 0;
    int32_t origin = 0;
    int32_t explosionCounter = 0;
    float priceMultiplier = 1.0f;
    int32_t holderIndex = -1;  // only meaningful in the save record
};
