#pragma once
#include <string>

class Person;
class Ship;

// Illness of the people aboard ships: a sick crew member cannot work, the
// crew's morale drops, and after a day or two the person recovers and stays
// immune for ten days. A sickbay aboard halves the illness.
class Disease {
public:
    static constexpr int kCatchChance = 2;     // in 1000 per hour (rand % 1000 <= 1)
    static constexpr int kImmunityHours = 240;
    static constexpr int kMinimumHours = 24;   // plus rand % 24
    static constexpr int kTypeCount = 10;
    static constexpr int kNameCount = 13;      // keys "0".."12" of section "disease"

    // The hourly illness rule of every local (crew members, candidates, droids).
    static void IllnessHour(Person& person);
    static void MaybeCatch(Person& person);
    // The person must be aboard a ship.
    static void Catch(Person& person);
    static void Recover(Person& person);

    // Ill now: the crew tab shows "ILL" instead of the job, and the person does not work.
    static bool IsIll(const Person& person);
    // The ship a person stands in as crew, or null (on shore leave, in a bar, a passenger).
    static Ship* ShipOf(const Person& person);
    // Line `key` of section "disease" of the string file; a fallback for a missing one.
    static std::string Name(int key);
    // Illness hours for a draw `h` (24..47) on a ship with or without a sickbay.
    static int IllnessHours(int h, bool sickbay) { return sickbay ? h / 2 : h; }
};
