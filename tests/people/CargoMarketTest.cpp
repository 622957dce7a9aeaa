// New consignments, their prices and their routes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "people/CargoFixture.h"
#include "shell/Diagnostics.h"

namespace {
class CargoMarketTest : public CargoFixture {};

TEST_F(CargoMarketTest, GeneratedItemsFollowTheirCategoryAndPlanet) {
    ThreePlanets(3, 3, 0);
    CargoManager& cargo = Cargo();
    cargo.LoadCategories();
    // The pool size comes from ACTIVE_CARGO_ITEMS, 600 in the fixture's configuration.
    ASSERT_EQ(cargo.ActiveCount(), 600);
    // A fixed seed makes the stolen count and the per-origin tallies below the same on every run.
    crand::Seed(7);
    cargo.PlaceLevelCargo(ScenarioFile(kScenario), Game::kFreeform);

    // Consignments counted per origin planet and per category, for the comparison of what each
    // world ships at the end.
    std::array<std::array<int, CargoCategory::kCount>, 3> byOrigin{};
    int stolen = 0;
    for (int i = 0; i < cargo.ActiveCount(); ++i) {
        const CargoItem& item = cargo.Item(i);
        SCOPED_TRACE(i);
        // The last kReservedSlots slots of the active pool are kept for scenario mission cargo, so
        // freeform placement leaves them without a holder.
        if (i >= cargo.ActiveCount() - CargoManager::kReservedSlots) {
            EXPECT_EQ(item.holder, nullptr) << "reserved slots stay empty in a freeform game";
            continue;
        }
        ASSERT_TRUE(item.IsHeldByPlanet());
        EXPECT_EQ(item.holder, &PlanetAt(item.origin));
        // A consignment both points at its planet and is listed in that planet's cargo vector; the
        // two links must agree.
        EXPECT_NE(std::find(PlanetAt(item.origin).cargo.begin(), PlanetAt(item.origin).cargo.end(), &item),
                  PlanetAt(item.origin).cargo.end());
        EXPECT_NE(item.destination, item.origin);
        EXPECT_NE(item.category, 4) << "fixed categories are never generated";
        const CargoCategory& c = cargo.Categories()[static_cast<size_t>(item.category)];
        EXPECT_GE(item.weight, c.minWeight);
        // The upper bound is exclusive. For example, Grain with minweight 2 and maxweight 6 gives
        // 2 to 5 tons. The max keeps the range valid when both weights are equal, as with 4 and 4.
        EXPECT_LE(item.weight, std::max(c.minWeight, c.maxWeight - 1));
        EXPECT_TRUE(item.FlagsConsistent());
        // Stolen goods drop the category's hazard and perishable flags, and every other
        // consignment takes them exactly from its category.
        if (item.stolen) {
            ++stolen;
            EXPECT_FALSE(item.hazardous || item.perishable) << "stolen goods are neither";
        } else {
            EXPECT_EQ(item.hazardous, c.canBeHazard);
            EXPECT_EQ(item.perishable, c.canBePerishable);
        }
        if (item.perishable) {
            // 10 or 20 light-years: 300 / 20 or 600 / 20 hours plus 6 .. 13.
            const int base = std::abs(item.destination - item.origin) * 15;
            // For example, Fruit from planet 0 to planet 2 gives a base of 30, so its deadline
            // lies between 36 and 43 hours.
            EXPECT_GE(item.deadlineHours, base + 6);
            EXPECT_LE(item.deadlineHours, base + 13);
        }
        EXPECT_GE(item.priceMultiplier, 0.80f);
        EXPECT_LE(item.priceMultiplier, 1.195f);
        ++byOrigin[static_cast<size_t>(item.origin)][static_cast<size_t>(item.category)];
    }
    // One in twelve stolen, more or less.
    EXPECT_GT(stolen, 20);
    // With a propensity of 12 and 600 slots less the reserved ones, about 50 are expected, and the
    // bounds leave wide slack around that.
    EXPECT_LT(stolen, 90);
    // What a planet makes leads what it ships.
    EXPECT_GT(byOrigin[0][0] + byOrigin[0][1], byOrigin[0][3] + byOrigin[0][2]) << "the farm world ships farm goods";
    // Categories 0 and 1 (Grain, Fruit) are weighed against 2 and 3 (Solvents, Machines). The
    // factory world has produce_indust 100, and Machines has prod_indust 3.
    EXPECT_GT(byOrigin[1][3] + byOrigin[1][2], byOrigin[1][0] + byOrigin[1][1]) << "the factory world ships machines";
}

TEST_F(CargoMarketTest, AFixedGeneratorStateGivesTheSameConsignment) {
    ThreePlanets();
    CargoManager& cargo = Cargo();
    cargo.LoadCategories();
    // Reseeding with the same value replays the same draws into slot 5.
    crand::Seed(1234);
    cargo.GenerateItem(5);
    // This is a copy, because the second generation overwrites the slot itself.
    const CargoItem first = cargo.Item(5);
    // The slot is emptied by hand, both off its planet's list and without a holder, so the second
    // GenerateItem finds it as it was before the first.
    cargo.Item(5).holder->RemoveCargo(&cargo.Item(5));
    cargo.Item(5).holder = nullptr;
    crand::Seed(1234);
    cargo.GenerateItem(5);
    const CargoItem& again = cargo.Item(5);
    EXPECT_EQ(again.origin, first.origin);
    EXPECT_EQ(again.category, first.category);
    EXPECT_EQ(again.destination, first.destination);
    EXPECT_EQ(again.weight, first.weight);
    EXPECT_EQ(again.price, first.price);
    EXPECT_EQ(again.stolen, first.stolen);
    EXPECT_EQ(again.priceMultiplier, first.priceMultiplier);
    // If the first consignment had stayed listed, its origin would hold two entries.
    EXPECT_EQ(PlanetAt(again.origin).cargo.size(), 1u) << "listed once at its origin";
}

TEST_F(CargoMarketTest, StolenGoodsAvoidStrictPlanets) {
    Config(600, 2);  // half of everything is stolen
    // Planets 0 and 1 are at law 9, and planet 2 is lawless.
    ThreePlanets(9, 9, 0);
    CargoManager& cargo = Cargo();
    cargo.LoadCategories();
    cargo.PlaceLevelCargo(ScenarioFile(kScenario), Game::kFreeform);
    int atStrict = 0, atLawless = 0;
    for (int i = 0; i < cargo.ActiveCount(); ++i) {
        const CargoItem& item = cargo.Item(i);
        if (!item.stolen) continue;
        (item.origin == 2 ? atLawless : atStrict)++;
    }
    // Stolen goods must start at the lawless post more than three times as often as at both strict
    // worlds together. If none start at a strict world, the max still demands more than three.
    EXPECT_GT(atLawless, 3 * std::max(atStrict, 1));
}

TEST_F(CargoMarketTest, RepricingFactors) {
    ThreePlanets();
    Cargo().LoadCategories();
    struct Row {
        bool stolen, hazardous, perishable;
        float priceFactor;
        int expected;
    };
    // Going rate 100, multiplier 1.0.
    const Row rows[] = {
        {false, false, false, 1.0f, 100}, {true, false, false, 1.0f, 150},  {false, true, false, 1.0f, 150},
        {false, false, true, 1.0f, 170},  {false, false, false, 1.25f, 125}, {true, false, false, 1.25f, 187},
        {false, false, true, 1.25f, 212},
    };
    // Each factor multiplies the price, which is truncated to an integer. For example, 1.25 × 1.5
    // = 1.875 gives 187 for stolen goods, and 1.25 × 1.7 = 2.125 gives 212 for perishables.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.expected);
        Registry::Get<MarketBalance>().priceFactor = r.priceFactor;
        // Offer reprices with whatever flags slot 0 holds at that moment, so the flags set next
        // need the second Reprice.
        CargoItem& item = Offer(0, 0, 1, 2);
        item.priceMultiplier = 1.0f;
        item.stolen = r.stolen;
        item.hazardous = r.hazardous;
        item.perishable = r.perishable;
        Cargo().Reprice(item);
        EXPECT_EQ(item.price, r.expected);
        // Slot 0 is taken off planet 0 again so the next row's Offer does not list it twice.
        PlanetAt(0).RemoveCargo(&item);
    }
}

