// Saved-game loading as the load screen does it: the whole file checked, then
// (when it passes) the level rebuilt and overwritten, and two game hours of play.
#include "FuzzRoot.h"
#include "app/Simulation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRoot& root = FuzzRoot::Get();
    root.Put("savegames/fuzz.sav", data, size);
    {
        Simulation simulation(root.Clock());
        std::string error;
        if (simulation.Load("savegames/fuzz.sav", error)) {
            simulation.RunHours(2);
            simulation.Checksum();
            simulation.SavedStateChecksum();
        }
    }
    ResetGameState();
    return 0;
}
