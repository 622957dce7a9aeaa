/*
 * Checks how the person pool is built and managed: pool sizes and id ranges, repeatability,
 * placement of scenario-defined persons, lookup, levels without planets or with unreachable skill
 * minimums, and clearing. Persons are laid out by id in three blocks: passengers first, then
 * candidates, then droids. Every person must stand in exactly one list of one location, so the
 * tests add up those lists and compare the sum with the pool size. LoadLevelFrom builds level and
 * pool from a scenario text, while CreatePeople builds a pool directly on planets loaded with
 * LoadPlanets.
 */
#include <gtest/gtest.h>

#include <set>

#include "PeopleFixture.h"
#include "platform/CRand.h"
#include "shell/Diagnostics.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"

using PopulationTest = PeopleFixture;

namespace {
bool Holds(const std::vector<Person*>& list, const Person* p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}
}  // namespace

TEST_F(PopulationTest, PoolSizesAndIdRanges) {
    struct Case {
        const char* path;
        int n, passengers, candidates, droids;
    } cases[] = {
        {"data/maps/test.scn", 800, 740, 40, 20},
        {"data/maps/random_map3.rnd", 1600, 1480, 80, 40},
    };
    // A pool of 800 splits into 740 passengers, 40 candidates and 20 droids, and 1600 doubles each
    // block.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        LoadLevelFrom(c.path, Scenario(4));
        const auto& persons = People().Persons();
        ASSERT_EQ(static_cast<int>(persons.size()), c.n);
        EXPECT_EQ(People().Total(), c.n);
        EXPECT_EQ(PersonManager::PassengerCount(c.n), c.passengers);
        EXPECT_EQ(PersonManager::CandidateCount(c.n), c.candidates);
        EXPECT_EQ(PersonManager::DroidCount(c.n), c.droids);
        size_t listed = 0;
        for (int i = 0; i < 4; ++i) listed += PlanetAt(i).passengers.size() + PlanetAt(i).crew.size();
        EXPECT_EQ(listed, persons.size());  // everybody stands in exactly one list
        const int droidPrice = static_cast<int>(Registry::Get<Settings>().BaseDroidPrice);
        int promoted = 0, churned = 0;  // the first hour's churn swaps a few flags
        // Ids follow the blocks: ids below passengers are passengers, the next candidates ids are
        // candidates, and the rest are droids.
        for (int id = 0; id < c.n; ++id) {
            const Person& p = *persons[static_cast<size_t>(id)];
            ASSERT_EQ(p.id, id);
            ASSERT_NE(p.location, nullptr);
            ASSERT_TRUE(p.location->isPlanet);
            EXPECT_EQ(p.employer, nullptr);
            EXPECT_LE(p.name.size(), 31u);
            if (id < c.passengers) {
                // A passenger with traveller 0 became local through churn, and a candidate with
                // traveller 1 left. Each swap moves one of each, so the two counts must match.
                promoted += p.traveller == 0;
                EXPECT_TRUE(p.isHuman && !p.isDroid);
                EXPECT_TRUE(Holds(p.location->passengers, &p)) << id;
                EXPECT_DOUBLE_EQ(p.morale, 50.0);
                // Passenger portraits avoid 12 to 15 on the first page, the range droids draw from
                // (12 to 14), and stay within 16 to 23 on the second.
                EXPECT_TRUE(p.portrait < 12 || (p.portrait >= 16 && p.portrait < 24)) << p.portrait;
                for (const Skill& s : p.skills) EXPECT_TRUE(s.value >= 0 && s.value <= 9);
                EXPECT_TRUE(p.updateCountdown >= 0 && p.updateCountdown < 6);
            } else if (id < c.passengers + c.candidates) {
                churned += p.traveller == 1;
                EXPECT_TRUE(p.isHuman && !p.isDroid);
                EXPECT_TRUE(Holds(p.location->crew, &p)) << id;
                EXPECT_TRUE(p.HasQualifyingSkill()) << id;
                EXPECT_EQ(p.wagePaid, p.wageDemand);
                for (const Skill& s : p.skills) EXPECT_TRUE(s.value >= 0 && s.value <= 10);
            } else {
                EXPECT_TRUE(p.isDroid && !p.isHuman) << id;
                EXPECT_TRUE(Holds(p.location->crew, &p)) << id;
                EXPECT_DOUBLE_EQ(p.morale, 100.0);
                EXPECT_TRUE(p.portrait >= 12 && p.portrait <= 14);
                ASSERT_EQ(p.name.size(), 5u);
                EXPECT_TRUE(p.name[0] >= 'A' && p.name[0] <= 'Z' && p.name[1] >= '0' && p.name[1] <= '9' &&
                            p.name[2] == '-' && p.name[3] >= 'A' && p.name[3] <= 'Z' && p.name[4] >= '0' &&
                            p.name[4] <= '9')
                    << p.name;
                int tens = 0, zeros = 0;
                // A droid has exactly one skill at 10, and it is the skill of its job.
                for (const Skill& s : p.skills) (s.value == 10 ? tens : zeros) += 1;
                EXPECT_EQ(tens, 1);
                EXPECT_EQ(p.skills[static_cast<size_t>(p.job)].value, 10);
                EXPECT_GE(p.price, droidPrice);
                EXPECT_LE(p.price, droidPrice + 999);
            }
        }
        EXPECT_EQ(promoted, churned);
        EXPECT_LT(churned, c.candidates / 4);
        const PersonManager::Census census = People().TakeCensus();
        // The census puts each person in one group, so the groups add up to N. No droid has been
        // sold yet, so all 20 or 40 are for sale.
        EXPECT_EQ(census.waiting + census.aboard + census.candidates + census.droidsForSale + census.employees, c.n);
        EXPECT_EQ(census.droidsForSale, c.droids);
    }
}