TEST_F(CargoMarketTest, RepricingAndReroutingOnlyAtPlanets) {
    ThreePlanets();
    CargoManager& cargo = Cargo();
    cargo.LoadCategories();
    CargoItem& item = Offer(0, 0, 1, 2);
    // A countdown at zero makes the next hour reprice and reroute the item, then restart the
    // countdown from CARGO_RECALC_INTERVAL.
    item.recalcCountdown = 0;
    item.price = 1;
    cargo.HourlyUpdate();
    EXPECT_EQ(item.recalcCountdown, 48);
    EXPECT_GT(item.price, 1);
    EXPECT_NE(item.destination, 0) << "never rerouted to where it already is";

    // A fixed category keeps its destination.
    CargoItem& mission = Offer(1, 0, 2, 4, 4);
    mission.recalcCountdown = 0;
    // Two hundred hours cross several 48-hour recalculations, and each of them would be a chance
    // to reroute a category that is not fixed.
    for (int h = 0; h < 200; ++h) cargo.HourlyUpdate();
    EXPECT_EQ(mission.destination, 2);
}

TEST_F(CargoMarketTest, ASinglePlanetKeepsEachDestination) {
    // With only one planet, the only destination the generator can give is the origin itself.
    LoadPlanets(Planet(1, 0, 0), 1);
    CargoManager& cargo = Cargo();
    cargo.LoadCategories();
    cargo.PlaceLevelCargo(ScenarioFile(kScenario), Game::kFreeform);
    CargoItem& item = cargo.Item(0);
    ASSERT_TRUE(item.IsHeldByPlanet());
    EXPECT_EQ(item.destination, 0);
    item.destination = 0;
    for (int h = 0; h < 100; ++h) cargo.HourlyUpdate();
    EXPECT_EQ(item.destination, 0) << "no candidate: rerouting leaves the destination alone";
}

