// What the ship rules tell and ask the player: message lines, questions with
// their answers, sounds and screen changes, as the screen side would take them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/Simulation.h"
#include "business/ScreenQueue.h"
#include "ships/ShipFixture.h"
#include "ships/ShipManager.h"

namespace {
// Every test reads and drains the same registry-held ScreenQueue, so each Take() returns only what
// was queued since the previous Take().
ScreenQueue& Queue() { return Registry::Get<ScreenQueue>(); }

// Reduces a batch to its message texts in queue order, so a whole sequence of lines can be checked
// with one vector comparison.
std::vector<std::string> Texts(const ScreenBatch& batch) {
    std::vector<std::string> out;
    for (const MessageLine& m : batch.messages) out.push_back(m.text);
    return out;
}

// Matches on both kind and number, so a kPlay of sound 10 does not satisfy a check for a kStop of
// sound 10.
bool Has(const std::vector<SoundRequest>& sounds, SoundRequest::Kind kind, int number) {
    return std::find(sounds.begin(), sounds.end(), SoundRequest{kind, number}) != sounds.end();
}
}  // namespace

class ShipNoticesTest : public ShipFixture {
protected:
    void SetUp() override {
        ShipFixture::SetUp();
        // A section ends at its first missing number, so every entry up to the last used one is written.
        std::map<int, std::string> said = {{5, "Engineer needed."}, {6, "No pilot."},  {9, "No bunk."},
                                           {22, "No money for fuel."}, {28, "has run out of fuel. Tow to"},
                                           {31, "Out of fuel"},       {77, "Last module."}, {79, "Too dear."}};
        // Numbers run from 0 to 83 because 83 is the highest message number the ship rules return
        // in these tests (the empty-tank departure refusal); each number listed in said takes that
        // text instead of the generated one.
        std::string text = "[messages]\n";
        for (int k = 0; k <= 83; ++k)
            text += std::to_string(k) + "=" + (said.count(k) ? said[k] : "Filler " + std::to_string(k)) + "\n";
        // Entry 0 of the atmosphere section is the opening that the docking refusal joins with the
        // action and the planet name, as the storm check below expects.
        WriteFile("data/strings.muf", text + "[atmosphere]\n0=An ion storm prevents\n");
    }
};

TEST_F(ShipNoticesTest, RunningDryWarnsAndAsksForTheTowThatTheDefaultAnswerAccepts) {
    // A drop of 0.001 fuel is enough for PlotCourse to succeed toward the planet 900 units away,
    // and the first Move at frame factor 1 uses it up.
    LoadPlanets(Planet(1, 0, 0) + Planet(2, 900, 0), 2);
    auto ship = MakeShip({ENGINE, FUEL, CARGO});
    ship->SetName("Drifter");
    ship->id = 3;
    Crew(*ship, PILOT);
    ship->HourlyUpdate();
    ship->fuel.Add(0.001f, 1);
    ASSERT_TRUE(ship->PlotCourse(900, 0));
    // Drains the course-plotted line and anything earlier steps queued, so the batch taken after
    // Move holds only what running dry produced.
    Queue().Take();
    Registry::Get<Game>().frameFactor = 1.0f;
    ship->Move();
    ASSERT_EQ(ship->state, Ship::kDisabled);

    ScreenBatch batch = Queue().Take();
    ASSERT_EQ(batch.messages.size(), 1u);
    EXPECT_EQ(batch.messages[0].text, "Drifter has run out of fuel");
    EXPECT_EQ(batch.messages[0].category, MessageLine::kYellow);
    // Ship id 3 gives link 1003; the course test below, with ship id 0, gets 1000, so the link is
    // 1000 plus the ship id.
    EXPECT_EQ(batch.messages[0].link, 1003);
    EXPECT_EQ(Queue().Log().Last().text, "Drifter has run out of fuel");
    EXPECT_TRUE(Has(batch.sounds, SoundRequest::kPlay, ScreenQueue::kMessageSound));
    // Sound 10 is stopped here when the ship goes dry and looped again once the tow is accepted
    // below.
    EXPECT_TRUE(Has(batch.sounds, SoundRequest::kStop, 10)) << "the tow hum stops";

    ASSERT_EQ(batch.dialogs.size(), 1u);
    DialogRequest& ask = batch.dialogs[0];
    EXPECT_EQ(ask.type, DialogRequest::kOutOfFuel);
    EXPECT_EQ(ask.title, "Out of fuel");
    EXPECT_EQ(ask.text, "has run out of fuel. Tow to");
    // The question carries the ship id as parameter and, as value, the id of the crew member who
    // speaks, here the only pilot.
    EXPECT_EQ(ask.parameter, 3);
    EXPECT_EQ(ask.value, ship->crew.front()->id);
    EXPECT_TRUE(ask.Offers(DialogRequest::kClose));

    const double cash = Player().cash;
    // The default answer accepts the tow inside this call, so the state, the cash and the looped
    // sound have all changed by the next line.
    EXPECT_EQ(ask.AnswerByDefault(), DialogRequest::kAcceptTow);
    EXPECT_EQ(ship->state, Ship::kTowed);
    EXPECT_LT(Player().cash, cash) << "the tow is paid";
    EXPECT_TRUE(Has(Queue().Take().sounds, SoundRequest::kLoop, 10)) << "the tow hum starts";

    // An answer that comes after the ship is gone does nothing.
    ship->SetState(Ship::kDisabled);
    ship->fuel.Clear();
    ship->target = &PlanetAt(1);
    ship->SetState(Ship::kInTransit);
    ship->Move();
    ScreenBatch again = Queue().Take();
    ASSERT_EQ(again.dialogs.size(), 1u);
    // The ship is destroyed while its question is still held, so the answer below arrives for a
    // ship that no longer exists; it is still reported as kAcceptTow.
    ship.reset();
    EXPECT_EQ(again.dialogs[0].AnswerByDefault(), DialogRequest::kAcceptTow);
}

