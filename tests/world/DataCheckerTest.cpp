/*
 * Feeds the data checker scenario, string, cargo and fault files written into a temporary root,
 * and asserts which problems it reports. Each problem is matched by severity, file, section, key
 * and a fragment of its text. Most scenario cases start from the sound kGood text and change one
 * spot with Replace, so any problem reported comes from that edit. Two tests run the same input
 * through ShipConfig::ParseModuleList and Ship::DepartureRefusal and require the checker to agree
 * with them. The last tests run the built program with --check-data and check the data the
 * repository ships.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "people/Skill.h"
#include "platform/Paths.h"
#include "ships/Ship.h"
#include "ships/ShipConfig.h"
#include "support/TestRoot.h"
#include "world/DataChecker.h"

namespace {
// A small, sound mission: two planets, a player ship and one ship for each
// rival, each with a pilot.
const char* kGood =
    "[Header]\nid=9\nactivedestinations=2\nCreditsAtStart=5000\nmapsize=3000\nbackdrop=data/maps/b.dat\n"
    "Briefing1=a\nBriefing2=b\nBriefing3=c\nBriefing4=d\nBriefing5=e\nBriefing6=f\n"
    "TauntCurrentLevel=t\nSuccessCurrentLevel=s\nVictoryConditionType=3\nVictoryConditionCash=9000\n"
    "VictoryConditionTimeLimit=2000\nplacedpeople=4\n"
    "[planet1]\nname=Alpha\nxpos=500\nypos=500\nactive=1\nbitmap=0\ntechlevel=5\nlawlevel=5\nstarport=1\n"
    "landingfee=2\nModuleCostMultiplier=1.0\nproduce_indust=10\nproduce_commerce=10\nproduce_agro=10\n"
    "atmosphere_integrity=5\natmosphere_type=1\nnotes=n\n"
    "[planet2]\nname=Beta\nxpos=1500\nypos=900\nactive=1\nbitmap=4\ntechlevel=5\nlawlevel=5\nstarport=2\n"
    "landingfee=2\nModuleCostMultiplier=1.0\nproduce_indust=10\nproduce_commerce=10\nproduce_agro=10\n"
    "atmosphere_integrity=5\natmosphere_type=1\nnotes=n\n"
    "[ShipTotal]\nnumships=4\n"
    "[ship1]\nowner=0\nname=Lark\nshipyard=0\nbitmap=0\ndocked=1\nmodules=1,4,4,5,3,3\n"
    "[ship2]\nowner=1\nname=Heron\nshipyard=0\nbitmap=1\ndocked=2\nmodules=1,4,5,3\n"
    "[ship3]\nowner=2\nname=Wren\nshipyard=0\nbitmap=2\ndocked=2\nmodules=1,4,5,3\n"
    "[ship4]\nowner=3\nname=Moth\nshipyard=0\nbitmap=3\ndocked=1\nmodules=1,4,5,3\n"
    "[person1]\nname=Pia\ndestination=0\nlocationtype=2\nlocationindex=1\njob=0\npilot=7\n"
    "[person2]\nname=Oli\ndestination=1\nlocationtype=2\nlocationindex=2\njob=0\npilot=6\n"
    "[person3]\nname=Ros\ndestination=1\nlocationtype=2\nlocationindex=3\njob=0\npilot=6\n"
    "[person4]\nname=Kai\ndestination=0\nlocationtype=2\nlocationindex=4\njob=0\npilot=6\n";

// Returns a copy of `text` with the first occurrence of `from` replaced by `to`. Only the first
// occurrence changes, and several cases depend on that. For example, "locationtype=2" appears in
// all four person sections, and the replacement lands in person1, the section that case expects.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // A `from` that is not found fails the test here. Without this, a mistyped case would quietly
    // check the unchanged sound text.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}
}  // namespace

// Each test gets its own temporary root from TestRoot, so the files written here never leak into
// another test.
class DataCheckerTest : public TestRoot {
protected:
    // Problems reported for one scenario text.
    DataChecker Check(const std::string& text) {
        // The backdrop file is written on every check so that kGood's backdrop=data/maps/b.dat
        // resolves. Only the case that points elsewhere then gets a "does not exist" error.
        WriteFile("data/maps/b.dat", "#,nebula1,100,100,500,0\n");
        WriteFile("data/maps/test.scn", text);
        DataChecker checker;
        checker.CheckScenario("data/maps/test.scn");
        return checker;
    }
    // True when some problem has exactly this severity, file, section and key, and its text
    // contains `words`. Matching on a fragment keeps the cases independent of the rest of the
    // wording.
    static bool Has(const DataChecker& c, bool error, const std::string& section, const std::string& key,
                    const std::string& words) {
        for (const auto& p : c.Problems())
            if (p.error == error && p.file == "data/maps/test.scn" && p.section == section && p.key == key &&
                p.text.find(words) != std::string::npos)
                return true;
        return false;
    }
};

// The baseline for every other scenario test: kGood must give no errors and no warnings, so any
// problem a case finds is caused by its own edit.
TEST_F(DataCheckerTest, ASoundScenarioPasses) {
    DataChecker c = Check(kGood);
    EXPECT_EQ(c.Errors(), 0) << c.Report();
    EXPECT_EQ(c.Warnings(), 0) << c.Report();
}

// Each row is one edit to kGood and the single problem it must cause. Some rows replace a longer
// stretch so the first match falls in the intended section, e.g. "bitmap=1\ndocked=2" picks ship2
// rather than ship1.
TEST_F(DataCheckerTest, EachProblemNamesFileSectionAndKey) {
    struct Case {
        std::string from, to;
        bool error;
        std::string section, key, words;
    } cases[] = {
        {"activedestinations=2", "activedestinations=31", true, "Header", "activedestinations", "outside 1..30"},
        {"activedestinations=2", "activedestinations=-5", true, "Header", "activedestinations", "outside"},
        {"CreditsAtStart=5000", "CreditsAtStart=0", true, "Header", "CreditsAtStart", "bankrupt"},
        {"mapsize=3000", "mapsize=0", true, "Header", "mapsize", "outside"},
        {"backdrop=data/maps/b.dat", "backdrop=data/maps/none.dat", true, "Header", "backdrop", "does not exist"},
        {"Briefing3=c", "Briefing3=" + std::string(300, 'x'), true, "Header", "Briefing3", "longer than 255"},
        {"Briefing3=c\n", "", false, "Header", "Briefing3", "missing"},
        {"VictoryConditionType=3", "VictoryConditionType=7", true, "Header", "VictoryConditionType", "outside 0..3"},
        {"VictoryConditionCash=9000", "VictoryConditionCash=100", true, "Header", "VictoryConditionCash", "won at once"},
        {"VictoryConditionTimeLimit=2000", "VictoryConditionTimeLimit=0", true, "Header", "VictoryConditionTimeLimit",
         "first hour"},
        {"VictoryConditionType=3", "VictoryConditionType=1\nVictoryConditionObject=18", true, "Header",
         "VictoryConditionObject", "outside 0..17"},
        {"VictoryConditionType=3", "VictoryConditionType=2\nVictoryConditionObject=40\nVictoryConditionQuantity=5",
         true, "Header", "VictoryConditionObject", "outside 0..30"},
        {"VictoryConditionType=3", "VictoryConditionType=2\nVictoryConditionObject=3\nVictoryConditionHomeworld=5\nVictoryConditionQuantity=5",
         true, "Header", "VictoryConditionHomeworld", "outside 0..1"},
        {"xpos=1500", "xpos=2990", true, "planet2", "xpos/ypos", "off the map"},
        {"xpos=1500\nypos=900", "xpos=-10\nypos=900", true, "planet2", "xpos/ypos", "off the map"},
        {"xpos=1500\nypos=900", "xpos=540\nypos=520", true, "planet2", "xpos/ypos", "overlaps planet1"},
        {"name=Beta", "name=alpha", true, "planet2", "name", "used twice"},
        {"name=Beta", "name=" + std::string(40, 'B'), true, "planet2", "name", "longer than 29"},
        {"bitmap=4", "bitmap=16", true, "planet2", "bitmap", "outside 0..15"},
        {"atmosphere_integrity=5\natmosphere_type=1\nnotes=n\n[ShipTotal]", "atmosphere_integrity=11\natmosphere_type=1\nnotes=n\n[ShipTotal]",
         true, "planet2", "atmosphere_integrity", "outside 0..10"},
        {"produce_agro=10\natmosphere_integrity=5\natmosphere_type=1\nnotes=n\n[ShipTotal]",
         "produce_agro=101\natmosphere_integrity=5\natmosphere_type=1\nnotes=n\n[ShipTotal]", true, "planet2",
         "produce_agro", "outside 0..100"},
        {"landingfee=2\nModuleCostMultiplier=1.0\nproduce_indust=10\nproduce_commerce=10\nproduce_agro=10\n"
         "atmosphere_integrity=5\natmosphere_type=1\nnotes=n\n[ShipTotal]",
         "landingfee=-3\nModuleCostMultiplier=0\nproduce_indust=10\nproduce_commerce=10\nproduce_agro=10\n"
         "atmosphere_integrity=5\natmosphere_type=1\nnotes=n\n[ShipTotal]",
         true, "planet2", "landingfee", "outside"},
        {"starport=2", "starport=2\nlaw_level=3", false, "planet2", "law_level", "unknown key"},
        {"xpos=1500", "xpos=15oo", true, "planet2", "xpos", "not a whole number"},
        {"bitmap=1\ndocked=2", "bitmap=1\ndocked=3", true, "ship2", "docked", "outside 1..2"},
        {"bitmap=1\ndocked=2", "bitmap=1\ndocked=0", true, "ship2", "docked", "outside 1..2"},
        {"owner=1", "owner=4", true, "ship2", "owner", "outside -1..3"},
        {"modules=1,4,5,3\n", "modules=1,4,5,3,99,x\n", true, "ship2", "modules", "'99' is not a module type"},
        {"modules=1,4,5,3\n", "modules=4,5,3\n", true, "ship2", "modules", "no drive"},
        {"owner=1\nname=Heron\nshipyard=0", "owner=-1\nname=Heron\nshipyard=1", true, "ship2", "shipyard",
         "no shipyard"},
        {"numships=4", "numships=5", true, "ship5", "", "section missing"},
        {"job=0\npilot=7", "job=3\npilot=7", true, "ship1", "crew", "no pilot"},
        {"locationindex=2\njob=0", "locationindex=1\njob=0", true, "person2", "locationindex", "no free crew bunk"},
        {"locationtype=2", "locationtype=3", true, "person1", "locationtype", "must be 1"},
        {"job=0", "job=7", true, "person1", "job", "outside 0..4"},
        {"pilot=7", "pilot=12", true, "person1", "pilot", "outside 0..10"},
        {"destination=0", "destination=2", true, "person1", "destination", "outside 0..1"},
        {"placedpeople=4", "placedpeople=5", true, "person5", "", "section missing"},
    };
    // Every case checks a fresh copy of kGood, so the edits never pile up.
    for (const auto& c : cases) {
        DataChecker checker = Check(Replace(kGood, c.from, c.to));
        EXPECT_TRUE(Has(checker, c.error, c.section, c.key, c.words))
            << "expected [" << c.section << "] " << c.key << ": " << c.words << "\n" << checker.Report();
    }
}

// The edit targets "modules=1,4,5,3\n[ship3]", which only ship2's line matches. The test then
// compares what the checker flags with the tokens ParseModuleList reports as skipped.
TEST_F(DataCheckerTest, ModuleListsAreFlaggedExactlyWhereTheShipSkipsATypeNumber) {
    // Spellings the ship's own reading takes, skips silently or skips with a log line.
    const std::string lists[] = {"1, 4 ,\t5,3", "1,4,,5,3,", "1,4,5,3,+3", "1,4,5,3,18", "1,4,5,3,3x", "1,4,5,-1,3",
                                 "1,4,5,3,0x3", " ,1,4,5,3"};
    for (const auto& list : lists) {
        std::vector<std::string> skipped;
        // `skipped` receives the tokens the ship's own parser drops, in the order it drops them.
        const std::vector<int> read = ShipConfig::ParseModuleList(list, &skipped);
        DataChecker c = Check(Replace(kGood, "modules=1,4,5,3\n[ship3]", "modules=" + list + "\n[ship3]"));
        std::vector<std::string> flagged;
        for (const auto& p : c.Problems())
            if (p.section == "ship2" && p.key == "modules" && p.text.find("not a module type") != std::string::npos)
                flagged.push_back(p.text.substr(1, p.text.find('\'', 1) - 1));
        // The checker must flag exactly the tokens the parser skips, no more and no fewer, and in
        // the same order.
        EXPECT_EQ(flagged, skipped) << list << "\n" << c.Report();
        // Every list above still carries the drive, tank, bunk and hold the ship needs.
        EXPECT_EQ(read.size(), 4u) << list;
        // The error count must equal the number of skipped tokens. Each skipped token is then
        // reported once, and nothing else in the scenario is an error.
        EXPECT_EQ(c.Errors(), static_cast<int>(skipped.size())) << list << "\n" << c.Report();
    }
}

// The checker's crew errors for ship1 must match Ship::DepartureRefusal, computed on a ship built
// the same way. The refusal is 0 when the ship may leave and a nonzero code otherwise.
TEST_F(DataCheckerTest, StartingShipsAreFlaggedByTheCrewsDepartureRule) {
    // Weights for the checker come from this file. The same numbers are put into the in-memory
    // catalogue below, so both sides weigh the hull alike.
    WriteFile("data/modules.muf", "[ENGINE]\nweight=10\n[FUEL]\nweight=5\n[CREW]\nweight=1\n[CARGO]\nweight=10\n"
                                  "[TURBODRIVE]\nweight=12\n");
    struct Case {
        std::string modules;
        int job;          // of the one crew member aboard ship1
        int refusal;      // the game's refusal at the first departure
        std::string words;
    } cases[] = {
        {"1,4,5,3", PILOT, 0, ""},
        {"1,4,5,3", NAVIGATOR, 6, "no pilot"},
        {"1,13,4,5,3", PILOT, 5, "engineer"},
        {"1,4,5,3,3,3", PILOT, 2, "navigator"},  // 45 tons
    };
    for (const auto& k : cases) {
        std::string text = Replace(kGood, "modules=1,4,4,5,3,3", "modules=" + k.modules);
        // person1's job changes while the navigator skill of 7 is added, so only the job decides
        // which crew slot the one person fills.
        text = Replace(text, "job=0\npilot=7", "job=" + std::to_string(k.job) + "\npilot=7\nnavigator=7");
        DataChecker c = Check(text);

        // The same hull and crew as the game builds them.
        Ship ship;
        // The hull is built from the parsed list, as the game reads it, and not from the raw text.
        const std::vector<int> types = ShipConfig::ParseModuleList(k.modules);
        ship.config.Recount(types);
        std::array<ModuleType, kModuleTypeCount> catalogue{};
        // The comma operator just chains the assignments. These weights match the modules.muf
        // written above.
        catalogue[ENGINE].weight = 10, catalogue[FUEL].weight = 5, catalogue[CREW].weight = 1;
        catalogue[CARGO].weight = 10, catalogue[TURBODRIVE].weight = 12;
        ship.totalWeight = Ship::WeightOf(types, catalogue);
        // One crew member in the slot of the case's job, with skill 7, matching person1 in the
        // scenario.
        ship.crewCount[static_cast<size_t>(k.job)] = 1;
        ship.crewSkill[static_cast<size_t>(k.job)] = 7;
        // A full tank of 10 is given to the ship.
        ship.fuel.SetCapacity(10);
        ship.fuel.Add(10, 1);
        EXPECT_EQ(ship.DepartureRefusal(), k.refusal) << k.modules;

        bool flagged = false;
        for (const auto& p : c.Problems())
            flagged = flagged || (p.section == "ship1" && p.key == "crew" && p.error);
        // A crew error for ship1 is reported exactly when the game would refuse departure. A
        // passing ship must produce none.
        EXPECT_EQ(flagged, k.refusal != 0) << k.modules << "\n" << c.Report();
        if (k.refusal != 0) {
            EXPECT_TRUE(Has(c, true, "ship1", "crew", k.words)) << c.Report();
            // Besides the ship's own problem, a refusal also gives a general error with no
            // section, because the player then has no ship that can leave.
            EXPECT_TRUE(Has(c, true, "", "crew", "no ship of the player can leave")) << c.Report();
        }
    }
}

// Covers cargo and module missions whose target can never be reached, and placed items whose
// fields are out of range.
TEST_F(DataCheckerTest, MissionCargoAndModulesAreChecked) {
    WriteFile("data/cargo.muf", "[cat3]\nname=Serum\nfixed=1\nminweight=1\nmaxweight=5\n");
    std::string text = Replace(kGood, "VictoryConditionType=3",
                               "VictoryConditionType=2\nVictoryConditionObject=3\nVictoryConditionQuantity=9\n"
                               "VictoryConditionHomeworld=0");
    // Two loads of 4 tons make 8 tons in all, below the quantity of 9. cargo1 also has destination
    // 1, the planet it starts on.
    text += "[loadcargo]\ncargotoload=2\n[cargo0]\ntype=3\nlocation=1\nweight=4\ndestination=0\n"
            "[cargo1]\ntype=3\nlocation=1\nweight=4\ndestination=1\n";
    DataChecker c = Check(text);
    EXPECT_TRUE(Has(c, true, "Header", "VictoryConditionQuantity", "only 8 tons")) << c.Report();
    EXPECT_TRUE(Has(c, true, "cargo1", "destination", "same planet")) << c.Report();

    text = Replace(kGood, "VictoryConditionType=3", "VictoryConditionType=1\nVictoryConditionObject=11");
    // The only module in the catalogue has freq=0, so module type 11 is never offered for sale,
    // and the mission to obtain it is reported.
    WriteFile("data/modules.muf", "[QUANTUM]\nfreq=0\nweight=3\nprice=100\nshortname=Q\n");
    c = Check(text);
    EXPECT_TRUE(Has(c, true, "Header", "VictoryConditionObject", "never offered")) << c.Report();
    // Placing type 11 at planet 1 gives the mission a source, so that error goes away. modules1
    // has type 30 and location 4, both out of range; with two planets, locations are 0..1.
    text += "[loadmodules]\nmodulestoload=2\n[modules0]\ntype=11\nlocation=1\n[modules1]\ntype=30\nlocation=4\n";
    c = Check(text);
    EXPECT_FALSE(Has(c, true, "Header", "VictoryConditionObject", "never offered")) << c.Report();
    EXPECT_TRUE(Has(c, true, "modules1", "type", "outside 0..17")) << c.Report();
    EXPECT_TRUE(Has(c, true, "modules1", "location", "outside 0..1")) << c.Report();
}

// Reach is worked out from the fuel and engine figures written here, so the result does not depend
// on the shipped configuration.
TEST_F(DataCheckerTest, PlanetsOutOfRangeOfTheStartingShip) {
    WriteFile("data/config.muf", "[config]\nBASE_FUEL_CONSUMPTION=1\n[globals]\nFuelTankCapacity=15\n");
    WriteFile("data/modules.muf", "[ENGINE]\nweight=2\n[FUEL]\nweight=1\n[CREW]\nweight=1\n[CARGO]\nweight=1\n");
    // Range: 30 tons of fuel / 0.01 x (4.1 / 7 tons) = 1757 units, hops up to 1581: planet 2 lies 1077
    // away; a third planet at 2900,2900 lies 3394 from planet 1 and 2441 from planet 2.
    std::string text = Replace(kGood, "activedestinations=2", "activedestinations=3");
    text = Replace(text, "[ShipTotal]",
                   "[planet3]\nname=Gamma\nxpos=2900\nypos=2900\nactive=1\nbitmap=4\ntechlevel=5\nlawlevel=5\n"
                   "starport=2\nlandingfee=2\nModuleCostMultiplier=1.0\nproduce_indust=10\nproduce_commerce=10\n"
                   "produce_agro=10\natmosphere_integrity=5\natmosphere_type=1\nnotes=n\n[ShipTotal]");
    DataChecker c = Check(text);
    // planet2 is within reach, so it gets no warning. planet3 is reported as a warning naming the
    // ship, Lark.
    EXPECT_FALSE(Has(c, false, "planet2", "xpos/ypos", "out of reach")) << c.Report();
    EXPECT_TRUE(Has(c, false, "planet3", "xpos/ypos", "out of reach of Lark")) << c.Report();
    // As the home planet of a mission it is an error.
    text = Replace(text, "VictoryConditionType=3",
                   "VictoryConditionType=1\nVictoryConditionObject=1\nVictoryConditionHomeworld=2");
    c = Check(text);
    // When the mission's home planet is the one out of reach, the same finding becomes an error.
    EXPECT_TRUE(Has(c, true, "planet3", "xpos/ypos", "out of reach")) << c.Report();
}

// Each line of the strings file breaks one rule. The checker must also report sections and keys
// that are missing altogether.
TEST_F(DataCheckerTest, StringSectionsWithGaps) {
    // messages skips entry 2. In buttons, entry 1 is written as -2 and only variant 1-0 follows,
    // so 1-1 is expected as missing. In bubble, entry 1 is a bare '-', which ends the section.
    // Thoughts begins an entry with '-' and appears twice.
    WriteFile("data/strings.muf",
              "[messages]\n0=a\n1=b\n3=d\n[buttons]\n0=a\n1=-2\n1-0=x\n2=c\n[bubble]\n0=a\n1=-\n2=c\n"
              "[Thoughts]\n0=-oops\n[Thoughts]\n0=again\n");
    DataChecker c;
    // A fresh checker with only the strings file checked, so every problem found here comes from
    // that file.
    c.CheckStrings("data/strings.muf");
    auto has = [&](const std::string& section, const std::string& key, const std::string& words) {
        for (const auto& p : c.Problems())
            if (p.file == "data/strings.muf" && p.section == section && p.key == key && p.text.find(words) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(has("messages", "2", "stops here")) << c.Report();
    EXPECT_TRUE(has("buttons", "1-1", "variant missing")) << c.Report();
    EXPECT_TRUE(has("bubble", "1", "ends the section")) << c.Report();
    EXPECT_TRUE(has("Thoughts", "0", "may not begin with '-'")) << c.Report();
    EXPECT_TRUE(has("Thoughts", "", "repeated section")) << c.Report();
    EXPECT_TRUE(has("messages", "", "needs 128 entries")) << c.Report();
    EXPECT_TRUE(has("jobtitles", "", "section missing")) << c.Report();
    EXPECT_TRUE(has("strings", "STR_TAUNCASH", "missing")) << c.Report();
}

// Builds a valid cargo catalogue of categories 0 to 30 and a valid fault catalogue of eight
// entries, then makes one edit per case. Each edit must raise its expected problem, with its
// severity, in the right file.
TEST_F(DataCheckerTest, CargoAndFaultCatalogues) {
    std::string cargo;
    for (int c = 0; c < 31; ++c)
        cargo += "[cat" + std::to_string(c) + "]\nname=Goods " + std::to_string(c) +
                 "\ndescription=d\nminweight=1\nmaxweight=4\ncatfreq=5\n";
    const char* names[] = {"Critical drive failure", "Exterior hull damage", "Vandalised airlock",
                           "Vandalised landing gear", "Laser blast damage", "Plasma-clutch failure",
                           "Coolant leak", "Loose panel"};
    std::string faults;
    // fault0 is the only drive failure, fault7 the only one with value 1 and reserved=0, and the
    // rest are reserved. The cases below rely on this pattern.
    for (int f = 0; f < 8; ++f)
        faults += "[fault" + std::to_string(f) + "]\ndescription=" + names[f] + "\nsystemaffected=Hull\nvalue=" +
                  (f == 7 ? "1" : "10") + "\nbaserepaircost=100\nbaserepairtime=6\nreserved=" + (f < 7 ? "1" : "0") +
                  "\nbDriveFailure=" + (f == 0 ? "1" : "0") + "\n";
    struct Case {
        bool isCargo;
        std::string from, to;
        bool error;
        std::string section, key, words;
    } cases[] = {
        {true, "[cat7]", "[junk]", true, "cat7", "", "section missing"},
        {true, "name=Goods 3\ndescription=d\nminweight=1", "name=Goods 3\ndescription=d\nminweight=0", true, "cat3",
         "minweight", "outside 1..1000"},
        {true, "name=Goods 4\n", "name=Goods 4\ncanbehazard=1\ncanbeperishable=1\n", true, "cat4", "canbeperishable",
         "both hazardous and perishable"},
        {true, "name=Goods 5\ndescription=d\n", "name=Goods 5\n", false, "cat5", "description", "missing"},
        {true, "[cat0]", "[cat31]\nname=x\n[cat0]", false, "cat31", "", "never read"},
        {false, "value=10", "value=0", true, "fault0", "value", "outside 1.."},
        {false, "baserepairtime=6", "baserepairtime=0", true, "fault0", "baserepairtime", "outside 1.."},
        {false, "baserepaircost=100\n", "", true, "fault0", "baserepaircost", "missing"},
        {false, "bDriveFailure=1", "bDriveFailure=0", true, "fault0", "bDriveFailure", "must be 1"},
        {false, "reserved=0", "reserved=0\nbMinorFuelLeak=2", true, "fault7", "bMinorFuelLeak", "outside 0..1"},
        {false, "[fault3]", "[fault9]", true, "fault9", "", "never read"},
        {false, "Plasma-clutch failure\nsystemaffected=Hull\nvalue=10\n", "Plasma-clutch failure\n", true, "fault5",
         "value", "catalogue ends before"},
        {false, "Coolant leak", "Coolant drip", true, "", "description", "no fault named \"Coolant leak\""},
    };
    auto check = [&](const std::string& cargoText, const std::string& faultText) {
        WriteFile("data/cargo.muf", cargoText);
        WriteFile("data/faults.muf", faultText);
        DataChecker c;
        c.CheckCargo("data/cargo.muf");
        c.CheckFaults("data/faults.muf");
        return c;
    };
    // The unedited catalogues must give no problem at all, so each case's finding comes from its
    // edit alone.
    DataChecker sound = check(cargo, faults);
    EXPECT_EQ(sound.Errors() + sound.Warnings(), 0) << sound.Report();
    for (const auto& k : cases) {
        // Only the catalogue named by the case is edited; the other stays valid.
        DataChecker c = k.isCargo ? check(Replace(cargo, k.from, k.to), faults)
                                  : check(cargo, Replace(faults, k.from, k.to));
        const std::string file = k.isCargo ? "data/cargo.muf" : "data/faults.muf";
        bool found = false;
        for (const auto& p : c.Problems())
            found = found || (p.error == k.error && p.file == file && p.section == k.section && p.key == k.key &&
                              p.text.find(k.words) != std::string::npos);
        EXPECT_TRUE(found) << "expected " << file << " [" << k.section << "] " << k.key << ": " << k.words << "\n"
                           << c.Report();
    }
}

// An empty file, a few raw bytes and an out-of-range header must each give at least one error. The
// checker returns normally instead of stopping the test.
TEST_F(DataCheckerTest, BrokenScenarioFilesAreReportedNotFatal) {
    const std::vector<std::string> files = {"", std::string("\x00\xff\x01[", 4), "[Header]\nactivedestinations=1000\n"};
    for (const auto& f : files) {
        DataChecker c = Check(f);
        EXPECT_GT(c.Errors(), 0);
    }
}

// Runs the built executable against the test root and reads its report from a file, since the
// output is redirected there.
TEST_F(DataCheckerTest, CheckDataOptionExitsWithTheResult) {
    // The program itself: a root with a broken scenario fails, and the report names it.
    WriteFile("data/maps/broken.scn", "[Header]\nactivedestinations=99\n");
    const std::string out = (root_ / "report.txt").string();
    const std::string cmd = std::string(CORVANTA_EXE) + " --check-data --root " + root_.string() + " > " + out;
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, so the exit code is only read after WIFEXITED confirms
    // the program ended normally. Exit code 1 marks a failed check.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string report = ReadFile("report.txt");
    EXPECT_NE(report.find("data/maps/broken.scn [Header] activedestinations: 99 is outside 1..30"), std::string::npos)
        << report;
    // Besides the per-problem lines, the report carries a line beginning "check-data:".
    EXPECT_NE(report.find("check-data:"), std::string::npos);
}

// Everything the repository ships must pass.
TEST(ShippedData, PassesTheDataCheck) {
    // The root is set back to "." before the expectation is checked, so a failure here still
    // leaves the path setting as other tests expect it.
    paths::SetRoot(CORVANTA_SOURCE_DIR);
    DataChecker c;
    c.CheckAll();
    paths::SetRoot(".");
    EXPECT_EQ(c.Errors(), 0) << c.Report();
}
