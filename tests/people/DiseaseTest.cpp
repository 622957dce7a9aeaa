// Illness aboard ships: who can fall ill, how long it lasts, immunity and the
// messages of catching and recovering.
#include <gtest/gtest.h>

#include <algorithm>

#include "people/Disease.h"
#include "people/MoraleFixture.h"
#include "world/Destination.h"

// Adds two helpers to MoraleFixture for the illness tests, which build their people through the
// fixture's Hand, Passenger and MakePerson.
class DiseaseTest : public MoraleFixture {
protected:
    // Hours until the person falls ill, at most `limit`; -1 when never.
    static int HoursUntilIll(Person& p, int limit) {
        // Counts from 1, so a return of h means the person was ill after the h-th call to
        // IllnessHour; a person already ill whose illness outlasts one call gives 1 at once.
        for (int h = 1; h <= limit; ++h) {
            Disease::IllnessHour(p);
            if (p.illnessHours > 0) return h;
        }
        return -1;
    }

    // Reconfigure runs after the insertion, and the sickbay case below expects the halved lengths
    // as soon as this returns.
    void AddSickbay(Ship& ship) {
        ship.InsertModule(std::make_unique<Module>(SICKBAY));
        ship.Reconfigure();
    }
};

TEST_F(DiseaseTest, IllnessLastsHalfAsLongWithASickbay) {
    struct Case {
        bool sickbay;
        int low, high;
    } cases[] = {{false, 24, 47}, {true, 12, 23}};
    // Without a sickbay a catch lasts 24 to 47 hours, with one 12 to 23, each bound halved and
    // rounded down; 400 catches per case are expected to reach both ends of the range.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sickbay ? "with a sickbay" : "without");
        // Only the second case adds the sickbay, so the first case sees the ship as the fixture
        // built it.
        if (c.sickbay) AddSickbay(Mine());
        Person& p = Hand(Mine());
        int lowest = 1000, highest = 0;
        for (int i = 0; i < 400; ++i) {
            Disease::Catch(p);
            lowest = std::min(lowest, p.illnessHours);
            highest = std::max(highest, p.illnessHours);
            EXPECT_GE(p.diseaseType, 0);
            EXPECT_LT(p.diseaseType, Disease::kTypeCount);
            // Every catch resets immunity to the full kImmunityHours, even when the person was
            // already ill.
            EXPECT_EQ(p.immunityHours, Disease::kImmunityHours);
        }
        EXPECT_EQ(lowest, c.low);
        EXPECT_EQ(highest, c.high);
    }
    // Halving rounds down: 47 hours with a sickbay becomes 23 (47 / 2 = 23.5), while without one
    // the hours pass unchanged.
    EXPECT_EQ(Disease::IllnessHours(47, true), 23);
    EXPECT_EQ(Disease::IllnessHours(24, false), 24);
}

TEST_F(DiseaseTest, CatchingStopsWorkLowersMoraleAndTellsThePlayer) {
    Person& pilot = Hand(Mine(), PILOT, 50);
    Person& mate = Hand(Mine(), NAVIGATOR, 50);
    ASSERT_EQ(Mine().crewCount[PILOT], 1);
    Screen().Clear();
    // Both the pilot and the navigator drop from 50 to 42, so one catch costs every member of that
    // crew 8, the ill one included.
    Disease::Catch(pilot);
    EXPECT_EQ(Mine().crewCount[PILOT], 0) << "a sick person does not work";
    EXPECT_DOUBLE_EQ(mate.morale, 42) << "MORALE_SICKNESS_PENALTY for the whole crew";
    EXPECT_DOUBLE_EQ(pilot.morale, 42);
    const std::vector<std::string> said = Said();
    ASSERT_EQ(said.size(), 1u);
    // rfind with a start of 0 can only match at the front, so this is a prefix test on the
    // announcement.
    EXPECT_EQ(said[0].rfind(pilot.name + " onboard the ship Pioneer has caught ", 0), 0u) << said[0];
    EXPECT_NE(said[0].find(" and cannot work"), std::string::npos);
    EXPECT_EQ(Engine().illnessesCaught, 1);

    // A rival's crew falls ill without a word to the player.
    Person& rival = Hand(Rival(), PILOT, 50);
    Screen().Clear();
    // A rival's catch adds no line to the screen yet still costs the same 8 morale.
    Disease::Catch(rival);
    EXPECT_TRUE(Said().empty());
    EXPECT_DOUBLE_EQ(rival.morale, 42);
}

TEST_F(DiseaseTest, RecoveryIsAnnouncedAndThenImmunityHolds) {
    Person& p = Hand(Mine(), PILOT, 50);
    Disease::Catch(p);
    const int hours = p.illnessHours;
    Screen().Clear();
    // One hour short of the drawn length the pilot is still ill and still missing from the crew
    // count; the final hour ends the illness, returns the pilot to work and posts one yellow line.
    for (int h = 0; h < hours - 1; ++h) Disease::IllnessHour(p);
    EXPECT_EQ(Mine().crewCount[PILOT], 0);
    Disease::IllnessHour(p);
    EXPECT_EQ(p.illnessHours, 0);
    EXPECT_EQ(Mine().crewCount[PILOT], 1) << "back at work";
    const auto& lines = Screen().Pending().messages;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, p.name + " is back at work.");
    EXPECT_EQ(lines[0].category, MessageLine::kYellow);

    // 240 hours of immunity, then the person can fall ill again.
    EXPECT_EQ(HoursUntilIll(p, 240), -1);
    // The first 240 hours after recovery bring no illness while IllnessHour counts immunity down
    // to 0; after that a catch can happen again within 20000 hours.
    EXPECT_EQ(p.immunityHours, 0);
    EXPECT_GT(HoursUntilIll(p, 20000), 0);
}

