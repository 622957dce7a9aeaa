#include "world/RulesCheck.h"

#include "people/RulesFile.h"
#include "world/DataProblems.h"

void RulesCheck::Run(const std::string& file) {
    RulesFile rules;
    if (!rules.Load(file)) {
        problems_.Error(file, "", "", "cannot be read");
        return;
    }
    // The name generator leaves out a set without syllables and a format
    // without both a minimum and a maximum; with none left every name is blank.
    int sets = 0, formats = 0;
    for (const RulesFile::Entry* e : rules.Entries("humans", "infix")) {
        int syllables = 0;
        for (const std::string& v : e->values) syllables += v.empty() ? 0 : 1;
        if (syllables >= 2 && !e->values.front().empty()) ++sets;
        else problems_.Warning(file, "humans", "infix", "a set without syllables is left out");
    }
    for (const RulesFile::Entry* e : rules.Entries("humans", "format")) {
        if (e->values.size() >= 2) ++formats;
        else problems_.Warning(file, "humans", "format", "needs at least a minimum and a maximum; left out");
    }
    if (sets == 0) problems_.Error(file, "humans", "infix", "no usable syllable set: every person's name is blank");
    if (formats == 0) problems_.Error(file, "humans", "format", "no usable format: every person's name is blank");
}
