#pragma once
#include <array>
#include <string>
#include <string_view>

// Difficulty, the economy values of section "globals" and the nine display flags.
class Settings {
public:
    enum Flag { kLabels, kGreeblys, kTabSynch, kShowRoute, kAddressBook, kBubbleHelp, kNebulas,
                kPauseOnDock, kAutoDock, kFlagCount };

    // Reads the globals and the flags for the stored difficulty.
    void Load();
    void SetDifficulty(int level);
    int Difficulty() const { return difficulty_; }

    bool GetFlag(int flag) const;
    void SetFlag(int flag, bool on);
    void ToggleFlag(int flag) { SetFlag(flag, !GetFlag(flag)); }
    static const char* FlagName(int flag);
    // A value of section "globals" as written (missing: 0), before its range is applied.
    static double ReadGlobal(std::string_view key, std::string_view file);
    // Writes each flag by name to section "flags" as "1" or "0".
    void WriteFlags() const;

    float FuelCost = 0;
    float FuelTankCapacity = 0;
    float TowCostPerLightyear = 0;
    float AveragePassengerPrice = 0;
    float AverageCargoPrice = 0;
    float SmuggleFinePerTon = 0;
    float maintenanceFactor = 1.0f;
    float BaseDroidPrice = 0;
    float NewShipFaultReduct = 0;
    float FaultWorsenMod = 0;

private:
    void ReadGlobals();
    void ReadFlags();

    std::array<bool, kFlagCount> flags_{};
    int difficulty_ = 2;
};
