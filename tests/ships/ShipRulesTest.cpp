// The ship's arithmetic: speed, fuel rate, range, wear, tow fee, docking fee,
// refuelling, departure checks, buying modules and the crew rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "business/Company.h"
#include "shell/GDate.h"
#include "ships/ShipFixture.h"

// All setup comes from ShipFixture; the tests here add planets, modules, crew and settings as each
// one needs.
class ShipRulesTest : public ShipFixture {};

namespace {
// Builds n copies of a module type, for the loops that fill a ship from a table row.
std::vector<int> Repeat(int type, int n) { return std::vector<int>(static_cast<size_t>(n), type); }
}  // namespace

TEST_F(ShipRulesTest, SpeedFromThrustWeightAndWear) {
    // Base speed follows drive thrust over weight: one engine moves ten tons at 0.41, two at 0.82,
    // a turbo 0.7; effective speed scales with wear, 1000 costing a fifth and 500 a tenth, wear
    // under 50 ignored, 5000 or more stopping the ship, and negative wear never lifting it above
    // base.
    struct Row {
        const char* what;
        int engines, turbos, cargo;
        int pilots, engineers;
        int wear;
        double base, effective;
    } rows[] = {
        {"ten tons, one engine, a pilot", 1, 0, 9, 1, 0, 0, 0.41, 0.41},
        {"wear 1000 costs a fifth", 1, 0, 9, 1, 0, 1000, 0.41, 0.41 * 0.8},
        {"a new ship's bonus is capped at full speed", 1, 0, 9, 1, 0, -100, 0.41, 0.41},
        {"wear 49 rounds to nothing", 1, 0, 9, 1, 0, 49, 0.41, 0.41},
        {"worn out stops the ship", 1, 0, 9, 1, 0, 5000, 0.41, 0.0},
        {"beyond worn out stays stopped", 1, 0, 9, 1, 0, 9000, 0.41, 0.0},
        {"no pilot, no speed", 1, 0, 9, 0, 0, 0, 0.0, 0.3},
        {"two drives need an engineer", 2, 0, 8, 1, 0, 0, 0.0, 0.3},
        {"two drives with an engineer", 2, 0, 8, 1, 1, 0, 0.82, 0.82},
        {"turbo drive", 0, 1, 9, 1, 0, 0, 0.7, 0.7},
        {"an engine and a turbo", 1, 1, 8, 1, 1, 500, 1.11, 1.11 * 0.9},
    };
    for (const auto& r : rows) {
        auto ship = MakeShip({});
        for (int t : Repeat(ENGINE, r.engines)) ship->InsertModule(std::make_unique<Module>(t));
        for (int t : Repeat(TURBODRIVE, r.turbos)) ship->InsertModule(std::make_unique<Module>(t));
        for (int t : Repeat(CARGO, r.cargo)) ship->InsertModule(std::make_unique<Module>(t));
        for (int i = 0; i < r.pilots; ++i) Crew(*ship, PILOT);
        for (int i = 0; i < r.engineers; ++i) Crew(*ship, ENGINEER);
        ship->wear = r.wear;
        // Modules were inserted one by one, so configuration and weight are brought up to date
        // before speed is derived from them.
        ship->Reconfigure();
        ship->UpdateWeight();
        ship->UpdateSpeed();
        EXPECT_NEAR(ship->baseSpeed, r.base, 1e-9) << r.what;
        // Rows with no thrust (no pilot, or two drives without an engineer) expect an effective
        // speed of 0.3, not 0.
        EXPECT_NEAR(ship->effectiveSpeed, r.effective, 1e-9) << r.what;
        EXPECT_NEAR(ship->currentSpeed, 0.3, 1e-9) << r.what << ": docked ships keep their voyage speed";
    }
}

TEST_F(ShipRulesTest, SpeedEdgeCases) {
    // Without weight a ship does not move (no division by zero).
    WriteFile("data/modules.muf", "[ENGINE]\nfreq=1\nweight=0\nshortname=E\n");
    Registry::Get<ModuleTable>().Load();
    auto weightless = MakeShip({ENGINE});
    Crew(*weightless, PILOT);
    weightless->UpdateSpeed();
    EXPECT_EQ(weightless->totalWeight, 0);
    EXPECT_EQ(weightless->baseSpeed, 0.0);
    EXPECT_TRUE(std::isfinite(weightless->effectiveSpeed));

    // A ship with no modules at all weighs nothing either.
    auto empty = MakeShip({});
    Crew(*empty, PILOT);
    empty->HourlyUpdate();
    EXPECT_EQ(empty->totalWeight, 0);
    EXPECT_EQ(empty->baseSpeed, 0.0);

    // In transit the voyage speed follows.
    WriteFile("data/modules.muf", "[ENGINE]\nfreq=1\nweight=2\nshortname=E\n");
    Registry::Get<ModuleTable>().Load();
    auto flying = MakeShip({ENGINE});
    Crew(*flying, PILOT);
    flying->SetState(Ship::kInTransit);
    flying->UpdateSpeed();
    EXPECT_NEAR(flying->currentSpeed, 2.05, 1e-9);
}

