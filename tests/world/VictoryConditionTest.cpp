// Mission goals won and lost, bankruptcy in every game type, the ten-day
// warning and the goal text, on a shipped scenario loaded as a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/GameMain.h"
#include "app/Simulation.h"
#include "business/Company.h"
#include "business/DialogRequest.h"
#include "business/ScreenQueue.h"
#include "people/CargoItem.h"
#include "people/CargoManager.h"
#include "people/Person.h"
#include "platform/Registry.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"
#include "ships/Module.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "support/TestRoot.h"
#include "world/Destinations.h"
#include "world/VictoryCondition.h"

namespace {
class VictoryConditionTest : public TestRoot {
protected:
    void SetUp() override {
        TestRoot::SetUp();
        // The shipped data tree is copied into the test root so that Start can open the real
        // Courier scenario. Overwriting lets a repeated copy into the same root succeed.
        std::filesystem::copy(std::filesystem::path(CORVANTA_SOURCE_DIR) / "data", root_ / "data",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    // Courier as a new game of the given type, the clock at 1 January 00:00.
    void Start(int gameType) {
        // The game type is set before the scenario starts, so the level starts as a mission or a
        // freeform game.
        Registry::Get<Game>().gameType = gameType;
        Simulation sim(clock);
        std::string error;
        ASSERT_TRUE(sim.Start("data/maps/Courier.scn", error)) << error;
        // Draining the queue here keeps start-up dialogs out of what later checks read.
        Registry::Get<ScreenQueue>().Take();
    }

    Game& TheGame() { return Registry::Get<Game>(); }
    VictoryCondition& Goal() { return TheGame().victory; }
    // An hour of the year becomes a day and an hour, at minute 0. For example, 501 becomes day 20,
    // hour 21.
    void At(int hourOfYear) { Registry::Get<GDate>().SetDate(hourOfYear / 24, hourOfYear % 24, 0); }

    // Reads the pending dialog types without removing them, unlike Take.
    std::vector<int> DialogTypes() {
        std::vector<int> types;
        for (const DialogRequest& d : Registry::Get<ScreenQueue>().Pending().dialogs) types.push_back(d.type);
        return types;
    }

    // Returns the first ship owned by the player, or ship 0 if none is. At least one ship must
    // exist.
    Ship& PlayerShip() {
        ShipManager& fleet = Registry::Get<ShipManager>();
        for (int i = 0; i < fleet.Count(); ++i)
            if (fleet.GetShip(i)->IsPlayers()) return *fleet.GetShip(i);
        return *fleet.GetShip(0);
    }
};

TEST_F(VictoryConditionTest, TheLevelHeaderGivesTheGoal) {
    Start(Game::kMission);
    // Courier's header sets a module goal of type 11, a limit of 1440 hours (60 days) and one
    // required item, with no progress yet.
    EXPECT_EQ(Goal().type, VictoryCondition::kModule);
    EXPECT_EQ(Goal().moduleType, 11);
    EXPECT_EQ(Goal().timeLimit, 1440);
    EXPECT_EQ(Goal().requiredCount, 1);
    EXPECT_EQ(Goal().progress, 0);
    EXPECT_FALSE(Goal().disabled);
    EXPECT_FALSE(TheGame().bankruptcyReported);
}

// Each goal type, met and not met, and lost once its time has passed.
TEST_F(VictoryConditionTest, EveryGoalTypeIsWonWhenMetAndLostAfterItsTime) {
    struct Case {
        const char* what;
        int type;
        bool met;
    };
    const Case cases[] = {
        {"module aboard at home", VictoryCondition::kModule, true},
        {"module missing", VictoryCondition::kModule, false},
        {"cargo delivered", VictoryCondition::kCargo, true},
        {"cargo short", VictoryCondition::kCargo, false},
        {"cash reached", VictoryCondition::kCash, true},
        {"cash short", VictoryCondition::kCash, false},
        {"no goal", VictoryCondition::kNone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting before each case keeps the previous case's level-over state and dialogs from
        // leaking in.
        ResetGameState();
        Start(Game::kMission);
        Ship& ship = PlayerShip();
        VictoryCondition& goal = Goal();
        goal.type = c.type;
        goal.timeLimit = 500;
        // The goal's home planet is the planet the ship is docked at, or 0 when it is not docked.
        goal.homePlanet = ship.dockedAt ? ship.dockedAt->id : 0;
        // The module goal asks for a type the ship carries, or one it lacks.
        const int carried = ship.modules.front()->type;
        int lacking = 0;
        while (lacking < 17 && ship.config.Count(lacking) > 0) ++lacking;
        goal.moduleType = c.met ? carried : lacking;
        goal.quantity = 50;
        // With a quantity of 50, progress of exactly 50 counts as met and 49 does not. A cash goal
        // of 100 is met by the player's 5000, while 1,000,000 is not.
        goal.progress = c.met ? 50 : 49;
        goal.cash = c.met ? 100 : 1'000'000;
        TheGame().Player().cash = 5000;
        At(100);
        EXPECT_EQ(goal.IsWon(), c.met);
        EXPECT_FALSE(goal.IsLost());
        TheGame().CheckEndOfLevel();
        // A met goal ends the level and stops the simulation. It queues just the level-completed
        // dialog and writes the level's header id to COMPLETED in the config file.
        EXPECT_EQ(TheGame().levelOver, c.met);
        EXPECT_EQ(TheGame().simulationRunning, !c.met);
        if (c.met) {
            EXPECT_EQ(DialogTypes(), std::vector<int>{DialogRequest::kLevelCompleted});
            EXPECT_EQ(ReadProfileInt("config", "COMPLETED", -1, kConfigFile), TheGame().header.id);
            continue;
        }
        // Hour 501 is past the 500-hour limit. Every unmet goal is then lost, including no goal at
        // all. Losing queues only the out-of-time dialog, pauses, stops the simulation and sets
        // bankruptcyReported.
        At(501);
        EXPECT_TRUE(goal.IsLost());
        TheGame().CheckEndOfLevel();
        EXPECT_EQ(DialogTypes(), std::vector<int>{DialogRequest::kOutOfTime});
        EXPECT_FALSE(TheGame().simulationRunning);
        EXPECT_TRUE(TheGame().IsPaused());
        EXPECT_TRUE(TheGame().bankruptcyReported);
    }
}

TEST_F(VictoryConditionTest, ADisabledGoalNeitherSucceedsNorFails) {
    Start(Game::kMission);
    Goal().type = VictoryCondition::kCash;
    Goal().cash = 1;
    Goal().disabled = true;
    // A disabled goal ignores both a cash target of 1 and a clock five hours past its limit.
    At(Goal().timeLimit + 5);
    EXPECT_FALSE(Goal().IsWon());
    EXPECT_FALSE(Goal().IsLost());
}

// The construction value 18 and objects outside the tables are "none", never an index.
TEST_F(VictoryConditionTest, AnUnknownModuleOrCategoryNamesNothingAndIsNeverWon) {
    Start(Game::kMission);
    for (int object : {18, -1, 1000}) {
        SCOPED_TRACE(object);
        Goal().type = VictoryCondition::kModule;
        Goal().moduleType = object;
        Goal().homePlanet = object;
        // Because 18 is a valid cargo category, that case uses 31 for the category so that each
        // field is out of its table.
        Goal().cargoCategory = object == 18 ? 31 : object;  // 18 is a real cargo category
        EXPECT_FALSE(Goal().IsWon());
        // An unknown object maps to -1 and to empty names rather than to a table entry, and the
        // goal text still comes out as three lines.
        EXPECT_EQ(Goal().GoalModuleType(), -1);
        EXPECT_EQ(Goal().CategoryName(), "");
        EXPECT_EQ(Goal().HomePlanetName(), "");
        EXPECT_EQ(Goal().GoalText().size(), 3u);
    }
}

TEST_F(VictoryConditionTest, BankruptcyIsShownOnceAndEndsNoFreeformGame) {
    for (int type : {Game::kFreeform, Game::kMission}) {
        SCOPED_TRACE(type);
        ResetGameState();
        Start(type);
        Goal().timeLimit = 5000;
        Goal().type = VictoryCondition::kCash;
        Goal().cash = 1'000'000;
        // Cash that is not above 0 is bankrupt in both game types. The bankrupt dialog pauses the
        // game but neither ends the level nor stops the simulation.
        TheGame().Player().cash = 0;  // not above 0 is bankrupt
        At(10);
        TheGame().CheckEndOfLevel();
        EXPECT_EQ(DialogTypes(), std::vector<int>{DialogRequest::kBankrupt});
        EXPECT_TRUE(TheGame().IsPaused());
        EXPECT_TRUE(TheGame().bankruptcyReported);
        EXPECT_FALSE(TheGame().levelOver);
        EXPECT_TRUE(TheGame().simulationRunning);
        // Closing the box lets the level go on.
        Registry::Get<ScreenQueue>().AnswerByDefault();
        EXPECT_FALSE(TheGame().IsPaused());
        At(11);
        TheGame().CheckEndOfLevel();
        EXPECT_TRUE(DialogTypes().empty());
    }
}

TEST_F(VictoryConditionTest, TheTenDayWarningComesOnceAtExactly240HoursLeft) {
    Start(Game::kMission);
    ASSERT_FALSE(TheGame().Player().employees.empty());
    // With a 1000-hour limit, 240 hours are left at hour 760. Checking every hour from 700 to 900
    // and draining the queue each time shows that only that hour sends the crew message, and that
    // it comes from the first employee.
    Goal().timeLimit = 1000;
    int warnings = 0;
    for (int h = 700; h <= 900; ++h) {
        At(h);
        TheGame().CheckEndOfLevel();
        for (const DialogRequest& d : Registry::Get<ScreenQueue>().Take().dialogs) {
            EXPECT_EQ(h, 760);
            EXPECT_EQ(d.type, DialogRequest::kCrewMessage);
            EXPECT_EQ(d.value, TheGame().Player().employees.front()->id);
            ++warnings;
        }
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(VictoryConditionTest, OnlyTimelyDeliveriesOfTheGoalCategoryCount) {
    Start(Game::kMission);
    Goal().type = VictoryCondition::kCargo;
    Goal().cargoCategory = 3;
    Goal().quantity = 100;
    At(300);
    struct Case {
        const char* what;
        int category;
        bool perishable;
        int deadline;
        int expected;
    };
    // Each 20-ton delivery of category 3 counts. Another category adds nothing. A perishable item
    // counts when its deadline hour equals the current hour (300) and not when it is one hour
    // earlier (299). Progress therefore goes 20, 20, 40, 40.
    const Case cases[] = {
        {"goal category", 3, false, 0, 20},
        {"other category", 4, false, 0, 20},
        {"perishable in time", 3, true, 300, 40},
        {"perishable late", 3, true, 299, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CargoItem item;
        item.category = c.category;
        item.weight = 20;
        item.perishable = c.perishable;
        item.deadlineHour = c.deadline;
        Goal().OnCargoDelivered(item, PlayerShip());
        EXPECT_EQ(Goal().progress, c.expected);
    }
    // Each counted delivery short of the goal is cheered by the crew.
    const auto dialogs = Registry::Get<ScreenQueue>().Take().dialogs;
    // Only the two counted deliveries raise a message. The second reports 20 tons and the 100 - 40
    // = 60 tons still to go.
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_NE(dialogs[1].text.find("delivered 20 tons of"), std::string::npos);
    EXPECT_NE(dialogs[1].text.find("Only another 60 to go"), std::string::npos);
}

TEST_F(VictoryConditionTest, TheInstantWinCheatCompletesTheMissionAndIsCleared) {
    Start(Game::kMission);
    Goal().timeLimit = 5000;
    Company::SetCheat(Company::kWinLevel);
    // The win-level cheat ends the level on the next check and is cleared by it.
    TheGame().CheckEndOfLevel();
    EXPECT_TRUE(TheGame().levelOver);
    EXPECT_FALSE(Company::CheatActive(Company::kWinLevel));
    // Nothing is checked once the level is over.
    Registry::Get<ScreenQueue>().Take();
    // Once the level is over, even negative cash raises no dialog.
    TheGame().Player().cash = -5;
    TheGame().CheckEndOfLevel();
    EXPECT_TRUE(DialogTypes().empty());
}

TEST_F(VictoryConditionTest, TheGoalTextPlacesEachLine) {
    Start(Game::kMission);
    Goal().type = VictoryCondition::kCargo;
    Goal().cargoCategory = 0;
    Goal().quantity = 300;
    Goal().progress = 120;
    Goal().timeLimit = 24 * 30;
    auto lines = Goal().GoalText();
    ASSERT_EQ(lines.size(), 5u);
    // A cargo goal gives five lines at x = 10, each 12 pixels below the last, starting at y = 28
    // (so 28, 40, 52, 64 and 76). The limit of 720 hours is shown as 30 days.
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].x, 10);
        EXPECT_EQ(lines[i].y, 28 + 12 * static_cast<int>(i));
    }
    EXPECT_EQ(lines[2].text, "Tons required: 300");
    EXPECT_EQ(lines[3].text, "Tons delivered: 120");
    EXPECT_EQ(lines[4].text, "Days allowed: 30");
    Goal().type = VictoryCondition::kCash;
    Goal().cash = 1250000;
    lines = Goal().GoalText();
    ASSERT_EQ(lines.size(), 1u);
    // A cash goal is one line that wraps at 300 pixels, with thousands separators in the amount.
    EXPECT_EQ(lines[0].text, "Build up a bank balance of 1,250,000 within 30 days");
    EXPECT_EQ(lines[0].wrapWidth, 300);
}
}  // namespace
