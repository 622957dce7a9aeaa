#include "ships/Module.h"

#include "platform/BinaryIO.h"
#include "shell/Diagnostics.h"

namespace {
int g_nextId = 0;
}

int Module::NextId() { return g_nextId++; }
void Module::ResetIdCounter() { g_nextId = 0; }
void Module::ReserveId(int used) {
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

bool Module::Load(BinaryReader& in) {
    const int32_t t = in.I32();
    const int32_t v = in.I32();
    const uint8_t cabin = in.U8();
    const int32_t savedId = in.I32();
    occupant = nullptr;
    if (!in.Ok() || !GASSERT(t >= 0 && t < kModuleTypeCount)) {
        type = kNoModuleType;
        return false;
    }
    type = t;
    value = v;
    isCabin = cabin != 0;
    id = savedId;
    ReserveId(savedId);
    return true;
}
