// The fleet: building it from a scenario, selection, and its save record.
#include <gtest/gtest.h>

#include "business/Company.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "platform/BinaryIO.h"
#include "shell/DebugLog.h"
#include "ships/ShipFixture.h"
#include "ships/ShipManager.h"
#include "app/GameMain.h"
#include "engine/InputManager.h"
#include "engine/KeyCodes.h"
#include "platform/Events.h"
#include "shell/Game.h"

class FleetTest : public ShipFixture {
protected:
    // Three planets, the second with a shipyard; no "shiptotal" section.
    void LoadLevel(const std::string& ships) {
        // The planets sit at (100,100), (700,300) and (400,900) as indices 0 to 2; scenario ships
        // count them from 1, so docked=2 is the one at 700,300.
        LoadPlanets(Planet(1, 100, 100) + Planet(2, 700, 300, "starport=1\n") + Planet(3, 400, 900) + ships, 3);
        // Each call rebuilds the fleet from the scenario and replaces the ships of any earlier
        // call.
        Registry::Get<ShipManager>().LoadFromScenario(ScenarioFile(kScenario));
    }
    ShipManager& Fleet() { return Registry::Get<ShipManager>(); }
};

TEST_F(FleetTest, LoadingFromTheScenario) {
    // The debug log is opened so the warning about the invalid docked value can be read back from
    // debugdata/debug.txt at the end.
    Registry::Get<DebugLog>().Open(kBuildString);
    LoadLevel(
        "[ship1]\nowner=0\nname=Pioneer\ndocked=2\nmodules=1,3,3,99,4\nbitmap=1\n"
        "[ship2]\nowner=7\nname=A name much longer than twenty-nine characters\ndocked=0\n"
        "modules=,,,,abc,1, 2x ,99999999999,-3\nbitmap=2\n"
        "[ship3]\nowner=2\nname=For Sale\ndocked=2\nshipyard=1\nmodules=0,1\n"
        "[ship4]\nname=Lost\ndocked=99\nmodules=" + std::string(255, ',') + "\n");
    ShipManager& fleet = Fleet();
    // The four sections fill ships 0 to 3, and 4 to 9 keep the defaults.
    ASSERT_EQ(fleet.Count(), 10) << "no \"shiptotal\": ten ships";

    const Ship& pioneer = *fleet.GetShip(0);
    EXPECT_EQ(pioneer.id, 0);
    EXPECT_EQ(pioneer.name, "Pioneer");
    // owner 0 is the player's company and makes the ship player-controlled.
    EXPECT_EQ(pioneer.owner, &Player());
    EXPECT_EQ(pioneer.aiControlled, 0);
    EXPECT_EQ(pioneer.state, Ship::kDocked);
    EXPECT_EQ(pioneer.active, 1);
    EXPECT_EQ(pioneer.dockedAt, &PlanetAt(1));
    // A docked ship takes its planet's position.
    EXPECT_EQ(pioneer.x, 700);
    EXPECT_EQ(pioneer.y, 300);
    EXPECT_EQ(pioneer.width, 50);
    std::vector<int> types;
    for (const auto& m : pioneer.modules) types.push_back(m->type);
    EXPECT_EQ(types, (std::vector<int>{CARGO, CARGO, ENGINE, FUEL})) << "99 skipped, sorted by short name";
    EXPECT_EQ(pioneer.GetModule(2)->value, 1100) << "scenario modules are worth the base price";
    EXPECT_EQ(pioneer.totalWeight, 4);
    EXPECT_FLOAT_EQ(pioneer.fuel.capacity, 40.0f);
    EXPECT_FLOAT_EQ(pioneer.fuel.grade[1], 40.0f) << "the tank starts full of standard fuel";
    // A new ship starts with wear -200.
    EXPECT_EQ(pioneer.wear, -200);
    EXPECT_EQ(pioneer.cargoSpace, 2);
    EXPECT_EQ(pioneer.passengerRate, 80);
    EXPECT_EQ(pioneer.cargoRate, 70);

    const Ship& stray = *fleet.GetShip(1);
    // owner 7 names no company, so the ship is ownerless and AI-controlled.
    EXPECT_EQ(stray.owner, nullptr) << "owner 7 is no company";
    EXPECT_EQ(stray.aiControlled, 1);
    // Longer names are cut to 29 characters.
    EXPECT_EQ(stray.name.size(), 29u);
    // docked=0 falls back on planet 0 and writes the warning to the log.
    EXPECT_EQ(stray.dockedAt, &PlanetAt(0)) << "docked 0 is invalid";
    ASSERT_EQ(stray.modules.size(), 1u) << "empty tokens, letters and huge numbers are skipped";
    EXPECT_EQ(stray.GetModule(0)->type, ENGINE);
    EXPECT_EQ(stray.width, 30);

    const Ship& forSale = *fleet.GetShip(2);
    // shipyard=1 puts the ship up for sale; owner 2 maps to companies[2] and, not being the
    // player, is AI-controlled.
    EXPECT_EQ(forSale.state, Ship::kInShipyard);
    EXPECT_EQ(forSale.salePrice, 20000 + 800 + 880);
    EXPECT_EQ(forSale.aiControlled, 1);
    EXPECT_EQ(forSale.owner, &Registry::Get<Game>().companies[2]);

    const Ship& lost = *fleet.GetShip(3);
    // docked=99 is out of range and also falls back on planet 0.
    EXPECT_EQ(lost.dockedAt, &PlanetAt(0));
    EXPECT_TRUE(lost.modules.empty()) << "255 commas";
    EXPECT_EQ(lost.totalWeight, 0);
    EXPECT_EQ(lost.baseSpeed, 0.0);

    // Ships without a section get a single-space name, no owner, planet 0, the docked state and
    // width 64.
    for (int i = 4; i < 10; ++i) {
        const Ship& s = *fleet.GetShip(i);
        EXPECT_EQ(s.id, i);
        EXPECT_EQ(s.owner, nullptr);
        EXPECT_EQ(s.name, " ");
        EXPECT_EQ(s.dockedAt, &PlanetAt(0));
        EXPECT_EQ(s.state, Ship::kDocked);
        EXPECT_EQ(s.width, 64);
    }
    EXPECT_NE(ReadFile("debugdata/debug.txt").find("invalid docked value for ship"), std::string::npos);
}

