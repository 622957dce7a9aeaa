// Input scripts: parsing and the position check against the smallest screen.
#include <string>

#include "FuzzRoot.h"
#include "engine/ScriptPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRoot::Get();
    ScriptPlayer script;
    std::string error;
    if (script.Parse("fuzz.txt", std::string(reinterpret_cast<const char*>(data), size), error))
        script.CheckPositions(800, 600, error);
    return 0;
}
