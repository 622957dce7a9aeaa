/*
 * Checks the shell's diagnostic outputs by reading back the files they write under the test root.
 * The debug log takes its categories from a config file and stamps each entry with the fixture
 * clock and the game hour. It must stop writing once closed, and start over when restarted.
 * Assertions and warnings must leave their report both in memory and in that log. The mailto
 * builder is checked for encoding and for refusing bad addresses, the playtest manager for its
 * summary file, and the profiler for per-section counts, totals, colours and history.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "engine/EngineLog.h"
#include "engine/Profiler.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/PlaytestManager.h"
#include "support/TestRoot.h"

using DiagnosticsTest = TestRoot;

namespace {
// Splits text at newlines, dropping the newline characters; a trailing newline adds no empty last
// entry, because getline fails at the end of the stream.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}
}  // namespace

TEST_F(DiagnosticsTest, DebugLogFormatAndCategories) {
    // INPUTDEBUG=3 is expected to count as enabled just like 1, while EVENTDEBUG=0 leaves that
    // category off.
    WriteFile("data/debug.conf", "[config]\nCARGODEBUG=1\nEVENTDEBUG=0\nINPUTDEBUG=3\nFRAMEDEBUG=1\n");
    DebugLog& log = Registry::Get<DebugLog>();
    log.Open("BUILD 2.41");
    EXPECT_TRUE(log.Has(DebugLog::kCargo));
    EXPECT_FALSE(log.Has(DebugLog::kEvent));
    EXPECT_TRUE(log.Has(DebugLog::kInput));
    // One bit per enabled category, cargo, input and frame, gives 1 + 16 + 128 = 145; the event
    // category adds nothing.
    EXPECT_EQ(log.Flags(), 1 | 16 | 128);

    // Entries written during Open show t 0.000000 because the clock was still at zero; from here
    // they show 1500.250000.
    clock.Set(1500.25);
    log.Write("before any level");  // hour stamp 0
    Registry::Get<GDate>().SetDate(1, 5, 1);  // Feb 2nd, 05:00
    log.Write("100% sure %s");  // composed text is data, never a format
    log.Close();
    log.Write("after close is ignored");

    const auto lines = Lines(ReadFile("debugdata/debug.txt"));
    // H is the hour of the year: January's 31 days give 744 hours, one full day of February adds
    // 24, and hour 5 makes 773. Every entry ends with a space, Close adds the END line, and the
    // write after Close leaves no trace.
    const std::vector<std::string> expected = {
        "BUILD 2.41",
        "t: 0.000000 H:0 - Cargo debugging enabled ",
        "t: 0.000000 H:0 - input debugging enabled ",
        "t: 0.000000 H:0 - frame debugging enabled ",
        "t: 1500.250000 H:0 - before any level ",
        "t: 1500.250000 H:773 - 100% sure %s ",
        "END DEBUG---",
    };
    // Comparing whole vectors also checks the order and that nothing follows the END line.
    EXPECT_EQ(lines, expected);

    // Restart empties the file and writes a fixed header in place of the build string, so only
    // that header and the next entry remain.
    log.Restart();
    log.Write("GameProc()");
    const auto restarted = Lines(ReadFile("debugdata/debug.txt"));
    ASSERT_EQ(restarted.size(), 2u);
    EXPECT_EQ(restarted[0], "----DEBUG FILE----");
}

TEST_F(DiagnosticsTest, AssertionReportAndWarning) {
    Registry::Get<Game>().scenarioPath = "data\\maps\\x&y.scn";
    Registry::Get<DebugLog>().Open("BUILD 2.41");
    // The report names the line holding GASSERT, so the macro must stay on the line directly after
    // this one.
    const int line = __LINE__ + 1;
    // GASSERT yields whether its condition held and records the report when it did not.
    const bool held = GASSERT(1 + 1 == 3);
    EXPECT_FALSE(held);
    // The report joins the file, the line, the build string given to Open and the scenario path
    // exactly as stored, backslashes and '&' included.
    const std::string expected = std::string("Assertion failure:filename:") + __FILE__ + ",linenum:" +
                                 std::to_string(line) + ",build:BUILD 2.41,datafile:data\\maps\\x&y.scn,Not Windows XP";
    EXPECT_EQ(diag::LastReport(), expected);
    EXPECT_TRUE(GASSERT(true));
    GWARNING("fuel low");
    Registry::Get<DebugLog>().Close();
    const std::string log = ReadFile("debugdata/debug.txt");
    // Both the report and the warning reach the debug log; the warning entry starts with the file
    // name in parentheses, and its message follows a dashed separator.
    EXPECT_NE(log.find(expected), std::string::npos);
    EXPECT_NE(log.find(std::string("GWARNING:(") + __FILE__), std::string::npos);
    EXPECT_NE(log.find(") -------- fuel low "), std::string::npos);
}

TEST(Diagnostics, MailtoLinkIsEncodedAndChecked) {
    // The subject is fixed; the body is percent-encoded, so space becomes %20, '&' %26, '=' %3D
    // and '%' %25.
    EXPECT_EQ(diag::MailtoLink("bugs@corvanta.example", "a b&c=d%"),
              "mailto:bugs@corvanta.example?subject=bugreport&body=a%20b%26c%3Dd%25");
    // An empty address, one without '@', or one holding a space, '?', '&', '#' or '%' yields an
    // empty string in place of a link.
    for (const char* bad : {"", "nobody", "x@y?cc=z", "x@y&", "a b@c", "x@y#", "x@y%20"})
        EXPECT_EQ(diag::MailtoLink(bad, "r"), "") << bad;
}

TEST_F(DiagnosticsTest, PlaytestSummary) {
    {
        // The file is read only after this scope ends and the manager is destroyed.
        PlaytestManager p;
        clock.Set(100);
        p.Stamp(PlaytestManager::kApplicationStart);
        p.Count(PlaytestManager::kHelpButton);
        p.Count(PlaytestManager::kHelpButton);
        p.Count(99);  // out of range: ignored
        clock.Set(350.5);
        // The application duration is end minus start: 350.5 - 100 = 250.5, printed with six
        // decimals.
        p.Stamp(PlaytestManager::kApplicationEnd);
        p.Summarise();
        p.WriteLine("after summary is ignored");
    }
    const auto lines = Lines(ReadFile("playtest.log"));
    // 18 lines are the run header, two duration lines and fifteen counters from GRAPHBUTTON to
    // STAFFWAGECOMPLAINT; the line written after Summarise is not among them.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "=============NEW RUN==================");
    EXPECT_EQ(lines[1], "APPLICATION DURATION: 250.500000");
    EXPECT_EQ(lines[2], "TUTORIAL DURATION: 0.000000");
    EXPECT_EQ(lines[3], "GRAPHBUTTON: 0");
    EXPECT_EQ(lines[4], "HELPBUTTON: 2");
    EXPECT_EQ(lines[17], "STAFFWAGECOMPLAINT: 0");
}

TEST_F(DiagnosticsTest, ProfilerSections) {
    // Sends engine log output to a file so the tag-mismatch message can be read back.
    engine_log::Attach((root_ / "engine.log").string());
    Profiler p;
    p.Begin("nextday");
    clock.Advance(4);
    p.End("nextday");
    p.Begin("draw");
    p.End("draw");
    p.Begin("nextday");
    clock.Advance(1);
    // nextday now has 2 calls and 4 + 1 = 5 elapsed; draw was begun and ended with no clock
    // movement.
    p.End("nextday");
    // Once every begun section has ended, the current tag reads "undefined".
    EXPECT_EQ(p.Current(), "undefined");
    ASSERT_EQ(p.Sections().size(), 2u);
    const auto* s = p.FindSection("nextday");
    EXPECT_EQ(s->calls, 2);
    EXPECT_DOUBLE_EQ(s->total.Elapsed(), 5.0);
    // Colours follow the order in which sections were first begun: nextday got 0xFFFF0000 and draw
    // 0xFF00FF00.
    EXPECT_EQ(s->colour, 0xFFFF0000u);
    EXPECT_EQ(p.FindSection("draw")->colour, 0xFF00FF00u);

    p.End("never begun");  // changes nothing but the log
    EXPECT_EQ(p.Sections().size(), 2u);
    engine_log::Detach();
    // The unmatched End writes exactly one line to the engine log.
    EXPECT_EQ(ReadFile("engine.log"), "Performance tag mismatch\n");

    // A frame's time reaches the history every fifth frame.
    for (int frame = 0; frame < 5; ++frame) {
        p.FrameStart();
        p.Begin("nextday");
        clock.Advance(2);
        p.End("nextday");
        p.FrameEnd();
    }
    // After the fifth frame the history's last entry is that frame's 2 ms of nextday; draw, not
    // begun in these frames, records 0.
    EXPECT_FLOAT_EQ(p.FindSection("nextday")->history.back(), 2.0f);
    EXPECT_FLOAT_EQ(p.FindSection("draw")->history.back(), 0.0f);
}
