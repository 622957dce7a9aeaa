// The string database and its check.
#include "FuzzRoot.h"
#include "platform/Registry.h"
#include "shell/StringDatabase.h"
#include "world/DataChecker.h"
#include "world/IniListing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRoot& root = FuzzRoot::Get();
    root.Put("data/strings.muf", data, size);
    {
        // The checker is scoped so it is destroyed before the string database reads the file.
        DataChecker checker;
        checker.CheckStrings("data/strings.muf");
    }
    StringDatabase& strings = Registry::Get<StringDatabase>();
    strings.SetPath("data\\strings.muf");
    IniListing listing;
    listing.Load("data/strings.muf");
    int sections = 0;
    // At most 33 sections are read, because the count is tested after its increment. Each section
    // asks for indices 0 to 3, so at most 132 lookups are made.
    for (const auto& s : listing.Sections()) {
        for (int i = 0; i < 4; ++i) strings.GetString(s.name, i);
        if (++sections > 32) break;
    }
    ResetGameState();
    return 0;
}
