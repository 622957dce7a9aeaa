/*
 * Checks the game clock: calendar rollover, hour counting, speed periods from the config file, the
 * frame timer and factor, the order of hourly and daily ticks, and saving and loading the date.
 * The fixture writes speed periods of 100, 50 and 20 ms, puts the game in play and collects each
 * tick's name in `trace`. Pass reproduces one frame: advance the fake clock, update the frame
 * timer, check the frame speed, then advance the date, in that order.
 */
#include <gtest/gtest.h>

#include "platform/Registry.h"
#include "platform/BinaryIO.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "support/TestRoot.h"

class ClockTest : public TestRoot {
protected:
    void SetUp() override {
        TestRoot::SetUp();
        // At the default speed one game hour takes the SLOWSPEED period of 100 ms, which is why
        // Pass(100) advances exactly one hour.
        WriteFile("data/config.muf", "[config]\nSLOWSPEED=100\nMEDIUMSPEED=50\nFASTSPEED=20\n");
        date().ReadSpeeds();
        game().simulationRunning = true;
        game().screenMode = Game::kInGame;
        game().tickTrace = &trace;
    }
    GDate& date() { return Registry::Get<GDate>(); }
    Game& game() { return Registry::Get<Game>(); }
    // One unpaused in-game pass of the clock, `ms` of real time long.
    void Pass(double ms) {
        clock.Advance(ms);
        game().UpdateFrameTimer();
        game().CheckFrameSpeed();
        date().Advance();
    }
    std::vector<std::string> trace;
};

// Days and months count from 0 (month 11 is December), February always has 28 days, and "wages"
// appears in the trace once, only when the day changes.
TEST_F(ClockTest, CalendarEdges) {
    struct Case {
        int day, hour, month;
        int nextDay, nextHour, nextMonth;
        bool daily;
    } cases[] = {
        {30, 23, 11, 0, 0, 0, true},    // Dec 31st 23:00 -> Jan 1st
        {27, 23, 1, 0, 0, 2, true},     // Feb 28th -> Mar 1st, no leap day
        {29, 23, 3, 0, 0, 4, true},     // Apr 30th -> May 1st
        {14, 10, 6, 14, 11, 6, false},  // an ordinary hour
    };
    for (const auto& c : cases) {
        date().SetDate(c.day, c.hour, c.month);
        trace.clear();
        Pass(100);
        EXPECT_EQ(date().day, c.nextDay);
        EXPECT_EQ(date().hour, c.nextHour);
        EXPECT_EQ(date().month, c.nextMonth);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "wages") == 1, c.daily);
    }
    date().SetDate(30, 23, 11);
    Pass(100);
    // Hours of the year run from 0 to 8759 (365 × 24 − 1), and HoursSince wraps over the new year:
    // from hour 3 it is 3 + (8760 − 8750) = 13.
    EXPECT_EQ(date().HourOfYear(), 0);
    date().SetDate(30, 23, 11);
    EXPECT_EQ(date().HourOfYear(), 8759);
    EXPECT_EQ(date().HoursSince(8750), 9);
    date().SetDate(0, 3, 0);
    EXPECT_EQ(date().HoursSince(8750), 13);  // across the new-year wrap
}

TEST_F(ClockTest, AtMostOneHourPerPassAndNoJumpAfterPause) {
    // 5000 ms still gives only one hour, and the extra is not carried: the next 99 ms add nothing.
    Pass(5000);  // a very long pass
    EXPECT_EQ(date().HourOfYear(), 1);
    Pass(99);
    EXPECT_EQ(date().HourOfYear(), 1);
    Pass(1);
    EXPECT_EQ(date().HourOfYear(), 2);

    // Time spent paused is dropped, so a 12 ms pass afterwards gives a frame factor of exactly 1
    // instead of a jump.
    game().SetPaused(true);
    clock.Advance(60000);
    game().SetPaused(false);
    Pass(12);
    EXPECT_EQ(date().HourOfYear(), 2);  // stopped time is not counted
    EXPECT_NEAR(game().frameFactor, 1.0f, 1e-6);
}