TEST_F(ShipRulesTest, FuelRateWithInjectorAndScoop) {
    // Each drive burns baseFuelConsumption; an injector halves the total however many are fitted
    // and a scoop removes a quarter: two drives burn 8, halved to 4, less a quarter gives 3.
    struct Row {
        const char* what;
        std::vector<int> modules;
        int baseConsumption;
        double rate;
    } rows[] = {
        {"one drive", {ENGINE}, 4, 4.0},
        {"two drives", {ENGINE, TURBODRIVE}, 4, 8.0},
        {"an injector halves it", {ENGINE, FUELINJECTOR}, 4, 2.0},
        {"two injectors count once", {ENGINE, FUELINJECTOR, FUELINJECTOR}, 4, 2.0},
        {"a scoop takes a quarter off", {ENGINE, FUELSCOOP}, 4, 3.0},
        {"both", {ENGINE, ENGINE, FUELINJECTOR, FUELSCOOP}, 4, 3.0},
        {"no drive burns nothing", {CARGO}, 4, 0.0},
        {"no configured consumption", {ENGINE}, 0, 0.0},
    };
    for (const auto& r : rows) {
        Registry::Get<Game>().baseFuelConsumption = r.baseConsumption;
        auto ship = MakeShip({});
        for (int t : r.modules) ship->InsertModule(std::make_unique<Module>(t));
        ship->Reconfigure();
        ship->UpdateFuelRate();
        EXPECT_DOUBLE_EQ(ship->fuelRate, r.rate) << r.what;
    }
    // The rate is frozen for the voyage.
    Registry::Get<Game>().baseFuelConsumption = 4;
    auto ship = MakeShip({ENGINE});
    ship->UpdateFuelRate();
    ship->InsertModule(std::make_unique<Module>(ENGINE));
    ship->Reconfigure();
    ship->SetState(Ship::kInTransit);
    ship->UpdateFuelRate();
    EXPECT_DOUBLE_EQ(ship->fuelRate, 4.0);
}

// Range is fuel over rate times speed times 100: 50 / 2 × 0.5 × 100 = 1250, 50 / 1 × 0.41 × 100 =
// 2050, and zero speed gives 0.
TEST_F(ShipRulesTest, Range) {
    auto ship = MakeShip({ENGINE, FUEL, FUEL});
    ship->fuel.Add(50, 1);
    struct Row {
        double rate, speed, range;
    } rows[] = {{2.0, 0.5, 1250.0}, {1.0, 0.41, 2050.0}, {4.0, 0.0, 0.0}};
    for (const auto& r : rows) {
        ship->fuelRate = r.rate;
        ship->effectiveSpeed = r.speed;
        ship->UpdateRange();
        EXPECT_NEAR(ship->range, r.range, 1e-6) << r.rate;
    }
    // A zero rate would divide by zero; UpdateRange instead leaves the earlier value of 77 as it
    // was.
    ship->range = 77;
    ship->fuelRate = 0;
    ship->UpdateRange();
    EXPECT_EQ(ship->range, 77) << "no burn leaves the range as it was";
}

TEST_F(ShipRulesTest, WearGrowthAndRepair) {
    // Eleven tons: an ENGINE (maintenance 2), nine CARGO and a FUEL (1 each):
    // load 12, g = 11 at full voyage speed. With the repair droid one CARGO
    // gives way: load 14.
    struct Row {
        const char* what;
        int fuelGrade;  // the only grade in the tank
        bool repairModule;
        int engineerSkill;  // 0: no engineer
        double speedShare;  // currentSpeed / baseSpeed
        int before, after;
    } rows[] = {
        {"standard fuel: 12 - 6 + 11, repaired by 20", 1, false, 0, 1.0, 0, 0},
        {"worn ship gains 17 and loses 20", 1, false, 0, 1.0, 100, 97},
        {"cheap fuel wears more: 12 + 11", 0, false, 0, 1.0, 100, 103},
        {"premium fuel leaves the speed share", 2, false, 0, 1.0, 100, 91},
        {"half speed halves g: 6 + 5.5", 1, false, 0, 0.5, 100, 91},
        {"an engineer of skill 10 repairs 40", 1, false, 10, 1.0, 100, 77},
        {"new ship bonus is not repaired", 1, false, 0, 1.0, -200, -183},
        {"repair droid halves the growth: (14 - 7 + 11) / 2", 1, true, 0, 1.0, 100, 89},
    };
    // Each row adds the growth, with fractions truncated, then subtracts the repair: 20 without an
    // engineer, 40 with one of skill 10; repair stops at zero (0 + 17 ends at 0), a negative bonus
    // is not repaired (-200 + 17 = -183), and half speed gives 6 + 5.5 = 11.5, so 100 + 11 − 20 =
    // 91.
    for (const auto& r : rows) {
        auto ship = MakeShip({ENGINE});
        for (int i = 0; i < (r.repairModule ? 8 : 9); ++i) ship->InsertModule(std::make_unique<Module>(CARGO));
        if (r.repairModule) ship->InsertModule(std::make_unique<Module>(REPAIR));
        ship->InsertModule(std::make_unique<Module>(FUEL));
        ship->Reconfigure();
        ship->UpdateWeight();
        if (r.engineerSkill > 0) Crew(*ship, ENGINEER, r.engineerSkill);
        // Ten tons of one grade makes that grade the only fuel quality counted in the growth.
        ship->fuel.Add(10, r.fuelGrade);
        ship->SetState(Ship::kInTransit);
        // currentSpeed set as a share of a base of 0.5 gives the speed share that scales g.
        ship->baseSpeed = 0.5;
        ship->currentSpeed = 0.5 * r.speedShare;
        ship->wear = r.before;
        ship->UpdateWear();
        EXPECT_EQ(ship->wear, r.after) << r.what;
    }
}

