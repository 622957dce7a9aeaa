// The planets' module market and selling modules back to it.
#include <gtest/gtest.h>

#include "business/Company.h"
#include "shell/GDate.h"
#include "ships/ModuleSalePanel.h"
#include "ships/ShipFixture.h"

class MarketTest : public ShipFixture {
protected:
    // Number of modules currently on sale at planet `planet`.
    int Offered(int planet) { return static_cast<int>(PlanetAt(planet).modules.size()); }
    ModuleTable& Table() { return Registry::Get<ModuleTable>(); }
};

TEST_F(MarketTest, SeedOnlyWhereThereIsAMarket) {
    LoadPlanets(Planet(1, 0, 0, "starport=3\n") + Planet(2, 100, 0, "starport=1\nModuleCostMultiplier=1.5\n") +
                    Planet(3, 200, 0, "starport=2\n") +
                    "[loadmodules]\nmodulestoload=4\n[modules0]\ntype=11\nlocation=0\n"
                    "[modules1]\ntype=40\nlocation=1\n[modules2]\ntype=1\nlocation=7\n[modules3]\ntype=4\nlocation=2\n",
                3);
    // In freeform mode the scenario's module list is not placed: all kMarketSize random modules go
    // to the starport 1 and 2 planets, none to the starport 3 one.
    Table().SeedMarket(ScenarioFile(kScenario), Game::kFreeform);
    EXPECT_EQ(Offered(0), 0) << "class 3 has no market";
    EXPECT_EQ(Offered(1) + Offered(2), ModuleTable::kMarketSize);
    // Each market planet gets more than 50, so the draw is spread rather than piled on one planet.
    EXPECT_GT(Offered(1), 50);
    EXPECT_GT(Offered(2), 50);
    for (const auto& m : PlanetAt(1).modules) {
        ASSERT_TRUE(m->type >= 0 && m->type < kModuleTypeCount);
        // Each price is the type's base price at this planet's 1.5 multiplier.
        EXPECT_EQ(m->value, Table().PriceAt(*m, 1.5));
        EXPECT_EQ(m->isCabin, ModuleType::IsCabin(m->type));
    }

    // Missions add the scenario's modules; bad types and planets are skipped.
    LoadPlanets(Planet(1, 0, 0, "starport=3\n") + Planet(2, 100, 0, "starport=1\nModuleCostMultiplier=1.5\n") +
                    Planet(3, 200, 0, "starport=2\n") +
                    "[loadmodules]\nmodulestoload=4\n[modules0]\ntype=11\nlocation=0\n"
                    "[modules1]\ntype=40\nlocation=1\n[modules2]\ntype=1\nlocation=7\n[modules3]\ntype=4\nlocation=1\n",
                3);
    // In mission mode the listed modules are added as well: type 11 lands on planet 0 despite it
    // having no market, type 40 and location 7 are dropped, and type 4 joins planet 1.
    Table().SeedMarket(ScenarioFile(kScenario), Game::kMission);
    ASSERT_EQ(Offered(0), 1) << "scenario modules go where they are told";
    EXPECT_EQ(PlanetAt(0).GetModule(0)->type, QUANTUM);
    EXPECT_EQ(Offered(1) + Offered(2), ModuleTable::kMarketSize + 1);
    // The fixture prices type t at 1000 + 100t, so 2100 at multiplier 1.5 is a base of 1400, the
    // type 4 module from the scenario.
    EXPECT_NE(std::find_if(PlanetAt(1).modules.begin(), PlanetAt(1).modules.end(),
                           [](const auto& m) { return m->type == FUEL && m->value == 2100; }),
              PlanetAt(1).modules.end());
}

