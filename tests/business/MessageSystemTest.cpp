// The deferred operations: posted while a list is walked, carried out in
// posting order at the flush; missing targets do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/MessageSystem.h"
#include "business/ScreenQueue.h"
#include "people/PeopleFixture.h"
#include "shell/Diagnostics.h"

namespace {
// Cargo items arrive with the cargo manager; holders only keep their addresses.
CargoItem* FakeItem(int& storage) { return reinterpret_cast<CargoItem*>(&storage); }
}  // namespace

class MessageSystemTest : public PeopleFixture {
protected:
    MessageSystem& Messages() { return Registry::Get<MessageSystem>(); }
};

TEST_F(MessageSystemTest, PassengerAndCargoCodes) {
    FakeShip ship;
    Person a, b;
    int crate = 0, barrel = 0;
    struct Row {
        const char* what;
        std::vector<Person*> passengersBefore;
        int code;
        Person* person;
        std::vector<Person*> passengersAfter;
    };
    // Each row posts one code and flushes it. Codes 2 and 77 and removing someone not aboard all
    // leave the list unchanged.
    const std::vector<Row> rows = {
        {"6 adds", {&a}, MessageSystem::kAddPassenger, &b, {&a, &b}},
        {"7 removes", {&a, &b}, MessageSystem::kRemovePassenger, &a, {&b}},
        {"7 of someone not aboard", {&a}, MessageSystem::kRemovePassenger, &b, {&a}},
        {"code 2 does nothing", {&a}, 2, &b, {&a}},
        {"an unknown code does nothing", {&a}, 77, &b, {&a}},
    };
    for (const Row& r : rows) {
        ship.passengers = r.passengersBefore;
        Messages().Post(r.code, &ship, r.person);
        // Posting alone must not touch the list; the change happens only at the flush.
        EXPECT_EQ(ship.passengers, r.passengersBefore) << r.what << ": nothing before the flush";
        Messages().Flush();
        EXPECT_EQ(ship.passengers, r.passengersAfter) << r.what;
        // The flush empties the queue, so one row's message cannot run again in the next row.
        EXPECT_EQ(Messages().Pending(), 0u);
    }

    // Added and removed in one flush: the holder ends without the item.
    Messages().Post(MessageSystem::kAddCargo, &ship, FakeItem(crate));
    Messages().Post(MessageSystem::kAddCargo, &ship, FakeItem(barrel));
    Messages().Post(MessageSystem::kRemoveCargo, &ship, FakeItem(crate));
    Messages().Flush();
    EXPECT_EQ(ship.cargo, std::vector<CargoItem*>{FakeItem(barrel)});
}

TEST_F(MessageSystemTest, MissingTargetsDoNothingAndMissingPeopleAreReported) {
    Person a;
    int crate = 0;
    // Null holders for a passenger and for cargo, and a window code with -1, are all flushed
    // without a report and without a screen request.
    Messages().Post(MessageSystem::kAddPassenger, static_cast<GameObject*>(nullptr), &a);
    Messages().Post(MessageSystem::kAddCargo, static_cast<GameObject*>(nullptr), FakeItem(crate));
    Messages().PostWindow(MessageSystem::kCloseWindow, -1);
    // A marker report is planted first, so a report that mentions MessageSystem could only have
    // come from this flush.
    diag::AssertionFailed("marker", 0);
    Messages().Flush();
    EXPECT_EQ(diag::LastReport().find("MessageSystem"), std::string::npos) << "a missing holder is no fault";
    EXPECT_TRUE(Registry::Get<ScreenQueue>().Pending().screen.empty());

    FakeShip ship;
    // A null person on a real holder is reported with the source file's name, and the ship stays
    // empty.
    Messages().Post(MessageSystem::kAddPassenger, &ship, static_cast<Person*>(nullptr));
    Messages().Flush();
    EXPECT_NE(diag::LastReport().find("MessageSystem.cpp"), std::string::npos);
    EXPECT_TRUE(ship.passengers.empty());

    // The marker is planted again, so the next check sees only what the kResign flush reports.
    diag::AssertionFailed("marker", 0);
    Messages().Post(MessageSystem::kResign, static_cast<Person*>(nullptr));
    Messages().Flush();
    EXPECT_NE(diag::LastReport().find("MessageSystem.cpp"), std::string::npos);
}

TEST_F(MessageSystemTest, AChangeAskedDuringAWalkWaitsForTheFlush) {
    FakeShip ship;
    std::vector<Person> people(4);
    for (Person& p : people) ship.passengers.push_back(&p);
    size_t visited = 0;
    // Removing from the vector inside this range-for would invalidate its iterators; posting
    // defers the removal, so all four are visited and the size stays 4 until the flush.
    for (Person* p : ship.passengers) {
        ++visited;
        Messages().Post(MessageSystem::kRemovePassenger, &ship, p);
        EXPECT_EQ(ship.passengers.size(), 4u);
    }
    EXPECT_EQ(visited, 4u);
    Messages().Flush();
    EXPECT_TRUE(ship.passengers.empty());

    // Cleared at a level load: nothing runs.
    ship.passengers.push_back(&people[0]);
    Messages().Post(MessageSystem::kRemovePassenger, &ship, &people[0]);
    // ClearQueue drops the pending removal, so the following flush has nothing to run.
    Messages().ClearQueue();
    Messages().Flush();
    EXPECT_EQ(ship.passengers.size(), 1u);
}

TEST_F(MessageSystemTest, WindowCodesBecomeScreenRequests) {
    Messages().PostWindow(MessageSystem::kCloseWindow, 4);
    Messages().PostWindow(MessageSystem::kSelectTab, 6);
    EXPECT_TRUE(Registry::Get<ScreenQueue>().Pending().screen.empty());
    Messages().Flush();
    // Each window code becomes one screen request in posting order, with its argument in the last
    // field and -1 in the two before it.
    const std::vector<ScreenRequest> expected = {{ScreenRequest::kCloseWindow, -1, -1, 4},
                                                 {ScreenRequest::kSelectWindowTab, -1, -1, 6}};
    EXPECT_EQ(Registry::Get<ScreenQueue>().Take().screen, expected);
}
