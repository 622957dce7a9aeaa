/*
 * Holds the running game's shared state and drives the simulation through the managers in the
 * registry. Configuration and volumes are read from the configuration file, and volume changes are
 * written back to it. The hourly and daily ticks call those managers in a fixed order.
 * CheckEndOfLevel, run once per game hour, queues an end box when the player goes bankrupt, runs
 * out of time or wins a mission. Pausing must go through SetPaused, because it both sets the flag
 * and stops or resumes the calendar's hour stopwatch. The frame timer is updated on every pass and
 * gives frameTime, framesPerSecond and frameFactor.
 */
#include "shell/Game.h"

#include <algorithm>

#include "business/EventManager.h"
#include "business/DialogRequest.h"
#include "business/ScreenQueue.h"
#include "business/ScreenRequest.h"
#include "engine/DataBounds.h"
#include "engine/Profiler.h"
#include "engine/SoundManager.h"
#include "people/CargoManager.h"
#include "people/EmotionEngine.h"
#include "people/MarketBalance.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/GDate.h"
#include "shell/IniKeys.h"
#include "shell/PlaytestManager.h"
#include "shell/Settings.h"
#include "shell/StringDatabase.h"
#include "ships/Faults.h"
#include "ships/ModuleTable.h"
#include "ships/ShipManager.h"
#include "world/Destinations.h"
#include "world/GSaveGamemanager.h"


// Each value falls back to the default given with it when its key is missing. Difficulty is handed
// to Settings here, which re-reads and scales the economy globals. Settings::Load, called later in
// GameMain, applies that same difficulty again.
void Game::LoadConfig() {
    bubbleHelpEnabled = ReadProfileInt("pref", "BUBBLEHELPENABLED", 1, kConfigFile);
    cashWarningLimit = ReadConfigInt("CASHWARNINGLIMIT", 0);
    // Job order: pilot, navigator, cargohand, steward, engineer.
    minimumSkill[0] = ReadConfigInt("MINIMUM_PILOT_SKILL", 0);
    minimumSkill[1] = ReadConfigInt("MINIMUM_NAVIGATOR_SKILL", 0);
    minimumSkill[4] = ReadConfigInt("MINIMUM_ENGINEER_SKILL", 0);
    minimumSkill[3] = ReadConfigInt("MINIMUM_STEWARD_SKILL", 0);
    minimumSkill[2] = ReadConfigInt("MINIMUM_CARGOHAND_SKILL", 0);
    baseFuelConsumption = ReadConfigInt("BASE_FUEL_CONSUMPTION", 0);
    safeMaintenanceLevel = ReadConfigInt("SAFE_MAINTENENCE_LEVEL", 0);
    // The calendar's hour lengths are read here and read again by every LoadLevel.
    Registry::Get<GDate>().ReadSpeeds();
    towSpeed = ReadConfigInt("TOW_SPEED", 0);
    peopleUpdateFrequency = ReadConfigInt("PEOPLE_UPDATE_FREQUENCY", 0);
    employeeChurn = ReadConfigInt("EMPLOYEE_CHURN", 100);
    bubbleHelpDelay = ReadConfigInt("BUBBLE_HELP_DELAY", 0);
    cargoRecalcInterval = ReadConfigInt("CARGO_RECALC_INTERVAL", 0);
    crewWageMultiplier = ReadConfigInt("CREW_WAGE_MULTIPLIER", 0);
    goingRateQueueLength = ReadConfigInt("GOINGRATE_QUEUE_LENGTH", 0);
    stasisHoursRemaining = ReadConfigInt("STASIS_HOURS_REMAINING", 0);
    // The file's value, or 0 when the key is missing, is checked against the data bounds before it
    // is kept.
    refuelMode = DataBounds::ConfigWhole(kConfigFile, "pref", "RefuelMode", ReadProfileInt("pref", "RefuelMode", 0, kConfigFile));
    Registry::Get<Settings>().SetDifficulty(
        DataBounds::ConfigWhole(kConfigFile, "pref", "Difficulty", ReadProfileInt("pref", "Difficulty", 2, kConfigFile)));
    tauntCash = ReadStringKey("strings", "STR_TAUNCASH", kStringsFile, 255);
    tauntTime = ReadStringKey("strings", "STR_TAUNTIME", kStringsFile, 255);
    // A capacity of 64 keeps at most 63 characters of the company name.
    Player().SetName(ReadStringKey("pref", "companyname", kConfigFile, 64));
    LogLine("config loaded");
    Registry::Get<StringDatabase>().SetPath(kStringsFile);
}

// The result is never above 0, which means no cut. Volume 25 gives 0, volume 10 gives -6000 and
// volume 0 gives -10000.
int Game::MusicChannelVolume(int volume) { return std::min(0, 400 * volume - 10000); }

// At attenuation 0 and volume 25 this gives 10000 * 1.0 - 10000 = 0. At attenuation 2000 and
// volume 25 it gives 8000 - 10000 = -2000. Volume 0 always gives -10000.
int Game::EffectChannelVolume(int attenuation, int volume) {
    // In a wider type: the attenuation comes from the sound list.
    return static_cast<int>(std::clamp((10000.0 - attenuation) * (volume * 4 * 0.01) - 10000.0, -10000.0, 10000.0));
}

