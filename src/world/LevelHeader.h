#pragma once
#include <array>
#include <string>

class ScenarioFile;

// Section "Header" of a scenario: the level's number, planet count, starting
// cash, briefing and end texts, mission goal, map and population sizes.
class LevelHeader {
public:
    static constexpr int kMaxDestinations = 30;
    static constexpr int kBriefingParagraphs = 6;
    static constexpr int kDefaultMapSize = 3000;
    static constexpr int kMaxMapSize = 100000;
    static constexpr int kMaxGreeblys = 100;

    void Reset();
    // Every key of the header; the taunt and success texts only for missions
    // (game type 2).
    void Read(const ScenarioFile& file, int gameType);
    // "activedestinations" kept within 0..30.
    static int ReadActiveDestinations(const ScenarioFile& file);
    // Size of the person pool for a scenario path (random maps get twice as many).
    static int PersonPoolSize(const std::string& path);

    int id = 0;
    int activeDestinations = 0;
    int creditsAtStart = 0;
    std::array<std::string, kBriefingParagraphs> briefing;
    std::string tauntCurrentLevel;
    std::string successCurrentLevel;
    int victoryConditionType = 0;
    int victoryConditionObject = 0;
    int victoryConditionTimeLimit = 0;
    int victoryConditionCash = 0;
    int victoryConditionQuantity = 0;
    int victoryConditionHomeworld = 0;
    int mapSize = kDefaultMapSize;
    std::string backdrop;
    int activeGreeblys = 0;
    int placedPeople = 0;
};
