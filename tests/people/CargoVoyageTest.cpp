// Consignments going aboard, riding, exploding, being delivered and being saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "people/CargoFixture.h"
#include "platform/BinaryIO.h"
#include "shell/GDate.h"

namespace {
// Adds a docked level and views of the pending screen batch to the cargo fixture.
class CargoVoyageTest : public CargoFixture {
protected:
    // A level with one player's ship at planet 0 fitted with `modules`, and a rival's.
    Ship& Level(const std::string& modules, int handling = 40, int law = 3) {
        // Ship sections 1 and 2, with owners 0 and 1, are both docked at planet 0 and fitted with
        // the same modules.
        ThreePlanets(law, law, law, "[shiptotal]\nnumships=2\n" + ShipSection(1, 0, 0, modules) +
                                        ShipSection(2, 1, 0, modules));
        Cargo().LoadCategories();
        // Drains whatever was queued while the level was built, so later checks see only what the
        // test itself caused.
        Screen().Take();
        // Only the first ship gets a cargohand; the second stays without one unless a test crews
        // it.
        return FleetShip(0, handling);
    }

    int LastDialogType() {
        const auto& d = Screen().Pending().dialogs;
        // -1 stands for an empty batch, which the refusal table uses for a load with no dialog.
        return d.empty() ? -1 : d.back().type;
    }
    std::string LastDialogText() {
        const auto& d = Screen().Pending().dialogs;
        return d.empty() ? std::string() : d.back().text;
    }
    bool Aboard(const Ship& s, const CargoItem& item) {
        // Both links must hold: the holder pointer, and exactly one entry in the ship's cargo
        // list, which catches a double load.
        return item.holder == &s && std::count(s.cargo.begin(), s.cargo.end(), &item) == 1;
    }
};

TEST_F(CargoVoyageTest, LoadingRefusalsComeInTheirOrder) {
    // Module numbers: 3 CARGO, 6 HAZARD, 7 PERISH, 8 SMUGGLE.
    enum Kind { kPlain, kHazard, kPerish, kStolen };
    struct Row {
        const char* name;
        const char* modules;
        int handling;
        Kind kind;
        int tons;
        int dialog;        // -1: none
        const char* text;  // the crew message or dialog text
        int bookedClass;   // -1: not loaded
    };
    // The rows follow the order of LoadOntoShip's checks: handling first, then stolen, hazardous,
    // perishable and finally plain room. The first row has hazard bays but a cargohand of skill 0,
    // and it still gets the weight refusal.
    const Row rows[] = {
        {"too heavy to handle comes first", "3,3,3,3,3,3,6,6,6,6", 0, kHazard, 3, DialogRequest::kCrewMessage, "Too heavy for us", -1},
        {"stolen, no smuggling hold", "3,3,3,3", 40, kStolen, 3, DialogRequest::kSmugglingHold, "Hide it in the hold?", -1},
        {"stolen in the smuggling hold", "8,8,8", 40, kStolen, 3, -1, "", CargoItem::kSmugglingHold},
        {"hazardous, no hazard bay", "3,3,3,3", 40, kHazard, 3, DialogRequest::kHazardHold, "Stow it in the hold?", -1},
        {"hazardous in the hazard bay", "6,6,6", 40, kHazard, 3, -1, "", CargoItem::kHazardBay},
        {"perishable needs a cold store", "3,3,3,3,7", 40, kPerish, 3, DialogRequest::kCrewMessage, "No cold store", -1},
        {"perishable in the cold store", "7,7,7", 40, kPerish, 3, -1, "", CargoItem::kRefrigerated},
        {"ordinary, hold too small", "3,3,7,7,7", 40, kPlain, 3, DialogRequest::kCrewMessage, "No room in the hold", -1},
        {"ordinary in the hold", "3,3,3", 40, kPlain, 3, -1, "", CargoItem::kOrdinary},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Every row builds a fresh level, so no cargo or dialog from an earlier row leaks in.
        ResetGameState();
        Config(600, 12);
        Ship& ship = Level(r.modules, r.handling);
        // Slot 0 goes from planet 0 to planet 2, which is 20 light-years away.
        CargoItem& item = Offer(0, 0, 2, r.tons);
        item.stolen = r.kind == kStolen;
        item.hazardous = r.kind == kHazard;
        item.perishable = r.kind == kPerish;
        item.deadlineHours = 30;
        // The flags set above change the price, so it is recomputed before loading.
        Cargo().Reprice(item);
        Cargo().LoadOntoShip(&item, &ship);
        EXPECT_EQ(LastDialogType(), r.dialog);
        if (r.dialog >= 0) {
            EXPECT_EQ(LastDialogText(), r.text);
        }
        if (r.bookedClass < 0) {
            EXPECT_EQ(item.holder, &PlanetAt(0)) << "still waiting";
            // A refused load books no tons in any class.
            EXPECT_EQ(ship.cargoBay.TotalTons(), 0);
            continue;
        }
        EXPECT_TRUE(Aboard(ship, item));
        EXPECT_TRUE(PlanetAt(0).cargo.empty());
        // For example, three tons of stolen goods land in the smuggling-hold class and make up the
        // whole bay.
        EXPECT_EQ(ship.cargoBay.tons[static_cast<size_t>(r.bookedClass)], r.tons);
        EXPECT_EQ(ship.cargoBay.TotalTons(), r.tons);
        // 20 light-years: special cargo at its own price, the rest at the ship's rate.
        const int perLy = r.kind == kPlain ? ship.cargoRate : item.price;
        // agreedRate is the pay per ton for the whole trip; delivery multiplies it by the weight.
        EXPECT_EQ(item.agreedRate, perLy * 20);
    }
}

TEST_F(CargoVoyageTest, TheHoldDialogsStowInTheOrdinaryHold) {
    struct Row {
        bool hazardous;
        int button;
        int bookedClass;
    };
    // The ship has only ordinary cargo modules, so hazardous goods raise the hazard dialog and
    // stolen goods the smuggling one. Each button books its own in-hold class.
    for (const Row& r : {Row{true, CargoManager::kHazardHoldButton, CargoItem::kHazardInHold},
                         Row{false, CargoManager::kSmugglingHoldButton, CargoItem::kStolenInHold}}) {
        SCOPED_TRACE(r.hazardous);
        ResetGameState();
        Config(600, 12);
        Ship& ship = Level("3,3,3,3");
        CargoItem& item = Offer(0, 0, 1, 3);
        item.hazardous = r.hazardous;
        item.stolen = !r.hazardous;
        Cargo().LoadOntoShip(&item, &ship);
        ScreenBatch batch = Screen().Take();
        ASSERT_EQ(batch.dialogs.size(), 1u);
        // The dialog carries the slot it will load, here 0.
        EXPECT_EQ(batch.dialogs[0].itemSlot, 0);
        EXPECT_EQ(DialogRequest::DefaultButton(batch.dialogs[0].type), DialogRequest::kClose)
            << "without a screen nobody risks the ordinary hold";
        // Choose performs the load and reports whether it succeeded.
        ASSERT_TRUE(batch.dialogs[0].Choose(r.button));
        EXPECT_TRUE(Aboard(ship, item));
        EXPECT_EQ(ship.cargoBay.tons[static_cast<size_t>(r.bookedClass)], 3);
        EXPECT_EQ(item.hazardousInHold, r.hazardous);
        EXPECT_EQ(item.stolenInHold, !r.hazardous);
        EXPECT_EQ(item.CargoClass(), r.bookedClass);
        // Answering twice loads nothing twice.
        batch.dialogs[0].Choose(r.button);
        EXPECT_EQ(ship.cargo.size(), 1u);
        EXPECT_EQ(ship.cargoBay.TotalTons(), 3);

        // Unloading at planet 0, where the ship is docked, returns the item to the planet's offers
        // and clears both in-hold flags.
        Cargo().Unload(&ship, &item);
        EXPECT_EQ(item.holder, &PlanetAt(0));
        EXPECT_EQ(ship.cargoBay.TotalTons(), 0);
        EXPECT_FALSE(item.hazardousInHold || item.stolenInHold);
        EXPECT_EQ(item.destination, 1) << "offered again with the same destination";
    }
}

TEST_F(CargoVoyageTest, DeliveryPaysAndLatePerishablesPayNothing) {
    struct Row {
        const char* name;
        int lateBy;  // hours past the deadline at delivery
        bool paid;
    };
    for (const Row& r : {Row{"at the deadline", 0, true}, Row{"an hour late", 1, false}}) {
        SCOPED_TRACE(r.name);
        ResetGameState();
        Config(600, 12);
        Ship& ship = Level("7,7,7");
        // Two tons of Fruit with a 10-hour deadline. deadlineHour then holds the absolute
        // hour-of-year by which the Fruit is due, as the assert below compares.
        CargoItem& item = Offer(0, 0, 1, 2, 1);
        item.perishable = true;
        item.deadlineHours = 10;
        Cargo().Reprice(item);
        Cargo().LoadOntoShip(&item, &ship);
        ASSERT_TRUE(Aboard(ship, item));
        const int rate = item.agreedRate;
        ASSERT_GT(rate, 0);
        GDate& date = Registry::Get<GDate>();
        const int target = item.deadlineHour + r.lateBy;
        // With month 0, HourOfYear is day × 24 + hour, so splitting the target this way puts the
        // clock exactly on it.
        date.month = 0;
        date.day = target / 24;
        date.hour = target % 24;
        ASSERT_EQ(date.HourOfYear(), item.deadlineHour + r.lateBy);
        ship.dockedAt = &PlanetAt(1);
        const double cash = Player().cash;
        Cargo().DeliverAtPort(ship);
        // On time, two tons pay agreedRate each. One hour late pays nothing, yet the item still
        // leaves the ship and its slot goes into stasis.
        EXPECT_EQ(Player().cash - cash, r.paid ? rate * 2.0 : 0.0);
        EXPECT_EQ(Player().ledger[Company::kHaulage], r.paid ? rate * 2.0 : 0.0);
        EXPECT_TRUE(ship.cargo.empty());
        EXPECT_EQ(item.holder, nullptr);
        EXPECT_EQ(item.stasisHours, 24);
        EXPECT_EQ(ship.cargoBay.TotalTons(), 0);
        // The first Deliveries entry counts this drop-off whether it was paid or not.
        EXPECT_EQ(Cargo().Deliveries()[0], 1);
    }
}

TEST_F(CargoVoyageTest, DockingDeliversAndFeedsTheGoingRate) {
    // One consignment is bound for planet 1, here, and the onward one for planet 2.
    Ship& ship = Level("3,3,3,3");
    CargoItem& item = Offer(0, 0, 1, 3);
    Cargo().LoadOntoShip(&item, &ship);
    ASSERT_TRUE(Aboard(ship, item));
    CargoItem& onward = Offer(1, 0, 2, 1);
    Cargo().LoadOntoShip(&onward, &ship);
    // The ship is put in orbit around planet 1 so that Dock performs the arrival and delivery
    // itself.
    ship.dockedAt = nullptr;
    ship.orbiting = &PlanetAt(1);
    ship.SetState(Ship::kInOrbit);
    const double before = PlanetAt(1).cargoGoingRate;
    const double haulage = Player().ledger[Company::kHaulage];
    ship.Dock();
    // Flushing moves the queued messages into the screen batch that is checked at the end.
    Registry::Get<MessageSystem>().Flush();
    // Three tons paid at agreedRate each.
    EXPECT_EQ(Player().ledger[Company::kHaulage] - haulage, item.agreedRate * 3.0);
    EXPECT_EQ(item.holder, nullptr);
    EXPECT_TRUE(Aboard(ship, onward)) << "bound elsewhere: stays aboard";
    // The rate per light-year; a light-year of 30 × 0.033333335 units is a hair
    // longer than one, so an even 100 per light-year comes out as 99.
    EXPECT_EQ(PlanetAt(1).cargoQueue.entries[9], item.agreedRate / 10 - 1);
    EXPECT_NE(PlanetAt(1).cargoGoingRate, before);
    const auto& log = Screen().Pending().messages;
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const MessageLine& m) {
        // The message links to the ship through ship.id + 1000.
        return m.text.find("CR paid on cargo delivery") != std::string::npos && m.link == ship.id + 1000;
    }));
}