void Game::ReadVolumes() {
    // The level is clamped to 0..25 whatever the file holds, so a stored 40 becomes 25.
    musicVolume = std::clamp(ReadProfileInt("config", "musicvolume", 25, kConfigFile), 0, 25);
    // Find gives no manager when sound is not set up. The level is then only stored.
    if (SoundManager* sound = Registry::Find<SoundManager>()) sound->SetVolume(MusicChannelVolume(musicVolume), 14);
    soundVolume = std::clamp(ReadProfileInt("config", "soundvolume", 25, kConfigFile), 0, 25);
    // A step of 0 applies the stored effect level to the channels, writes the clamped level back
    // to the file and plays sound 4.
    ChangeSoundVolume(0);
}

void Game::ChangeSoundVolume(int step) {
    PlaySound(4);
    // A negative step lowers the level. Holding a key at either end stays at 0 or 25.
    soundVolume = std::clamp(soundVolume + step, 0, 25);
    // Channel 13 keeps its own level, and 14 is the music.
    if (SoundManager* sound = Registry::Find<SoundManager>()) {
        for (int channel = 1; channel <= 12; ++channel)
            sound->SetVolume(EffectChannelVolume(sound->BaseAttenuation(channel), soundVolume), channel);
    }
    WriteIntKey("config", "soundvolume", soundVolume, kConfigFile);
}

void Game::ChangeMusicVolume(int step) {
    musicVolume = std::clamp(musicVolume + step, 0, 25);
    if (SoundManager* sound = Registry::Find<SoundManager>()) sound->SetVolume(MusicChannelVolume(musicVolume), 14);
    WriteIntKey("config", "musicvolume", musicVolume, kConfigFile);
}

void Game::PlaySound(int n) { Registry::Get<ScreenQueue>().PlaySound(n); }

Game::Game() { ResetCompanies(); }

void Game::ResetCompanies() {
    // Only the player's name survives the reset. Every other field of all four companies, cash
    // included, returns to a default Company.
    const std::string playerName = companies[0].name;
    for (int i = 0; i < 4; ++i) {
        // Employees are detached first, so no person keeps a pointer to a record that is about to
        // be replaced.
        for (Person* p : companies[static_cast<size_t>(i)].employees) p->employer = nullptr;
        companies[static_cast<size_t>(i)] = Company();
        // Each record's index is restored to its slot, because the default Company does not carry
        // it.
        companies[static_cast<size_t>(i)].index = i;
    }
    companies[0].name = playerName;
}

void Game::NameRivals() {
    for (size_t c = 1; c < companies.size(); ++c) {
        // Company c reads key c - 1, so companies 1 to 3 use keys "0" to "2".
        const std::string name = ReadStringKey("rivals", std::to_string(c - 1), kStringsFile, 64);
        // A variant set would draw a random number: naming leaves the world's draws alone.
        const bool blank = name.find_first_not_of(' ') == std::string::npos;
        // An entry starting with '-' is a variant and leaves the company's name as it was.
        if (!blank && name[0] != '-') companies[c].SetName(name);
    }
}

void Game::SetPaused(bool on) {
    PlaySound(4);
    GDate& date = Registry::Get<GDate>();
    if (on) {
        // Stopping the stopwatch keeps paused real time from counting towards the next game hour.
        flags |= kPaused;
        date.hourWatch.Stop();
    } else {
        flags &= ~static_cast<uint32_t>(kPaused);
        // The frame clock is restarted so that the paused stretch is not measured as one long
        // frame on the next pass.
        lastFrameTime = clock_source::NowMs();
        date.hourWatch.Resume();
    }
}

void Game::UpdateFrameTimer() {
    const double now = clock_source::NowMs();
    frameTime = now - lastFrameTime;
    lastFrameTime = now;
    // frameFactor is the frame time in units of 12 ms, held to 0.1..10. A 24 ms frame gives 2.0
    // and a 200 ms frame gives 10.
    frameFactor = std::clamp(static_cast<float>(frameTime * (1.0 / 12.0)), 0.1f, 10.0f);
}

void Game::CheckFrameSpeed() {
    // Two passes inside one clock tick give a frame time of 0.
    framesPerSecond = frameTime > 0 ? static_cast<int>(1000.0 / frameTime) : 0;
    // The count above is taken from the real time. Only afterwards is a frame shorter than 5 ms or
    // longer than 66 ms replaced by a nominal 12 ms. frameFactor was already taken from the raw
    // time in UpdateFrameTimer.
    if (frameTime > 66.0 || frameTime < 5.0) frameTime = 12.0;
}

void Game::Trace(const char* step) {
    if (tickTrace) tickTrace->push_back(step);
}

