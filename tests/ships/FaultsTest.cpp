// Faults: the roll and the choice of type, costs that worsen, repairs at
// planets of different tech levels, drive failures, the critical threshold,
// the flags' effects on the ship, the save record and hostile catalogues.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "business/Company.h"
#include "platform/BinaryIO.h"
#include "shell/Diagnostics.h"
#include "shell/GDate.h"
#include "ships/FaultFixture.h"
#include "ships/GFaultList.h"

class FaultsTest : public FaultFixture {
protected:
    // A player's ship in transit, 10 tons, one engine, a pilot.
    std::unique_ptr<Ship> Flying(int wear = 0) {
        // Ten modules, one engine, eight cargo and one fuel, make up the ten tons; tests that
        // price faults by weight set totalWeight afterwards.
        auto ship = MakeShip({ENGINE, CARGO, CARGO, CARGO, CARGO, CARGO, CARGO, CARGO, CARGO, FUEL});
        Crew(*ship, PILOT);
        ship->name = "Comet";
        // Only a ship in transit rolls, so ships built here can roll with no further setup; tests
        // that need a docked ship change the state themselves.
        ship->SetState(Ship::kInTransit);
        ship->wear = wear;
        return ship;
    }

    // A planet of its own, outside the level.
    std::unique_ptr<Destination> MakePlanet(int tech, int starport, int law = 5, int fee = 0) {
        auto p = std::make_unique<Destination>();
        p->techlevel = tech;
        p->starport = starport;
        p->lawlevel = law;
        p->landingfee = fee;
        return p;
    }

    // Pending leaves the queue as it is, so repeated calls see the same dialogs; tests call Take
    // first to drop earlier requests.
    std::vector<DialogRequest> Dialogs() { return Registry::Get<ScreenQueue>().Pending().dialogs; }
};

TEST_F(FaultsTest, TheRollDrawsAgainstWearAndTakesTheFirstEligibleType) {
    // The rows show that a draw faults when it is at most the chance: wear 450 over a safe level
    // of 200 gives 50, 700 gives 100, and at the safe level itself the chance is 1. Wear below the
    // safe level, as the -500 bonus, rolls as if at it.
    Registry::Get<Game>().safeMaintenanceLevel = 200;
    struct Row {
        const char* what;
        int wear, draw;
        const char* already;   // a fault the ship has beforehand
        const char* expected;  // null: no fault
    } rows[] = {
        {"wear 450 gives chance 50: a draw of 50 still faults", 450, 50, nullptr, "Middle"},
        {"a draw of 51 is above the chance", 450, 51, nullptr, nullptr},
        {"a type the ship has is passed over", 450, 10, "Middle", "Leak"},
        {"chance 100 reaches the biggest", 700, 99, nullptr, "Big"},
        {"at the safe level a draw of 1 still faults", 200, 1, nullptr, "Small"},
        {"at the safe level a draw of 2 does not", 200, 2, nullptr, nullptr},
        {"a new ship's bonus counts as the safe level", -500, 0, nullptr, "Small"},
    };
    for (const Row& r : rows) {
        auto ship = Flying(r.wear);
        // The existing fault is added before counting, so only the rolled one is measured; with
        // Middle present a draw of 10 lands on Leak instead.
        if (r.already) Catalogue().AddFault(*ship, Type(r.already), true);
        const int before = ship->FaultCount();
        const int wearBefore = ship->wear;
        // Clearing the queue leaves the roll's own dialog as the only one to count.
        Registry::Get<ScreenQueue>().Take();
        // The roll timer is shared by every ship, so each row waits it out before rolling.
        WaitForRoll();
        // The seed is chosen so that the roll's draw equals the row's draw.
        crand::Seed(SeedDrawing(r.draw));
        Catalogue().Roll(*ship);
        if (!r.expected) {
            EXPECT_EQ(ship->FaultCount(), before) << r.what;
            continue;
        }
        ASSERT_EQ(ship->FaultCount(), before + 1) << r.what;
        const GFault& added = *ship->faults.Items().back();
        EXPECT_EQ(added.Description(), r.expected) << r.what;
        // Each new fault takes twice its type's value off the wear, which lowers the chance on
        // later rolls.
        EXPECT_EQ(ship->wear, wearBefore - 2 * added.type->value) << r.what;
        const std::vector<DialogRequest> dialogs = Dialogs();
        ASSERT_EQ(dialogs.size(), 1u) << r.what;
        EXPECT_EQ(dialogs[0].type, DialogRequest::kNewFault);
        EXPECT_EQ(dialogs[0].text, std::string("Alert: ") + r.expected + " reported aboard Comet");
        EXPECT_EQ(dialogs[0].title, "Fault report");
    }
}