TEST_F(ShipNoticesTest, DockingTellsTheFeeTheArrivalAndTheFares) {
    // The planet's base fee is 300, and the ship is charged 1,200; DockingFeeAndItsCheck shows the
    // charge is the fee times the ship's weight.
    LoadPlanets(Planet(1, 0, 0, "landingfee=300\nname=Harbour\n"), 1);
    PlanetAt(0).dockingMessage = "Welcome";
    auto ship = MakeShip({CABIN1, CARGO, CARGO, CARGO});
    ship->SetName("Lark");
    ship->id = 2;
    Person* traveller = MakePerson(NO_JOB, 0);
    traveller->name = "Ana Vel";
    traveller->destination = 0;
    traveller->fare = 1500;
    Module* cabin = ship->FreeCabin();
    cabin->occupant = traveller;
    traveller->module = cabin;
    traveller->location = ship.get();
    ship->AddPassenger(traveller);
    ship->SetState(Ship::kInOrbit);
    ship->orbiting = &PlanetAt(0);
    Player().cash = 10000;
    Queue().Take();

    ship->RequestDocking();
    ASSERT_EQ(ship->state, Ship::kDocked);
    const ScreenBatch batch = Queue().Take();
    // Order of lines is fixed: fee, fare, arrival, then the planet's own docking message prefixed
    // with its name.
    EXPECT_EQ(Texts(batch), (std::vector<std::string>{"Lark just paid 1,200 CR in Docking Fees",
                                                      "Ana Vel just paid his 1,500 CR Fare", "ship Lark docked at Harbour",
                                                      "Harbour : Welcome"}));
    // Only the planet's message carries link -1; lines about the ship carry a ship link.
    EXPECT_EQ(batch.messages.back().link, -1);
    EXPECT_TRUE(ship->passengers.empty()) << "the fare payer left at the flush";
    EXPECT_EQ(PlanetAt(0).passengers, std::vector<Person*>{traveller});
    // The docked ship asks for its trading view with ship id 2 and onlyIfCurrent set; find looks
    // for a request equal to this one.
    ScreenRequest view{ScreenRequest::kOpenTradingView, 2, 0};
    view.onlyIfCurrent = true;
    EXPECT_NE(std::find(batch.screen.begin(), batch.screen.end(), view), batch.screen.end());
}