TEST_F(DiseaseTest, OnlyHumansAboardShipsFallIll) {
    Person& ashore = Hand(Mine(), PILOT);
    ashore.GoAshore(PlanetAt(0));
    Person* candidate = MakePerson(PILOT, 6);
    candidate->location = &PlanetAt(0);
    PlanetAt(0).AddCrew(candidate);
    Person* droid = MakePerson(ENGINEER, 6, true);
    Mine().AddCrew(droid);
    Person& passenger = Passenger(Mine());
    Person& aboard = Hand(Mine(), NAVIGATOR);
    // Someone ashore, a candidate waiting in a planet's bar, the droid and a passenger all stay
    // well through 20000 hours.
    EXPECT_EQ(HoursUntilIll(ashore, 20000), -1);
    EXPECT_EQ(HoursUntilIll(*candidate, 20000), -1);
    EXPECT_EQ(HoursUntilIll(*droid, 20000), -1);
    EXPECT_EQ(HoursUntilIll(passenger, 20000), -1);
    // At two in a thousand an hour, 20000 hours give about 40 expected catches, and the chance of
    // none is about 0.998^20000, near e^-40.
    EXPECT_GT(HoursUntilIll(aboard, 20000), 0) << "two chances in a thousand an hour";
}

TEST_F(DiseaseTest, CatchRateIsTwoInAThousandHours) {
    Person& p = Hand(Mine());
    int caught = 0;
    const int hours = 100000;
    for (int h = 0; h < hours; ++h) {
        // Clearing both counters makes every hour a fresh draw: 200 catches are expected in 100000
        // hours with a spread of about 14, so 150 to 250 allows about three and a half spreads
        // each side.
        p.illnessHours = 0;
        p.immunityHours = 0;
        Disease::MaybeCatch(p);
        if (p.illnessHours > 0) ++caught;
    }
    EXPECT_GT(caught, 150);
    EXPECT_LT(caught, 250);
}

TEST_F(DiseaseTest, LeavingTheShipWhileIllRecoversQuietly) {
    Person& p = Hand(Mine(), PILOT);
    Disease::Catch(p);
    p.GoAshore(PlanetAt(0));
    Screen().Clear();
    // 48 hours outlast the longest illness of 47, so the person is well by the end, and a recovery
    // ashore posts nothing.
    for (int h = 0; h < 48; ++h) Disease::IllnessHour(p);
    EXPECT_EQ(p.illnessHours, 0);
    EXPECT_TRUE(Screen().Pending().messages.empty());
    EXPECT_GT(p.immunityHours, 0) << "immunity counts down only once the illness is over";
}

TEST_F(DiseaseTest, DiseaseNamesFromAnySizeOfSection) {
    struct Case {
        const char* what;
        std::string section;
    } cases[] = {{"no section", ""}, {"one entry", "[disease]\n0=only flu\n"}, {"a thousand", ""}};
    // Builds one [disease] header followed by keys 0 to 999, far more entries than kNameCount.
    for (int i = 0; i < 1000; ++i) cases[2].section += (i == 0 ? "[disease]\n" : "") + std::to_string(i) + "=d\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recovery section is present in every case, so only the size of the disease section
        // varies.
        WriteFile("data/strings.muf", "[illrecovery]\n0=fine.\n" + c.section);
        for (int key = 0; key < Disease::kNameCount; ++key) EXPECT_FALSE(Disease::Name(key).empty());
        if (c.section.empty()) {
            // With no disease section the names fall back to a fixed phrase, checked here through
            // key 1.
            EXPECT_EQ(Disease::Name(1), "an unknown illness");
        }
        ClearCrew(Mine());
        Person& p = Hand(Mine());
        Screen().Clear();
        Disease::Catch(p);
        // Whatever the section held, a catch still tells the player exactly one line.
        EXPECT_EQ(Said().size(), 1u);
    }
}

TEST_F(DiseaseTest, ThePeoplesHourRunsTheIllnessRule) {
    Person& p = Registry::Get<PersonManager>().NewPerson();
    // A fresh person is made a non-traveller pilot and put aboard by hand, so only the manager's
    // hourly update drives the illness.
    p.traveller = 0;
    p.job = PILOT;
    Mine().AddCrew(&p);
    ASSERT_EQ(p.location, &Mine());
    int hours = 0;
    // Stops at the first hour the person is ill, giving up after 20000 hours.
    while (p.illnessHours == 0 && hours < 20000) {
        Registry::Get<PersonManager>().HourlyUpdate();
        ++hours;
    }
    EXPECT_GT(p.illnessHours, 0) << "a crew member aboard falls ill in time";
}