TEST_F(FaultsTest, OnlyAShipInTransitRollsAndOnlyOncePerNineSeconds) {
    Registry::Get<Game>().safeMaintenanceLevel = 0;
    auto ship = Flying(10000);  // chance far above every draw
    WaitForRoll();
    Catalogue().Roll(*ship);
    EXPECT_EQ(ship->FaultCount(), 1);
    // The timer is shared: another ship right after gets nothing.
    auto other = Flying(10000);
    // One millisecond short of the interval since the first roll, the second ship gets nothing;
    // the next single millisecond lets it roll.
    clock.Advance(Faults::kRollIntervalMs - 1);
    Catalogue().Roll(*other);
    EXPECT_EQ(other->FaultCount(), 0);
    clock.Advance(1);
    Catalogue().Roll(*other);
    EXPECT_EQ(other->FaultCount(), 1);

    // Even with wear of 10000 a docked ship rolls nothing.
    auto docked = Flying(10000);
    docked->SetState(Ship::kDocked);
    WaitForRoll();
    Catalogue().Roll(*docked);
    EXPECT_EQ(docked->FaultCount(), 0);

    // With the cheat on the roll adds nothing, so the other ship keeps its single fault.
    Company::SetCheat(Company::kNoFaults);
    WaitForRoll();
    Catalogue().Roll(*other);
    EXPECT_EQ(other->FaultCount(), 1) << "no new faults while the cheat is on";
}

TEST_F(FaultsTest, TheHourlyUpdateRollsWhenTheIntervalHasPassed) {
    Registry::Get<Game>().safeMaintenanceLevel = 0;
    auto ship = Flying(10000);
    GDate& date = Registry::Get<GDate>();
    struct Row {
        int hour;
        int faults;
    } rows[] = {{6, 0}, {7, 1}, {19, 1}, {20, 2}, {38, 2}, {39, 3}};
    // Intervals: no fault 6 hours, one fault 12, two 18 (from the last roll at hours 7 and 20).
    for (const Row& r : rows) {
        // The interval must be exceeded, not just met: from hour 0, hour 6 gives nothing and hour
        // 7 the first fault; 12 hours after 7, hour 19 waits and 20 rolls; 18 after 20, hour 38
        // waits and 39 rolls.
        date.SetDate(0, r.hour % 24, 0);
        // Hours from 24 on overwrite the date with day 1, so hour 38 becomes day 1, hour 14.
        if (r.hour >= 24) date.SetDate(1, r.hour - 24, 0);
        WaitForRoll();
        ship->faults.HourlyUpdate();
        EXPECT_EQ(ship->FaultCount(), r.faults) << "hour " << r.hour;
    }
    // Rival ships never roll.
    auto rival = Flying(10000);
    // Setting aiControlled is the only thing that makes this ship differ from the player's.
    rival->aiControlled = 1;
    date.SetDate(3, 0, 0);
    WaitForRoll();
    rival->faults.HourlyUpdate();
    EXPECT_EQ(rival->FaultCount(), 0);
}

TEST_F(FaultsTest, AWaitingFaultWorsensUntilTwiceItsInitialCost) {
    // Each hourly progress multiplies a waiting fault's cost by this factor.
    Registry::Get<Settings>().FaultWorsenMod = 1.1f;
    auto ship = Flying();
    ship->totalWeight = 40;
    GFault* f = Catalogue().AddFault(*ship, Type("Middle"), true);  // value 30, cost 100
    ASSERT_NE(f, nullptr);
    // Middle's base of 100 comes to 400 at 40 tons, with the market as the fixture leaves it.
    EXPECT_FLOAT_EQ(f->cost, 400.0f);
    // Growth stops once the cost reaches twice the initial 400: 779.49 is still below 800, so one
    // more step gives 857.44, and from then on the cost stays there, past the cap rather than
    // clamped to it.
    const double expected[] = {440, 484, 532.40, 585.64, 644.20, 708.62, 779.49, 857.44, 857.44, 857.44};
    for (double e : expected) {
        Catalogue().HourlyProgress();
        EXPECT_NEAR(f->cost, e, 0.01);
    }
    // initialCost keeps the price from when the fault arose and is the base of the cap.
    EXPECT_FLOAT_EQ(f->initialCost, 400.0f);
}