TEST_F(FleetTest, ShipCountAndMissingFiles) {
    struct Row {
        const char* total;
        int count;
    } rows[] = {{"[shiptotal]\nnumships=3\n", 3}, {"[ShipTotal]\nnumships=0\n", 0}, {"[shiptotal]\nnumships=-5\n", 0},
                {"[shiptotal]\nnumships=99999999\n", ShipManager::kMaxShips}};
    // Section names match regardless of case; a negative count gives 0 and a count above
    // ShipManager::kMaxShips is cut to it.
    for (const auto& r : rows) {
        LoadLevel(r.total);
        EXPECT_EQ(Fleet().Count(), r.count) << r.total;
    }
    // A missing scenario file empties the fleet.
    Fleet().LoadFromScenario(ScenarioFile("data/maps/missing.scn"));
    EXPECT_EQ(Fleet().Count(), 0) << "no file, no ships";
    // A ship section is not enough without planets.
    LoadPlanets("[header]\nactivedestinations=0\n[ship1]\nowner=0\n", 0);
    Fleet().LoadFromScenario(ScenarioFile(kScenario));
    EXPECT_EQ(Fleet().Count(), 0) << "no planets, nowhere to put a ship";
}

TEST_F(FleetTest, Selection) {
    LoadLevel("[shiptotal]\nnumships=4\n[ship1]\nowner=0\n[ship2]\nowner=1\n[ship3]\nowner=0\n[ship4]\nowner=2\n");
    ShipManager& fleet = Fleet();
    // Select marks one ship and clears the rest.
    fleet.Select(2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fleet.GetShip(i)->selected, i == 2) << i;
    // SelectNextShip skips ships of other owners: from 2 it passes 3 and wraps round to 0, and
    // from 0 it passes 1 to reach 2.
    EXPECT_EQ(fleet.SelectNextShip(), fleet.GetShip(0)) << "the next of the player's ships, round the end";
    EXPECT_EQ(fleet.SelectNextShip(), fleet.GetShip(2));
    EXPECT_TRUE(fleet.GetShip(2)->selected);
    EXPECT_FALSE(fleet.GetShip(0)->selected);
    // Indices outside 0 to Count() - 1 give null.
    EXPECT_EQ(fleet.GetShip(-1), nullptr);
    EXPECT_EQ(fleet.GetShip(4), nullptr);

    LoadLevel("[shiptotal]\nnumships=2\n[ship1]\nowner=1\n[ship2]\nowner=1\n");
    EXPECT_EQ(Fleet().SelectNextShip(), nullptr) << "the player owns no ship";
}