TEST_F(PopulationTest, SameSeedSamePopulation) {
    LoadLevelFrom(kScenario, Scenario(5));
    const uint64_t first = People().Digest();
    std::vector<std::string> names;
    for (const auto& p : People().Persons()) names.push_back(p->name);
    Restart();
    LoadLevelFrom(kScenario, Scenario(5));
    // Rebuilding after Restart from the same scenario must give the same digest and the same names
    // in the same order.
    EXPECT_EQ(People().Digest(), first);
    std::set<std::string> distinct;
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(People().Persons()[i]->name, names[i]);
        distinct.insert(names[i]);
    }
    EXPECT_GT(distinct.size(), 300u);  // the small test rules still give varied names
}

TEST_F(PopulationTest, ScenarioPersonsReplaceTheFirstPassengers) {
    const std::string header = "placedpeople=7\n";
    // placedpeople=7 lets the seven person sections overwrite persons 0 to 6, so the pool stays at
    // 800.
    std::string text = Scenario(3, header);
    text += "[shiptotal]\nnumships=2\n";
    text += "[ship1]\nname=Kestrel\nowner=0\ndocked=2\nmodules=1,5,5,0\n";
    text += "[ship2]\nname=Drifter\nowner=-1\ndocked=1\nmodules=1\n";
    // Location type 1 is a planet counted from 0 and type 2 a ship counted from 1. Person 1 lands
    // on PlanetAt(1), and person 2 on ship 1, which GetShip(0) returns.
    text += "[person1]\nname=Ada Quill\ndestination=2\nlocationtype=1\nlocationindex=1\njob=3\n"
            "pilot=1\nnavigator=2\ncargohand=3\nsteward=9\nengineer=4\n";
    text += "[person2]\nname=Bo Tarrant\ndestination=0\nlocationtype=2\nlocationindex=1\njob=0\npilot=8\n";
    // Bad placements: ship number 0 (index 0), ship 999, planet -3, no type at all.
    text += "[person3]\nname=Cy Nobody\nlocationtype=2\nlocationindex=0\njob=1\n";
    text += "[person4]\nname=Di Faraway\nlocationtype=2\nlocationindex=999\njob=7\npilot=40\n";
    text += "[person5]\nname=Ed Minus\nlocationtype=1\nlocationindex=-3\ndestination=44\n";
    text += "[person6]\nname=A name far longer than thirty-one characters\n";
    // The ownerless ship has no bunk: a human is refused and stays ashore.
    text += "[person7]\nname=Fy Stowaway\nlocationtype=2\nlocationindex=2\njob=0\n";
    LoadLevelFrom(kScenario, text);
    ASSERT_EQ(People().Persons().size(), 800u);
    ShipManager& ships = Registry::Get<ShipManager>();
    Ship* kestrel = ships.GetShip(0);
    ASSERT_NE(kestrel, nullptr);

    Person* ada = People().GetPerson(0);
    ASSERT_NE(ada, nullptr);
    EXPECT_EQ(ada->name, "Ada Quill");
    EXPECT_EQ(ada->destination, 2);
    EXPECT_EQ(ada->job, STEWARD);
    EXPECT_EQ(ada->skills[STEWARD].value, 9);
    EXPECT_EQ(ada->skills[CARGOHAND].value, 3);
    EXPECT_EQ(ada->traveller, 0);
    EXPECT_EQ(ada->location, &PlanetAt(1));
    EXPECT_TRUE(Holds(PlanetAt(1).crew, ada));
    // A placed person ashore becomes a candidate, so its paid wage starts at its demand.
    EXPECT_EQ(ada->wagePaid, ada->wageDemand);
    for (float o : ada->personality->Opinions()) EXPECT_FLOAT_EQ(o, 50.0f);

    Person* bo = People().GetPerson(1);
    EXPECT_EQ(bo->location, kestrel);
    EXPECT_TRUE(Holds(kestrel->crew, bo));
    EXPECT_EQ(bo->employer, &Player());
    EXPECT_TRUE(Holds(Player().employees, bo));
    EXPECT_NE(bo->module, nullptr);  // the ship gave it a bunk
    EXPECT_EQ(kestrel->crewCount[PILOT], 1);

    // Nobody stands in two lists, and the placed persons left the passenger lists.
    size_t listed = kestrel->crew.size() + ships.GetShip(1)->crew.size();
    for (int i = 0; i < 3; ++i) {
        listed += PlanetAt(i).passengers.size() + PlanetAt(i).crew.size();
        for (int k = 0; k < 7; ++k) EXPECT_FALSE(Holds(PlanetAt(i).passengers, People().GetPerson(k)));
    }
    EXPECT_EQ(listed, 800u);

    for (int k = 2; k < 7; ++k) {
        const Person* p = People().GetPerson(k);
        SCOPED_TRACE(p->name);
        EXPECT_EQ(p->traveller, 0);
        ASSERT_NE(p->location, nullptr);
        EXPECT_TRUE(p->location->isPlanet);
        EXPECT_TRUE(Holds(p->location->crew, p));
        EXPECT_EQ(p->employer, nullptr);
    }
    // Person 4 names the invalid job 7 and is left with NO_JOB; its pilot=40 is held to 10.
    EXPECT_EQ(People().GetPerson(3)->job, NO_JOB);
    EXPECT_EQ(People().GetPerson(3)->skills[PILOT].value, 10);
    // Names are cut to their first 31 characters.
    EXPECT_EQ(People().GetPerson(5)->name, "A name far longer than thirty-o");
    // Person 7 was refused by the ownerless ship, so that ship's crew stays empty.
    EXPECT_TRUE(ships.GetShip(1)->crew.empty());
    const std::string log = Log();
    for (const char* line : {"scenario person 3: cannot be placed (location type 2, index 0)",
                             "scenario person 4: cannot be placed (location type 2, index 999)",
                             "scenario person 5: cannot be placed (location type 1, index -3)",
                             "scenario person 5: invalid destination 44", "scenario person 4: invalid job 7",
                             "scenario person 7: cannot be placed"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(PopulationTest, MorePlacedPeopleThanPersonsIsCut) {
    Configure("PEOPLE_UPDATE_FREQUENCY=0\n");  // no modulo by zero for placed persons
    LoadLevelFrom(kScenario, Scenario(2, "placedpeople=5000\n"));
    EXPECT_EQ(People().Persons().size(), 800u);
    EXPECT_NE(Log().find("placedpeople 5000 is more than the 800 persons; using 800"), std::string::npos);
    // With update frequency 0 every countdown is 0.
    for (const auto& p : People().Persons()) EXPECT_EQ(p->updateCountdown, 0);
}

TEST_F(PopulationTest, GetPersonLooksUpAndReports) {
    LoadPlanets(2);
    People().CreatePeople(800, ScenarioFile(kScenario), {});
    EXPECT_EQ(People().GetPerson(0)->id, 0);
    EXPECT_EQ(People().GetPerson(799)->id, 799);
    // Clears the record of shown assertions so this one is logged even if an earlier test raised
    // it.
    diag::ResetShownAssertions();
    EXPECT_EQ(People().GetPerson(800), nullptr);  // outside 0..N-1: an assertion
    EXPECT_NE(Log().find("Assertion failure"), std::string::npos);
    EXPECT_EQ(People().GetPerson(-1), nullptr);
    // A person whose id was changed can no longer be found by it.
    People().GetPerson(5)->id = 4000;
    // The lookup compares the stored id with the index, so a changed id makes it fail and log.
    EXPECT_EQ(People().GetPerson(5), nullptr);
    EXPECT_NE(Log().find("GetPerson() failed"), std::string::npos);
}

TEST_F(PopulationTest, ALevelWithoutPlanetsPlacesNobody) {
    LoadLevelFrom(kScenario, "[Header]\nactivedestinations=0\n");
    ASSERT_EQ(People().Persons().size(), 800u);
    for (const auto& p : People().Persons()) EXPECT_EQ(p->location, nullptr);
    // Persons without a location are counted as nowhere.
    EXPECT_EQ(People().TakeCensus().nowhere, 800);
    for (int h = 0; h < 3; ++h) {  // nobody moves, nothing breaks
        People().CountShoreLeaveHours();
        People().HourlyUpdate();
    }
    EXPECT_NE(Log().find("the level has no planets"), std::string::npos);
}

TEST_F(PopulationTest, UnreachableMinimumSkillsEndTheSearches) {
    // Every minimum is above 10, the highest candidate skill, so the candidate search can never
    // succeed. It must end with a log line instead of looping.
    Configure("MINIMUM_PILOT_SKILL=11\nMINIMUM_NAVIGATOR_SKILL=11\nMINIMUM_ENGINEER_SKILL=12\n"
              "MINIMUM_STEWARD_SKILL=99\nMINIMUM_CARGOHAND_SKILL=11\nEMPLOYEE_CHURN=2\n");
    LoadPlanets(3);
    People().CreatePeople(800, ScenarioFile(kScenario), {});
    EXPECT_EQ(People().Persons().size(), 800u);
    EXPECT_NE(Log().find("no candidate can meet the minimum skills"), std::string::npos);
    // Churn finds no passenger to promote: a bounded search, a log line.
    for (int h = 0; h < 2; ++h) People().HourlyUpdate();
    EXPECT_NE(Log().find("PromoteReplacement: no passenger can take the place of person"), std::string::npos);
}

TEST_F(PopulationTest, ClearEmptiesEveryList) {
    LoadPlanets(2);
    People().CreatePeople(800, ScenarioFile(kScenario), {});
    // One person is made an employee so the test also sees Clear empty the player's employee list.
    Player().AddEmployee(People().GetPerson(760));
    People().Clear();
    EXPECT_TRUE(People().Persons().empty());
    EXPECT_TRUE(Player().employees.empty());
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(PlanetAt(i).passengers.empty() && PlanetAt(i).crew.empty());
    EXPECT_EQ(People().Total(), 800);  // N stays that of the level load
}