// Wear changes only for a ship in transit that is not AI controlled; the first two calls leave 100
// untouched.
TEST_F(ShipRulesTest, WearOnlyForThePlayersShipsInFlight) {
    auto ship = MakeShip({ENGINE, CARGO});
    ship->wear = 100;
    ship->UpdateWear();
    EXPECT_EQ(ship->wear, 100) << "docked";
    ship->SetState(Ship::kInTransit);
    ship->aiControlled = 1;
    ship->UpdateWear();
    EXPECT_EQ(ship->wear, 100) << "a rival's ship";
    // The pilot fell ill in flight: base speed 0 adds no speed share.
    ship->aiControlled = 0;
    ship->baseSpeed = 0;
    ship->currentSpeed = 0.5;
    ship->UpdateWear();
    EXPECT_EQ(ship->wear, 100 + 1 - 20);  // load 3 at quality 1.0 (an empty tank): 3 - 1.5 = 1.5
}

// Each row sets the rate per light year, builds a ship of one-ton cargo modules and checks the fee
// to one planet; the second and fourth rows both come to 60 though their distance and weight
// differ.
TEST_F(ShipRulesTest, TowFee) {
    LoadPlanets(Planet(1, 95, 0) + Planet(2, 10, 0) + Planet(3, 300, 0), 3);
    struct Row {
        int planet;
        int weight;  // CARGO modules of one ton
        float perLightYear;
        int fee;
    } rows[] = {{0, 12, 2.5f, 84}, {1, 12, 2.5f, 60}, {2, 20, 3.0f, 600}, {2, 1, 3.0f, 60}};
    for (const auto& r : rows) {
        Registry::Get<Settings>().TowCostPerLightyear = r.perLightYear;
        auto ship = MakeShip({});
        for (int i = 0; i < r.weight; ++i) ship->InsertModule(std::make_unique<Module>(CARGO));
        ship->UpdateWeight();
        EXPECT_EQ(ship->TowFeeTo(&PlanetAt(r.planet)), r.fee) << r.planet << "/" << r.weight;
    }
}

TEST_F(ShipRulesTest, TowTargetChoice) {
    // Planet 2 is the nearest but cannot tow; 1 and 3 are equally near.
    LoadPlanets(Planet(1, 100, 0, "techlevel=8\n") + Planet(2, 50, 0) + Planet(3, -100, 0, "techlevel=9\n"), 3);
    auto ship = MakeShip({ENGINE, FUEL});
    ship->fuel.Add(10, 1);
    EXPECT_EQ(ship->ChooseTowTarget(), &PlanetAt(0)) << "first of equal ones wins";
    // Burning more than the 10 tons aboard empties the tank, which turns the choice to the nearest
    // planet of all.
    ship->fuel.Burn(100);
    EXPECT_EQ(ship->ChooseTowTarget(), &PlanetAt(1)) << "an empty tank takes the nearest of all";
    LoadPlanets(Planet(1, 90000, 0), 1);
    ship->fuel.Add(10, 1);
    EXPECT_EQ(ship->ChooseTowTarget(), &PlanetAt(0)) << "none in reach falls back to planet 0";
    // With no planets left there is no fallback either, so the result is null.
    LoadPlanets("[header]\n", 0);
    EXPECT_EQ(ship->ChooseTowTarget(), nullptr);
}

