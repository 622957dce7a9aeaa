/*
 * Tests the gameplay manager's passenger boarding, fares, hiring, droid purchase, wage talks and
 * smuggler advice. The fixture has five planets on one horizontal line, with the player's ship
 * docked at the first. SetUp writes a strings file whose sections give the lines that refusals,
 * hiring and advice put into dialogs, so the tests can check dialog text against a short list of
 * allowed variants. Each test builds its ship with DockedShip and its passengers with Waiting,
 * which registers the person at planet 1, then drives the manager through the registry and reads
 * back what it queued on the screen queue. Screen().Clear() between cases keeps dialogs from
 * earlier iterations out of the counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../ships/ShipFixture.h"
#include "app/GameMain.h"
#include "business/Company.h"
#include "business/GGameplayManager.h"
#include "business/ScreenQueue.h"
#include "people/Personality.h"
#include "platform/CRand.h"
#include "shell/DebugLog.h"
#include "shell/StringDatabase.h"

namespace {
// Compares pointers, not contents, so it tells whether this very person is in the list, which is
// how each move is checked on both the source and the destination list.
bool Holds(const std::vector<Person*>& list, const Person* p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}
}  // namespace

// Planets on one line: planet 1 at x 100 and the others at the distances the
// fare rule cares about (29, 30, 59 and 60 map units from it).
class GameplayManagerTest : public ShipFixture {
protected:
    void SetUp() override {
        ShipFixture::SetUp();
        // Opened so that warnings written during the test can be read back from
        // debugdata/debug.txt, as the location-mismatch test does.
        Registry::Get<DebugLog>().Open(kBuildString);
        // A section is read from entry 0 up to the first one missing.
        std::string messages = "[messages]\n";
        // The filler entries 0 to 34 make entry 35 ("Hiring") reachable; the hiring test expects
        // that title on its dialog.
        for (int i = 0; i < 35; ++i) messages += std::to_string(i) + "=Line " + std::to_string(i) + "\n";
        // The refusal sections have two variants each, which is why the assertions accept either
        // line, while advice has only one and is compared exactly.
        WriteFile("data/strings.muf",
                  messages + "35=Hiring\n"
                  "[notenoughstewards]\n0=Stewards needed.\n1=More stewards, please.\n"
                  "[notenoughcabins]\n0=No cabin left.\n1=Every cabin taken.\n"
                  "[advice]\n0=Lucky this time.\n");
        // The last argument is the planet count; throughout the tests PlanetAt(0) is planet 1, at
        // x 100.
        LoadPlanets(Planet(1, 100, 500) + Planet(2, 129, 500) + Planet(3, 130, 500) + Planet(4, 159, 500) +
                        Planet(5, 160, 500),
                    5);
    }

    GGameplayManager& Gameplay() { return Registry::Get<GGameplayManager>(); }
    ScreenQueue& Screen() { return Registry::Get<ScreenQueue>(); }

    // A ship of the player docked at planet 1 with these modules.
    std::unique_ptr<Ship> DockedShip(std::initializer_list<int> types) {
        auto ship = MakeShip(types);
        ship->SetName("Kestrel");
        // A null dockedAt is what makes BoardPassenger answer kNotHere, so this pointer is the
        // ship's presence at planet 1.
        ship->id = 0;
        ship->dockedAt = &PlanetAt(0);
        // The per-light-year price that the fare table below is worked out from.
        ship->passengerRate = 100;
        return ship;
    }

    // A passenger waiting at planet 1 who likes any ship (a generous fare expectation).
    Person& Waiting(int destination) {
        people_.push_back(std::make_unique<Person>());
        Person& p = *people_.back();
        // Ids start at 101 and grow with each call, so they are unique within a test, and the
        // destination sort has distinct ids to break ties with.
        p.id = 100 + static_cast<int>(people_.size());
        p.traveller = 1;
        p.destination = destination;
        p.boardingDelay = 0;
        p.personality->valueWeight = 1.0f;
        // With weight 1 and an expectation of 400 the person accepts a rate of 100; the refusal
        // test sets the expectation to 0 to get kUnwilling instead.
        p.personality->fareExpectation = 400.0f;
        p.location = &PlanetAt(0);
        // Both sides are set, the person's location and the planet's list, because a successful
        // boarding is checked to clear both.
        PlanetAt(0).AddPassenger(&p);
        return p;
    }
};

// The expected counts rise by three per steward: 2 board with none, 5 with one and 8 with two.
TEST_F(GameplayManagerTest, StewardsLimitHowManyBoard) {
    struct Case {
        int stewards;
        int boarded;  // of eight willing passengers, with cabins to spare
    } cases[] = {{0, 2}, {1, 5}, {2, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stewards);
        Screen().Clear();
        // Nine single cabins for eight passengers, so cabins can never be the reason for a refusal
        // here.
        auto ship = DockedShip({CABIN1, CABIN1, CABIN1, CABIN1, CABIN1, CABIN1, CABIN1, CABIN1, CABIN1});
        ship->crewCount[STEWARD] = c.stewards;
        int boarded = 0;
        // Each attempt uses a fresh waiting person; refused people stay on the planet and do not
        // affect later attempts.
        for (int i = 0; i < 8; ++i)
            if (Gameplay().BoardPassenger(&Waiting(1), ship.get()) == GGameplayManager::Boarding::kBoarded) ++boarded;
        EXPECT_EQ(boarded, c.boarded);
        EXPECT_EQ(static_cast<int>(ship->passengers.size()), c.boarded);
        // Each refusal is a crew message with one of the stewards' lines.
        const auto& asked = Screen().Pending().dialogs;
        // Each refused attempt is expected to queue one dialog, so the dialog count is eight minus
        // those boarded.
        ASSERT_EQ(static_cast<int>(asked.size()), 8 - c.boarded);
        for (const DialogRequest& d : asked) {
            EXPECT_EQ(d.type, DialogRequest::kCrewMessage);
            EXPECT_TRUE(d.text == "Stewards needed." || d.text == "More stewards, please.") << d.text;
        }
    }
}

// Distance is divided into 30-unit light years and truncated, then multiplied by the rate and the
// cabin factor: 29 units give 0 × 100 = 0, and 60 units give 2 × 100 = 200, which CABIN2 scales to
// 140.
TEST_F(GameplayManagerTest, FaresCountWholeLightYearsAndTheCabinClass) {
    struct Case {
        int destination;
        int cabin;
        int fare;
    } cases[] = {
        {1, CABIN1, 0},    // 29 units: no whole light year
        {2, CABIN1, 100},  // 30 units
        {3, CABIN1, 100},  // 59 units
        {4, CABIN1, 200},  // 60 units
        {4, CABIN2, 140},  // 0.7 of the price
        {3, CABIN3, 50},   // 0.5 of the price
    };
    for (const Case& c : cases) {
        // The destination times 100 plus the cabin tells the rows apart in failure output.
        SCOPED_TRACE(c.destination * 100 + c.cabin);
        auto ship = DockedShip({c.cabin});
        ship->passengerRate = 100;
        Person& p = Waiting(c.destination);
        // The third argument asks for silent boarding. The checks after it show the person moved
        // from the planet's list to the ship's list, with location and module set on both sides.
        ASSERT_TRUE(Gameplay().Board(p, *ship, true));
        EXPECT_EQ(p.fare, c.fare);
        EXPECT_EQ(p.module, ship->modules[0].get());
        EXPECT_EQ(ship->modules[0]->occupant, &p);
        EXPECT_EQ(p.location, ship.get());
        EXPECT_TRUE(Holds(ship->passengers, &p));
        EXPECT_FALSE(Holds(PlanetAt(0).passengers, &p));
    }
    // Light years are truncated before the price is applied, and the result is truncated.
    EXPECT_EQ(GGameplayManager::Fare(89.9, 33, 0.7), 46);  // 2 LY × 33 × 0.7 = 46.2
    // A negative distance gives 0, never a negative fare.
    EXPECT_EQ(GGameplayManager::Fare(-5.0, 33, 1.0), 0);
}

TEST_F(GameplayManagerTest, BoardingPushesTheShipsPriceIntoThePlanetsGoingRate) {
    // The ship asks 300 against a going rate of 80; only the direction of the change is checked,
    // not its size.
    PlanetAt(0).passengerGoingRate = 80;
    auto ship = DockedShip({CABIN1});
    ship->passengerRate = 300;
    ASSERT_TRUE(Gameplay().Board(Waiting(3), *ship, true));
    EXPECT_GT(PlanetAt(0).passengerGoingRate, 80);
}

TEST_F(GameplayManagerTest, RefusalsWithoutACabinOrWillingness) {
    // A cargo module only, with three stewards aboard, so a missing cabin is the only possible
    // cause of refusal.
    auto full = DockedShip({CARGO});
    full->crewCount[STEWARD] = 3;
    Person& p = Waiting(2);
    EXPECT_EQ(Gameplay().BoardPassenger(&p, full.get()), GGameplayManager::Boarding::kNoCabin);
    ASSERT_EQ(Screen().Pending().dialogs.size(), 1u);
    const std::string said = Screen().Pending().dialogs[0].text;
    EXPECT_TRUE(said == "No cabin left." || said == "Every cabin taken.") << said;
    EXPECT_EQ(p.location, &PlanetAt(0));

    // A passenger who does not like the ship is not asked twice: nothing is said.
    Screen().Clear();
    auto ship = DockedShip({CABIN1});
    Person& choosy = Waiting(2);
    // An expectation of 0 makes this passenger refuse the ship's rate of 100; this refusal queues
    // no dialog at all.
    choosy.personality->fareExpectation = 0.0f;
    EXPECT_EQ(Gameplay().BoardPassenger(&choosy, ship.get()), GGameplayManager::Boarding::kUnwilling);
    EXPECT_TRUE(Screen().Pending().dialogs.empty());
    EXPECT_TRUE(ship->passengers.empty());

    // A click that arrives after the ship left, or for someone already gone, does nothing.
    Person& late = Waiting(2);
    // With dockedAt cleared the ship counts as gone, and the person is left where they were.
    ship->dockedAt = nullptr;
    EXPECT_EQ(Gameplay().BoardPassenger(&late, ship.get()), GGameplayManager::Boarding::kNotHere);
    EXPECT_EQ(late.location, &PlanetAt(0));
}

TEST_F(GameplayManagerTest, SilentBoardingOfAShipAlreadyGivenItsCourse) {
    // A rival boards after it was sent on its way: in transit, but still at the planet.
    auto ship = DockedShip({CABIN1, CABIN2});
    // The state says in transit while dockedAt still points at planet 1; Board goes by the ship
    // being at the planet and still succeeds.
    ship->SetState(Ship::kInTransit);
    Person& p = Waiting(4);
    Person& q = Waiting(2);
    // p takes one cabin and q the other, so the ship is full after these two.
    EXPECT_TRUE(Gameplay().Board(p, *ship, true));
    EXPECT_TRUE(Gameplay().Board(q, *ship, true));
    EXPECT_TRUE(Screen().Pending().screen.empty());
    // Unsorted: in boarding order.
    EXPECT_EQ(ship->passengers, (std::vector<Person*>{&p, &q}));
    // The ship is full now: a further boarding is refused and nothing changes.
    Person& r = Waiting(2);
    // With both cabins taken, Board returns false and leaves r's location and module untouched.
    EXPECT_FALSE(Gameplay().Board(r, *ship, true));
    EXPECT_EQ(r.location, &PlanetAt(0));
    EXPECT_EQ(r.module, nullptr);
}

TEST_F(GameplayManagerTest, BoardingSomeoneFromElsewhereWarnsAndKeepsOneList) {
    auto ship = DockedShip({CABIN1, CABIN1});
    Person& p = Waiting(2);
    // Moves p to planet 4 by hand, keeping the person and the planet list consistent, so that the
    // ship at planet 1 boards someone whose recorded location differs.
    PlanetAt(0).RemovePassenger(&p);
    p.location = &PlanetAt(3);
    PlanetAt(3).AddPassenger(&p);
    // Non-silent boarding still succeeds. It logs the mismatch and takes p off planet 4's list,
    // the one p was actually on, so p ends up in only the ship's list.
    EXPECT_TRUE(Gameplay().Board(p, *ship, false));
    EXPECT_NE(ReadFile("debugdata/debug.txt").find("Location mismatch for passenger when boarding"), std::string::npos);
    EXPECT_FALSE(Holds(PlanetAt(3).passengers, &p));
    EXPECT_TRUE(Holds(ship->passengers, &p));
    // Not silent: the trading view is told.
    ASSERT_FALSE(Screen().Pending().screen.empty());
    EXPECT_EQ(Screen().Pending().screen.back().kind, ScreenRequest::kOpenTradingView);
    EXPECT_TRUE(Screen().Pending().screen.back().onlyIfCurrent);
}

TEST_F(GameplayManagerTest, PlayersBoardingSortsByDestinationName) {
    auto ship = DockedShip({CABIN1, CABIN1, CABIN1});
    // One steward allows up to five passengers, so all three boardings are expected to succeed.
    ship->crewCount[STEWARD] = 1;
    Person& toFive = Waiting(4);
    Person& toTwo = Waiting(1);
    Person& toTwoLater = Waiting(1);
    // Boarded through BoardPassenger, the player's path, which, unlike the silent Board path
    // above, leaves the list sorted.
    for (Person* p : {&toFive, &toTwo, &toTwoLater})
        ASSERT_EQ(Gameplay().BoardPassenger(p, ship.get()), GGameplayManager::Boarding::kBoarded);
    // "Planet 2" before "Planet 5"; one destination: the higher id first.
    EXPECT_EQ(ship->passengers, (std::vector<Person*>{&toTwoLater, &toTwo, &toFive}));
}

TEST_F(GameplayManagerTest, DroidsAreBoughtWithTheCashInHand) {
    struct Case {
        double cash;
        bool bought;
    } cases[] = {{6000, true}, {5999, false}, {0, false}, {9000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash);
        auto ship = DockedShip({CABIN1});
        Person* droid = MakePerson(NO_JOB, 0, true);
        // Cargo-hand skill 10 is above pilot 3, and the bought droid is expected to take the
        // CARGOHAND job.
        droid->skills[CARGOHAND].value = 10;
        droid->skills[PILOT].value = 3;
        droid->price = 6000;
        droid->location = &PlanetAt(0);
        PlanetAt(0).crew.push_back(droid);
        Player().cash = c.cash;
        // Reset for each case, so that the capital entry equals this purchase's 6000 alone.
        Player().ledger = {};
        EXPECT_EQ(Gameplay().BuyDroid(*droid, *ship), c.bought);
        if (c.bought) {
            EXPECT_DOUBLE_EQ(Player().cash, c.cash - 6000);
            EXPECT_DOUBLE_EQ(Player().ledger[Company::kCapital], 6000);
            EXPECT_EQ(droid->job, CARGOHAND);
            EXPECT_TRUE(Holds(ship->crew, droid));
            EXPECT_FALSE(Holds(PlanetAt(0).crew, droid));
            EXPECT_EQ(droid->employer, &Player());
            EXPECT_EQ(ship->crewCount[CARGOHAND], 1);
        } else {
            EXPECT_DOUBLE_EQ(Player().cash, c.cash);
            EXPECT_EQ(droid->job, NO_JOB);
            EXPECT_TRUE(ship->crew.empty());
        }
        // Cleared so that the next case starts without the previous droid on the planet or on the
        // payroll.
        PlanetAt(0).crew.clear();
        Player().employees.clear();
    }
}

TEST_F(GameplayManagerTest, HiringACandidateOpensTheTalkAndAnEmployeeTransfers) {
    auto ship = DockedShip({CABIN1, CREW, CREW});
    Person* candidate = MakePerson(NO_JOB, 0);
    candidate->skills[PILOT].value = 7;
    candidate->wagePaid = 140;
    candidate->hoursEmployed = 33;
    candidate->location = &PlanetAt(0);
    PlanetAt(0).crew.push_back(candidate);
    // The candidate is not the player's employee, so Hire opens a hiring talk instead of putting
    // the candidate aboard.
    Gameplay().Hire(candidate, ship.get());
    const ScreenBatch& asked = Screen().Pending();
    ASSERT_EQ(asked.dialogs.size(), 1u);
    EXPECT_EQ(asked.dialogs[0].type, DialogRequest::kHire);
    EXPECT_EQ(asked.dialogs[0].title, "Hiring");
    EXPECT_EQ(asked.dialogs[0].parameter, candidate->id);
    EXPECT_EQ(asked.dialogs[0].wage, 140);  // the talk opens at the wage asked
    EXPECT_TRUE(asked.dialogs[0].Offers(DialogRequest::kClose));
    ASSERT_FALSE(asked.sounds.empty());
    EXPECT_EQ(asked.sounds[0].number, GGameplayManager::kTalkSound);
    // Hire resets hours employed from 33 to 0 even though the candidate is not aboard yet.
    EXPECT_EQ(candidate->hoursEmployed, 0);
    EXPECT_TRUE(ship->crew.empty());

    // One of the company's own people ashore comes aboard at once.
    Screen().Clear();
    Person* own = MakePerson(PILOT, 6);
    own->location = &PlanetAt(0);
    PlanetAt(0).crew.push_back(own);
    // As the player's own employee, this person takes Hire's direct path: no dialog, straight
    // aboard with a module assigned.
    Player().AddEmployee(own);
    Gameplay().Hire(own, ship.get());
    EXPECT_TRUE(Screen().Pending().dialogs.empty());
    EXPECT_TRUE(Holds(ship->crew, own));
    EXPECT_EQ(own->location, ship.get());
    EXPECT_NE(own->module, nullptr);
    Player().employees.clear();
}

TEST_F(GameplayManagerTest, WageTalkIsAskedAboutTheMember) {
    Person* member = MakePerson(NAVIGATOR, 6);
    member->wagePaid = 90;
    // The dialog's parameter carries the member's id, and the talk sound is queued with it.
    Gameplay().OpenWageTalk(member);
    const ScreenBatch& asked = Screen().Pending();
    ASSERT_EQ(asked.dialogs.size(), 1u);
    EXPECT_EQ(asked.dialogs[0].type, DialogRequest::kWageTalk);
    EXPECT_EQ(asked.dialogs[0].parameter, member->id);
    ASSERT_FALSE(asked.sounds.empty());
    EXPECT_EQ(asked.sounds[0].number, GGameplayManager::kTalkSound);
}

TEST_F(GameplayManagerTest, SmugglerAdviceComesOneTimeInThree) {
    // The same draws decide: advice exactly when the generator's next value is divisible by 3.
    int expected = 0;
    crand::Seed(77);
    // Counts how many of the sixty draws after seed 77 are divisible by 3; reseeding then makes
    // SmugglerAdvice see the same sequence.
    for (int i = 0; i < 60; ++i) expected += crand::Next() % 3 == 0;
    crand::Seed(77);
    for (int i = 0; i < 60; ++i) Gameplay().SmugglerAdvice();
    const auto& asked = Screen().Pending().dialogs;
    // The dialog queue stops at kMaxDialogs, so the expected count is the smaller of the two.
    ASSERT_EQ(static_cast<int>(asked.size()), std::min<int>(expected, static_cast<int>(ScreenQueue::kMaxDialogs)));
    EXPECT_EQ(asked[0].text, "Lucky this time.");
    // The same title that CrewMessage gives a message with sender -1 and no name.
    EXPECT_EQ(asked[0].title, "Message for you:");
    EXPECT_EQ(asked[0].value, -1);
}
