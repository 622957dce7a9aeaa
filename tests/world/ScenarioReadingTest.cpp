/*
 * Tests that LoadLevel reads a scenario's sectioned key=value text into the Game header and the
 * Destinations registry. It fills in defaults, clamps bad values, ignores case in section names,
 * and refuses broken or oversized files. SetUp opens the debug log, then writes and loads a
 * config.muf whose prices and queue length become each planet's starting going rates. Load writes
 * the text to data/maps/test.scn, points scenarioPath at it, sets the game type and calls
 * LoadLevel. The tests then inspect the registry objects, and read debug.txt through Log() to see
 * which clamping messages were written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "app/GameMain.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "support/TestRoot.h"
#include "world/Destinations.h"
#include "world/LevelHeader.h"
#include "world/ScenarioFile.h"

class ScenarioReadingTest : public TestRoot {
public:
    void SetUp() override {
        TestRoot::SetUp();
        // The log is opened before LoadConfig and any LoadLevel so that range messages from both
        // end up in debug.txt, which Log() reads back.
        Registry::Get<DebugLog>().Open(kBuildString);
        // The prices 120 and 80 come back as the default passenger and cargo going rates in
        // MissingKeysTakeTheDefaults. The queue length of 5 lies inside the accepted range, so it
        // is not logged.
        WriteFile("data/config.muf", "[globals]\nAveragePassengerPrice=120\nAverageCargoPrice=80\n"
                                     "[config]\nGOINGRATE_QUEUE_LENGTH=5\n");
        Registry::Get<Game>().LoadConfig();
    }
    // Loads the text as a scenario through LoadLevel.
    void Load(const std::string& text, int gameType = Game::kFreeform) {
        WriteFile("data/maps/test.scn", text);
        Game& game = Registry::Get<Game>();
        // The path is given with a leading ".\" and backslash separators, yet it must reach the
        // file just written with forward slashes.
        game.scenarioPath = ".\\data\\maps\\test.scn";
        game.gameType = gameType;
        LoadLevel();
    }
    Game& game() { return Registry::Get<Game>(); }
    Destinations& planets() { return Registry::Get<Destinations>(); }
    Destination& planet(int i) { return planets().Get(i); }
    std::string Log() { return ReadFile("debugdata/debug.txt"); }
};

TEST_F(ScenarioReadingTest, MissingKeysTakeTheDefaults) {
    // Two destinations are declared but only [planet1] exists, so the second planet gets its
    // values purely from the defaults. The loop checks both.
    Load("[Header]\nactivedestinations=2\n[planet1]\n");
    const LevelHeader& h = game().header;
    EXPECT_EQ(h.id, 0);
    EXPECT_EQ(h.mapSize, 3000);
    EXPECT_EQ(h.backdrop, "");
    EXPECT_EQ(h.creditsAtStart, 0);
    for (const auto& b : h.briefing) EXPECT_EQ(b, " ");
    EXPECT_EQ(h.victoryConditionType, 0);
    EXPECT_EQ(h.victoryConditionTimeLimit, 0);
    EXPECT_EQ(planets().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const Destination& p = planet(i);
        EXPECT_EQ(p.name, "undefined");
        EXPECT_EQ(p.id, i);
        EXPECT_DOUBLE_EQ(p.x, 0.0);
        EXPECT_EQ(p.active, 0);
        EXPECT_EQ(p.bitmap, 0);
        EXPECT_EQ(p.width, 90);
        EXPECT_EQ(p.height, 90);
        EXPECT_EQ(p.techlevel, 0);
        EXPECT_EQ(p.lawlevel, 0);
        EXPECT_EQ(p.starport, 0);
        EXPECT_EQ(p.landingfee, 0);
        EXPECT_EQ(p.produce_agro, 0);
        EXPECT_EQ(p.notes, "");
        EXPECT_EQ(p.dockingMessage, "Permission to dock granted");
        // The atmosphere defaults to integrity 5 and type 0, and it must point back at its own
        // planet.
        EXPECT_FLOAT_EQ(p.atmosphere.Integrity(), 5.0f);
        EXPECT_EQ(p.atmosphere.Type(), 0);
        EXPECT_EQ(p.atmosphere.Planet(), &p);
        EXPECT_FLOAT_EQ(p.moduleCostMultiplier, 1.0f);  // missing: 1.0, not free modules
        EXPECT_DOUBLE_EQ(p.passengerGoingRate, 120.0);
        EXPECT_DOUBLE_EQ(p.cargoGoingRate, 80.0);
        // Both queues start filled with the configured price. Only the last slot of the passenger
        // queue (index 19) and the first of the cargo queue are sampled.
        EXPECT_EQ(p.passengerQueue.entries[19], 120);
        EXPECT_EQ(p.cargoQueue.entries[0], 80);
        // The starting activity equals the first entry of the planet's cycle table, and the test
        // requires it to be at least 25.
        EXPECT_EQ(p.activityLevel, p.cycle.table[0]);
        EXPECT_GE(p.activityLevel, 25);
    }
    // Planets beyond the level are reset.
    EXPECT_EQ(planet(2).name, "");
    // Slots past activedestinations keep the reset values (techlevel 999, starport 1,
    // produce_indust 33). These differ from what a declared but empty planet section gets.
    EXPECT_EQ(planet(2).techlevel, 999);
    EXPECT_EQ(planet(2).starport, 1);
    EXPECT_EQ(planet(2).produce_indust, 33);
}

TEST_F(ScenarioReadingTest, EveryKeyIsRead) {
    // The file runs as a mission, so the taunt and success texts are kept and the game pauses.
    // Briefing2 to Briefing5 are left out to show that the gaps keep their " " default.
    Load("[Header]\nid=7\nactivedestinations=1\nCreditsAtStart=25000\nBriefing1=First\nBriefing6=Last\n"
         "TauntCurrentLevel=Too slow\nSuccessCurrentLevel=Well flown\nVictoryConditionType=2\n"
         "VictoryConditionObject=12\nVictoryConditionTimeLimit=2160\nVictoryConditionCash=90000\n"
         "VictoryConditionQuantity=40\nVictoryConditionHomeworld=0\nmapsize=4000\nbackdrop=data/maps/bk1.dat\n"
         "activegreeblys=6\nplacedpeople=3\ngametype=random\n"
         "[planet1]\nname=Velmora\nxpos=1200\nypos=800\nactive=1\nbitmap=4\ntechlevel=7\nlawlevel=8\n"
         "starport=1\nlandingfee=3\nModuleCostMultiplier=1.25\nproduce_indust=60\nproduce_commerce=40\n"
         "produce_agro=10\nnotes=A busy world.\natmosphere_integrity=9\natmosphere_type=2\n",
         Game::kMission);
    const LevelHeader& h = game().header;
    EXPECT_EQ(h.id, 7);
    EXPECT_EQ(game().activeDestinations, 1);
    EXPECT_DOUBLE_EQ(game().Player().cash, 25000.0);
    EXPECT_EQ(h.briefing[0], "First");
    EXPECT_EQ(h.briefing[1], " ");
    EXPECT_EQ(h.briefing[5], "Last");
    EXPECT_EQ(h.tauntCurrentLevel, "Too slow");
    EXPECT_EQ(h.successCurrentLevel, "Well flown");
    EXPECT_EQ(h.victoryConditionType, 2);
    EXPECT_EQ(h.victoryConditionObject, 12);
    EXPECT_EQ(h.victoryConditionTimeLimit, 2160);
    EXPECT_EQ(h.victoryConditionCash, 90000);
    EXPECT_EQ(h.victoryConditionQuantity, 40);
    EXPECT_EQ(h.mapSize, 4000);
    EXPECT_EQ(h.backdrop, "data/maps/bk1.dat");
    EXPECT_EQ(h.activeGreeblys, 6);
    EXPECT_EQ(h.placedPeople, 3);
    EXPECT_TRUE(game().IsPaused());  // a mission starts paused for its briefing

    const Destination& p = planet(0);
    EXPECT_EQ(p.name, "Velmora");
    EXPECT_DOUBLE_EQ(p.x, 1200);
    EXPECT_DOUBLE_EQ(p.y, 800);
    EXPECT_EQ(p.active, 1);
    EXPECT_EQ(p.bitmap, 4);
    // The width comes from the bitmap: bitmap 4 gives 42, while the default bitmap 0 gives 90.
    EXPECT_EQ(p.width, 42);
    EXPECT_EQ(p.techlevel, 7);
    EXPECT_EQ(p.lawlevel, 8);
    EXPECT_EQ(p.starport, 1);
    EXPECT_EQ(p.landingfee, 3);
    EXPECT_FLOAT_EQ(p.moduleCostMultiplier, 1.25f);
    EXPECT_EQ(p.produce_indust, 60);
    EXPECT_EQ(p.produce_commerce, 40);
    EXPECT_EQ(p.produce_agro, 10);
    EXPECT_EQ(p.notes, "A busy world.");
    EXPECT_FLOAT_EQ(p.atmosphere.Integrity(), 9.0f);
    EXPECT_EQ(p.atmosphere.Type(), 2);
}

TEST_F(ScenarioReadingTest, SectionNamesIgnoreCase) {
    // The second section is spelled "HEADER" and is treated as a repeat of "[header]". Its
    // mapsize=1 must not replace the first value.
    Load("[header]\nACTIVEDESTINATIONS=2\nmapsize=5000\n[PLANET1]\nName=Upper\n[Planet2]\nname=Mixed\n"
         "[HEADER]\nmapsize=1\n");
    EXPECT_EQ(planets().Count(), 2);
    EXPECT_EQ(planet(0).name, "Upper");
    EXPECT_EQ(planet(1).name, "Mixed");
    EXPECT_EQ(game().header.mapSize, 5000);  // "Header" and "HEADER" are one section; the first wins
}

TEST_F(ScenarioReadingTest, FreeformSkipsTheMissionTexts) {
    // The same text is loaded once as freeform and once as a mission. This shows that the taunt
    // and success fields are only filled, and the game only paused, for missions, while Briefing1
    // is read in both.
    const std::string text = "[Header]\nTauntCurrentLevel=Ha\nSuccessCurrentLevel=Yes\nBriefing1=Go\n";
    Load(text, Game::kFreeform);
    EXPECT_EQ(game().header.tauntCurrentLevel, "");
    EXPECT_EQ(game().header.successCurrentLevel, "");
    EXPECT_EQ(game().header.briefing[0], "Go");
    EXPECT_FALSE(game().IsPaused());
    Load(text, Game::kMission);
    EXPECT_EQ(game().header.tauntCurrentLevel, "Ha");
    EXPECT_EQ(game().header.successCurrentLevel, "Yes");
    EXPECT_TRUE(game().IsPaused());
}

TEST_F(ScenarioReadingTest, OnlyTheFirstNPlanetSectionsAreRead) {
    // Six planet sections with activedestinations=5: the sixth must be ignored and its slot left
    // in the reset state.
    std::string text = "[Header]\nactivedestinations=5\n";
    for (int i = 1; i <= 6; ++i)
        text += "[planet" + std::to_string(i) + "]\nname=P" + std::to_string(i) + "\nxpos=" + std::to_string(i * 100) + "\n";
    Load(text);
    EXPECT_EQ(planets().Count(), 5);
    EXPECT_EQ(planet(4).name, "P5");
    EXPECT_EQ(planet(5).name, "");
    // Planet 1 sits at xpos 100 and planet 5 at xpos 500, and neither sets ypos. The distance is
    // therefore 500 - 100 = 400.
    EXPECT_DOUBLE_EQ(planet(0).DistanceTo(4), 400.0);
}

TEST_F(ScenarioReadingTest, OutOfRangeValuesAreClampedAndLogged) {
    // Each case has header keys, planet keys, the expected planet count, an extra check, and a
    // fragment that must appear in the debug log. An empty fragment means no message is expected.
    struct Case {
        std::string header, planet;
        int count;
        std::function<void(ScenarioReadingTest&)> check;
        const char* logged;
    };
    // Traced limits: activedestinations is held to 0..30, and a non-positive mapsize falls back to
    // 3000. placedpeople is capped at 800, and a bitmap outside its range returns to 0 with width
    // 90. Integrity is held to 0..10, produce to 0..100, a negative landingfee goes to 0, lawlevel
    // is capped at 999 and xpos/ypos at ±1000000. A negative ModuleCostMultiplier reverts to 1.0,
    // while 0 is accepted without a message.
    const std::vector<Case> cases = {
        {"activedestinations=-5", "", 0, [](auto&) {}, "activedestinations -5 out of range, using 0"},
        {"activedestinations=1000", "", 30, [](auto& t) { EXPECT_EQ(t.planet(29).name, "undefined"); },
         "activedestinations 1000 out of range, using 30"},
        {"activedestinations=1\nmapsize=0", "", 1, [](auto& t) { EXPECT_EQ(t.game().header.mapSize, 3000); },
         "mapsize 0 out of range, using 3000"},
        {"activedestinations=1\nmapsize=-40", "", 1, [](auto& t) { EXPECT_EQ(t.game().header.mapSize, 3000); },
         "mapsize -40"},
        {"activedestinations=1\nactivegreeblys=-3\nplacedpeople=99999", "", 1,
         [](auto& t) {
             EXPECT_EQ(t.game().header.activeGreeblys, 0);
             EXPECT_EQ(t.game().header.placedPeople, 800);
         },
         "placedpeople 99999 out of range, using 800"},
        {"activedestinations=1", "bitmap=16", 1,
         [](auto& t) {
             EXPECT_EQ(t.planet(0).bitmap, 0);
             EXPECT_EQ(t.planet(0).width, 90);
         },
         "bitmap 16 out of range, using 0"},
        {"activedestinations=1", "bitmap=-1", 1, [](auto& t) { EXPECT_EQ(t.planet(0).bitmap, 0); }, "bitmap -1"},
        {"activedestinations=1", "atmosphere_integrity=11", 1,
         [](auto& t) { EXPECT_FLOAT_EQ(t.planet(0).atmosphere.Integrity(), 10.0f); }, "atmosphere_integrity 11"},
        {"activedestinations=1", "atmosphere_integrity=-3", 1,
         [](auto& t) { EXPECT_FLOAT_EQ(t.planet(0).atmosphere.Integrity(), 0.0f); }, "atmosphere_integrity -3"},
        {"activedestinations=1", "produce_agro=150\nproduce_indust=-2", 1,
         [](auto& t) {
             EXPECT_EQ(t.planet(0).produce_agro, 100);
             EXPECT_EQ(t.planet(0).produce_indust, 0);
         },
         "produce_agro 150"},
        {"activedestinations=1", "landingfee=-20", 1, [](auto& t) { EXPECT_EQ(t.planet(0).landingfee, 0); },
         "landingfee -20"},
        {"activedestinations=1", "lawlevel=99999999999\ntechlevel=-1", 1,
         [](auto& t) {
             // The logged value 2147483647 shows that 99999999999 was first saturated to the int32
             // maximum and then clamped to 999.
             EXPECT_EQ(t.planet(0).lawlevel, 999);
             EXPECT_EQ(t.planet(0).techlevel, 0);
         },
         "lawlevel 2147483647"},
        {"activedestinations=1", "xpos=99999999999\nypos=-99999999999", 1,
         [](auto& t) {
             EXPECT_DOUBLE_EQ(t.planet(0).x, 1000000);
             EXPECT_DOUBLE_EQ(t.planet(0).y, -1000000);
         },
         "xpos 2147483647"},
        {"activedestinations=1", "ModuleCostMultiplier=-2", 1,
         [](auto& t) { EXPECT_FLOAT_EQ(t.planet(0).moduleCostMultiplier, 1.0f); }, "ModuleCostMultiplier out of range"},
        {"activedestinations=1", "ModuleCostMultiplier=0", 1,
         [](auto& t) { EXPECT_FLOAT_EQ(t.planet(0).moduleCostMultiplier, 0.0f); }, ""},
    };
    for (const auto& c : cases) {
        // Each case is a fresh file with one header and one planet section, loaded over the
        // previous level. The log keeps growing across cases.
        Load("[Header]\n" + c.header + "\n[planet1]\n" + c.planet + "\n");
        EXPECT_EQ(planets().Count(), c.count) << c.header << " " << c.planet;
        c.check(*this);
        if (*c.logged) {
            EXPECT_NE(Log().find(c.logged), std::string::npos) << c.logged;
        }
    }
}

TEST_F(ScenarioReadingTest, QueueLengthOutsideItsRangeIsClamped) {
    // The config is rewritten and reloaded before Load, so the fixture's queue length of 5 is
    // replaced by an out-of-range 45.
    WriteFile("data/config.muf", "[globals]\nAveragePassengerPrice=100\n[config]\nGOINGRATE_QUEUE_LENGTH=45\n");
    game().LoadConfig();
    Load("[Header]\nactivedestinations=1\n");
    EXPECT_NE(Log().find("GOINGRATE_QUEUE_LENGTH 45 outside 1..20, using 20"), std::string::npos);
    // The queue holds 20 fares of 100. Adding one fare of 300 gives the average checked below.
    planet(0).AddPassengerFare(300);
    EXPECT_DOUBLE_EQ(planet(0).passengerGoingRate, 110.0);  // 19 x 100 + 300 over 20
}

TEST_F(ScenarioReadingTest, BrokenFilesGiveAnEmptyLevel) {
    // A file that does not exist leaves the planets reset and logs it.
    Game& g = game();
    // The path points at a file that was never written.
    g.scenarioPath = ".\\data\\maps\\nowhere.scn";
    LoadLevel();
    EXPECT_EQ(planets().Count(), 0);
    EXPECT_EQ(planet(0).name, "");
    EXPECT_NE(Log().find("cannot open scenario"), std::string::npos);

    // Each file gives zero planets and the 3000 default mapsize: an empty file, binary junk, a
    // header section with no keys, and keys that sit before any section. The binary string gets an
    // explicit length of 13 so that its embedded zero bytes are kept.
    const std::vector<std::string> files = {
        "",                                                  // empty
        std::string("\x00\x01\xff[Header\x00]\x7f=\x80\n\x00", 13),  // binary
        "[Header]\n",                                        // a header and nothing else
        "activedestinations=4\nname=x\n",                    // keys outside any section
    };
    for (const auto& f : files) {
        Load(f);
        EXPECT_EQ(planets().Count(), 0);
        EXPECT_EQ(g.header.mapSize, 3000);
    }
}

TEST_F(ScenarioReadingTest, HugeAndHostileFilesStayQuick) {
    // 10,000 sections, names of 200 characters and numbers far beyond int32.
    std::string text = "[Header]\nactivedestinations=1000\nmapsize=99999999999999\n";
    const std::string longName(200, 'N');
    for (int i = 1; i <= 10000; ++i)
        text += "[planet" + std::to_string(i) + "]\nname=" + longName + "\nxpos=-99999999999999999\nbitmap=77\n";
    // The file is parsed once for the whole level, so this loads in well under a second.
    Load(text);
    EXPECT_EQ(planets().Count(), 30);
    // activedestinations=1000 is clamped to 30. The 200-character name is cut to 29 characters.
    EXPECT_EQ(planet(29).name, std::string(29, 'N'));
    EXPECT_DOUBLE_EQ(planet(29).x, -1000000);
    EXPECT_EQ(game().header.mapSize, LevelHeader::kMaxMapSize);

    // A file far larger than any scenario is refused as a whole.
    std::string big(ScenarioFile::kMaxBytes + 10, 'x');
    big.replace(0, 30, "[Header]\nactivedestinations=3\n");
    Load(big);
    EXPECT_EQ(planets().Count(), 0);
    EXPECT_NE(Log().find("is too large"), std::string::npos);
}

TEST_F(ScenarioReadingTest, ShippedScenariosLoadWithoutClamping) {
    // The fixture does not copy the data folder. Each shipped .scn file is copied into
    // root_/data/maps by itself and loaded as both a freeform game and a mission.
    const std::filesystem::path maps = std::filesystem::path(CORVANTA_SOURCE_DIR) / "data" / "maps";
    int scenarios = 0;
    std::filesystem::create_directories(root_ / "data" / "maps");
    for (const auto& entry : std::filesystem::directory_iterator(maps)) {
        if (entry.path().extension() != ".scn") continue;
        ++scenarios;
        std::filesystem::copy_file(entry.path(), root_ / "data" / "maps" / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
        for (int type : {Game::kFreeform, Game::kMission}) {
            // The path is given without the leading ".\" that Load uses, so both spellings must
            // resolve.
            game().scenarioPath = "data\\maps\\" + entry.path().filename().string();
            game().gameType = type;
            LoadLevel();
            const int n = planets().Count();
            // A shipped scenario must have 14 to 30 planets. Each planet must be named, active and
            // described, with a positive starting cash and briefing lines longer than 20
            // characters.
            EXPECT_GE(n, 14) << entry.path();
            EXPECT_LE(n, 30) << entry.path();
            for (int i = 0; i < n; ++i) {
                EXPECT_NE(planet(i).name, "undefined") << entry.path() << " planet " << i;
                EXPECT_EQ(planet(i).active, 1);
                EXPECT_NE(planet(i).notes, "");
            }
            EXPECT_GT(game().Player().cash, 0.0);
            for (const auto& b : game().header.briefing) EXPECT_GT(b.size(), 20u) << entry.path();
            // The taunt text is empty exactly when the game is freeform, because freeform loads
            // skip it.
            EXPECT_EQ(game().header.tauntCurrentLevel.empty(), type == Game::kFreeform);
        }
    }
    // The log is searched once for the whole run. A single clamping message from any shipped
    // scenario, in either mode, fails the test.
    EXPECT_GE(scenarios, 5);
    EXPECT_EQ(Log().find("out of range"), std::string::npos);
}
