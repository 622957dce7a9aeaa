/*
 * Checks the shell's configuration code: difficulty scaling of the globals read from config.muf,
 * display flags read and written by name, the key readers' fallbacks, volume conversion, sections
 * and random variants in the string database, and number formatting with thousands separators.
 * Each test writes its files under TestRoot, and the two Game volume checks share the Registry
 * instance.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/FormatThousands.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"
#include "shell/Settings.h"
#include "shell/StringDatabase.h"
#include "support/TestRoot.h"

using ConfigTest = TestRoot;

namespace {
// At difficulty 2 these values come back unchanged except FaultWorsenMod. The other levels scale
// fuel and maintenance by 0.5 to 1.5, and prices by 1.5 down to 0.5.
const char* kGlobals =
    "[globals]\nFuelCost=10\nFuelTankCapacity=500\nTowCostPerLightyear=30\nAveragePassengerPrice=100\n"
    "AverageCargoPrice=200\nSmuggleFinePerTon=40\nBaseDroidPrice=1000\nNewShipFaultReduct=0.9\nFaultWorsenMod=2\n";
}

// The fault fields use fixed per-level values rather than scaling, and levels outside 0..4 return
// the configured values, including FaultWorsenMod 2.
TEST_F(ConfigTest, DifficultyTable) {
    WriteFile("data/config.muf", kGlobals);
    struct Row {
        int level;
        float fuel, maintenance, faultReduct, worsen, passenger, cargo, fine, droid;
    } rows[] = {
        {0, 5, 0.5f, 1.5f, 1.0f, 150, 300, 20, 500},
        {1, 7.5f, 0.75f, 1.25f, 1.15f, 125, 250, 30, 750},
        {2, 10, 1.0f, 0.9f, 1.2f, 100, 200, 40, 1000},
        {3, 12.5f, 1.25f, 0.75f, 1.3f, 75, 150, 50, 1250},
        {4, 15, 1.5f, 0.5f, 1.35f, 50, 100, 60, 1500},
        {7, 10, 1.0f, 0.9f, 2.0f, 100, 200, 40, 1000},   // outside 0..4: as configured
        {-1, 10, 1.0f, 0.9f, 2.0f, 100, 200, 40, 1000},
    };
    // One Settings object serves every row. Level 7 returning the configured values shows
    // SetDifficulty does not build on the previous level.
    Settings s;
    for (const auto& r : rows) {
        s.SetDifficulty(r.level);
        EXPECT_FLOAT_EQ(s.FuelCost, r.fuel) << r.level;
        EXPECT_FLOAT_EQ(s.maintenanceFactor, r.maintenance) << r.level;
        EXPECT_FLOAT_EQ(s.NewShipFaultReduct, r.faultReduct) << r.level;
        EXPECT_FLOAT_EQ(s.FaultWorsenMod, r.worsen) << r.level;
        EXPECT_FLOAT_EQ(s.AveragePassengerPrice, r.passenger) << r.level;
        EXPECT_FLOAT_EQ(s.AverageCargoPrice, r.cargo) << r.level;
        EXPECT_FLOAT_EQ(s.SmuggleFinePerTon, r.fine) << r.level;
        EXPECT_FLOAT_EQ(s.BaseDroidPrice, r.droid) << r.level;
        EXPECT_FLOAT_EQ(s.FuelTankCapacity, 500) << r.level;
        EXPECT_FLOAT_EQ(s.TowCostPerLightyear, 30) << r.level;
    }
}

// Any nonzero value reads as set (ShowRoute=7). WriteFlags writes every flag as 1 or 0, adding
// keys the file lacked, such as AutoDock, and keeps the file's own spelling of keys it replaces.
TEST_F(ConfigTest, FlagsReadAndWrittenByName) {
    WriteFile("data/config.muf", "[flags]\nlabels=1\nShowRoute=7\nNebulas=0\n");
    Settings s;
    s.Load();
    EXPECT_TRUE(s.GetFlag(Settings::kLabels));
    EXPECT_TRUE(s.GetFlag(Settings::kShowRoute));
    EXPECT_FALSE(s.GetFlag(Settings::kNebulas));
    s.ToggleFlag(Settings::kNebulas);
    s.WriteFlags();
    const std::string text = ReadFile("data/config.muf");
    EXPECT_NE(text.find("labels=1"), std::string::npos);
    EXPECT_NE(text.find("ShowRoute=1"), std::string::npos);
    EXPECT_NE(text.find("Nebulas=1"), std::string::npos);
    EXPECT_NE(text.find("AutoDock=0"), std::string::npos);
}

// Fallbacks differ by reader. A present but empty float key gives the fallback, while a missing
// float key gives 0, a missing string " ", and a missing int 0.
TEST_F(ConfigTest, KeyReaders) {
    WriteFile("data/k.muf", "[s]\nf=2.5\nempty=\ncol=255, 128,0,64\nbadcol=1\nstr=\n");
    EXPECT_FLOAT_EQ(ReadFloatKey("s", "f", "data/k.muf", 9), 2.5f);
    EXPECT_FLOAT_EQ(ReadFloatKey("s", "empty", "data/k.muf", 9), 9.0f);  // present but empty: fallback
    EXPECT_FLOAT_EQ(ReadFloatKey("s", "missing", "data/k.muf", 9), 0.0f);  // missing: 0
    EXPECT_EQ(ReadStringKey("s", "missing", "data/k.muf"), " ");
    EXPECT_EQ(ReadIntKey("s", "missing", "data/k.muf"), 0);
    // Components are read in order and packed with the fourth in the top byte: 255, 128, 0, 64
    // gives 0x40FF8000. A lone 1 fills only the first component.
    EXPECT_EQ(ReadColourKey("s", "col", "data/k.muf"), 0x40FF8000u);
    EXPECT_EQ(ReadColourKey("s", "badcol", "data/k.muf"), 0x00010000u);
    EXPECT_EQ(ReadColourKey("s", "missing", "data/k.muf"), 0u);
}

// Music volume falls 400 per step below 25: 12 gives −400 × 13 = −5200, and 0 gives −10000.
TEST_F(ConfigTest, VolumeArithmetic) {
    struct Row {
        int volume, music;
    } music[] = {{25, 0}, {24, -400}, {0, -10000}, {12, -5200}};
    for (const auto& r : music) EXPECT_EQ(Game::MusicChannelVolume(r.volume), r.music) << r.volume;
    EXPECT_EQ(Game::EffectChannelVolume(0, 25), 0);
    EXPECT_EQ(Game::EffectChannelVolume(0, 0), -10000);
    EXPECT_EQ(Game::EffectChannelVolume(1000, 25), -1000);
    EXPECT_EQ(Game::EffectChannelVolume(2000, 20), -3600);

    WriteFile("data/config.muf", "[config]\nmusicvolume=40\nsoundvolume=-3\n");
    Game& game = Registry::Get<Game>();
    // ReadVolumes clamps both values into 0..25 (40 becomes 25, −3 becomes 0). ChangeMusicVolume
    // clamps the same way and writes the result back to the config file.
    game.ReadVolumes();
    EXPECT_EQ(game.musicVolume, 25);
    EXPECT_EQ(game.soundVolume, 0);
    game.ChangeMusicVolume(-30);
    EXPECT_EQ(game.musicVolume, 0);
    EXPECT_EQ(ReadIntKey("config", "musicvolume", kConfigFile), 0);
}

// In the strings file "N=-k" gives k variants "N-0" to "N-(k−1)", and GetString returns one of
// them at random. "-0" gives an empty string. A bare "-" ends the section, and Count stops at the
// first missing index (0, 1, 2, so 3).
TEST_F(ConfigTest, StringDatabaseSectionsAndVariants) {
    WriteFile("data/strings.muf",
              "[first]\n0=zero\n1=-2\n1-0=one-a\n1-1=one-b\n2=two\n4=after gap\n"
              "[second]\n0=-3\n0-0=x\n0-1=y\n0-2=z\n1=-0\n2=-\n3=never read\n"
              "[nozero]\n1=one\n");
    StringDatabase db;
    // Before SetPath every lookup returns an empty string.
    EXPECT_EQ(db.GetString("first", 0), "");  // no path yet: nothing
    db.SetPath(kStringsFile);
    EXPECT_EQ(db.GetString("first", 0), "zero");
    EXPECT_EQ(db.Count("first"), 3);  // stops at the first missing index
    for (int i = 0; i < 10; ++i) {
        std::string v = db.GetString("first", 1);
        EXPECT_TRUE(v == "one-a" || v == "one-b") << v;
    }
    EXPECT_EQ(db.GetString("first", 3), "");
    EXPECT_EQ(db.GetString("first", -1), "");
    EXPECT_EQ(db.GetString("First", 0), "zero");  // the file's section match ignores case
    EXPECT_EQ(db.Count("nozero"), 0);
    EXPECT_EQ(db.GetRandomString("nozero"), "");
    EXPECT_EQ(db.Count("second"), 2);  // "-" alone ends the section
    EXPECT_EQ(db.GetString("second", 1), "");  // "-0": a variant with nothing in it

    // Variant groups are numbered across sections in load order.
    std::vector<std::string> names;
    for (const auto& g : db.Groups()) names.push_back(g.name);
    // Each distinct section spelling loads as its own group, so "First" repeats the load and takes
    // the next variant number. The counter is shared across sections and reaches 4.
    const std::vector<std::string> expected = {"first", "-var0", "First", "-var1", "nozero", "second", "-var2", "-var3"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(string_variants::Counter(), 4);
}

// Commas are inserted every three digits, and the most negative int32 is formatted without
// overflow.
TEST(FormatThousands, Table) {
    struct Row {
        int32_t n;
        const char* text;
    } rows[] = {{0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1000005, "1,000,005"},
                {1234567, "1,234,567"}, {2147483647, "2,147,483,647"}, {-1234, "-1,234"},
                {-2147483647 - 1, "-2,147,483,648"}, {-999, "-999"}, {100000, "100,000"}};
    for (const auto& r : rows) EXPECT_EQ(FormatThousands(r.n), r.text) << r.n;
    // Doubles are clamped to the int32 range and truncated toward zero before formatting, so
    // 1234.9 shows as 1,234.
    EXPECT_EQ(FormatThousands(5e12), "2,147,483,647");
    EXPECT_EQ(FormatThousands(-5e12), "-2,147,483,648");
    EXPECT_EQ(FormatThousands(1234.9), "1,234");
}