TEST_F(ShipNoticesTest, DockingRefusalsAreToldOrShown) {
    LoadPlanets(Planet(1, 0, 0, "landingfee=50\n"), 1);
    auto ship = MakeShip({CARGO});
    ship->SetState(Ship::kInOrbit);
    ship->orbiting = &PlanetAt(0);
    // Cash 10 is below the landing fee of 50, so the request is refused with one red line and the
    // ship stays in orbit.
    Player().cash = 10;
    Queue().Take();
    ship->RequestDocking();
    ScreenBatch poor = Queue().Take();
    ASSERT_EQ(poor.messages.size(), 1u);
    EXPECT_EQ(poor.messages[0].text, "Insufficient funds to pay landing fee");
    EXPECT_EQ(poor.messages[0].category, MessageLine::kRed);

    // Cash is still 10 here, yet the test expects the atmosphere refusal, shown as a dialog rather
    // than a message line.
    PlanetAt(0).atmosphere.failing = true;
    ship->RequestDocking();
    ScreenBatch storm = Queue().Take();
    ASSERT_EQ(storm.dialogs.size(), 1u);
    EXPECT_EQ(storm.dialogs[0].type, DialogRequest::kAtmosphere);
    EXPECT_EQ(storm.dialogs[0].text, "An ion storm prevents Docking at Planet 1");
    EXPECT_EQ(ship->state, Ship::kInOrbit);
}

TEST_F(ShipNoticesTest, RefusalsAskTheCrewSpeakerDialog) {
    LoadPlanets(Planet(1, 0, 0), 1);
    auto ship = MakeShip({ENGINE, ENGINE, FUEL, CARGO});
    // Docked with ten tons of fuel, so the refusals that follow are about crew and price, not the
    // tank.
    ship->dockedAt = &PlanetAt(0);
    ship->fuel.Add(10, 1);
    Queue().Take();

    // No crew at all: nobody speaks.
    EXPECT_FALSE(ship->CanDepart());
    // A dialog value of -1 marks a message with no speaker, and its title then names nobody.
    ScreenBatch unmanned = Queue().Take();
    ASSERT_EQ(unmanned.dialogs.size(), 1u);
    EXPECT_EQ(unmanned.dialogs[0].type, DialogRequest::kCrewMessage);
    EXPECT_EQ(unmanned.dialogs[0].text, "No pilot.");
    EXPECT_EQ(unmanned.dialogs[0].value, -1);
    EXPECT_EQ(unmanned.dialogs[0].title, "Message for you:");

    // A pilot but two drives and no engineer: the pilot says so.
    Person* pilot = MakePerson(PILOT, 5, true);
    pilot->name = "Rik Tal";
    ship->AddCrew(pilot);
    ship->HourlyUpdate();
    EXPECT_FALSE(ship->CanDepart());
    ScreenBatch engineer = Queue().Take();
    ASSERT_EQ(engineer.dialogs.size(), 1u);
    EXPECT_EQ(engineer.dialogs[0].text, "Engineer needed.");
    // The pilot is the speaker: the value is the pilot's id and the title is built from the
    // pilot's name; a crew message closes by default.
    EXPECT_EQ(engineer.dialogs[0].value, pilot->id);
    EXPECT_EQ(engineer.dialogs[0].title, "Message from Rik Tal");
    EXPECT_EQ(engineer.dialogs[0].AnswerByDefault(), DialogRequest::kClose);

    // A module too dear: a notice without a speaker; a drive without an engineer: from the crew.
    Player().cash = 0;
    PlanetAt(0).InsertModule(std::make_unique<Module>(CARGO));
    PlanetAt(0).modules.back()->value = 500;
    EXPECT_EQ(ship->BuyModule(PlanetAt(0).modules.back().get()), 79);
    ScreenBatch dear = Queue().Take();
    ASSERT_EQ(dear.dialogs.size(), 1u);
    EXPECT_EQ(dear.dialogs[0].text, "Too dear.");
    // A pilot is aboard, yet the too-dear notice has value -1: price refusals are sent without a
    // speaker.
    EXPECT_EQ(dear.dialogs[0].value, -1);

    // Scrapping the last module is refused by the crew.
    auto single = MakeShip({CARGO});
    single->dockedAt = &PlanetAt(0);
    single->AddCrew(MakePerson(PILOT, 5, true));
    // Scrapping a ship's only module returns 77, the "Last module." entry, and the dialog is
    // voiced by that ship's one crew member.
    EXPECT_EQ(Registry::Get<ModuleTable>().Scrap(single.get(), single->modules.front().get()), 77);
    ScreenBatch scrap = Queue().Take();
    ASSERT_EQ(scrap.dialogs.size(), 1u);
    EXPECT_EQ(scrap.dialogs[0].text, "Last module.");
    EXPECT_EQ(scrap.dialogs[0].value, single->crew.front()->id);
}

