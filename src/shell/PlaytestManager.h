#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

// Counts of chosen player actions and game outcomes, summarised in
// "playtest.log" when the program ends.
class PlaytestManager {
public:
    enum Counter {
        kGraphButton, kHelpButton, kTutorial, kQuitTutorialEarly, kViewNotes, kShoreLeave, kEditWages,
        kSackCrew, kEditPrices, kMissionComplete, kRunOutMoney, kRunOutTime, kLowCashBalanced,
        kHighCashBalanced, kStaffWageComplaint, kCounterCount
    };
    enum StampId { kTutorialStart, kTutorialEnd, kApplicationStart, kApplicationEnd };

    PlaytestManager();
    ~PlaytestManager();
    void Count(int counter);
    void Stamp(int which);
    void WriteLine(const std::string& text);
    // The exit summary; closes the file.
    void Summarise();

    int32_t CounterValue(int counter) const;
    static const char* CounterName(int counter);

private:
    FILE* file_ = nullptr;
    std::array<double, 4> stamps_{};
    std::array<int32_t, kCounterCount> counters_{};
};
