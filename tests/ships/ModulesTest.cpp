/*
 * Checks the module table read from modules.muf, along with module prices, random type draws and
 * fare factors. It also covers the sorted module list on a game object, fuel tank grade
 * arithmetic, cargo bay space and saving, and module records with their id counter. The fixture's
 * file gives CABIN1 a price of 1234, and ENGINE is its only type with a positive frequency. Tests
 * that need other numbers rewrite the file. The fuel tank and cargo bay tests use no fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/BinaryIO.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "ships/FuelTank.h"
#include "ships/GCargoBay.h"
#include "ships/GameObject.h"
#include "ships/Module.h"
#include "ships/ModuleTable.h"
#include "ships/ShipConfig.h"
#include "support/TestRoot.h"

class ModulesTest : public TestRoot {
protected:
    void SetUp() override {
        TestRoot::SetUp();
        // ENGINE has frequency 10 and every other listed type 0 or less, so every random draw must
        // be ENGINE; HAZARD and PERISH have no weight or price keys, and the rest of the types
        // have no section.
        WriteFile("data/modules.muf",
                  "[CABIN1]\nfreq=0\nweight=3\nprice=1234\nmaintenence=2\nshortname=Cabin\n"
                  "[ENGINE]\nfreq=10\nweight=5\nprice=4000\nmaintenence=5\nshortname=ENGINE\n"
                  "[CARGO]\nfreq=0\nweight=1\nprice=500\nmaintenence=1\nshortname=CARGO\n"
                  "[HAZARD]\nfreq=0\nshortname=Hazard\n[PERISH]\nfreq=-4\nshortname=Perish\n");
    }
    std::unique_ptr<Module> Make(int type) { return std::make_unique<Module>(type); }
};

TEST_F(ModulesTest, TableReadingAndPrices) {
    ModuleTable& table = Registry::Get<ModuleTable>();
    EXPECT_EQ(table.Type(CABIN1).price, 1234);
    EXPECT_EQ(table.Type(FUEL).shortName, " ");  // missing keys: a single space
    EXPECT_EQ(table.TotalFreq(), 10);            // the negative frequency counts as 0
    Module m(CABIN1);
    struct Row {
        double multiplier;
        int price;
    } rows[] = {{1.5, 1850}, {1.0, 1230}, {0.0, 0}, {0.5, 615}};
    for (const auto& r : rows) EXPECT_EQ(table.PriceAt(m, r.multiplier), r.price) << r.multiplier;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(table.RandomType(), ENGINE);
    Module c2(CABIN2), c3(CABIN3), e(ENGINE);
    // CABIN2 and CABIN3 scale fares to 0.7 and 0.5; a non-cabin module keeps 1.0.
    EXPECT_DOUBLE_EQ(ModuleTable::FareFactor(&c2), 0.7);
    EXPECT_DOUBLE_EQ(ModuleTable::FareFactor(&c3), 0.5);
    EXPECT_DOUBLE_EQ(ModuleTable::FareFactor(&e), 1.0);
    EXPECT_TRUE(c2.isCabin);
    EXPECT_FALSE(e.isCabin);
}

TEST_F(ModulesTest, PricesAtWrittenMultipliersComeOutExact) {
    WriteFile("data/modules.muf",
              "[CARGO]\nfreq=1\nprice=300\n[ENGINE]\nfreq=1\nprice=4000\n[CABIN1]\nfreq=1\nprice=1234\n"
              "[FUEL]\nfreq=1\nprice=750\n");
    ModuleTable& table = Registry::Get<ModuleTable>();
    // Re-reads the file just written over the fixture's one.
    table.Load();
    // Multipliers arrive from the scenario as floats, as a planet holds them.
    struct Row {
        int type;
        float multiplier;
        int price;
    } rows[] = {
        {CARGO, 0.9f, 270},   {CARGO, 0.95f, 285},  {CARGO, 1.05f, 315},  {CARGO, 1.3f, 390},
        {CARGO, 1.4f, 420},   {CARGO, 0.7f, 210},   {CARGO, 1.1f, 330},   {ENGINE, 0.9f, 3600},
        {ENGINE, 1.05f, 4200}, {ENGINE, 1.49f, 5960}, {FUEL, 1.3f, 975},   {FUEL, 0.95f, 710},
        {CABIN1, 1.5f, 1850}, {CABIN1, 1.0f, 1230}, {CABIN1, 0.0f, 0},    {CABIN1, 1.23f, 1515},
    };
    for (const auto& r : rows) {
        Module m(r.type);
        EXPECT_EQ(table.PriceAt(m, r.multiplier), r.price) << table.Type(r.type).price << " x " << r.multiplier;
    }
    Module m(CARGO);
    // A NaN multiplier prices at 0; a huge one is held to the largest int32 multiple of 5.
    EXPECT_EQ(table.PriceAt(m, std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(table.PriceAt(m, 1e30), std::numeric_limits<int32_t>::max() / 5 * 5);
}

TEST_F(ModulesTest, NoFrequenciesAtAllStillDraws) {
    WriteFile("data/modules.muf", "");
    ModuleTable& table = Registry::Get<ModuleTable>();
    EXPECT_EQ(table.TotalFreq(), 0);
    // With all frequencies 0 the draw still returns ENGINE.
    EXPECT_EQ(table.RandomType(), ENGINE);
}

TEST_F(ModulesTest, SortedInsertAndRemoval) {
    GameObject ship;
    auto a = Make(CARGO);
    Module* first = a.get();
    ship.InsertModule(std::move(a));
    ship.InsertModule(Make(ENGINE));
    auto b = Make(CARGO);
    Module* second = b.get();
    ship.InsertModule(std::move(b));
    // Insertion keeps the list ordered by short name compared byte-wise, and modules with equal
    // names keep their insertion order.
    ship.InsertModule(Make(CABIN1));  // byte-wise: "CARGO" < "Cabin" < "ENGINE"
    ASSERT_EQ(ship.modules.size(), 4u);
    EXPECT_EQ(ship.GetModule(0), first);
    EXPECT_EQ(ship.GetModule(1), second);
    EXPECT_EQ(ship.GetModule(2)->type, CABIN1);
    EXPECT_EQ(ship.GetModule(3)->type, ENGINE);
    // Indexes outside the list give nullptr instead of failing.
    EXPECT_EQ(ship.GetModule(4), nullptr);
    EXPECT_EQ(ship.GetModule(-1), nullptr);
    EXPECT_EQ(ship.FindModuleById(second->id), second);

    // RemoveModule hands back ownership of the very module removed.
    auto taken = ship.RemoveModule(first);
    EXPECT_EQ(taken.get(), first);
    EXPECT_EQ(ship.modules.size(), 3u);

    ShipConfig config;
    // CARGO, ENGINE and CABIN1 remain after the removal, so the counts below cover one of each.
    config.Recount(ship);
    EXPECT_EQ(config.counts[CARGO], 1);
    EXPECT_EQ(config.DriveUnits(), 1);
    EXPECT_DOUBLE_EQ(config.Thrust(), 4.1);
    EXPECT_EQ(config.Cabins(), 1);
    EXPECT_EQ(config.MaintenanceLoad(ship), 8);  // 1 + 5 + 2 at factor 1.0
}

TEST_F(ModulesTest, SortByDestinationRule) {
    struct Item {
        std::string dest;
        int id;
    };
    Item a{"bravo", 5}, b{"bravo", 9}, c{"Zulu", 1}, d{"alpha", 3};
    std::vector<Item*> list = {&a, &b, &c, &d};
    GameObject::SortByDestination(list, [](Item* i) { return i->dest; }, [](Item* i) { return i->id; });
    // Destinations compare byte-wise, so uppercase "Zulu" sorts before "alpha"; the two "bravo"
    // items sort by id descending, 9 before 5.
    const std::vector<Item*> expected = {&c, &d, &b, &a};  // capital Z first; ids descending
    EXPECT_EQ(list, expected);
}

TEST(FuelTankTest, Table) {
    struct Row {
        const char* what;
        float capacity, g0, g1, g2;
        int op;  // 0 add(20, premium), 1 burn(70), 2 capacity(50)
        float e0, e1, e2;
    } rows[] = {
        {"add cuts the excess from the grade filled", 100, 60, 30, 0, 0, 60, 30, 10},
        {"burn takes cheap fuel first", 100, 60, 30, 0, 1, 0, 20, 0},
        {"smaller capacity burns the excess", 100, 60, 30, 0, 2, 20, 30, 0},
        {"burn never goes below zero", 100, 10, 10, 10, 1, 0, 0, 0},
    };
    for (const auto& r : rows) {
        FuelTank t;
        t.capacity = r.capacity;
        t.grade = {r.g0, r.g1, r.g2};
        if (r.op == 0) t.Add(20, 2);
        if (r.op == 1) t.Burn(70);
        if (r.op == 2) t.SetCapacity(50);
        EXPECT_FLOAT_EQ(t.grade[0], r.e0) << r.what;
        EXPECT_FLOAT_EQ(t.grade[1], r.e1) << r.what;
        EXPECT_FLOAT_EQ(t.grade[2], r.e2) << r.what;
    }
    // Negative amounts and capacities never make fuel or take it past the capacity.
    struct Odd {
        const char* what;
        int op;  // 0 add(-20, standard), 1 burn(-70), 2 capacity(-50), 3 add(500, cheap)
        float e0, e1, e2;
    } odd[] = {
        {"negative add does nothing", 0, 60, 30, 0},
        {"negative burn does nothing", 1, 60, 30, 0},
        {"negative capacity empties the tank", 2, 0, 0, 0},
        {"a big add fills to the capacity only", 3, 70, 30, 0},
    };
    for (const auto& r : odd) {
        FuelTank t;
        t.capacity = 100;
        t.grade = {60, 30, 0};
        if (r.op == 0) t.Add(-20, 1);
        if (r.op == 1) t.Burn(-70);
        if (r.op == 2) t.SetCapacity(-50);
        if (r.op == 3) t.Add(500, 0);
        EXPECT_FLOAT_EQ(t.grade[0], r.e0) << r.what;
        EXPECT_FLOAT_EQ(t.grade[1], r.e1) << r.what;
        EXPECT_FLOAT_EQ(t.grade[2], r.e2) << r.what;
        EXPECT_GE(t.capacity, 0.0f) << r.what;
    }
    FuelTank t;
    EXPECT_FALSE(t.IsLow());            // capacity 0
    // An empty tank reports quality 1.0, and a tank of capacity 0 never reports low.
    EXPECT_FLOAT_EQ(t.Quality(), 1.0f);  // empty
    EXPECT_FLOAT_EQ(t.BarLength(0), 0.0f);
    t.capacity = 100;
    t.grade = {10, 10, 4};
    // 24 of 100 is low and 25 is not.
    EXPECT_TRUE(t.IsLow());
    t.grade = {0, 10, 15};
    EXPECT_FALSE(t.IsLow());
    // Quality is the grade-weighted average: (0 × 0 + 10 × 1 + 15 × 2) / 25 = 40 / 25.
    EXPECT_FLOAT_EQ(t.Quality(), 40.0f / 25.0f);
    EXPECT_FLOAT_EQ(t.BarLength(2), 30.0f);
}

TEST(CargoBayTest, SpaceRules) {
    ShipConfig config;
    config.counts[CARGO] = 2;
    config.counts[HAZARD] = 1;
    config.counts[PERISH] = 1;
    config.counts[SMUGGLE] = 0;
    GCargoBay bay;
    // One ton of class 1 is booked before the space is worked out from the config.
    bay.Book(1, 1);
    bay.Recalculate(config);
    struct Row {
        int cargoClass, tons;
        bool fits;
    } rows[] = {{1, 1, true}, {1, 2, false}, {0, 2, true}, {0, 3, false}, {2, 1, true},
                {2, 2, false}, {4, 1, true}, {4, 2, false}, {5, 1, true}};
    // Each class has its own limit: with one ton of class 1 booked, one more fits and two do not.
    for (const auto& r : rows) EXPECT_EQ(bay.Fits(r.cargoClass, r.tons), r.fits) << r.cargoClass << "/" << r.tons;
    EXPECT_EQ(bay.TotalTons(), 1);
    // The booked class 1 ton counts as general cargo.
    EXPECT_EQ(bay.GeneralTons(), 1);

    BinaryWriter w;
    bay.Save(w);
    // The saved bay takes 44 bytes, and loading them restores the tons and the free hazardous
    // space.
    EXPECT_EQ(w.Size(), 44u);
    GCargoBay copy;
    const std::string bytes = w.AsString();
    BinaryReader r(bytes);
    ASSERT_TRUE(copy.Load(r));
    EXPECT_EQ(copy.tons, bay.tons);
    EXPECT_EQ(copy.freeHazardous, 1);
}

TEST_F(ModulesTest, ModuleRecordsAndIds) {
    Module::ResetIdCounter();
    GameObject planet;
    planet.SetName("A name far longer than twenty-nine characters");
    // SetName keeps at most 29 characters of the name.
    EXPECT_EQ(planet.name.size(), 29u);
    auto m = Make(ENGINE);
    m->value = 3995;
    planet.InsertModule(std::move(m));
    planet.x = 12.5;
    BinaryWriter w;
    planet.Save(w);
    // A 30-byte name field, 16 bytes for the two doubles and a 4-byte module count come first,
    // then the module's data.
    EXPECT_EQ(w.Size(), 30u + 16 + 4 + 13 + 8);

    Module::ResetIdCounter();  // ids issued after a load must not collide with loaded ones
    GameObject copy;
    const std::string saved = w.AsString();
    BinaryReader r(saved);
    ASSERT_TRUE(copy.Load(r));
    EXPECT_EQ(copy.name, planet.name);
    EXPECT_DOUBLE_EQ(copy.x, 12.5);
    ASSERT_EQ(copy.modules.size(), 1u);
    EXPECT_EQ(copy.GetModule(0)->value, 3995);
    Module fresh(CARGO);
    // After the load, a new module's id is above the loaded module's id.
    EXPECT_GT(fresh.id, copy.GetModule(0)->id);

    // A record with a type out of range, or a count beyond the file, is refused.
    std::string bytes = w.AsString();
    // Offset 30 + 16 + 4 is the first byte after the module count, where the module record starts;
    // putting type 40 there must make the load fail.
    bytes[30 + 16 + 4] = 40;
    BinaryReader bad(bytes);
    GameObject other;
    EXPECT_FALSE(other.Load(bad));
    BinaryWriter huge;
    huge.FixedText("x", 30);
    huge.F64(0);
    huge.F64(0);
    // A count of 2^30 modules with no records after it must be refused rather than read.
    huge.I32(1 << 30);
    const std::string hugeBytes = huge.AsString();
    BinaryReader rh(hugeBytes);
    EXPECT_FALSE(other.Load(rh));
}