TEST_F(MarketTest, NowhereToPlaceAModule) {
    LoadPlanets(Planet(1, 0, 0, "starport=4\n") + Planet(2, 100, 0, "starport=5\n"), 2);
    // Starports 4 and 5 have no market either, so the seeding must give up with nothing placed.
    Table().SeedMarket(ScenarioFile(kScenario), Game::kFreeform);  // returns: no endless draw
    EXPECT_EQ(Offered(0) + Offered(1), 0);
    // With no planets at all, placing a module and the hourly update must both return.
    LoadPlanets("[header]\n", 0);
    Table().PlaceRandomly(std::make_unique<Module>());
    Table().HourlyUpdate();
}

TEST_F(MarketTest, DailyShuffle) {
    LoadPlanets(Planet(1, 0, 0) + Planet(2, 100, 0), 2);
    Table().SeedMarket(ScenarioFile(kScenario), Game::kFreeform);
    GDate& date = Registry::Get<GDate>();
    // Pairs each id with type * 10 + planet and sorts them, so the comparison ignores order within
    // a planet but catches a module that changes planet or type.
    auto snapshot = [&] {
        std::vector<std::pair<int, int>> all;
        for (int p = 0; p < 2; ++p)
            for (const auto& m : PlanetAt(p).modules) all.push_back({m->id, m->type * 10 + p});
        std::sort(all.begin(), all.end());
        return all;
    };
    const auto before = snapshot();
    struct Row {
        int day, hour;
        bool shuffles;
    } rows[] = {{0, 23, false}, {1, 0, true}, {1, 5, false}, {2, 0, true}};
    Table().lastShuffleHour = 0;
    auto last = before;
    for (const auto& r : rows) {
        date.SetDate(r.day, r.hour, 0);
        Table().HourlyUpdate();
        // On a shuffle row lastShuffleHour must equal the hour of the year; on other rows the
        // check compares the value with itself, so only shuffle rows test it.
        EXPECT_EQ(Table().lastShuffleHour, r.shuffles ? date.HourOfYear() : Table().lastShuffleHour);
        const auto now = snapshot();
        EXPECT_EQ(now.size(), before.size()) << "the market keeps its size";
        if (!r.shuffles) {
            // A shuffle row is not compared with the previous snapshot; only rows without a
            // shuffle must leave the market exactly as it was.
            EXPECT_EQ(now, last) << r.day << ":" << r.hour;
        }
        last = now;
    }
    // Across the new year the shuffle goes on.
    Table().lastShuffleHour = GDate::kHoursPerYear - 10;
    date.SetDate(0, 10, 0);
    Table().HourlyUpdate();
    EXPECT_EQ(Table().lastShuffleHour, GDate::kHoursPerYear - 10) << "20 hours only";
    date.SetDate(0, 14, 0);
    Table().HourlyUpdate();
    EXPECT_EQ(Table().lastShuffleHour, 14);
}

TEST_F(MarketTest, QuantumDrivesStayPut) {
    LoadPlanets(Planet(1, 0, 0), 1);
    // Three quantum drives go on sale at the only planet, then nineteen daily shuffles run over
    // them.
    for (int i = 0; i < 3; ++i) PlanetAt(0).InsertModule(std::make_unique<Module>(QUANTUM));
    GDate& date = Registry::Get<GDate>();
    for (int day = 1; day < 20; ++day) {
        date.SetDate(day, 0, 0);
        Table().HourlyUpdate();
    }
    // The shuffles neither remove nor replace these drives.
    ASSERT_EQ(Offered(0), 3);
    for (const auto& m : PlanetAt(0).modules) EXPECT_EQ(m->type, QUANTUM);
}