TEST_F(CargoMarketTest, MissionCargoFillsTheReservedSlots) {
    ThreePlanets();
    // There are four scenario entries: a Serum mission at planet 1, a Fruit consignment at planet
    // 0, one at a planet index that does not exist, and one of an unknown category.
    WriteFile(kScenario, ReadFile(kScenario) +
                             "[loadcargo]\ncargotoload=4\n"
                             "[cargo0]\ntype=4\nlocation=1\nweight=4\ndestination=0\n"
                             "[cargo1]\ntype=1\nlocation=0\nweight=2\ndestination=2\n"
                             "[cargo2]\ntype=2\nlocation=99\nweight=2\ndestination=0\n"
                             "[cargo3]\ntype=77\nlocation=0\nweight=2\ndestination=1\n");
    CargoManager& cargo = Cargo();
    cargo.LoadCategories();
    cargo.PlaceLevelCargo(ScenarioFile(kScenario), Game::kMission);
    // Mission entries fill the reserved slots in order, starting at the first reserved index.
    const int first = cargo.ActiveCount() - CargoManager::kReservedSlots;
    const CargoItem& serum = cargo.Item(first);
    EXPECT_EQ(serum.holder, &PlanetAt(1));
    EXPECT_EQ(serum.category, 4);
    EXPECT_EQ(serum.weight, 4);
    EXPECT_FALSE(serum.stolen);
    const CargoItem& fruit = cargo.Item(first + 1);
    EXPECT_TRUE(fruit.perishable);
    // The Fruit goes from planet 0 to planet 2, which is 20 light-years, so its deadline is at
    // least 30 plus 6 hours.
    EXPECT_GE(fruit.deadlineHours, 30 + 6);
    EXPECT_EQ(cargo.Item(first + 2).holder, nullptr) << "planet 99 does not exist";
    EXPECT_EQ(cargo.Item(first + 3).holder, nullptr) << "category 77 does not exist";
    // Reserved slots beyond the four entries stay empty.
    for (int n = 4; n < CargoManager::kReservedSlots; ++n) EXPECT_EQ(cargo.Item(first + n).holder, nullptr);
}