TEST_F(FleetTest, OnlyThePlayersShipsMoveAndWear) {
    // Both ships dock at the planet at (100,100), and each plots a course to the one at (700,300).
    LoadLevel("[shiptotal]\nnumships=2\n[ship1]\nowner=0\ndocked=1\nmodules=1,4\n[ship2]\nowner=1\ndocked=1\nmodules=1,4\n");
    ShipManager& fleet = Fleet();
    Registry::Get<Game>().frameFactor = 1.0f;
    for (int i = 0; i < 2; ++i) {
        Ship& s = *fleet.GetShip(i);
        s.AddCrew(MakePerson(PILOT, 5, true));
        s.HourlyUpdate();
        ASSERT_TRUE(s.PlotCourse(700, 300));
    }
    fleet.MoveAll();
    EXPECT_NE(fleet.GetShip(0)->x, 100.0);
    // After MoveAll the rival is still at the planet's x of 100.
    EXPECT_EQ(fleet.GetShip(1)->x, 100.0) << "rivals are flown by their agents";
    fleet.HourlyUpdateAll();
    // Only the player's ship gains wear over its starting -200.
    EXPECT_GT(fleet.GetShip(0)->wear, -200);
    EXPECT_EQ(fleet.GetShip(1)->wear, -200);
}

TEST_F(FleetTest, SaveRecordRoundTrip) {
    LoadLevel("[shiptotal]\nnumships=3\n[ship1]\nowner=0\nname=Pioneer\ndocked=1\nmodules=1,3,4,7\n"
              "[ship2]\nowner=3\nname=Rival\ndocked=3\nmodules=1,1,5\n[ship3]\nname=Yard\ndocked=2\nshipyard=1\n");
    ShipManager& fleet = Fleet();
    Ship& pioneer = *fleet.GetShip(0);
    // The pilot belongs to the person manager, as every crew member does in play.
    auto made = std::make_unique<Person>();
    made->id = 0;
    made->job = PILOT;
    made->skills[PILOT].value = 7;
    made->isDroid = true;
    made->isHuman = false;
    made->SetName("Unit Seven");
    // Add takes the person and returns a reference, so the crew pointer refers into the person
    // manager.
    Person* pilot = &Registry::Get<PersonManager>().Add(std::move(made));
    pioneer.AddCrew(pilot);
    pioneer.HourlyUpdate();
    ASSERT_TRUE(pioneer.PlotCourse(400, 900));
    Registry::Get<Game>().frameFactor = 3.0f;
    // Twenty moves at frameFactor 3 take the ship away from its planet, so the x saved is one
    // reached in flight.
    for (int i = 0; i < 20; ++i) pioneer.Move();
    pioneer.wear = 321;
    pioneer.passengerRate = 91;
    pioneer.cargoBay.Book(2, 1);
    const double flownX = pioneer.x;
    // Ship 1 is put into orbit round the third planet without docking, so the orbit pointer's
    // round trip is checked.
    fleet.GetShip(1)->SetState(Ship::kInOrbit);
    fleet.GetShip(1)->orbiting = &PlanetAt(2);
    fleet.GetShip(1)->dockedAt = nullptr;

    BinaryWriter out;
    fleet.SaveAll(out);
    const std::string saved = out.AsString();

    // A saved game is applied over the level rebuilt from its scenario.
    fleet.LoadFromScenario(ScenarioFile(kScenario));
    EXPECT_EQ(fleet.GetShip(0)->state, Ship::kDocked);
    BinaryReader in(saved);
    ASSERT_TRUE(fleet.LoadAll(in));
    // LoadAll reads the whole record and leaves no bytes over.
    EXPECT_EQ(in.Remaining(), 0u);

    const Ship& back = *fleet.GetShip(0);
    EXPECT_EQ(back.state, Ship::kInTransit);
    // The course target comes back as the planet at (400,900).
    EXPECT_EQ(back.target, &PlanetAt(2));
    EXPECT_EQ(back.dockedAt, nullptr);
    EXPECT_EQ(back.wear, 321);
    EXPECT_EQ(back.passengerRate, 91);
    EXPECT_EQ(back.owner, &Player());
    EXPECT_EQ(back.cargoBay.tons[2], 1);
    EXPECT_DOUBLE_EQ(back.x, flownX);
    EXPECT_EQ(fleet.GetShip(1)->orbiting, &PlanetAt(2));
    EXPECT_EQ(fleet.GetShip(1)->owner, &Registry::Get<Game>().companies[3]);
    EXPECT_EQ(fleet.GetShip(2)->state, Ship::kInShipyard);
    ASSERT_EQ(back.crew.size(), 1u);  // the crew record comes back through the person manager
    EXPECT_EQ(back.crew[0]->name, "Unit Seven");
    EXPECT_EQ(back.crew[0]->skills[PILOT].value, 7);
    EXPECT_EQ(back.crew[0]->location, &back);
    EXPECT_EQ(back.crew[0]->employer, &Player());

    BinaryWriter again;
    fleet.SaveAll(again);
    EXPECT_EQ(again.AsString(), saved) << "a loaded fleet saves the same bytes";

    // Ship 0's own fields start after its name, position, four modules, the
    // crew and passenger counts and the tank.
    constexpr size_t kShipFields = 30 + 16 + 4 + 4 * 13 + (4 + Person::kSaveSize) + 4 + 12;
    // A damaged record changes nothing: cut short, a planet out of the level, an unknown state.
    struct Damage {
        const char* what;
        size_t offset;  // byte to overwrite, or the length to cut to
        bool cut;
    } damages[] = {
        {"cut short", saved.size() - 3, true},
        {"docked at planet 40", kShipFields + 4, false},
        {"state 5", kShipFields + 4 * 7, false},
    };
    // The docked planet is one word past these fields and the state seven words past; only the low
    // byte is overwritten, 40 in the docked row and 5 in the state row, while the cut row only
    // shortens the bytes.
    for (const auto& d : damages) {
        std::string bytes = saved;
        if (d.cut)
            bytes.resize(d.offset);
        else
            bytes[d.offset] = d.what[0] == 'd' ? 40 : 5;
        BinaryReader bad(bytes);
        EXPECT_FALSE(fleet.LoadAll(bad)) << d.what;
        BinaryWriter check;
        fleet.SaveAll(check);
        // A failed LoadAll leaves the fleet as it was, so it still saves the original bytes.
        EXPECT_EQ(check.AsString(), saved) << d.what;
    }
}

