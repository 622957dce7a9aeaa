#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "world/LevelHeader.h"
#include "world/VictoryCondition.h"

#include "business/Company.h"

inline constexpr const char* kBuildString = "BUILD 2.41";

// The game state: screen mode, flags, frame timing, configuration values, the
// level header, volumes, and the hourly and daily ticks.
class Game {
public:
    enum Flags : uint32_t { kTextEntry = 4, kNumberEntry = 8, kModalDialog = 16, kPaused = 64 };
    enum ScreenMode { kInGame = 0, kMainMenu = 1 };
    enum GameType { kFreeform = 1, kMission = 2 };

    void LoadConfig();

    // Volumes 0..25 of the music and the effects, applied to the sound channels.
    void ReadVolumes();
    void ChangeSoundVolume(int step);
    void ChangeMusicVolume(int step);
    // Channel volume in hundredths of a decibel for the music channel.
    static int MusicChannelVolume(int volume);
    // Volume of an effect channel with base attenuation `attenuation`.
    static int EffectChannelVolume(int attenuation, int volume);

    void SetPaused(bool on);
    bool IsPaused() const { return (flags & kPaused) != 0; }
    void TogglePause() { SetPaused(!IsPaused()); }

    void UpdateFrameTimer();
    void CheckFrameSpeed();
    void HourlyTick();
    void DailyTick();
    // Once a game hour: bankruptcy in every game, the time limit and the goal in missions.
    void CheckEndOfLevel();
    // A mission won: the end box, the level's id kept as progress, the level over.
    void LevelCompleted();

    // Asks for an effect; the screen side plays it after the pass.
    void PlaySound(int n);

    // Step names of the ticks as they run, when a test asks for them.
    std::vector<std::string>* tickTrace = nullptr;

    // ---- program state
    int screenMode = kMainMenu;
    bool simulationRunning = false;
    bool tutorialRunning = false;
    bool levelOver = false;
    uint32_t flags = 0;
    int screenWidth = 800;
    int screenHeight = 600;
    int colorDepth = 32;

    // ---- level header
    std::string scenarioPath;
    int gameType = kFreeform;
    int activeDestinations = 0;
    LevelHeader header;
    VictoryCondition victory;
    // Set when the end box of bankruptcy or lost time has been shown in this level.
    bool bankruptcyReported = false;

    // ---- frame timer
    double lastFrameTime = 0.0;
    double frameTime = 0.0;
    int framesPerSecond = 0;
    float frameFactor = 1.0f;

    // ---- configuration
    int bubbleHelpEnabled = 1;
    int cashWarningLimit = 0;
    std::array<int, 5> minimumSkill{};  // pilot, navigator, cargohand, steward, engineer (job order)
    int baseFuelConsumption = 0;
    int safeMaintenanceLevel = 0;
    double towSpeed = 0.0;
    int peopleUpdateFrequency = 0;
    int employeeChurn = 100;
    int bubbleHelpDelay = 0;
    int cargoRecalcInterval = 0;
    int crewWageMultiplier = 0;
    int goingRateQueueLength = 0;
    int stasisHoursRemaining = 0;
    int refuelMode = 0;
    std::string tauntCash;
    std::string tauntTime;
    // The four companies of the level; index 0 is the player's.
    std::array<Company, 4> companies;
    Company& Player() { return companies[0]; }
    // Fresh records for a new level (names and cash are set by the level header).
    void ResetCompanies();
    // Companies 1 to 3 take the names of entries 0 to 2 of section "rivals" of
    // the string database; a missing, blank or variant entry keeps "default inc".
    void NameRivals();

    int musicVolume = 25;
    int soundVolume = 25;

private:
    void Trace(const char* step);

public:
    Game();
};