// SetSpeed clamps to 1..3 and unpauses. The frame factor is milliseconds / 12, bounded to 0.1..10:
// 100 ms gives 8.33, 200 gives 10, and 0 or 1 give 0.1.
TEST_F(ClockTest, SpeedsAndFrameFactor) {
    date().SetSpeed(2);
    EXPECT_EQ(date().currentPeriod, 50);
    EXPECT_EQ(date().GetSpeed(), 2);
    date().SetSpeed(9);
    EXPECT_EQ(date().GetSpeed(), 3);
    date().SetSpeed(-4);
    EXPECT_EQ(date().GetSpeed(), 1);
    game().SetPaused(true);
    date().SetSpeed(2);
    EXPECT_FALSE(game().IsPaused());  // choosing a speed unpauses

    date().slow = date().medium = date().fast = 700;
    date().SetSpeed(3);
    EXPECT_EQ(date().GetSpeed(), 1);  // equal speeds answer 1

    struct Row {
        double ms;
        float factor;
        double checked;
    } rows[] = {{100, 8.3333333f, 12}, {200, 10, 12}, {1, 0.1f, 12}, {12, 1, 12}, {40, 3.3333333f, 40}, {0, 0.1f, 12}};
    for (const auto& r : rows) {
        clock.Advance(r.ms);
        game().UpdateFrameTimer();
        EXPECT_NEAR(game().frameFactor, r.factor, 1e-5) << r.ms;
        game().CheckFrameSpeed();
        EXPECT_DOUBLE_EQ(game().frameTime, r.checked) << r.ms;
    }
}

// The suffixes follow English ordinals, with 11th, 12th and 13th as exceptions to the last-digit
// rule.
TEST_F(ClockTest, FormatDateSuffixes) {
    struct Row {
        int day, month;
        const char* text;
    } rows[] = {{0, 0, "Jan 1st"}, {1, 1, "Feb 2nd"}, {2, 2, "Mar 3rd"}, {3, 3, "Apr 4th"}, {10, 4, "May 11th"},
                {11, 4, "May 12th"}, {12, 4, "May 13th"}, {20, 5, "Jun 21st"}, {21, 6, "Jul 22nd"},
                {22, 7, "Aug 23rd"}, {23, 8, "Sep 24th"}, {30, 11, "Dec 31st"}};
    for (const auto& r : rows) {
        date().SetDate(r.day, 0, r.month);
        EXPECT_EQ(date().FormatDate(), r.text);
    }
}

// At 23:00 the pass runs every hourly subsystem in this fixed order, then the two daily ones.
TEST_F(ClockTest, TickOrder) {
    date().SetDate(0, 23, 0);
    Pass(100);
    const std::vector<std::string> expected = {"modules", "emotions", "cargo", "events", "victory", "planets",
                                               "people", "ships", "marketbalance", "faults", "wages", "planets-daily"};
    EXPECT_EQ(trace, expected);

    trace.clear();
    game().tutorialRunning = true;
    date().SetDate(0, 23, 0);
    Pass(100);
    EXPECT_TRUE(trace.empty());  // the tutorial stops both ticks
    EXPECT_EQ(date().day, 1);
}

// Save writes three 32-bit fields, 12 bytes in all. A Load that fails its range check returns
// false and leaves the date as it was (month stays 10).
TEST_F(ClockTest, SaveRecordRoundTripAndRangeChecks) {
    date().SetDate(17, 9, 10);
    BinaryWriter w;
    date().Save(w);
    ASSERT_EQ(w.Size(), 12u);
    date().SetDate(0, 0, 0);
    const std::string bytes = w.AsString();
    BinaryReader r(bytes);
    ASSERT_TRUE(date().Load(r));
    EXPECT_EQ(date().FormatDate(), "Nov 18th");
    EXPECT_EQ(date().hour, 9);

    BinaryWriter bad;
    bad.I32(3);
    bad.I32(30);  // Feb 31st does not exist
    bad.I32(1);
    const std::string badBytes = bad.AsString();
    BinaryReader rb(badBytes);
    EXPECT_FALSE(date().Load(rb));
    EXPECT_EQ(date().month, 10);
}
