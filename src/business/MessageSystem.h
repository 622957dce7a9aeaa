#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class CargoItem;
class GameObject;
class Person;

// Changes to holders' lists asked for while those lists are being walked:
// posted now, carried out in posting order at the next Flush.
class MessageSystem {
public:
    enum Code : int32_t {
        kCloseWindow = 1,
        kResign = 3,
        kDeliverCargo = 4,
        kSelectTab = 5,
        kAddPassenger = 6,
        kRemovePassenger = 7,
        kAddCargo = 8,
        kRemoveCargo = 9,
    };

    // Code 3: the person resigns.
    void Post(int code, Person* person);
    // Codes 6 and 7: the person joins or leaves the holder's passengers.
    void Post(int code, GameObject* holder, Person* person);
    // Codes 4, 8 and 9: the cargo item is delivered by, added to or removed from the holder.
    void Post(int code, GameObject* holder, CargoItem* item);
    // Codes 1 and 5: a window is closed or its tab made current (the screen does it).
    void PostWindow(int code, int window);

    void Flush();
    void ClearQueue() { entries_.clear(); }
    size_t Pending() const { return entries_.size(); }

private:
    struct Entry {
        int code = 0;
        GameObject* holder = nullptr;
        Person* person = nullptr;
        CargoItem* item = nullptr;
        int window = -1;
    };
    void Run(const Entry& e);

    std::vector<Entry> entries_;
};
