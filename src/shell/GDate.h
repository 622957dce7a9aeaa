#pragma once
#include <cstdint>
#include <string>

#include "engine/Stopwatch.h"

class BinaryWriter;
class BinaryReader;

// The game clock and calendar: whole game hours driven by real milliseconds,
// 365 days a year with no years counted (Dec 31st wraps to Jan 1st).
class GDate {
public:
    static constexpr int kHoursPerYear = 8760;

    void ReadSpeeds();
    void SetDate(int day, int hour, int month);
    void SetSpeed(int speed);
    int GetSpeed() const;
    std::string FormatDate() const;
    int HourOfYear() const;
    // One pass of the clock: at most one game hour, then the day change.
    void Advance();
    // Hours from `start` to now, counting across the new-year wrap.
    int HoursSince(int start) const;

    void Save(BinaryWriter& out) const;
    // False (and nothing changed) when the values are out of range.
    bool Load(BinaryReader& in);

    int day = 0;
    int month = 0;
    int hour = 0;
    int slow = 700, medium = 700, fast = 700;
    int currentPeriod = 700;
    Stopwatch hourWatch;

    static const char* MonthName(int month);
    static int DaysInMonth(int month);
    static const char* DaySuffix(int dayIndex);
};