TEST_F(ShipRulesTest, RunningDryAndTheTow) {
    LoadPlanets(Planet(1, 0, 0) + Planet(2, 900, 0, "techlevel=9\n"), 2);
    Registry::Get<Settings>().TowCostPerLightyear = 3;
    auto ship = MakeShip({ENGINE, FUEL, CARGO, CARGO});
    Crew(*ship, PILOT);
    ship->HourlyUpdate();
    // As in the notices test, 0.001 fuel lets the course be plotted and runs out in the first
    // Move.
    ship->fuel.Add(0.001f, 1);
    ASSERT_TRUE(ship->PlotCourse(900, 0));
    EXPECT_EQ(ship->state, Ship::kInTransit);
    Registry::Get<Game>().frameFactor = 1.0f;
    ship->Move();
    EXPECT_EQ(ship->state, Ship::kDisabled);
    EXPECT_EQ(ship->towTarget, &PlanetAt(0)) << "empty tank: nearest planet";
    EXPECT_EQ(ship->towFee, 60);

    const double cash = Player().cash;
    // Accepting charges the 60 fee to cash and to the towing ledger, sets the target to the tow
    // target and puts the ship in tow; a ship no longer disabled is refused.
    EXPECT_TRUE(ship->AcceptTow());
    EXPECT_EQ(ship->state, Ship::kTowed);
    EXPECT_EQ(ship->target, &PlanetAt(0));
    EXPECT_DOUBLE_EQ(Player().cash, cash - 60);
    EXPECT_DOUBLE_EQ(Player().ledger[Company::kTowingFees], 60);
    EXPECT_FALSE(ship->AcceptTow()) << "only a disabled ship";

    // TOW_SPEED 3: 0.3 map units per step; step is 800 / 700 at frame factor 1.
    for (int i = 0; i < 10 && ship->state == Ship::kTowed; ++i) ship->Move();
    EXPECT_EQ(ship->state, Ship::kInOrbit);
    EXPECT_EQ(ship->orbiting, &PlanetAt(0));
    EXPECT_EQ(ship->fuel.Total(), 0.0f) << "a tow burns no fuel";

    // A drive failure leaves no tow to accept.
    ship->SetState(Ship::kDisabled);
    // Even when disabled, a ship carrying the drive-failure mark gets no tow.
    ship->shipFlags |= Ship::kDriveFailureMark;
    EXPECT_FALSE(ship->AcceptTow());
}

// With towSpeed 0 the ship must still reach orbit from x 200 within 100 moves at frame factor 10,
// which holds only if a nonzero speed replaces the configured zero.
TEST_F(ShipRulesTest, TowWithoutConfiguredSpeedStillArrives) {
    LoadPlanets(Planet(1, 0, 0) + Planet(2, 5000, 0), 2);
    Registry::Get<Game>().towSpeed = 0;
    auto ship = MakeShip({ENGINE, CARGO});
    ship->x = 200;
    ship->SetState(Ship::kDisabled);
    ASSERT_TRUE(ship->AcceptTow());
    Registry::Get<Game>().frameFactor = 10.0f;
    for (int i = 0; i < 100 && ship->state == Ship::kTowed; ++i) ship->Move();
    EXPECT_EQ(ship->state, Ship::kInOrbit);
}

// 25 one-ton modules at a fee of 3: the cash check compares against 3 alone, but docking charges 3
// × 25 = 75, taking cash 3 to -72.
TEST_F(ShipRulesTest, DockingFeeAndItsCheck) {
    LoadPlanets(Planet(1, 0, 0, "landingfee=3\n"), 1);
    auto ship = MakeShip({});
    for (int i = 0; i < 25; ++i) ship->InsertModule(std::make_unique<Module>(CARGO));
    ship->UpdateWeight();
    ship->SetState(Ship::kInOrbit);
    ship->orbiting = &PlanetAt(0);

    Player().cash = 2;
    ship->RequestDocking();
    EXPECT_EQ(ship->state, Ship::kInOrbit) << "cannot pay the base fee";

    // Cash 3 would pass the fee check, so here the failing atmosphere alone refuses the docking.
    PlanetAt(0).atmosphere.failing = true;
    Player().cash = 3;
    ship->RequestDocking();
    EXPECT_EQ(ship->state, Ship::kInOrbit) << "the atmosphere is closed";
    PlanetAt(0).atmosphere.failing = false;

    ship->RequestDocking();
    EXPECT_EQ(ship->state, Ship::kDocked);
    EXPECT_EQ(ship->dockedAt, &PlanetAt(0));
    EXPECT_EQ(ship->orbiting, nullptr);
    EXPECT_DOUBLE_EQ(Player().cash, -72) << "the check uses the base fee, the charge fee x weight";
    EXPECT_DOUBLE_EQ(Player().ledger[Company::kLandingFees], 75);
}

