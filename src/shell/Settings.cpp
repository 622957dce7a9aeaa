/*
 * Holds the economy globals scaled by difficulty, and the nine on/off flags, all read from the
 * configuration file. SetDifficulty re-reads the globals, applies one row of the difficulty table
 * and then re-reads the flags. WriteFlags stores the flags back as "1" or "0".
 */
#include "shell/Settings.h"

#include <cmath>
#include <string>

#include "engine/DataBounds.h"
#include "platform/Profile.h"
#include "shell/DebugLog.h"
#include "shell/IniKeys.h"

namespace {
// The order of the names gives each flag its index.
constexpr const char* kFlagNames[Settings::kFlagCount] = {
    "Labels", "Greeblys", "TabSynch", "ShowRoute", "AddressBook", "BubbleHelp", "Nebulas", "PauseOnDock", "AutoDock"};

// Brought into its range as it enters: the economy multiplies and converts these.
float Global(const char* key) {
    constexpr const char* kFile = "data\\config.muf";
    // Each global passes through the data bounds for section "globals" before it is kept.
    return static_cast<float>(DataBounds::ConfigReal(kFile, "globals", key, Settings::ReadGlobal(key, kFile)));
}
}  // namespace

double Settings::ReadGlobal(std::string_view key, std::string_view file) {
    // A missing key reads as "0", which gives 0.0.
    return profile::RealNumber(profile::GetString("globals", key, "0", 128, file));
}

// Applies the stored difficulty again, which re-reads both the globals and the flags.
void Settings::Load() { SetDifficulty(difficulty_); }

void Settings::ReadGlobals() {
    FuelCost = Global("FuelCost");
    FuelTankCapacity = Global("FuelTankCapacity");
    TowCostPerLightyear = Global("TowCostPerLightyear");
    AveragePassengerPrice = Global("AveragePassengerPrice");
    AverageCargoPrice = Global("AverageCargoPrice");
    SmuggleFinePerTon = Global("SmuggleFinePerTon");
    BaseDroidPrice = Global("BaseDroidPrice");
    NewShipFaultReduct = Global("NewShipFaultReduct");
    FaultWorsenMod = Global("FaultWorsenMod");
}

void Settings::SetDifficulty(int level) {
    difficulty_ = level;
    // The globals are re-read on each call, so the scaling starts from the configured values and
    // does not compound. For example, a FuelCost of 10 becomes 15 at level 4 and 5 at level 0.
    ReadGlobals();
    // A level outside 0..4 keeps the configured globals, with a maintenance factor of 1.
    maintenanceFactor = 1.0f;
    struct Row {
        float fuel, maintenance, faultReduct, worsen, prices, fines;
    };
    // Fuel cost and the fines/droid price scale up with difficulty; fares and
    // haulage scale down. Difficulty 2 keeps the configured economy.
    static constexpr Row kTable[5] = {
        {0.5f, 0.5f, 1.5f, 1.0f, 1.5f, 0.5f},
        {0.75f, 0.75f, 1.25f, 1.15f, 1.25f, 0.75f},
        {1.0f, 1.0f, -1.0f, 1.2f, 1.0f, 1.0f},
        {1.25f, 1.25f, 0.75f, 1.3f, 0.75f, 1.25f},
        {1.5f, 1.5f, 0.5f, 1.35f, 0.5f, 1.5f},
    };
    if (level >= 0 && level <= 4) {
        const Row& r = kTable[level];
        FuelCost *= r.fuel;
        maintenanceFactor = r.maintenance;
        // A negative entry, the -1 in row 2, keeps the configured NewShipFaultReduct.
        if (r.faultReduct >= 0) NewShipFaultReduct = r.faultReduct;
        FaultWorsenMod = r.worsen;
        AveragePassengerPrice *= r.prices;
        AverageCargoPrice *= r.prices;
        SmuggleFinePerTon *= r.fines;
        BaseDroidPrice *= r.fines;
    }
    // The flags are read again from the file, replacing any change made by SetFlag that has not
    // been written.
    ReadFlags();
}

void Settings::ReadFlags() {
    for (int i = 0; i < kFlagCount; ++i)
        flags_[static_cast<size_t>(i)] = profile::GetInt("flags", kFlagNames[i], 0, "data\\config.muf") != 0;
}

bool Settings::GetFlag(int flag) const {
    // An out-of-range flag reads as false.
    return flag >= 0 && flag < kFlagCount && flags_[static_cast<size_t>(flag)];
}

void Settings::SetFlag(int flag, bool on) {
    if (flag >= 0 && flag < kFlagCount) flags_[static_cast<size_t>(flag)] = on;
}

const char* Settings::FlagName(int flag) { return (flag >= 0 && flag < kFlagCount) ? kFlagNames[flag] : ""; }

void Settings::WriteFlags() const {
    for (int i = 0; i < kFlagCount; ++i)
        WriteStringKey("flags", kFlagNames[i], flags_[static_cast<size_t>(i)] ? "1" : "0", kConfigFile);
}