TEST_F(CargoVoyageTest, HazardousCargoExplodesOnlyInTheOrdinaryHold) {
    // Ten cargo modules and three hazard bays.
    Ship& ship = Level("3,3,3,3,3,3,3,3,3,3,6,6,6");
    CargoItem& safe = Offer(0, 0, 1, 3, 2);
    safe.hazardous = true;
    Cargo().LoadOntoShip(&safe, &ship);
    ASSERT_EQ(ship.cargoBay.tons[CargoItem::kHazardBay], 3);
    // Three thousand hours of updates never set off goods stowed in the hazard bay.
    for (int h = 0; h < 3000; ++h) Cargo().HourlyUpdate();
    EXPECT_TRUE(Aboard(ship, safe)) << "a hazard bay never blows up";

    CargoItem& risky = Offer(1, 0, 1, 2, 2);
    risky.hazardous = true;
    Cargo().LoadOntoShip(&risky, &ship);
    // The three hazard bays already hold the first three tons, so the dialog appears, and its
    // button stows these two tons in the ordinary hold.
    Screen().Take().dialogs.back().Choose(CargoManager::kHazardHoldButton);
    ASSERT_TRUE(risky.hazardousInHold);
    // The chance is (counter + 1) / 800: peek at the next draw of the generator.
    for (int hour = 0; hour < 2000 && risky.holder == &ship; ++hour) {
        // The state is saved, one draw is taken and the state is restored, so HourlyUpdate makes
        // that very draw. The loop stops once the item is gone.
        const uint32_t state = crand::State();
        // The draws of this hour: the repricing of nothing, then the explosion roll.
        const int roll = crand::Next() % 800;
        crand::SetState(state);
        const int counter = risky.explosionCounter;
        Cargo().HourlyUpdate();
        // The item explodes exactly when the roll does not exceed the counter as it stood before
        // the hour. For example, with a counter of 5, a roll of 0 to 5 sets it off.
        EXPECT_EQ(risky.holder == nullptr, roll <= counter) << "hour " << hour;
    }
    ASSERT_EQ(risky.holder, nullptr) << "sooner or later it goes off";
    EXPECT_EQ(risky.stasisHours, 24);
    // Ten cargo modules, less one for each ton of the exploded item.
    EXPECT_EQ(ship.config.counts[CARGO], 8) << "two tons took two cargo modules";
    EXPECT_EQ(ship.cargoBay.tons[CargoItem::kHazardInHold], 0);
    EXPECT_TRUE(Aboard(ship, safe));
    // The explosion leaves a notice naming the ship and the modules lost, together with a sound
    // request.
    const ScreenBatch batch = Screen().Take();
    ASSERT_FALSE(batch.dialogs.empty());
    EXPECT_EQ(batch.dialogs.back().type, DialogRequest::kNotice);
    EXPECT_EQ(batch.dialogs.back().text, "Hauler 1 has had some hazardous cargo explode destroying 2 cargo modules");
    EXPECT_TRUE(std::any_of(batch.sounds.begin(), batch.sounds.end(),
                            [](const SoundRequest& s) { return s.number == CargoManager::kExplosionSound; }));
}