TEST_F(ShipRulesTest, RefuelCostsByMode) {
    LoadPlanets(Planet(1, 0, 0), 1);
    // FuelCost 4 and a 40-ton tank holding 30, so each refuel adds 10 tons: mode 3 buys grade 2
    // for 10 × 4 × 2 = 80, mode 2 grade 1 for 40, mode 1 grade 0 for 20, mode 9 grade 1 for
    // nothing, mode 0 nothing.
    struct Row {
        int mode;
        double cash;
        double cost;
        int grade;  // -1: nothing added
    } rows[] = {
        {3, 1000, 80, 2}, {2, 1000, 40, 1}, {1, 1000, 20, 0}, {9, 1000, 0, 1},
        {0, 1000, 0, -1}, {3, 80, 0, -1},  // not strictly more cash than the cost
    };
    for (const auto& r : rows) {
        Registry::Get<Settings>().FuelCost = 4;
        Registry::Get<Game>().refuelMode = r.mode;
        Player().cash = r.cash;
        Player().ledger = {};
        auto ship = MakeShip({FUEL});  // 40 tons of tank
        ship->fuel.Add(30, 1);
        ship->SetState(Ship::kInOrbit);
        ship->orbiting = &PlanetAt(0);
        ship->Dock();
        // Dock also charges a landing fee; it is read back from the ledger so the cash check holds
        // whatever fee the planet charges.
        const double landing = Player().ledger[Company::kLandingFees];
        EXPECT_DOUBLE_EQ(Player().ledger[Company::kFuel], r.cost) << r.mode;
        EXPECT_DOUBLE_EQ(Player().cash, r.cash - landing - r.cost) << r.mode;
        EXPECT_FLOAT_EQ(ship->fuel.Total(), r.grade < 0 ? 30.0f : 40.0f) << r.mode;
        if (r.grade >= 0) {
            // The 30 tons already aboard are grade 1, so grade 1 ends at 40 when topped up with
            // grade 1, and any other grade holds only the 10 added.
            EXPECT_FLOAT_EQ(ship->fuel.grade[static_cast<size_t>(r.grade)], r.grade == 1 ? 40.0f : 10.0f);
        }
    }
}

TEST_F(ShipRulesTest, DepartureRefusalsInOrder) {
    LoadPlanets(Planet(1, 0, 0) + Planet(2, 500, 0), 2);
    // Two drives, 40 tons, 6 tons of cargo aboard, an empty tank, a closed sky.
    auto ship = MakeShip({ENGINE, ENGINE, FUEL});
    for (int i = 0; i < 37; ++i) ship->InsertModule(std::make_unique<Module>(CARGO));
    ship->Reconfigure();
    ship->UpdateWeight();
    ship->dockedAt = &PlanetAt(0);
    ship->cargoBay.Book(1, 6);
    PlanetAt(0).atmosphere.failing = true;

    struct Step {
        int refusal;
        std::function<void()> mend;
    } steps[] = {
        {6, [&] { Crew(*ship, PILOT); }},
        {5, [&] { Crew(*ship, ENGINEER); }},
        {3, [&] { Crew(*ship, CARGOHAND, 8); }},
        {2, [&] { Crew(*ship, NAVIGATOR); }},
        {Ship::kAtmosphereRefusal, [&] { PlanetAt(0).atmosphere.failing = false; }},
        {83, [&] { ship->fuel.Add(5, 1); }},
        {0, [] {}},
    };
    // Each step expects one refusal, then mends just that cause so the next check reaches the
    // following rule: pilot 6, engineer for two drives 5, cargo handling 3 (a skill 8 hand gives 8
    // / 2 = 4 ≥ 6 − 2), navigator at 40 tons 2, closed atmosphere, empty tank 83, then 0.
    for (const auto& s : steps) {
        EXPECT_EQ(ship->DepartureRefusal(), s.refusal);
        // CanDepart agrees with DepartureRefusal: true only when the refusal is 0.
        EXPECT_EQ(ship->CanDepart(), s.refusal == 0);
        s.mend();
    }
    // A refused departure plots no course.
    ship->fuel.Burn(100);
    EXPECT_FALSE(ship->PlotCourse(500, 0));
    EXPECT_EQ(ship->state, Ship::kDocked);
    ship->fuel.Add(5, 1);
    // A click at (480, 10) picks the planet at (500, 0), and the successful plot clears dockedAt.
    EXPECT_TRUE(ship->PlotCourse(480, 10));
    EXPECT_EQ(ship->target, &PlanetAt(1));
    EXPECT_EQ(ship->dockedAt, nullptr);
}