TEST_F(FaultsTest, TheRepairFactorOfTheMarketPricesNewFaults) {
    struct Row {
        double cash;
        float cost;
    } rows[] = {{10000, 400.0f}, {30000, 500.0f}, {1000, 300.0f}};
    for (const Row& r : rows) {
        // The market's repair factor follows the cash recomputed here: 10000 leaves Middle at 400,
        // 30000 raises it to 500 and 1000 lowers it to 300.
        Registry::Get<MarketBalance>().Recompute(r.cash);
        auto ship = Flying();
        ship->totalWeight = 40;
        EXPECT_FLOAT_EQ(Catalogue().AddFault(*ship, Type("Middle"), true)->cost, r.cost) << r.cash;
    }
}

TEST_F(FaultsTest, RepairTimeFallsWithTechLevelAndAtClassOnePorts) {
    auto ship = Flying();
    GFault* f = Catalogue().AddFault(*ship, Type("Middle"), true);  // 20 hours, tech 5
    struct Row {
        int tech, starport, hours;
    } rows[] = {{5, 2, 20}, {7, 2, 18}, {7, 1, 14}, {5, 1, 16}, {10, 2, 15}, {4, 2, 20}, {25, 2, 0}, {999, 1, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(Faults::RepairTime(*f, *MakePlanet(r.tech, r.starport)), r.hours) << r.tech << "/" << r.starport;
}

TEST_F(FaultsTest, ARepairDroidHalvesTheRepair) {
    for (bool droid : {false, true}) {
        auto ship = Flying();
        if (droid) {
            ship->InsertModule(std::make_unique<Module>(REPAIR));
            ship->Reconfigure();
        }
        ship->SetState(Ship::kDocked);
        GFault* f = Catalogue().AddFault(*ship, Type("Middle"), true);
        // Repair returns 0 when the repair starts; at tech 7 and a class-one port Middle takes 14
        // hours.
        ASSERT_EQ(Catalogue().Repair(*f, *MakePlanet(7, 1)), 0);
        EXPECT_EQ(f->hoursTotal, 14);
        const int hours = droid ? 7 : 14;
        // The loop stops one hour short, so the fault is still under repair; the droid ship
        // finishes after 7 progresses, the other after 14.
        for (int h = 1; h < hours; ++h) Catalogue().HourlyProgress();
        EXPECT_EQ(f->repairState, GFault::kUnderRepair) << droid;
        EXPECT_GT(f->Progress(0.5), 0.0);
        Catalogue().HourlyProgress();
        EXPECT_EQ(f->repairState, GFault::kRepaired) << droid;
        EXPECT_DOUBLE_EQ(f->Progress(), 1.0);
        ship->faults.HourlyUpdate();
        EXPECT_EQ(ship->FaultCount(), 0) << "a repaired fault leaves at the next hourly update";
    }
}

TEST_F(FaultsTest, RepairsAreRefusedOrPaidAndKeepTheShipInPort) {
    auto ship = Flying();
    ship->SetState(Ship::kDocked);
    ship->totalWeight = 30;  // below the weight that needs a navigator
    GFault* f = Catalogue().AddFault(*ship, Type("Big"), true);  // basic cost 500; tech 5
    Registry::Get<ScreenQueue>().Take();

    // Each refusal returns its own code and queues a dialog: 18 with "Too dear." when cash falls
    // short, 17 with "Too advanced." when the planet's tech is below the fault's. Neither charges
    // nor starts the repair.
    Player().cash = 499;
    EXPECT_EQ(Catalogue().Repair(*f, *MakePlanet(9, 2)), 18);
    Player().cash = 10000;
    EXPECT_EQ(Catalogue().Repair(*f, *MakePlanet(4, 2)), 17);
    ASSERT_EQ(Dialogs().size(), 2u);
    EXPECT_EQ(Dialogs()[0].text, "Too dear.");
    EXPECT_EQ(Dialogs()[1].text, "Too advanced.");
    EXPECT_EQ(f->repairState, GFault::kWaiting);
    EXPECT_DOUBLE_EQ(Player().cash, 10000);

    // The charge is the fault's current cost, not its type's base, so a cost grown by worsening is
    // what the player pays and what the repairs ledger records.
    f->cost = 2000.0f;
    EXPECT_EQ(Catalogue().Repair(*f, *MakePlanet(5, 2)), 0);
    EXPECT_DOUBLE_EQ(Player().cash, 8000) << "the grown cost is charged";
    EXPECT_DOUBLE_EQ(Player().ledger[Company::kRepairs], 2000);
    // No tech or port reduction applies at tech 5 and a class-2 port, so the hours left are the
    // type's full time.
    EXPECT_EQ(f->hoursLeft, 20);
    // While the repair is under way the ship refuses to depart, with code 7.
    EXPECT_EQ(ship->DepartureRefusal(), 7);
    // -1 marks a fault already under repair, and no money moves.
    EXPECT_EQ(Catalogue().Repair(*f, *MakePlanet(5, 2)), -1) << "a repair under way is not bought twice";
    EXPECT_DOUBLE_EQ(Player().cash, 8000);
}

TEST_F(FaultsTest, ProgressWithinTheHour) {
    auto ship = Flying();
    GFault* f = Catalogue().AddFault(*ship, Type("Small"), true);
    // A waiting fault reports no progress, whatever the fraction of the hour.
    EXPECT_DOUBLE_EQ(f->Progress(0.5), 0.0);
    f->repairState = GFault::kUnderRepair;
    f->hoursTotal = 10;
    f->hoursLeft = 5;
    // Progress is (total - left + fraction) / total: (10 - 5 + 0) / 10 = 0.5 and (10 - 5 + 0.5) /
    // 10 = 0.55.
    EXPECT_NEAR(f->Progress(0.0), 0.5, 1e-12);
    EXPECT_NEAR(f->Progress(0.5), 0.55, 1e-12);
    f->hoursTotal = 0;
    f->hoursLeft = 0;
    EXPECT_DOUBLE_EQ(f->Progress(0.5), 1.0) << "a repair of no hours is done";
}

TEST_F(FaultsTest, ADriveFailureLastsByDrivesAndEngineers) {
    struct Row {
        int engines, engineers, hours;
    } rows[] = {{2, 0, 30}, {2, 1, 10}, {1, 0, 20}, {3, 1, 20}, {1, 3, 0}};
    for (const Row& r : rows) {
        // Engines go onto a hull of a single cargo module, so the drive count is exactly the
        // row's.
        auto ship = MakeShip({CARGO});
        for (int i = 0; i < r.engines; ++i) ship->InsertModule(std::make_unique<Module>(ENGINE));
        Crew(*ship, PILOT);
        for (int i = 0; i < r.engineers; ++i) Crew(*ship, ENGINEER);
        ship->Reconfigure();
        ship->SetState(Ship::kInTransit);
        // The queue is cleared so the drive-failure dialog is the only one.
        Registry::Get<ScreenQueue>().Take();
        GFault* f = Catalogue().DriveFailure(*ship);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->hoursTotal, r.hours) << r.engines << " drives, " << r.engineers << " engineers";
        EXPECT_EQ(f->repairState, GFault::kUnderRepair);
        // A drive failure starts under repair at no cost, and the ship is disabled while it lasts.
        EXPECT_FLOAT_EQ(f->cost, 0.0f);
        EXPECT_EQ(ship->state, Ship::kDisabled);
        EXPECT_TRUE(ship->shipFlags & Ship::kDriveFailureMark);
        EXPECT_FALSE(ship->AcceptTow()) << "no tow while the drive is being repaired";
        ASSERT_EQ(Dialogs().size(), 1u);
        EXPECT_EQ(Dialogs()[0].type, DialogRequest::kDriveFailure);
    }
    auto docked = Flying();
    docked->SetState(Ship::kDocked);
    // A docked ship gets no drive failure.
    EXPECT_EQ(Catalogue().DriveFailure(*docked), nullptr);
}

TEST_F(FaultsTest, FourFaultsAboveTheThresholdAreCritical) {
    // Rows are name, value, base cost, base time and tech; the first also carries the
    // drive-failure flag.
    UseTypes({{"Critical drive failure", 60, 1000, 10, 5, true, "bDriveFailure"},
              {"A", 40, 10, 4, 0}, {"B", 30, 10, 4, 0}, {"C", 20, 10, 4, 0}, {"D", 10, 10, 4, 0}});
    struct Row {
        int threshold, faults;
        bool critical;
    } rows[] = {{99, 4, true}, {100, 4, false}, {0, 3, false}};
    for (const Row& r : rows) {
        Catalogue().driveFailThreshold = r.threshold;
        auto ship = Flying();
        for (const char* name : {"A", "B", "C", "D"})
            if (ship->FaultCount() < r.faults) Catalogue().AddFault(*ship, Type(name), true);
        EXPECT_EQ(ship->faults.IsCritical(), r.critical) << r.threshold;
        WaitForRoll();
        // A roll on a critical list disables the ship; in the other rows the ship stays in
        // transit.
        Catalogue().Roll(*ship);
        EXPECT_EQ(ship->state == Ship::kDisabled, r.critical) << r.threshold;
    }
    // Once the drive has failed the list is no longer critical.
    Catalogue().driveFailThreshold = 0;
    auto ship = Flying();
    for (const char* name : {"A", "B", "C", "D"}) Catalogue().AddFault(*ship, Type(name), true);
    Catalogue().DriveFailure(*ship);
    // Flags are recomputed here so that IsCritical reads the list as it stands after the drive
    // failure.
    ship->faults.RecomputeFlags();
    EXPECT_FALSE(ship->faults.IsCritical());
}

TEST_F(FaultsTest, FlagsSlowTheShipWasteFuelAndKeepPassengersOff) {
    struct Row {
        std::vector<const char*> faults;
        double speedShare;
        double fuelShare;
        bool lifeSupport;
    } rows[] = {
        {{}, 1.0, 1.0, false},
        {{"Middle"}, 0.85, 1.0, false},
        {{"Big"}, 0.70, 1.0, false},
        {{"Big", "Middle"}, 0.55, 1.0, false},
        {{"Leak"}, 1.0, 1.15, false},
        {{"Stale air"}, 1.0, 1.0, true},
    };
    // Speed losses add up per fault: Middle takes 15 % off, Big 30 % and both 45 %, giving 0.55. A
    // leak adds 15 % to the fuel rate, and stale air fails life support.
    for (const Row& r : rows) {
        auto ship = Flying();
        ship->SetState(Ship::kDocked);
        for (const char* name : r.faults) Catalogue().AddFault(*ship, Type(name), true);
        ship->wear = 0;
        // The list's flags are set at the end of an hour and slow the ship from the next.
        ship->HourlyUpdate();
        // The second update is the one that applies the flags set by the first.
        ship->HourlyUpdate();
        EXPECT_NEAR(ship->effectiveSpeed, ship->baseSpeed * r.speedShare, 1e-9) << r.faults.size();
        EXPECT_NEAR(ship->fuelRate, r.fuelShare, 1e-9);
        EXPECT_EQ(ship->LifeSupportFailed(), r.lifeSupport);
        EXPECT_EQ(ship->FaultCount(), static_cast<int>(r.faults.size()));
    }
    // A second leak adds another 15 %, and AddFaultByName allows the same type twice.
    auto ship = Flying();
    ship->SetState(Ship::kDocked);
    Catalogue().AddFaultByName(*ship, "Leak", true);
    Catalogue().AddFaultByName(*ship, "Leak", true);
    // One update is enough here for the fuel rate to show both leaks, 1.0 + 0.15 + 0.15.
    ship->HourlyUpdate();
    EXPECT_NEAR(ship->fuelRate, 1.3, 1e-9);
}

TEST_F(FaultsTest, PortRepairDemand) {
    auto ship = Flying();
    ship->totalWeight = 10;
    Catalogue().AddFault(*ship, Type("Big"), true);   // 500
    Catalogue().AddFault(*ship, Type("Leak"), true);  // 50
    struct Row {
        int law, fee;
        double cash, demand;
    } rows[] = {{8, 5, 100, 110 + 5}, {9, 5, 100, 220 + 5}, {8, 0, 10000, 110 + 2000}, {8, 0, 220, 110}};
    for (const Row& r : rows) {
        Player().cash = r.cash;
        EXPECT_DOUBLE_EQ(ship->faults.PortRepairDemand(*MakePlanet(5, 2, r.law, r.fee)), r.demand) << r.law;
    }
}

TEST_F(FaultsTest, TheSaveRecordKeepsEveryFaultAndRefusesDamage) {
    auto ship = Flying();
    GFault* a = Catalogue().AddFault(*ship, Type("Big"), true);
    a->cost = 1234.5f;
    a->repairState = GFault::kUnderRepair;
    a->hoursLeft = 3;
    a->hoursTotal = 9;
    Catalogue().AddFault(*ship, Type("Stale air"), true);
    BinaryWriter out;
    ship->faults.Save(out);
    // The bytes are kept as a string so damaged copies can be made from them below.
    const std::string bytes(out.Data().begin(), out.Data().end());

    auto copy = Flying();
    BinaryReader in(bytes);
    ASSERT_TRUE(copy->faults.Load(in));
    ASSERT_EQ(copy->FaultCount(), 2);
    const GFault& b = *copy->faults.Items()[0];
    EXPECT_EQ(b.Description(), "Big");
    EXPECT_FLOAT_EQ(b.cost, 1234.5f);
    // reservedWord loads as -1.
    EXPECT_EQ(b.reservedWord, -1);
    EXPECT_EQ(b.hoursLeft, 3);
    EXPECT_EQ(b.hoursTotal, 9);
    EXPECT_EQ(b.repairState, GFault::kUnderRepair);
    // Loading points each fault back at the ship that loaded it.
    EXPECT_EQ(b.ship, copy.get());
    EXPECT_TRUE(copy->LifeSupportFailed()) << "flags are recomputed after loading";

    struct Damage {
        const char* what;
        size_t offset;
        int32_t value;
    } damages[] = {{"negative count", 0, -1}, {"huge count", 0, 1 << 30}, {"description length 0", 28, 0},
                   {"description length 65", 28, 65}, {"repair state 3", 24, 3}};
    // In the record the fault count sits at offset 0, the repair state at 24 and the description
    // length at 28. A negative or huge count, a length of 0 or 65, or a state of 3 each makes Load
    // fail and leave the list empty.
    for (const Damage& d : damages) {
        std::string broken = bytes;
        // The value is written low byte first, one byte per step.
        for (int k = 0; k < 4; ++k) broken[d.offset + static_cast<size_t>(k)] = static_cast<char>((d.value >> (8 * k)) & 0xFF);
        auto target = Flying();
        BinaryReader r(broken);
        EXPECT_FALSE(target->faults.Load(r)) << d.what;
        EXPECT_EQ(target->FaultCount(), 0) << d.what;
    }
    // Three bytes short of the end, the last fault's fields are incomplete and Load fails.
    BinaryReader cut(std::string_view(bytes).substr(0, bytes.size() - 3));
    EXPECT_FALSE(Flying()->faults.Load(cut)) << "a record cut short";

    // A type that is gone from the catalogue drops its fault and keeps the rest.
    UseTypes({{"Stale air", 40, 200, 6, 2, true, "bLifeSupportFailure"}});
    // With Big gone from the catalogue, its fault is dropped on load and Stale air is kept.
    auto later = Flying();
    BinaryReader again(bytes);
    ASSERT_TRUE(later->faults.Load(again));
    ASSERT_EQ(later->FaultCount(), 1);
    EXPECT_EQ(later->faults.Items()[0]->Description(), "Stale air");
}

TEST_F(FaultsTest, TheShipRecordCarriesItsFaults) {
    LoadPlanets(Planet(1, 100, 100), 1);
    auto ship = MakeShip({ENGINE, CARGO});
    ship->dockedAt = &PlanetAt(0);
    Catalogue().AddFault(*ship, Type("Middle"), true);
    Catalogue().AddFault(*ship, Type("Small"), true);
    BinaryWriter out;
    ship->Save(out);
    const std::string bytes(out.Data().begin(), out.Data().end());
    // A blank Ship takes everything from the record, faults included, in their saved order, so
    // Small stays second.
    auto copy = std::make_unique<Ship>();
    BinaryReader in(bytes);
    ASSERT_TRUE(copy->Load(in));
    ASSERT_EQ(copy->FaultCount(), 2);
    EXPECT_EQ(copy->faults.Items()[1]->Description(), "Small");
}

TEST_F(FaultsTest, HostileCataloguesNeverCrash) {
    auto ship = Flying(100000);
    // No types at all: nothing arises at random, and a type asked for by name ends the game.
    UseTypes({});
    WaitForRoll();
    Catalogue().Roll(*ship);
    EXPECT_EQ(ship->FaultCount(), 0);
    // Asking by name with false for a type that is missing records a fatal problem and returns
    // null.
    EXPECT_EQ(Catalogue().AddFaultByName(*ship, "Coolant leak", false), nullptr);
    EXPECT_EQ(diag::LastFatalProblem(), "Failed to find fault type");
    EXPECT_EQ(Catalogue().DriveFailure(*ship), nullptr);
    // The refused drive failure leaves the ship in transit.
    EXPECT_EQ(ship->state, Ship::kInTransit);

    // Values of 0 and below are never chosen; negative costs and times read as 0.
    UseTypes({{"Zero", 0, -50, -5, 0}, {"Negative", -10, 10, 4, 0}, {"Far future", 1, 10, 4, 99}});
    // Negative base cost and time load as 0.
    EXPECT_EQ(Type("Zero").baseRepairCost, 0);
    EXPECT_EQ(Type("Zero").baseRepairTime, 0);
    // With 1000, ChooseType picks Far future, the only type with a positive value; with 0 it picks
    // none.
    EXPECT_EQ(Catalogue().ChooseType(*ship, 1000), &Type("Far future"));
    EXPECT_EQ(Catalogue().ChooseType(*ship, 0), nullptr);
    GFault* future = Catalogue().AddFault(*ship, Type("Far future"), true);
    ship->SetState(Ship::kDocked);
    EXPECT_EQ(Catalogue().Repair(*future, *MakePlanet(10, 1)), 17) << "tech 99 is repaired nowhere";

    // Ten thousand types load.
    std::vector<TypeRow> many;
    std::vector<std::string> names;
    // The names are all built before any row takes c_str, so the pointers the rows hold stay
    // valid.
    for (int i = 0; i < 10000; ++i) names.push_back("Type " + std::to_string(i));
    for (const std::string& n : names) many.push_back({n.c_str(), 5, 10, 4, 0});
    WriteFile("data/faults.muf", CatalogueText(many));
    // An old file is parsed once; a just-written one would be compared at every read.
    std::filesystem::last_write_time(root_ / "data/faults.muf",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
    Catalogue().Load();
    EXPECT_EQ(Catalogue().Types().size(), 10000u);
    // The fault still reads its type after the catalogue is reloaded with other types.
    EXPECT_EQ(future->Description(), "Far future") << "faults keep the types of an earlier load";
}

TEST_F(FaultsTest, EveryFaultAtOnceEndsRepaired) {
    auto ship = Flying();
    ship->SetState(Ship::kDocked);
    // One fault of each type in the catalogue.
    for (const FaultType* t : Catalogue().Types()) Catalogue().AddFault(*ship, *t, true);
    ship->HourlyUpdate();
    // Even with every speed flag at once the speed does not go negative.
    EXPECT_GE(ship->effectiveSpeed, 0.0);
    Player().cash = 1e9;
    // Tech 999 at a class-one port brings every repair time to 0, so each Repair starts at once;
    // up to three hours are then allowed for all of them to finish and leave.
    const auto port = MakePlanet(999, 1);
    for (const auto& f : ship->faults.Items()) EXPECT_EQ(Catalogue().Repair(*f, *port), 0);
    for (int h = 0; h < 3 && ship->FaultCount() > 0; ++h) {
        Registry::Get<Settings>().FaultWorsenMod = -3.0f;  // a hostile setting changes nothing
        Catalogue().HourlyProgress();
        ship->faults.HourlyUpdate();
    }
    EXPECT_EQ(ship->FaultCount(), 0);
    // The catalogue's count of existing faults also returns to 0.
    EXPECT_EQ(Catalogue().Existing(), 0);
}
