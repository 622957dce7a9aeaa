/*
 * Keeps the game calendar: hour, day index and month index within a year of fixed month lengths.
 * Advance adds one hour each time the hour watch has run for currentPeriod and calls the Game's
 * hourly tick. It rolls full days into the next month with a daily tick. SetSpeed chooses which of
 * three config periods applies. Save and Load use the order hour, day, month, and Load accepts
 * only a valid date.
 */
#include "shell/GDate.h"

#include "platform/BinaryIO.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "shell/Diagnostics.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"

namespace {
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

const char* GDate::MonthName(int m) { return (m >= 0 && m < 12) ? kMonths[m] : ""; }
int GDate::DaysInMonth(int m) { return (m >= 0 && m < 12) ? kDays[m] : 31; }

// The index is zero-based. For example, index 20 is day 21 and gets "st", while days 11 to 13 fall
// through to "th".
const char* GDate::DaySuffix(int dayIndex) {
    const int d = dayIndex + 1;
    if (d == 1 || d == 21 || d == 31) return "st";
    if (d == 2 || d == 22) return "nd";
    if (d == 3 || d == 23) return "rd";
    return "th";
}

void GDate::ReadSpeeds() {
    // Each speed is the watch time that one game hour lasts, so a larger value runs slower.
    slow = ReadProfileInt("config", "SLOWSPEED", 700, kConfigFile);
    medium = ReadProfileInt("config", "MEDIUMSPEED", 700, kConfigFile);
    fast = ReadProfileInt("config", "FASTSPEED", 700, kConfigFile);
    currentPeriod = slow;
    SetDate(0, 0, 0);
}

void GDate::SetDate(int d, int h, int m) {
    day = d;
    hour = h;
    month = m;
    // Restarting the watch makes a newly set date wait a full period before its first hour passes.
    hourWatch.Restart();
}

// Out-of-range speeds are clamped, so 0 becomes 1 and 5 becomes 3. Setting the speed also unpauses
// the game and resets the frame time.
void GDate::SetSpeed(int speed) {
    if (speed < 1) speed = 1;
    if (speed > 3) speed = 3;
    Game& game = Registry::Get<Game>();
    if (game.IsPaused()) game.SetPaused(false);
    game.PlaySound(4);
    game.lastFrameTime = clock_source::NowMs();
    currentPeriod = speed == 1 ? slow : speed == 2 ? medium : fast;
}

// The speed is recovered by comparing periods, so when two config periods are equal, the lower
// speed number is reported.
int GDate::GetSpeed() const {
    if (currentPeriod == slow) return 1;
    if (currentPeriod == medium) return 2;
    if (currentPeriod == fast) return 3;
    GASSERT(false);
    return 2;
}

std::string GDate::FormatDate() const {
    return std::string(MonthName(month)) + " " + std::to_string(day + 1) + DaySuffix(day);
}

// For example, month 2, day 4, hour 6 gives days = 31 + 28 = 59, and 4*24 + 6 + 59*24 = 1518.
int GDate::HourOfYear() const {
    int days = 0;
    for (int m = 0; m < month && m < 12; ++m) days += kDays[m];
    return day * 24 + hour + 24 * days;
}

// Counts across the end of the year: starting at hour 8750, now = 10 gives 10 + kHoursPerYear -
// 8750.
int GDate::HoursSince(int start) const {
    const int now = HourOfYear();
    return now >= start ? now - start : now + kHoursPerYear - start;
}

void GDate::Advance() {
    hourWatch.Update();
    // At most one hour passes per call, however long it has been since the last call.
    if (currentPeriod <= hourWatch.Elapsed()) {
        hour += 1;
        Registry::Get<Game>().HourlyTick();
        hourWatch.Restart();
    }
    if (hour >= 24) {
        hour = 0;
        day += 1;
        // The month wraps from index 11 back to 0, and the day count never grows past that month's
        // length.
        if (day >= DaysInMonth(month)) {
            month = (month + 1) % 12;
            day = 0;
        }
        Registry::Get<Game>().DailyTick();
    }
}

void GDate::Save(BinaryWriter& out) const {
    out.I32(hour);
    out.I32(day);
    out.I32(month);
}

bool GDate::Load(BinaryReader& in) {
    int32_t h = in.I32(), d = in.I32(), m = in.I32();
    // m is checked before kDays[m] is read. A day equal to the month's length is rejected, such as
    // index 28 in month 1.
    if (!in.Ok() || h < 0 || h > 23 || m < 0 || m > 11 || d < 0 || d >= kDays[m]) return false;
    SetDate(d, h, m);
    return true;
}