TEST_F(ShipRulesTest, PlotCourseNeedsADriveAndAPlanet) {
    // Planets 2 and 3 share (100, 100), so the tie rule decides the target.
    LoadPlanets(Planet(1, 0, 0) + Planet(2, 100, 100) + Planet(3, 100, 100), 3);
    auto cargoOnly = MakeShip({CARGO});
    cargoOnly->SetState(Ship::kInOrbit);
    // A ship with no drive is refused even from orbit.
    EXPECT_FALSE(cargoOnly->PlotCourse(100, 100));
    auto ship = MakeShip({ENGINE});
    ship->SetState(Ship::kAwaitingOrders);
    EXPECT_TRUE(ship->PlotCourse(90, 95));
    EXPECT_EQ(ship->target, &PlanetAt(1)) << "first of equal distance";
    EXPECT_FALSE(ship->PlotCourse(60000, 0)) << "no planet within reach of the click";
    LoadPlanets("[header]\n", 0);
    auto lost = MakeShip({ENGINE});
    lost->SetState(Ship::kAwaitingOrders);
    // With no planets PlotCourse fails and leaves target and state exactly as they were.
    EXPECT_FALSE(lost->PlotCourse(0, 0));
    EXPECT_EQ(lost->target, nullptr);
    EXPECT_EQ(lost->state, Ship::kAwaitingOrders);
}

TEST_F(ShipRulesTest, ArrivalAwayFromThePlanet) {
    // The target is smaller than what is left of the way when the ship arrives.
    LoadPlanets(Planet(1, 0, 0) + Planet(2, 1000, 0, "bitmap=4\n"), 2);
    auto ship = MakeShip({ENGINE});
    ship->target = &PlanetAt(1);
    // At x 900 the ship is 100 short of the planet and only waits for orders; at 980 it enters
    // orbit and its target is cleared.
    ship->x = 900;
    ship->SetState(Ship::kInTransit);
    ship->Arrive();
    EXPECT_EQ(ship->state, Ship::kAwaitingOrders);
    ship->x = 980;
    ship->SetState(Ship::kInTransit);
    ship->Arrive();
    EXPECT_EQ(ship->state, Ship::kInOrbit);
    EXPECT_EQ(ship->orbiting, &PlanetAt(1));
    EXPECT_EQ(ship->target, nullptr);
}

TEST_F(ShipRulesTest, AutoDockOnArrival) {
    LoadPlanets(Planet(1, 0, 0), 1);
    // With auto-dock on, arrival docks the ship at once, and with pause-on-dock the game is
    // paused.
    Registry::Get<Settings>().SetFlag(Settings::kAutoDock, true);
    Registry::Get<Settings>().SetFlag(Settings::kPauseOnDock, true);
    Player().cash = 1000;
    auto ship = MakeShip({ENGINE});
    ship->target = &PlanetAt(0);
    ship->SetState(Ship::kInTransit);
    ship->Arrive();
    EXPECT_EQ(ship->state, Ship::kDocked);
    EXPECT_TRUE(Registry::Get<Game>().IsPaused());
}

TEST_F(ShipRulesTest, BuyModule) {
    // Module prices at this planet are multiplied by 1.5; the ENGINE comes to 1650.
    LoadPlanets(Planet(1, 0, 0, "ModuleCostMultiplier=1.5\n"), 1);
    Destination& planet = PlanetAt(0);
    auto offer = [&](int type) {
        auto m = std::make_unique<Module>(type);
        m->value = Registry::Get<ModuleTable>().PriceAt(*m, planet);
        Module* raw = m.get();
        planet.InsertModule(std::move(m));
        return raw;
    };
    auto ship = MakeShip({ENGINE, CARGO});
    ship->dockedAt = &planet;

    Module* engine = offer(ENGINE);  // 1650 at this planet
    EXPECT_EQ(engine->value, 1650);
    Player().cash = 1650;
    // Cash equal to the price is refused with 79, the same too-dear number the notices test shows
    // as a dialog.
    EXPECT_EQ(ship->BuyModule(engine), 79) << "cash must exceed the price";
    Player().cash = 100000;
    // With cash to spare, the second drive is refused for want of an engineer (81).
    EXPECT_EQ(ship->BuyModule(engine), 81) << "a second drive needs an engineer";

    Module* tank = offer(FUEL);
    // 38 more cargo bring the ship to 40 modules; the tank then makes 41 tons, the weight checked
    // after the purchase.
    for (int i = 0; i < 38; ++i) ship->InsertModule(std::make_unique<Module>(CARGO));
    ship->Reconfigure();
    ship->UpdateWeight();
    EXPECT_EQ(ship->BuyModule(tank), 82) << "40 tons need a navigator";
    Crew(*ship, NAVIGATOR);
    ASSERT_EQ(ship->BuyModule(tank), 0);
    // Buying moves the module from the planet to the ship, adds its 40-ton capacity full of grade
    // 1, takes the price from cash and books it as capital.
    EXPECT_EQ(ship->FindModuleById(tank->id), tank);
    EXPECT_EQ(planet.FindModuleById(tank->id), nullptr);
    EXPECT_FLOAT_EQ(ship->fuel.capacity, 40.0f);
    EXPECT_FLOAT_EQ(ship->fuel.grade[1], 40.0f) << "a new tank arrives full";
    EXPECT_EQ(ship->totalWeight, 41);
    EXPECT_DOUBLE_EQ(Player().cash, 100000 - tank->value);
    EXPECT_DOUBLE_EQ(Player().ledger[Company::kCapital], tank->value);
}