TEST_F(MarketTest, ScrapRefusals) {
    LoadPlanets(Planet(1, 0, 0), 1);
    struct Row {
        const char* what;
        std::vector<int> modules;
        // Each row names a situation, the modules fitted, the cargo tons per class, the crew
        // aboard and the code Scrap must return; 0 means the sale went through.
        int scrap;                 // type of the module to sell
        int generalTons, hazardTons, perishTons, smuggleTons;
        int humans;                // human crew aboard
        bool occupiedCabin;
        int result;
    } rows[] = {
        {"the last module", {CARGO}, CARGO, 0, 0, 0, 0, 0, false, 77},
        {"an occupied cabin", {CABIN1, ENGINE}, CABIN1, 0, 0, 0, 0, 0, true, 78},
        {"general space in use", {CARGO, CARGO, ENGINE}, CARGO, 2, 0, 0, 0, 0, false, 20},
        {"general space to spare", {CARGO, CARGO, ENGINE}, CARGO, 1, 0, 0, 0, 0, false, 0},
        {"every bunk taken", {CREW, ENGINE}, CREW, 0, 0, 0, 0, 1, false, 19},
        {"a spare bunk", {CREW, CREW, ENGINE}, CREW, 0, 0, 0, 0, 1, false, 0},
        {"hazard hold in use", {HAZARD, ENGINE}, HAZARD, 0, 1, 0, 0, 0, false, 20},
        {"perishable hold in use", {PERISH, ENGINE}, PERISH, 0, 0, 1, 0, 0, false, 20},
        {"smuggling hold in use", {SMUGGLE, ENGINE}, SMUGGLE, 0, 0, 0, 1, 0, false, 20},
        {"an empty cabin", {CABIN1, ENGINE}, CABIN1, 0, 0, 0, 0, 0, false, 0},
    };
    for (const auto& r : rows) {
        Player().cash = 0;
        auto ship = MakeShip({});
        for (int t : r.modules) ship->InsertModule(std::make_unique<Module>(t));
        ship->Reconfigure();
        ship->dockedAt = &PlanetAt(0);
        // The tons array is ordered hazard, general, perish, unused, smuggle, unused, matching the
        // row fields placed here.
        ship->cargoBay.tons = {r.hazardTons, r.generalTons, r.perishTons, 0, r.smuggleTons, 0};
        for (int i = 0; i < r.humans; ++i) ship->AddCrew(MakePerson(PILOT, 3));
        Module* target = nullptr;
        for (const auto& m : ship->modules)
            if (m->type == r.scrap && (!target || m->occupant)) target = m.get();
        // The occupant is set only after the choice, so the occupied-cabin row sells the single
        // cabin with someone in it.
        if (r.occupiedCabin) target->occupant = MakePerson(NO_JOB, 0);
        const size_t fitted = ship->modules.size();
        const size_t offered = PlanetAt(0).modules.size();
        EXPECT_EQ(Table().Scrap(ship.get(), target), r.result) << r.what;
        if (r.result == 0) {
            EXPECT_EQ(ship->modules.size(), fitted - 1) << r.what;
            EXPECT_EQ(PlanetAt(0).modules.size(), offered + 1) << r.what;
            // The fixture's base price is 1000 + 100 × type; a sale pays half of it with integer
            // division, and the planet's multiplier plays no part.
            EXPECT_DOUBLE_EQ(Player().cash, (1000 + 100 * r.scrap) / 2) << r.what << ": half the base price";
            // Scrap leaves the ship's config counts one lower for the sold type.
            EXPECT_EQ(ship->config.counts[static_cast<size_t>(r.scrap)],
                      static_cast<int>(std::count(r.modules.begin(), r.modules.end(), r.scrap)) - 1);
        } else {
            EXPECT_EQ(ship->modules.size(), fitted) << r.what;
            EXPECT_DOUBLE_EQ(Player().cash, 0) << r.what;
        }
    }
    // A null ship and module return -1 rather than any refusal code.
    EXPECT_EQ(Table().Scrap(nullptr, nullptr), -1);
}

TEST_F(MarketTest, ScrappingAnOccupiedBunkMovesTheSleeper) {
    LoadPlanets(Planet(1, 0, 0), 1);
    // Two crew bunks, so a spare one exists when the sleeper's bunk is sold.
    auto ship = MakeShip({CREW, CREW, ENGINE});
    ship->dockedAt = &PlanetAt(0);
    Person* sleeper = MakePerson(PILOT, 3);
    ship->AddCrew(sleeper);
    Module* bunk = sleeper->module;
    ASSERT_EQ(Table().Scrap(ship.get(), bunk), 0);
    EXPECT_EQ(bunk->occupant, nullptr) << "the bunk on sale is free";
    // The sleeper is moved to the other bunk, and both the person's module link and the bunk's
    // occupant link are updated.
    ASSERT_NE(sleeper->module, nullptr);
    EXPECT_NE(sleeper->module, bunk);
    EXPECT_EQ(sleeper->module->occupant, sleeper);
}