TEST_F(ShipNoticesTest, AChosenCourseIsToldAndLeavesCourseSelection) {
    LoadPlanets(Planet(1, 0, 0) + Planet(2, 500, 0), 2);
    auto ship = MakeShip({ENGINE, FUEL});
    ship->SetName("Kite");
    // Ship id 0 makes the course line link exactly 1000.
    ship->id = 0;
    ship->SetState(Ship::kInOrbit);
    Crew(*ship, PILOT);
    ship->HourlyUpdate();
    Queue().Take();
    // Plotting from orbit queues one message line and exactly one screen request, to leave course
    // selection.
    ASSERT_TRUE(ship->PlotCourse(500, 0));
    const ScreenBatch batch = Queue().Take();
    ASSERT_EQ(batch.messages.size(), 1u);
    EXPECT_EQ(batch.messages[0].text, "New course plotted.");
    EXPECT_EQ(batch.messages[0].link, 1000);
    ASSERT_EQ(batch.screen.size(), 1u);
    EXPECT_EQ(batch.screen[0].kind, ScreenRequest::kLeaveCourseSelection);
}

// Without a screen, the player's ship that runs dry is towed by the default
// answer, and two runs of the same level end the same way.
TEST_F(ShipNoticesTest, TheSimulationAnswersByDefaultAndRepeats) {
    // A level with one ship owned by the player, starting with 5000 credits; the ship is crewed in
    // code below, not in the file.
    WriteFile("data/maps/dry.scn", "[header]\nactivedestinations=2\nCreditsAtStart=5000\n" + Planet(1, 100, 100) +
                                       Planet(2, 900, 100) +
                                       "[shiptotal]\nnumships=1\n"
                                       "[ship1]\nowner=0\nname=Moth\ndocked=1\nmodules=1,4,3\nbitmap=2\n");
    // Each run rebuilds game state, configuration and settings from files and starts a new
    // Simulation, so both runs start from the same inputs.
    const auto run = [&](double& cash) {
        ResetGameState();
        people_.clear();  // each run hires the same pilot, with the same id
        Registry::Get<Game>().LoadConfig();
        Registry::Get<Settings>().Load();
        Simulation sim(clock);
        std::string error;
        EXPECT_TRUE(sim.Start("data/maps/dry.scn", error)) << error;
        Ship& ship = *Registry::Get<ShipManager>().GetShip(0);
        ship.AddCrew(MakePerson(PILOT, 8, true));
        ship.HourlyUpdate();
        // Burning all but 0.5 of the fuel before the 800-unit trip makes the ship run dry within
        // the 24 hours, which the log check below requires.
        ship.fuel.Burn(ship.fuel.Total() - 0.5f);
        EXPECT_TRUE(ship.PlotCourse(900, 100));
        sim.RunHours(24);
        // After RunHours nothing may be pending: the simulation takes every batch and answers each
        // question, the tow included, without a screen.
        EXPECT_TRUE(Queue().Pending().Empty()) << "drained after every pass";
        const auto& lines = Queue().Log().Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const MessageLine& m) { return m.text == "Moth has run out of fuel"; }));
        // The towing-fee ledger entry shows whether the default answer took the tow; it and the
        // checksum are compared across the two runs.
        cash = Player().ledger[Company::kTowingFees];
        return sim.Checksum();
    };
    double firstFees = 0, secondFees = 0;
    const uint64_t first = run(firstFees);
    const uint64_t second = run(secondFees);
    EXPECT_GT(firstFees, 0) << "the tow was taken";
    // Equal checksums and equal fees show that the same level and the same steps end in the same
    // state.
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstFees, secondFees);
}