void Game::HourlyTick() {
    // While the tutorial runs, no manager advances and the end-of-level check does not run.
    if (tutorialRunning) return;
    Trace("modules");
    Registry::Get<ModuleTable>().HourlyUpdate();
    Trace("emotions");
    Registry::Get<EmotionEngine>().HourlyUpdate();
    Trace("cargo");
    Registry::Get<CargoManager>().HourlyUpdate();
    Trace("events");
    Registry::Get<EventManager>().HourlyUpdate();
    Trace("victory");
    // The end check sees the hour's results from modules, emotions, cargo and events, but runs
    // before planets, people and ships update.
    CheckEndOfLevel();
    Trace("planets");
    // Shore-leave hours are counted per bar; the planets' own update does not read them.
    Registry::Get<PersonManager>().CountShoreLeaveHours();
    Registry::Get<Destinations>().HourlyUpdate();
    Trace("people");
    Registry::Get<PersonManager>().HourlyUpdate();
    Trace("ships");
    Registry::Get<ShipManager>().HourlyUpdateAll();
    Trace("marketbalance");
    // The market balance is recomputed from the player's cash after the ships' hourly update has
    // run.
    Registry::Get<MarketBalance>().Recompute(Player().cash);
    Trace("faults");
    Registry::Get<Faults>().HourlyProgress();
}

void Game::DailyTick() {
    Profiler& profiler = Registry::Get<Profiler>();
    // The profiler's begin and end calls pair up even when the tutorial skips the daily work.
    profiler.Begin("nextday");
    if (!tutorialRunning) {
        Trace("wages");
        // Every company settles its day, including the player's at index 0.
        for (Company& c : companies) c.SettleDay();
        Trace("planets-daily");
        Registry::Get<Destinations>().DailyUpdate();
        Registry::Get<GSaveGamemanager>().DailyUpdate();
    }
    profiler.End("nextday");
}

namespace {
// An end-of-level box: its one button leaves for the main menu; `after` runs when it is pressed.
DialogRequest EndBox(int type, int title, const std::string& text, std::function<void()> after = nullptr) {
    DialogRequest box;
    box.type = type;
    box.title = Registry::Get<StringDatabase>().GetString("messages", title);
    // Text longer than the dialog's limit is cut, not rejected.
    box.text = text.substr(0, DialogRequest::kMaxText);
    box.Offer(DialogRequest::kLeaveToMenu, std::move(after));
    return box;
}

void PrepareMenu() {
    // Only queues the request; the screen side prepares the menu when it handles the queue.
    ScreenRequest r;
    r.kind = ScreenRequest::kPrepareMenu;
    Registry::Get<ScreenQueue>().Request(r);
}
}  // namespace

void Game::CheckEndOfLevel() {
    // Once the level is over, no end box of any kind is offered again.
    if (levelOver) return;
    PlaytestManager& playtest = Registry::Get<PlaytestManager>();
    ScreenQueue& screen = Registry::Get<ScreenQueue>();
    // Bankruptcy is reported at most once per level: cash at or below 0 shows the box the first
    // time only.
    if (Player().cash <= 0 && !bankruptcyReported) {
        playtest.Count(PlaytestManager::kRunOutMoney);
        // A freeform game goes on once the box is closed; a mission ends only by time or goal.
        screen.Ask(EndBox(DialogRequest::kBankrupt, 34, tauntCash, [] {
            // Game is looked up again when the button is pressed. The clock restarts only if the
            // level is still running, not over and still paused, so a box closed after the level
            // has ended does not resume it.
            Game& game = Registry::Get<Game>();
            if (game.simulationRunning && !game.levelOver && game.IsPaused()) game.SetPaused(false);
        }));
        bankruptcyReported = true;
        SetPaused(true);
    }
    // In a freeform game, bankruptcy is the only end that is checked.
    if (gameType != kMission) return;
    if (victory.IsLost()) {
        playtest.Count(PlaytestManager::kRunOutTime);
        screen.Ask(EndBox(DialogRequest::kOutOfTime, 41, tauntTime));
        // The simulation stops and the menu is queued. bankruptcyReported is set as well, so no
        // cash box follows this one.
        simulationRunning = false;
        PrepareMenu();
        bankruptcyReported = true;
        SetPaused(true);
    }
    // The win-level cheat ends the level like a real win. Cheats are cleared afterwards so that
    // they do not carry into the next level.
    if (victory.IsWon() || Company::CheatActive(Company::kWinLevel)) {
        playtest.Count(PlaytestManager::kMissionComplete);
        simulationRunning = false;
        PrepareMenu();
        LevelCompleted();
        Company::ClearCheats();
    }
}

void Game::LevelCompleted() {
    ScreenQueue& screen = Registry::Get<ScreenQueue>();
    // Channel 10 is stopped even when the level was already over.
    screen.StopChannel(10);
    // One end box a level.
    if (levelOver) return;
    screen.Ask(EndBox(DialogRequest::kLevelCompleted, 73, header.successCurrentLevel));
    PlaySound(11);
    LogLine("Level completed");
    // The level's own id, from section Header of its scenario file, is stored as the COMPLETED
    // progress key.
    const int id = ReadIntKey("Header", "id", scenarioPath);
    WriteIntKey("config", "COMPLETED", id, kConfigFile);
    // Set after the box is queued. From here on, CheckEndOfLevel and this method return at once.
    levelOver = true;
    SetPaused(true);
}
