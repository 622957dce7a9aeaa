/*
 * Modules carry a type, value, cabin flag and an id from one counter shared by all modules. Saved
 * records are 13 bytes, and restoring one reserves its id so that later NextId calls stay above
 * it.
 */
#include "ships/Module.h"

#include "platform/BinaryIO.h"
#include "shell/Diagnostics.h"

namespace {
int g_nextId = 0;
}

int Module::NextId() { return g_nextId++; }
void Module::ResetIdCounter() { g_nextId = 0; }
void Module::ReserveId(int used) {
    // With the counter at 5, reserving 12 makes the next id 13; reserving 3 changes nothing.
    if (used >= g_nextId) g_nextId = used + 1;
}

Module::Module() : id(NextId()) {}

Module::Module(int t) : type(t), id(NextId()), isCabin(ModuleType::IsCabin(t)) {}

void Module::Save(BinaryWriter& out) const {
    out.I32(type);
    out.I32(value);
    out.U8(isCabin ? 1 : 0);
    out.I32(id);
}

Module::Module(const Record& r) : type(r.type), id(r.id), value(r.value), isCabin(r.isCabin) { ReserveId(r.id); }

bool Module::ReadRecord(BinaryReader& in, Record& out) {
    Record r;
    r.type = in.I32();
    r.value = in.I32();
    r.isCabin = in.U8() != 0;
    r.id = in.I32();
    if (!in.Ok() || r.type < 0 || r.type >= kModuleTypeCount) return false;
    out = r;
    return true;
}

bool Module::Load(BinaryReader& in) {
    Record r;
    occupant = nullptr;
    if (!ReadRecord(in, r)) {
        type = kNoModuleType;
        return false;
    }
    type = r.type;
    value = r.value;
    isCabin = r.isCabin;
    id = r.id;
    ReserveId(r.id);
    return true;
}