// AddCrew gives a bunk, sets the employer to the player and the location to the ship; with the
// single CREW bunk taken a second person is not added, while a droid needs no bunk.
TEST_F(ShipRulesTest, CrewBunksAndDismissal) {
    auto ship = MakeShip({ENGINE, CREW});
    Person* first = MakePerson(PILOT, 7);
    Person* second = MakePerson(ENGINEER, 4);
    Person* droid = MakePerson(CARGOHAND, 10, true);
    ship->AddCrew(first);
    ASSERT_NE(first->module, nullptr);
    EXPECT_EQ(first->module->occupant, first);
    EXPECT_EQ(first->employer, &Player());
    EXPECT_EQ(first->location, ship.get());
    ship->AddCrew(second);
    EXPECT_EQ(ship->crew.size(), 1u) << "no free bunk: not taken";
    ship->AddCrew(droid);
    EXPECT_EQ(ship->crew.size(), 2u) << "droids need no bunk";
    EXPECT_EQ(droid->module, nullptr);
    EXPECT_EQ(ship->crewCount[PILOT], 1);
    EXPECT_EQ(ship->crewSkill[PILOT], 7);
    EXPECT_EQ(ship->crewSkill[CARGOHAND], 10);
    // Only the pilot holds a bunk, so one set of quarters is needed though two are aboard.
    EXPECT_EQ(ship->QuartersNeeded(), 1);
    EXPECT_EQ(ship->Spokesperson(ENGINEER), first->id) << "always the first crew member";

    // A sick pilot drops out of the working count after RecountCrew while crewTotal still counts
    // both.
    first->illnessHours = 5;
    ship->RecountCrew();
    EXPECT_EQ(ship->crewCount[PILOT], 0) << "the sick do not work";
    EXPECT_EQ(ship->crewTotal, 2);

    Module* bunk = first->module;
    // Dismissal frees the bunk and clears the person's module; dismissing the droid or an unknown
    // id frees nothing.
    ship->DismissCrew(first->id);
    EXPECT_EQ(bunk->occupant, nullptr);
    EXPECT_EQ(first->module, nullptr);
    ship->DismissCrew(droid->id);  // no bunk to free
    ship->DismissCrew(12345);      // nobody
    EXPECT_TRUE(ship->crew.empty());
    EXPECT_EQ(ship->Spokesperson(), -1);
    // The engineer refused earlier now gets the freed bunk.
    ship->AddCrew(second);
    EXPECT_EQ(second->module, bunk);
}

// A pilot hired away gives up the bunk on the old ship, which then has a free bunk again.
TEST_F(ShipRulesTest, HiringGivesUpTheBunkHeldBefore) {
    auto from = MakeShip({ENGINE, CREW});
    auto to = MakeShip({ENGINE, CREW, CREW});
    Person* pilot = MakePerson(PILOT, 7);
    from->AddCrew(pilot);
    Module* oldBunk = pilot->module;
    ASSERT_NE(oldBunk, nullptr);
    to->AddCrew(pilot);
    ASSERT_NE(pilot->module, nullptr);
    EXPECT_NE(pilot->module, oldBunk);
    EXPECT_EQ(pilot->module->occupant, pilot);
    EXPECT_EQ(oldBunk->occupant, nullptr) << "the bunk left behind is free";
    EXPECT_NE(from->FreeBunk(), nullptr);

    // Taken on again by the same ship: the bunk held there is kept, no second one taken.
    Module* held = pilot->module;
    // Re-adding crew already aboard keeps the same bunk and adds no second crew entry.
    to->AddCrew(pilot);
    EXPECT_EQ(pilot->module, held);
    EXPECT_EQ(to->crew.size(), 1u);
    EXPECT_NE(to->FreeBunk(), nullptr) << "one bunk of two still free";
}

TEST_F(ShipRulesTest, NegativeFuelSettingsAreClampedWhereRead) {
    // Both settings are negative in the file and must come out as 1 once loaded.
    WriteFile("data/config.muf", "[config]\nBASE_FUEL_CONSUMPTION=-5\n[globals]\nFuelTankCapacity=-40\n");
    Registry::Get<Game>().LoadConfig();
    Registry::Get<Settings>().Load();
    // Both are held to their bounds where they are read (negative consumption would fill a tank).
    EXPECT_EQ(Registry::Get<Game>().baseFuelConsumption, 1);
    EXPECT_EQ(Registry::Get<Settings>().FuelTankCapacity, 1.0f);

    // A travelling ship given a negative rate anyway gains no fuel.
    auto ship = MakeShip({ENGINE, FUEL});
    ship->fuel.capacity = 40;
    ship->fuel.grade = {10, 0, 0};
    // A negative burn and a negative add are both ignored, so the tank stays at 10.
    ship->fuel.Burn(-3.0f);
    ship->fuel.Add(-3.0f, 1);
    EXPECT_FLOAT_EQ(ship->fuel.Total(), 10.0f);
}

