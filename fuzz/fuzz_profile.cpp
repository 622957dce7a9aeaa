// INI documents: the profile reader and writer, the checker's listing and the
// list-valued rules reader.
#include <string>

#include "FuzzRoot.h"
#include "people/RulesFile.h"
#include "platform/Profile.h"
#include "world/IniListing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRoot& root = FuzzRoot::Get();
    root.Put("data/fuzz.ini", data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    IniListing listing;
    listing.Parse(text);
    RulesFile rules;
    rules.Parse(text);
    // Every key the listing saw, read back through the profile rules.
    int reads = 0;
    for (const auto& s : listing.Sections()) {
        for (const auto& e : s.entries) {
            profile::GetString(s.name, e.key, "", 1024, "data\\fuzz.ini");
            profile::GetInt(s.name, e.key, 0, "data\\fuzz.ini");
            profile::RealNumber(e.value);
            if (++reads > 64) break;
        }
        listing.Find(s.name);
        listing.CountNamed(s.name);
        if (reads > 64) break;
    }
    if (!listing.Sections().empty() && !listing.Sections().front().entries.empty()) {
        const auto& s = listing.Sections().front();
        profile::WriteString(s.name, s.entries.front().key, "1", "data\\fuzz.ini");
        profile::GetString(s.name, s.entries.front().key, "", 64, "data\\fuzz.ini");
    }
    profile::WriteString("fuzz", "key", "value", "data\\fuzz.ini");
    return 0;
}