TEST_F(CargoVoyageTest, AnExplosionLargerThanTheHoldTakesEveryCargoModule) {
    // Module 1 is the ENGINE, and the two 3s are the cargo modules.
    Ship& ship = Level("1,3,3");
    CargoItem& item = Offer(0, 0, 1, 2, 2);
    item.hazardous = true;
    Cargo().LoadOntoShip(&item, &ship);
    Screen().Take().dialogs.back().Choose(CargoManager::kHazardHoldButton);
    ASSERT_TRUE(item.hazardousInHold);
    // The weight and the booked tons are forced above the two modules, to see the loss capped.
    item.weight = 5;  // more than the two modules
    ship.cargoBay.tons[CargoItem::kHazardInHold] = 5;
    Cargo().Explode(ship);
    // The module count stops at zero.
    EXPECT_EQ(ship.config.counts[CARGO], 0);
    EXPECT_EQ(ship.config.counts[ENGINE], 1) << "only cargo modules go";
    EXPECT_NE(LastDialogText().find("destroying 5 cargo modules"), std::string::npos) << "it still reports the tons";
}

TEST_F(CargoVoyageTest, SmugglersAreCaughtOnlyWhereThereIsLaw) {
    struct Row {
        int law;
        bool stolenInHold;
        bool rival;
        bool caught;
    };
    // At a lawless port there is never a fine. At law 9, the player's stolen goods in the ordinary
    // hold are fined in every trial. The rival's ship is never fined.
    const Row rows[] = {{0, true, false, false}, {9, true, false, true}, {9, false, true, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.law);
        // Forty seeds check that the outcome holds for every generator state tried, not just one.
        for (int trial = 0; trial < 40; ++trial) {
            ResetGameState();
            Config(600, 12);
            crand::Seed(static_cast<uint32_t>(trial + 1));
            Level("3,3,3,3,3,3,3,3,3,3", 40, r.law);
            // The rival is ship index 1 and gets its own cargohand here, since Level crews only
            // ship 0.
            Ship& ship = *Registry::Get<ShipManager>().GetShip(r.rival ? 1 : 0);
            if (r.rival) Crew(ship, CARGOHAND, 40);
            CargoItem& item = Offer(0, 0, 1, 8);
            item.stolen = true;
            Cargo().LoadOntoShip(&item, &ship);
            // Without a smuggling module, the smuggling dialog's button stows the eight tons in
            // the ordinary hold.
            Screen().Take().dialogs.back().Choose(CargoManager::kSmugglingHoldButton);
            ASSERT_TRUE(Aboard(ship, item));
            // A known balance lets the fine and the pay be computed exactly.
            ship.owner->cash = 10000;
            ship.dockedAt = &PlanetAt(1);
            Screen().Take();
            Cargo().DeliverAtPort(ship);
            const double pay = static_cast<double>(item.agreedRate) * 8;
            const bool fined = ship.owner->ledger[Company::kFines] > 0;
            ASSERT_EQ(fined, r.caught);
            if (r.caught) {
                // 25 per ton per law level, plus a quarter of the cash after the pay came in.
                const double perTon = Registry::Get<Settings>().SmuggleFinePerTon;
                ASSERT_GT(perTon, 0);
                // With law 9 and 8 tons, the first part is 25 × 8 × 9 = 1800. A quarter of 10000
                // plus the pay is added, with each part truncated.
                const double fine = std::trunc(perTon * 8 * 9 + std::trunc((10000 + pay) * 0.25));
                EXPECT_EQ(ship.owner->ledger[Company::kFines], fine);
                // When caught, the cash is expected to end at 10000 less the fine, without the
                // pay.
                EXPECT_EQ(ship.owner->cash, 10000 - fine);
                EXPECT_EQ(LastDialogType(), DialogRequest::kSmugglingFine);
                EXPECT_EQ(LastDialogText(), "Customs caught Hauler 1 carrying 8 tons, fined " +
                                                std::to_string(static_cast<long long>(fine)) + " CR");
            } else {
                // When not caught, the pay is added whole.
                EXPECT_EQ(ship.owner->cash, 10000 + pay);
            }
        }
    }
}