TEST_F(ShipRulesTest, Queries) {
    auto ship = MakeShip({CABIN1, CABIN2, CREW, CARGO, CARGO, PERISH});
    EXPECT_EQ(ship->FreeCabin()->type, CABIN1);  // "Cabin A" sorts first
    ship->FreeCabin()->occupant = MakePerson(NO_JOB, 0);
    EXPECT_EQ(ship->FreeCabin()->type, CABIN2);
    EXPECT_EQ(ship->FreeBunk()->type, CREW);

    // Passenger room: at most one, or fewer than 3 x stewards + 2.
    struct Room {
        int passengers, stewards;
        bool room;
    } rooms[] = {{0, 0, true}, {1, 0, true}, {2, 0, false}, {4, 1, true}, {5, 1, false}};
    // With no steward one passenger fits (2 < 2 fails for a second); one steward allows 4 (4 < 5)
    // but not 5.
    for (const auto& r : rooms) {
        auto s = MakeShip({});
        for (int i = 0; i < r.passengers; ++i) s->AddPassenger(MakePerson(NO_JOB, 0));
        s->crewCount[STEWARD] = r.stewards;
        EXPECT_EQ(s->HasPassengerRoom(), r.room) << r.passengers << "/" << r.stewards;
    }

    // Handling: cargohand skill / 2 >= extra + aboard - 2.
    ship->crewSkill[CARGOHAND] = 5;
    ship->cargoBay.Book(1, 1);
    EXPECT_TRUE(ship->HasHandlingCapacity(3));
    EXPECT_FALSE(ship->HasHandlingCapacity(4));
    EXPECT_TRUE(ship->CanLoad(3, 1)) << "one ton of general space left";
    EXPECT_FALSE(ship->CanLoad(3, 2));
    EXPECT_TRUE(ship->CanLoad(2, 1)) << "perishable hold";
    EXPECT_FALSE(ship->CanLoad(2, 2)) << "perishables never use general space";

    // Scrap value: 1000 + 0.8 of each value, truncating each step, halved.
    auto priced = MakeShip({});
    for (int v : {1001, 999}) {
        auto m = std::make_unique<Module>(CARGO);
        m->value = v;
        priced->InsertModule(std::move(m));
    }
    // 1001 × 0.8 truncates to 800 and 999 × 0.8 to 799, so (1000 + 800 + 799) / 2 = 1299.
    EXPECT_EQ(priced->ScrapValue(), (1000 + 800 + 799) / 2);

    Person* a = MakePerson(PILOT, 1);
    a->wagePaid = 48;
    Person* b = MakePerson(PILOT, 1, true);
    b->wagePaid = 24;
    ship->AddCrew(a);
    ship->AddCrew(b);
    // The droid's wage counts too: the expected 3.0 equals (48 + 24) / 24.
    EXPECT_DOUBLE_EQ(ship->HourlyWages(), 3.0);
}

// Docking at planet 0 pays only the fare of the passenger bound there, who moves to the planet
// with the cabin freed and a boarding delay of at least 24 and under 24 + 10 + activity / 10.
TEST_F(ShipRulesTest, FaresPaidOnDocking) {
    LoadPlanets(Planet(1, 0, 0) + Planet(2, 100, 0), 2);
    auto ship = MakeShip({CABIN1, CABIN1});
    Person* arriving = MakePerson(NO_JOB, 0);
    arriving->destination = 0;
    arriving->fare = 150;
    Person* staying = MakePerson(NO_JOB, 0);
    staying->destination = 1;
    staying->fare = 90;
    for (Person* p : {arriving, staying}) {
        Module* cabin = ship->FreeCabin();
        cabin->occupant = p;
        p->module = cabin;
        p->location = ship.get();
        ship->AddPassenger(p);
    }
    Module* cabin = arriving->module;
    ship->SetState(Ship::kInOrbit);
    ship->orbiting = &PlanetAt(0);
    ship->Dock();
    EXPECT_DOUBLE_EQ(Player().ledger[Company::kFares], 150);
    EXPECT_EQ(ship->passengers, std::vector<Person*>{staying});
    EXPECT_EQ(PlanetAt(0).passengers, std::vector<Person*>{arriving});
    EXPECT_EQ(arriving->location, &PlanetAt(0));
    EXPECT_EQ(cabin->occupant, nullptr);
    EXPECT_GE(arriving->boardingDelay, 24);
    EXPECT_LT(arriving->boardingDelay, 24 + 10 + PlanetAt(0).activityLevel / 10);
}
