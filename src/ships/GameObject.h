#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Stopwatch.h"

class Person;
class CargoItem;
class Module;
class BinaryWriter;
class BinaryReader;

struct ScreenRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// Everything on the galaxy map that can hold people, cargo and modules:
// planets, ships and the decorative traffic. People and cargo are only listed
// here (their managers own them); modules belong to the object that lists them.
class GameObject {
public:
    static constexpr size_t kNameCapacity = 30;  // 29 characters and the terminator

    GameObject();
    virtual ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    virtual void Refresh() {}
    virtual void AddCrew(Person* person);

    void Reset();
    void SetName(const std::string& text);

    void AddPassenger(Person* person);
    void RemovePassenger(Person* person);
    void AddCargo(CargoItem* item);
    void RemoveCargo(CargoItem* item);
    void RemoveCrew(Person* person);
    Person* GetCrew(int index) const;

    // Inserts in short-name order (byte-wise); equal names keep insertion order.
    void InsertModule(std::unique_ptr<Module> module);
    // Takes the module out of the list and hands it back to the caller.
    std::unique_ptr<Module> RemoveModule(Module* module);
    Module* GetModule(int index) const;
    Module* FindModuleById(int moduleId) const;

    void SetSelected(bool on);
    // The spinning ring around a selected object; origin is the map scroll position.
    void DrawSelectionMarker(double originX, double originY);

    // Save record: name, position, modules, then the crew and passenger records
    // (modules first, so people can be linked back to their cabins and bunks).
    void Save(BinaryWriter& out) const;
    bool Load(BinaryReader& in);

    // Rebuilds a list ordered by destination name ascending and, for one
    // destination, by id descending (insertion rule shared by cargo and passengers).
    template <class T, class NameOf, class IdOf>
    static void SortByDestination(std::vector<T*>& list, NameOf nameOf, IdOf idOf) {
        std::vector<T*> sorted;
        for (T* item : list) {
            auto pos = sorted.begin();
            const std::string name = nameOf(item);
            while (pos != sorted.end()) {
                const std::string other = nameOf(*pos);
                const bool before = other < name || (other == name && idOf(item) < idOf(*pos));
                if (!before) break;
                ++pos;
            }
            sorted.insert(pos, item);
        }
        list.swap(sorted);
    }

    double x = 0.0, y = 0.0;
    ScreenRect screenRect;
    int32_t active = 0;
    int32_t width = 0, height = 0;
    int32_t id = 999;
    std::string name;
    bool isShip = false;
    bool isPlanet = false;
    std::vector<Person*> passengers;
    std::vector<CargoItem*> cargo;
    std::vector<Person*> crew;
    std::vector<std::unique_ptr<Module>> modules;
    bool selected = false;
    Stopwatch selectionTimer;
    // A scratch object that only checks a record: its people records are
    // measured and skipped instead of creating persons.
    bool probing = false;
};