TEST_F(CargoVoyageTest, SavedPoolComesBackInEveryState) {
    Ship& ship = Level("3,3,3,3,6,6,7,7,8,8");
    CargoManager& cargo = Cargo();
    // Slot 0 empty; 1 offered; 2 in stasis; 3..7 aboard in every class.
    Offer(1, 2, 0, 3);
    // The stasis is set directly on a slot that otherwise holds nothing.
    cargo.Item(2).stasisHours = 7;
    CargoItem& plain = Offer(3, 0, 1, 1);
    CargoItem& cold = Offer(4, 0, 1, 1, 1);
    cold.perishable = true;
    CargoItem& bay = Offer(5, 0, 1, 1, 2);
    bay.hazardous = true;
    CargoItem& hold = Offer(6, 0, 1, 3, 2);
    hold.hazardous = true;
    CargoItem& hidden = Offer(7, 0, 1, 2);
    hidden.stolen = true;
    for (CargoItem* item : {&plain, &cold, &bay}) cargo.LoadOntoShip(item, &ship);
    // The three tons of hold do not fit in the two hazard bays beside bay's one ton, so they go
    // into the ordinary hold through the dialog.
    cargo.LoadOntoShip(&hold, &ship);
    Screen().Take().dialogs.back().Choose(CargoManager::kHazardHoldButton);
    // Stolen goods with two smuggling modules aboard go in without a dialog.
    cargo.LoadOntoShip(&hidden, &ship);
    for (CargoItem* item : {&plain, &cold, &bay, &hold, &hidden}) ASSERT_TRUE(Aboard(ship, *item)) << item->id;
    // A nonzero counter shows whether the value survives the round trip.
    hold.explosionCounter = 5;

    BinaryWriter out;
    cargo.SaveAll(out);
    // The output is one fixed-size record for each active slot and nothing else.
    ASSERT_EQ(out.Size(), static_cast<size_t>(cargo.ActiveCount() * CargoManager::kRecordSize));
    std::vector<CargoItem> saved;
    for (int i = 0; i < cargo.ActiveCount(); ++i) saved.push_back(cargo.Item(i));

    // Scramble the pool, then read it back.
    for (int i = 0; i < 8; ++i) {
        CargoItem& item = cargo.Item(i);
        if (item.holder) item.holder->RemoveCargo(&item);
        item.holder = nullptr;
        item.weight = 99;
        item.hazardousInHold = false;
    }
    const std::string bytes = out.AsString();
    BinaryReader in(bytes);
    // LoadAll must also relink the holders, putting each item back on its ship's or planet's list.
    ASSERT_TRUE(cargo.LoadAll(in));
    for (int i = 0; i < cargo.ActiveCount(); ++i) {
        const CargoItem& a = cargo.Item(i);
        const CargoItem& b = saved[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        ASSERT_EQ(a.holder, b.holder);
        EXPECT_EQ(a.weight, b.weight);
        EXPECT_EQ(a.price, b.price);
        EXPECT_EQ(a.agreedRate, b.agreedRate);
        EXPECT_EQ(a.stasisHours, b.stasisHours);
        EXPECT_EQ(a.explosionCounter, b.explosionCounter);
        EXPECT_EQ(a.priceMultiplier, b.priceMultiplier);
        EXPECT_EQ(a.CargoClass(), b.CargoClass());
        EXPECT_EQ(a.deadlineHour, b.deadlineHour);
        EXPECT_EQ(a.hazardousInHold, b.hazardousInHold);
        EXPECT_EQ(a.stolenInHold, b.stolenInHold);
    }
    EXPECT_EQ(ship.cargo.size(), 5u);
    // Slot 1 is back on planet 2's list exactly once.
    EXPECT_EQ(std::count(PlanetAt(2).cargo.begin(), PlanetAt(2).cargo.end(), &cargo.Item(1)), 1);
}

TEST_F(CargoVoyageTest, ADamagedRecordLeavesThePoolUnchanged) {
    Level("3,3,3");
    CargoManager& cargo = Cargo();
    cargo.PlaceLevelCargo(ScenarioFile(kScenario), Game::kFreeform);
    BinaryWriter out;
    cargo.SaveAll(out);
    const std::string good = out.AsString();
    std::vector<CargoItem> before;
    for (int i = 0; i < cargo.ActiveCount(); ++i) before.push_back(cargo.Item(i));

    struct Damage {
        const char* name;
        size_t offset;
        uint8_t value;
    };
    const size_t r = 40 * CargoManager::kRecordSize;  // record of slot 40
    // Each row breaks one byte of slot 40's record, and its name says what that byte then claims.
    const Damage damages[] = {
        {"category 200", r + 4, 200},       {"destination 99", r + 16, 99}, {"slot number", r + 20, 7},
        {"negative weight", r + 15, 0xFF},  {"flag of 2", r + 57, 2},        {"hazardous and perishable", r + 59, 1},
        {"in the hold, not hazardous", r + 58, 1}, {"no such planet", r + 64, 29}, {"no such ship", r + 68, 1},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        std::string bytes = good;
        // These rows first set a second byte, so the record reaches the combination the row names.
        if (std::string(d.name) == "hazardous and perishable") bytes[r + 56] = 1;
        if (std::string(d.name) == "no such ship") bytes[r + 64] = 9;
        if (std::string(d.name) == "in the hold, not hazardous") bytes[r + 56] = 0;
        bytes[d.offset] = static_cast<char>(d.value);
        BinaryReader in(bytes);
        // A single bad record fails the whole load.
        EXPECT_FALSE(cargo.LoadAll(in));
        // A failed load must leave every slot as it was, both holder and weight.
        for (int i = 0; i < cargo.ActiveCount(); ++i) {
            ASSERT_EQ(cargo.Item(i).holder, before[static_cast<size_t>(i)].holder) << i;
            ASSERT_EQ(cargo.Item(i).weight, before[static_cast<size_t>(i)].weight) << i;
        }
    }
    // One byte short of the full pool.
    const std::string shortFile = good.substr(0, good.size() - 1);
    BinaryReader in(shortFile);
    EXPECT_FALSE(cargo.LoadAll(in)) << "a short file";
    // A slot near the end confirms that the short read also left the pool as it was.
    EXPECT_EQ(cargo.Item(cargo.ActiveCount() - 11).holder, before[static_cast<size_t>(cargo.ActiveCount() - 11)].holder);
}
}  // namespace
