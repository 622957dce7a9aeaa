/*
 * Reads the scenario's "Header" section into LevelHeader fields. Counts and sizes are forced into
 * their allowed ranges by ClampLogged, which logs each correction. The placedpeople limit comes
 * from PersonPoolSize applied to the scenario path.
 */
#include "world/LevelHeader.h"

#include <algorithm>

#include "shell/DebugLog.h"
#include "world/ScenarioFile.h"

namespace {
constexpr const char* kSection = "Header";

// Returns v unchanged when it is in range; otherwise it logs both values, e.g. activedestinations
// 45 is logged and becomes 30.
int ClampLogged(int v, int lo, int hi, const char* key) {
    if (v >= lo && v <= hi) return v;
    const int c = std::clamp(v, lo, hi);
    LogLine(std::string("Header: ") + key + " " + std::to_string(v) + " out of range, using " + std::to_string(c));
    return c;
}
}  // namespace

void LevelHeader::Reset() { *this = LevelHeader(); }

int LevelHeader::ReadActiveDestinations(const ScenarioFile& file) {
    return ClampLogged(file.Int(kSection, "activedestinations", 0), 0, kMaxDestinations, "activedestinations");
}

int LevelHeader::PersonPoolSize(const std::string& path) {
    // The match is on the exact lower-case substring "random" anywhere in the path, so "RANDOM"
    // gets 800.
    return path.find("random") != std::string::npos ? 1600 : 800;
}

void LevelHeader::Read(const ScenarioFile& file, int gameType) {
    // Needed because the taunt and success texts are read only for game type 2; without it a
    // previous mission's texts would remain.
    Reset();
    // Reading still goes on, so the header gets whatever the file reads return for an unopenable
    // file.
    if (!file.CanOpen()) LogLine("LoadLevel: cannot open scenario " + file.Path() + "; an empty level is loaded");
    id = file.Int(kSection, "id", 0);
    activeDestinations = ReadActiveDestinations(file);
    creditsAtStart = file.Int(kSection, "CreditsAtStart", 0);
    for (int d = 0; d < kBriefingParagraphs; ++d)
        briefing[static_cast<size_t>(d)] = file.TextKey(kSection, "Briefing" + std::to_string(d + 1), 256);
    if (gameType == 2) {
        tauntCurrentLevel = file.TextKey(kSection, "TauntCurrentLevel", 255);
        successCurrentLevel = file.TextKey(kSection, "SuccessCurrentLevel", 255);
    }
    victoryConditionType = file.Int(kSection, "VictoryConditionType", 0);
    victoryConditionObject = file.Int(kSection, "VictoryConditionObject", 0);
    victoryConditionTimeLimit = file.Int(kSection, "VictoryConditionTimeLimit", 0);
    victoryConditionCash = file.Int(kSection, "VictoryConditionCash", 0);
    victoryConditionQuantity = file.Int(kSection, "VictoryConditionQuantity", 0);
    victoryConditionHomeworld = file.Int(kSection, "VictoryConditionHomeworld", 0);

    // A map below 1 unit is a modulo and a division by zero further on: it
    // counts as missing.
    mapSize = file.Int(kSection, "mapsize", kDefaultMapSize);
    // Done before ClampLogged, which would turn 0 into 1 rather than into the default of 3000.
    if (mapSize < 1) {
        LogLine("Header: mapsize " + std::to_string(mapSize) + " out of range, using 3000");
        mapSize = kDefaultMapSize;
    }
    // After the check above only the upper bound can apply, e.g. 250000 is logged and becomes
    // 100000.
    mapSize = ClampLogged(mapSize, 1, kMaxMapSize, "mapsize");
    backdrop = file.Text(kSection, "backdrop", "", 128);
    activeGreeblys = ClampLogged(file.Int(kSection, "activegreeblys", 0), 0, kMaxGreeblys, "activegreeblys");
    placedPeople = ClampLogged(file.Int(kSection, "placedpeople", 0), 0, PersonPoolSize(file.Path()), "placedpeople");
}