TEST_F(CargoMarketTest, BadCargoDataGivesDefaultsAndNoCrash) {
    struct Row {
        const char* name;
        int active;
        int propensity;
        const char* categories;  // nullptr: no cargo.muf
        int expectedActive;
    };
    std::string many;
    // Ten thousand well-formed sections, far more than the kCount categories the manager keeps.
    for (int n = 0; n < 10000; ++n) many += "[cat" + std::to_string(n) + "]\nname=x\nminweight=1\nmaxweight=3\n";
    const Row rows[] = {
        {"missing file", 600, 12, nullptr, 600},
        {"ten thousand categories", 600, 12, nullptr, 600},
        {"zero frequencies, negative weights", 600, 0,
         "[cat0]\nname=Odd\ncatfreq=0\nminweight=-5\nmaxweight=-9\n[cat1]\nname=Neg\nminweight=3\nmaxweight=-1\n", 600},
        {"pool of -1", -1, 12, nullptr, 0},
        {"pool of a million", 1000000, 1, nullptr, CargoManager::kPoolSize},
        {"pool below ten", 5, 12, nullptr, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts from a fresh game, and the remove below takes away the cargo file, so no
        // row inherits another row's data.
        ResetGameState();
        Config(r.active, r.propensity);
        std::filesystem::remove(root_ / "data/cargo.muf");
        // This row writes its large catalogue by name, because its categories field is null.
        if (std::string(r.name) == "ten thousand categories") WriteFile("data/cargo.muf", many);
        if (r.categories) WriteFile("data/cargo.muf", r.categories);
        ThreePlanets();
        CargoManager& cargo = Cargo();
        cargo.LoadCategories();
        // The configured pool size is clamped: -1 becomes 0, a million becomes kPoolSize, and
        // small positive sizes stand.
        EXPECT_EQ(cargo.ActiveCount(), r.expectedActive);
        // The category table keeps exactly kCount entries whether the file is missing, short or
        // oversized.
        EXPECT_EQ(cargo.Categories().size(), static_cast<size_t>(CargoCategory::kCount));
        cargo.PlaceLevelCargo(ScenarioFile(kScenario), Game::kFreeform);
        // Sixty hours cross one 48-hour recalculation, which exercises repricing on the odd data.
        for (int h = 0; h < 60; ++h) cargo.HourlyUpdate();
        for (int i = 0; i < cargo.ActiveCount(); ++i) {
            EXPECT_GE(cargo.Item(i).weight, 0);
            // A propensity of 0 or 1 must yield no stolen goods.
            EXPECT_FALSE(cargo.Item(i).stolen && r.propensity <= 1);
        }
        // A pool smaller than the reserved block leaves no slot for freeform cargo, so nothing is
        // placed.
        if (r.expectedActive < CargoManager::kReservedSlots) {
            for (int i = 0; i < cargo.ActiveCount(); ++i) EXPECT_EQ(cargo.Item(i).holder, nullptr);
        }
    }
}

TEST_F(CargoMarketTest, AnOversizedPoolIsReported) {
    // 2500 exceeds kPoolSize, so loading clamps the pool and reports it through the diagnostics.
    Config(2500, 12);
    ThreePlanets();
    // Earlier reports are cleared so that LastReport reflects only this load.
    diag::ResetShownAssertions();
    Cargo().LoadCategories();
    EXPECT_EQ(Cargo().ActiveCount(), CargoManager::kPoolSize);
    EXPECT_NE(diag::LastReport().find("CargoManager"), std::string::npos) << diag::LastReport();
}

TEST_F(CargoMarketTest, DeliveredSlotsRefillAfterTheirStasis) {
    ThreePlanets();
    CargoManager& cargo = Cargo();
    cargo.LoadCategories();
    CargoItem& item = cargo.Item(3);
    // Delivery frees the slot and starts a stasis of STASIS_HOURS_REMAINING, which is 24 hours
    // here.
    cargo.OnDelivered(item);
    EXPECT_EQ(item.holder, nullptr);
    EXPECT_EQ(item.stasisHours, 24);
    // Each hour counts the stasis down, so after 23 hours one hour still remains.
    for (int h = 0; h < 23; ++h) cargo.HourlyUpdate();
    EXPECT_EQ(item.holder, nullptr);
    cargo.HourlyUpdate();
    EXPECT_TRUE(item.IsHeldByPlanet()) << "a new consignment in the slot";
    // The refilled slot keeps its slot number as its id.
    EXPECT_EQ(item.id, 3);
}
}  // namespace