// N selects the player's next ship and D docks the selected one when it waits in orbit,
// as wired by the program's start-up.
TEST_F(FleetTest, KeysNAndDReachTheFleet) {
    GameMain();
    LoadLevel("[shiptotal]\nnumships=3\n[ship1]\nowner=0\nname=One\ndocked=1\nmodules=1,3,4\n"
              "[ship2]\nowner=3\nname=Rival\ndocked=2\nmodules=1,4\n[ship3]\nowner=0\nname=Two\ndocked=2\nmodules=1,4\n");
    Registry::Get<Game>().screenMode = Game::kInGame;
    InputManager& input = Registry::Get<InputManager>();
    // Each press feeds a key-down and a key-up for the scancode and then has the input manager
    // read them, so one call is one whole key press.
    auto press = [&](int scancode) {
        PlatformEvent e;
        e.type = PlatformEvent::kKeyDown;
        e.scancode = scancode;
        input.Feed(e);
        e.type = PlatformEvent::kKeyUp;
        input.Feed(e);
        input.ReadKeyboardEvents();
    };
    // The first N lands on ship 0, the player's first ship.
    press(keycodes::ToScancode(keycodes::kN));
    EXPECT_TRUE(Fleet().GetShip(0)->selected);
    press(keycodes::ToScancode(keycodes::kN));
    EXPECT_TRUE(Fleet().GetShip(2)->selected) << "the rival's ship is skipped";
    EXPECT_FALSE(Fleet().GetShip(0)->selected);

    Ship& two = *Fleet().GetShip(2);
    // Ship Two is moved from docked to waiting in orbit round the same planet, the case in which D
    // docks it.
    two.orbiting = two.dockedAt;
    two.dockedAt = nullptr;
    two.SetState(Ship::kInOrbit);
    Player().cash = 100000;
    press(keycodes::ToScancode(keycodes::kD));
    EXPECT_EQ(two.state, Ship::kDocked);
    ReleaseResources();
}
