/*
 * Checks that hostile or damaged data files are caught by the data checks and bounded when the
 * game reads them. Each test builds a file under the test root, often the shipped file from the
 * source tree with one value swapped, and then runs a checker or a reader on it. Flags looks for
 * an error-level problem on a key, and each config row ends with ResetGameState so that the next
 * row loads from scratch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/ScriptPlayer.h"
#include "platform/Profile.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "shell/StringDatabase.h"
#include "ships/ModuleTable.h"
#include "support/TestRoot.h"
#include "world/DataChecker.h"
#include "world/DataProblems.h"
#include "world/RulesCheck.h"

namespace {
// Reads the whole shipped data file from the source tree's data folder, in binary mode so that
// line endings come through as they are.
std::string Shipped(const std::string& name) {
    std::ifstream in(std::string(CORVANTA_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped file with one key's value replaced.
std::string WithValue(std::string text, const std::string& key, const std::string& value) {
    // The key is only matched at the start of a line after a newline, so a key on the file's very
    // first line is not found.
    const size_t at = text.find("\n" + key + "=");
    EXPECT_NE(at, std::string::npos) << key;
    if (at == std::string::npos) return text;
    // Skips the newline and the "=", and the value then runs up to the next newline: with
    // "\nA=5\n" the match is at 0 and from is 0 + 1 + 2 = 3, which is the '5'.
    const size_t from = at + key.size() + 2;
    text.replace(from, text.find('\n', from) - from, value);
    return text;
}

// Only problems marked as errors count; a warning on the same key does not.
bool Flags(const DataChecker& c, const std::string& key) {
    for (const auto& p : c.Problems())
        if (p.error && p.key == key) return true;
    return false;
}
}  // namespace

class HostileDataTest : public TestRoot {};

// Each extreme is flagged by the check and brought into range as the game reads it.
TEST_F(HostileDataTest, ExtremeConfigValuesAreFlaggedAndBounded) {
    // Each row pushes one key to an extreme: an integer limit, a huge or non-finite float, or an
    // out-of-range screen size.
    const struct {
        const char* key;
        const char* value;
    } rows[] = {
        {"PEOPLE_UPDATE_FREQUENCY", "-2147483648"}, {"CREW_WAGE_MULTIPLIER", "2147483647"},
        {"FuelTankCapacity", "1e308"},              {"BaseDroidPrice", "1e300"},
        {"AveragePassengerPrice", "nan"},           {"AverageCargoPrice", "inf"},
        {"AverageCargoPrice", "1e10"},              {"NewShipFaultReduct", "-2147483648"},
        {"SCREEN_WIDTH", "46341"},                  {"MINIMUM_PILOT_SKILL", "2147483647"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.key) + "=" + row.value);
        // Only the named key differs from the shipped file, so any flag the checker raises can be
        // traced to that value.
        WriteFile("data/config.muf", WithValue(Shipped("config.muf"), row.key, row.value));
        DataChecker checker;
        checker.CheckConfig("data/config.muf");
        EXPECT_TRUE(Flags(checker, row.key)) << checker.Report();

        // Loading the same hostile file must still leave every watched value inside its bound,
        // whichever key was damaged.
        Game& game = Registry::Get<Game>();
        game.LoadConfig();
        const Settings& s = Registry::Get<Settings>();
        EXPECT_GE(game.peopleUpdateFrequency, 1);
        EXPECT_LE(game.crewWageMultiplier, 1000);
        EXPECT_LE(game.minimumSkill[0], 11);
        for (float v : {s.FuelTankCapacity, s.BaseDroidPrice, s.AveragePassengerPrice, s.AverageCargoPrice,
                        s.NewShipFaultReduct}) {
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 2e7f);
        }
        // Clears what LoadConfig set, so that the next row starts from a fresh game state.
        ResetGameState();
    }
}

TEST_F(HostileDataTest, AHugeVariantCountIsBoundedAndFlagged) {
    // The entry "0" declares an enormous negative variant count but has only two variants, and "1"
    // is a plain entry, so two entries come back.
    WriteFile("data/strings.muf", "[messages]\n0=-2147483647\n0-0=a\n0-1=b\n1=plain\n");
    const auto entries = StringDatabase::ReadSection("messages", "data/strings.muf");
    ASSERT_EQ(entries.size(), 2u);
    // The variant list is capped at 256 however large the declared count is, and the real variant
    // "0-1" still sits at index 1.
    EXPECT_LE(entries[0].variants.size(), 256u);
    EXPECT_EQ(entries[0].variants[1], "b");
    DataChecker checker;
    checker.CheckStrings("data/strings.muf");
    EXPECT_TRUE(Flags(checker, "0")) << checker.Report();
}

TEST_F(HostileDataTest, ModuleValuesStayInsideTheirRanges) {
    // Every value is out of range, and each one is expected to come back clamped: two are pulled
    // down to their ceilings and the negative price is raised to 0.
    WriteFile("data/modules.muf", "[engine]\nfreq=2147483647\nweight=2147483647\nprice=-5\nmaintenence=99999\n");
    const ModuleType m = ModuleTable::ReadType(1, "data/modules.muf");
    EXPECT_EQ(m.freq, 1000000);
    EXPECT_EQ(m.weight, 1000);
    EXPECT_EQ(m.price, 0);
    EXPECT_EQ(m.maintenance, 1000);
}

TEST_F(HostileDataTest, RulesWithoutUsableEntriesFailTheCheck) {
    const struct {
        const char* text;
        bool passes;
    } rows[] = {
        {"", false},
        {"[humans]\ninfix=ara\nformat=2\n", false},
        {"[humans]\ninfix=ara,n,r\nformat=2,4\n", true},
    };
    // An empty file and a race with a single infix and a single format both fail; three infixes
    // with two formats pass.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        WriteFile("data/rules.muf", row.text);
        DataProblems problems;
        RulesCheck(problems).Run("data/rules.muf");
        EXPECT_EQ(problems.Errors() == 0, row.passes) << problems.Report();
    }
}

TEST_F(HostileDataTest, AFolderIsNoScript) {
    ScriptPlayer script;
    std::string error;
    // Passing the test root folder itself as the script path must fail with an error that says it
    // cannot be opened.
    EXPECT_FALSE(script.Load(root_.string(), error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

// Parsed files are kept, but a rewrite at once and at the same size is still seen.
TEST_F(HostileDataTest, ARewrittenFileIsReadAfresh) {
    // Each rewrite has the same size and follows the previous read at once, yet every read must
    // return the new value.
    for (const char* value : {"1", "2", "3"}) {
        WriteFile("data/x.ini", std::string("[a]\nk=") + value + "\n");
        EXPECT_EQ(profile::GetString("a", "k", "", 16, "data/x.ini"), value);
    }
    // A value written through the profile API must be seen by the very next read of that file.
    ASSERT_TRUE(profile::WriteString("a", "k", "9", "data/x.ini"));
    EXPECT_EQ(profile::GetString("a", "k", "", 16, "data/x.ini"), "9");
}