TEST_F(MarketTest, SalePanelData) {
    // The fixture writes "description=Module t" for each type t, so "Module 17" shows FUELSCOOP is
    // type 17.
    const auto layout = ModuleSalePanel::LayoutFor(FUELSCOOP, 100, 40, 281);
    EXPECT_STREQ(layout.picture.page, "modules3");
    EXPECT_FLOAT_EQ(layout.picture.uLeft, 0.5f);
    EXPECT_FLOAT_EQ(layout.picture.vTop, 0.0f);
    EXPECT_EQ(layout.pictureRect.right - layout.pictureRect.left, 215);
    EXPECT_EQ(layout.pictureRect.bottom - layout.pictureRect.top, 107);
    EXPECT_EQ(layout.description, "Module 17");
    EXPECT_EQ(layout.descriptionY, 140);
    EXPECT_EQ(layout.weightLabel, "(Weight: 1 Ton)");
    // The weight label uses "Ton" for 1 and "Tons" for other weights.
    EXPECT_EQ(ModuleSalePanel::WeightLabel(3), "(Weight: 3 Tons)");
    EXPECT_EQ(layout.buyButton.left, 515);
    EXPECT_EQ(layout.buyButton.top, 255);
    const auto picture = ModuleType::PictureOf(TURBODRIVE);
    EXPECT_STREQ(picture.page, "modules2");
    EXPECT_FLOAT_EQ(picture.uLeft, 0.0f);
    EXPECT_FLOAT_EQ(picture.vTop, 0.75f);
    // A type with no picture gets an empty page name.
    EXPECT_STREQ(ModuleType::PictureOf(kNoModuleType).page, "");
}

TEST_F(MarketTest, BrokenModuleFiles) {
    // One docked ship of the player's whose modules are given as "1,3" in the scenario.
    LoadPlanets(Planet(1, 0, 0) + "[ship1]\nowner=0\ndocked=1\nmodules=1,3\n[shiptotal]\nnumships=1\n", 1);
    // Negative numbers count as 0: no paying buyers, no ship lighter than nothing.
    WriteFile("data/modules.muf", "[ENGINE]\nfreq=3\nweight=-5\nprice=-100\nmaintenence=-2\n[CARGO]\nfreq=0\nweight=-1\n");
    Table().Load();
    // ENGINE's negative weight, price and maintenance are all read as 0.
    EXPECT_EQ(Table().Type(ENGINE).weight, 0);
    EXPECT_EQ(Table().Type(ENGINE).price, 0);
    EXPECT_EQ(Table().Type(ENGINE).maintenance, 0);
    Ship ship;
    ship.LoadFromScenario(ScenarioFile(kScenario), 0);
    ship.AddCrew(MakePerson(PILOT, 5, true));
    ship.HourlyUpdate();
    // With zero weights the ship weighs nothing, and its speed and range come out 0.
    EXPECT_EQ(ship.totalWeight, 0);
    EXPECT_EQ(ship.baseSpeed, 0.0);
    EXPECT_EQ(ship.range, 0.0);
    // No file at all: every key reads 0, and the market offers engines only.
    std::filesystem::remove(root_ / "data/modules.muf");
    Table().Load();
    Table().SeedMarket(ScenarioFile(kScenario), Game::kFreeform);
    // The single planet has the default starport 2, so it receives the whole market.
    ASSERT_EQ(Offered(0), ModuleTable::kMarketSize);
    for (const auto& m : PlanetAt(0).modules) EXPECT_EQ(m->type, ENGINE);
}
