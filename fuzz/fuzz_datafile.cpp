// The module, cargo, fault and name-rule files (the first byte picks one):
// read by the game and by the data checker.
#include "FuzzRoot.h"
#include "people/NameGenerator.h"
#include "platform/Registry.h"
#include "ships/ModuleTable.h"
#include "world/DataChecker.h"
#include "world/DataProblems.h"
#include "world/RulesCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const char* const kFiles[4] = {"data/modules.muf", "data/cargo.muf", "data/faults.muf", "data/rules.muf"};
    // An empty input has no first byte to choose a file, so it does nothing. Otherwise the first
    // byte modulo 4 picks the file, and the remaining bytes become its contents. For example, a
    // first byte of 7 gives 3, the name-rule file, with size - 1 bytes of content.
    const int which = data[0] % 4;
    FuzzRoot& root = FuzzRoot::Get();
    root.Put(kFiles[which], data + 1, size - 1);
    {
        // The checkers live in their own scope, so they are destroyed before the game's loaders
        // read the same bytes.
        DataChecker checker;
        if (which == 0) checker.CheckModules(kFiles[which]);
        if (which == 1) checker.CheckCargo(kFiles[which]);
        if (which == 2) checker.CheckFaults(kFiles[which]);
        DataProblems problems;
        if (which == 3) RulesCheck(problems).Run(kFiles[which]);
    }
    if (which == 0) {
        ModuleTable& modules = Registry::Get<ModuleTable>();
        modules.Load();
        for (int i = 0; i < 64; ++i) modules.RandomType();
    } else if (which == 3) {
        NameGenerator& names = Registry::Get<NameGenerator>();
        // The same file is named here with backslashes, the form the game uses, unlike the path
        // given to Put. Names are only made when the rules load.
        if (names.LoadRules("data\\rules.muf"))
            for (int i = 0; i < 8; ++i) names.MakeName();
    }
    ResetGameState();
    // This is paired with the Put above for the same path, after the game state has been reset.
    root.Restore(kFiles[which]);
    return 0;
}
