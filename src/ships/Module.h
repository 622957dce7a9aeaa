#pragma once
#include <cstdint>

#include "ships/ModuleType.h"

class Person;
class BinaryWriter;
class BinaryReader;

// One fitted or offered module. Owned by the object whose module list holds it.
class Module {
public:
    // A fresh module takes the next id of the program-wide counter.
    Module();
    explicit Module(int type);

    void Save(BinaryWriter& out) const;
    // False (the module left without a type) when the record is short or the type is unknown.
    bool Load(BinaryReader& in);

    // One saved module record, decoded without touching the id counter.
    struct Record {
        int32_t type = kNoModuleType;
        int32_t value = 0;
        bool isCabin = false;
        int32_t id = 0;
    };
    // False when the record is short or the type is unknown.
    static bool ReadRecord(BinaryReader& in, Record& out);
    // A module restored from its record; its id is reserved, no new one is taken.
    explicit Module(const Record& record);

    int type = kNoModuleType;
    int id = 0;
    Person* occupant = nullptr;
    int value = 0;
    bool isCabin = false;

    // Ids only grow during a run; loading a game does not reset them.
    static int NextId();
    static void ResetIdCounter();
    // Keeps later ids clear of ids restored from a saved game.
    static void ReserveId(int id);
};
