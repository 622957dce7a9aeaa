// Scenario loading as a new game does, two game hours of play, and the
// data checker's view of the same file.
#include "FuzzRoot.h"
#include "app/Simulation.h"
#include "world/DataChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRoot& root = FuzzRoot::Get();
    root.Put("data/maps/Fuzz.scn", data, size);
    {
        DataChecker checker;
        checker.CheckScenario("data/maps/Fuzz.scn");
    }
    Simulation simulation(root.Clock());
    std::string error;
    if (simulation.Start("data/maps/Fuzz.scn", error)) {
        simulation.RunHours(2);
        simulation.Checksum();
    }
    ResetGameState();
    return 0;
}
