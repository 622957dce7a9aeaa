#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../people/PeopleFixture.h"
#include "business/GGameplayManager.h"
#include "business/ScreenQueue.h"
#include "business/ScreenRequest.h"
#include "engine/Profiler.h"
#include "gui/CAttributestrip.h"
#include "gui/GPlanetWindow.h"
#include "gui/GShipDetailWindow.h"
#include "gui/GShipModulesTab.h"
#include "gui/GShipPassengerTab.h"
#include "gui/GStarportBarTab.h"
#include "gui/GStarportWindow.h"
#include "gui/GTradeListTab.h"
#include "gui/GUIManager.h"
#include "gui/GbuttonRefuel.h"
#include "gui/WindowManager.h"
#include "people/CargoManager.h"
#include "people/EmotionEngine.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"

// A level of four planets with the player's ship docked at planet 2 (a class
// B port) with cabins, bunks and a hold, and a rival at planet 4.
class TradingViewTest : public PeopleFixture {
protected:
    void SetUp() override {
        PeopleFixture::SetUp();
        Game& game = TheGame();
        game.screenWidth = 1024;
        game.screenHeight = 768;
        game.screenMode = Game::kInGame;
        std::string text = Scenario(4);
        text += "[shiptotal]\nnumships=2\n[ship1]\nname=Kestrel\nowner=0\ndocked=2\nmodules=1,4,5,5,5,0,0,0,3,3\n"
                "[ship2]\nname=Rival\nowner=1\ndocked=4\nmodules=1,4,5,2\n";
        LoadLevelFrom(kScenario, text);
        Player().cash = 50000;
    }

    GUIManager& View() { return Registry::Get<GUIManager>(); }
    Ship& Kestrel() { return *Registry::Get<ShipManager>().GetShip(0); }
    ScreenQueue& Screen() { return Registry::Get<ScreenQueue>(); }

    // A passenger for planet 4 waiting at planet 2 who will take any fare the view offers.
    Person& WillingPassenger(int id) {
        Destination& planet = PlanetAt(1);
        Person& p = NewPerson(id);
        p.traveller = 1;
        p.destination = 3;
        p.boardingDelay = 0;
        p.personality->valueWeight = 1.0f;
        p.personality->fareExpectation = 400.0f;
        p.location = &planet;
        planet.AddPassenger(&p);
        return p;
    }

    void OpenView() {
        ScreenRequest open;
        open.kind = ScreenRequest::kOpenTradingView;
        open.ship = 0;
        open.planet = 1;
        Registry::Get<WindowManager>().Apply(open);
    }

    // A human candidate in the bar of planet 2 (the level put some there), asking `wage` a day.
    Person* Candidate(int wage) {
        for (Person* p : PlanetAt(1).crew)
            if (p->isHuman && !p->employer) {
                p->wageDemand = p->wagePaid = wage;
                return p;
            }
        return nullptr;
    }
};

TEST_F(TradingViewTest, OpensBothWindowsTogetherWithTheFirstEntriesSelected) {
    OpenView();
    GWindow* port = View().StarportWindow();
    GWindow* detail = View().DetailWindow();
    ASSERT_NE(port, nullptr);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(port->kind, GWindow::kStarport);
    EXPECT_EQ(detail->kind, GWindow::kShipDetail);
    EXPECT_EQ(port->name, "LOCATION: Planet 2");
    EXPECT_EQ(detail->name, "SHIP: Kestrel");
    EXPECT_EQ(detail->x, port->x);
    EXPECT_EQ(detail->y, port->y + port->height);
    EXPECT_EQ(port->tabCount, 4);  // a class B port sells modules, has no shipyard
    EXPECT_EQ(detail->tabCount, 6);
    const Destination& planet = PlanetAt(1);
    EXPECT_EQ(View().selection.planetPassenger, planet.passengers.empty() ? -1 : planet.passengers.front()->id);
    EXPECT_EQ(View().selection.shipModule, Kestrel().modules.front()->id);

    // Opening the same view again keeps the windows; moving the port drags the detail window along.
    const int serial = port->serial;
    OpenView();
    EXPECT_EQ(View().StarportWindow()->serial, serial);
    port->x = 200;
    port->y = 60;
    View().KeepTogether();
    EXPECT_EQ(detail->x, 200);
    EXPECT_EQ(detail->y, 60 + port->height);

    View().CloseTradingView();
    EXPECT_EQ(View().StarportWindow(), nullptr);
    EXPECT_EQ(View().CurrentShip(), nullptr);
    EXPECT_EQ(Registry::Get<WindowManager>().FindByKind(GWindow::kShipDetail), nullptr);
}

TEST_F(TradingViewTest, StarportTabsFollowThePortClass) {
    const int expected[] = {5, 5, 4, 3, 3};  // classes 0 … 4
    for (int c = 0; c <= 4; ++c) EXPECT_EQ(GStarportWindow::TabsForClass(c), expected[c]) << c;
}

TEST_F(TradingViewTest, TabsStayInStep) {
    OpenView();
    GWindow& port = *View().StarportWindow();
    GWindow& detail = *View().DetailWindow();
    struct Case {
        int detailTab, portTab;
    } fromDetail[] = {{0, 1}, {1, 2}, {2, 0}};
    for (const Case& c : fromDetail) {
        detail.currentTab = c.detailTab;
        View().SynchTabs(detail.serial);
        EXPECT_EQ(port.currentTab, c.portTab) << c.detailTab;
    }
    // The modules tab brings the for-sale tab only for a crew of two or fewer.
    port.currentTab = 0;
    detail.currentTab = 3;
    View().SynchTabs(detail.serial);
    EXPECT_EQ(port.currentTab, Kestrel().crew.size() <= 2 ? 3 : 0);
    const int back[] = {2, 0, 1, 3};
    for (int t = 0; t < 4; ++t) {
        port.currentTab = t;
        View().SynchTabs(port.serial);
        EXPECT_EQ(detail.currentTab, back[t]) << t;
    }
}

TEST_F(TradingViewTest, HiringThroughTheBarAndTheTalk) {
    OpenView();
    Person* found = Candidate(90);
    ASSERT_NE(found, nullptr);
    Person& candidate = *found;
    View().selection.barPerson = candidate.id;
    Screen().Take();
    View().HireSelected();
    ScreenBatch asked = Screen().Take();
    ASSERT_EQ(asked.dialogs.size(), 1u);
    DialogRequest talk = asked.dialogs[0];
    EXPECT_EQ(talk.type, DialogRequest::kHire);
    EXPECT_EQ(talk.parameter, candidate.id);
    EmotionEngine& emotions = Registry::Get<EmotionEngine>();
    EXPECT_EQ(emotions.OfferedWage(), 90);
    EXPECT_EQ(emotions.SelectedJob(), EmotionEngine::kNoJobChosen);
    // The player picks a job and raises the offer, then makes it.
    talk.wage = 100;
    talk.job = STEWARD;
    ASSERT_TRUE(talk.Choose(GGameplayManager::kHireButton));
    EXPECT_EQ(candidate.location, &Kestrel());
    EXPECT_EQ(candidate.job, STEWARD);
    EXPECT_EQ(candidate.wagePaid, 100);
    EXPECT_EQ(candidate.employer, &Player());

    // Now an employee: shore leave puts them in the bar, hiring takes them back at once.
    View().selection.crewMember = candidate.id;
    View().ShoreLeaveSelected();
    EXPECT_TRUE(candidate.OnShoreLeave());
    EXPECT_EQ(candidate.location, &PlanetAt(1));
    View().selection.barPerson = candidate.id;
    View().HireSelected();
    EXPECT_EQ(candidate.location, &Kestrel());
}

TEST_F(TradingViewTest, ButtonsOfAViewWhoseSelectionLeftDoNothing) {
    OpenView();
    Destination& planet = PlanetAt(1);
    if (planet.passengers.empty()) GTEST_SKIP() << "nobody waiting";
    Person* gone = planet.passengers.front();
    View().selection.planetPassenger = gone->id;
    planet.RemovePassenger(gone);  // left between frames
    const size_t aboard = Kestrel().passengers.size();
    View().BoardSelected();
    EXPECT_EQ(Kestrel().passengers.size(), aboard);
    // A ship taken out of play leaves the view without a ship: every command is a no-op.
    Kestrel().active = 0;
    EXPECT_EQ(View().CurrentShip(), nullptr);
    View().LoadSelected();
    View().HireSelected();
    View().SackSelected();
    View().ScrapSelected();
    View().PutAshoreSelected();
    Kestrel().active = 1;
}

TEST_F(TradingViewTest, RefuellingByHandCostsByGrade) {
    Ship& ship = Kestrel();
    ship.fuel.Clear();
    ship.fuel.SetCapacity(40);
    const float fuelCost = 5;
    struct Case {
        int command;
        int grade;
        double costPerFrame;
    } cases[] = {{GbuttonRefuel::kCheap, 0, 0.125}, {GbuttonRefuel::kStandard, 1, 0.25}, {GbuttonRefuel::kPremium, 2, 2.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ship.fuel.Clear();
        ship.fuel.SetCapacity(40);
        Player().cash = 1000;
        Player().ledger = {};
        for (int frame = 0; frame < 20; ++frame) EXPECT_TRUE(GbuttonRefuel::Step(ship, Player(), c.command, fuelCost));
        EXPECT_NEAR(ship.fuel.grade[static_cast<size_t>(c.grade)], 1.0f, 1e-4);
        EXPECT_NEAR(Player().cash, 1000 - 20 * c.costPerFrame, 1e-9);
        EXPECT_NEAR(Player().ledger[Company::kFuel], 20 * c.costPerFrame, 1e-9);
    }
    // Cash no higher than the fuel cost, or a full tank: nothing is bought.
    Player().cash = 5;
    EXPECT_FALSE(GbuttonRefuel::Step(ship, Player(), GbuttonRefuel::kStandard, fuelCost));
    Player().cash = 1000;
    ship.fuel.Add(40, 1);
    EXPECT_FALSE(GbuttonRefuel::Step(ship, Player(), GbuttonRefuel::kStandard, fuelCost));
    EXPECT_DOUBLE_EQ(Player().cash, 1000);

    // By hand only in port with automatic refuelling off.
    OpenView();
    TheGame().refuelMode = 0;
    EXPECT_TRUE(GbuttonRefuel::Enabled(View()));
    TheGame().refuelMode = 2;
    EXPECT_FALSE(GbuttonRefuel::Enabled(View()));
    TheGame().refuelMode = 0;
    View().OpenShipDetail(0);
    EXPECT_FALSE(GbuttonRefuel::Enabled(View()));
}

TEST_F(TradingViewTest, ModuleGridScrollsByWholeRows) {
    const int counts[][2] = {{0, 4}, {23, 4}, {24, 5}, {30, 6}, {59, 10}};
    for (const auto& c : counts) EXPECT_EQ(GShipModulesTab::ScrollRows(c[0]), c[1]) << c[0];
    const int marks[][2] = {{71, 3}, {66, 2}, {56, 1}, {55, 0}, {45, 0}, {44, -1}, {34, -2}, {29, -3}};
    for (const auto& m : marks) EXPECT_EQ(GShipPassengerTab::Marks(static_cast<float>(m[0])), m[1]) << m[0];
}

TEST_F(TradingViewTest, BoardingAndPuttingAshoreFromTheView) {
    OpenView();
    Destination& planet = PlanetAt(1);
    Ship& ship = Kestrel();
    ship.crewCount[STEWARD] = 3;
    Person& p = WillingPassenger(7100);
    View().selection.planetPassenger = p.id;
    View().BoardSelected();
    ASSERT_EQ(p.location, &ship);
    EXPECT_EQ(View().selection.shipPassenger, p.id);
    EXPECT_GT(p.fare, 0);
    View().PutAshoreSelected();
    EXPECT_EQ(p.location, &planet);
    EXPECT_EQ(p.module, nullptr);
    EXPECT_TRUE(std::find(planet.passengers.begin(), planet.passengers.end(), &p) != planet.passengers.end());
}

// Put ashore in port, a passenger loses EE_DUMP_PASSENGER points of opinion
// of the ship's company (never below 0); other companies keep theirs. In
// space the button does nothing.
TEST_F(TradingViewTest, PuttingAshoreCostsTheCompanysGoodName) {
    struct Case {
        int dumpPenalty;
        float opinionBefore;
        float playerAfter;
    } cases[] = {{15, 50.0f, 35.0f}, {0, 50.0f, 50.0f}, {80, 50.0f, 0.0f}, {15, 10.0f, 0.0f}, {-5, 50.0f, 55.0f}};
    Destination& planet = PlanetAt(1);
    Ship& ship = Kestrel();
    ship.crewCount[STEWARD] = 3;
    int id = 7200;
    // A willing passenger boards from the view and is selected aboard.
    const auto BoardNew = [&](float opinion) -> Person& {
        OpenView();
        Person& p = WillingPassenger(id++);
        View().selection.planetPassenger = p.id;
        View().BoardSelected();
        p.personality->SetOpinions({opinion, opinion, opinion, opinion});
        View().selection.shipPassenger = p.id;
        return p;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dumpPenalty);
        Registry::Get<EmotionEngine>().MutableSettings().dumpPassenger = c.dumpPenalty;
        Person& p = BoardNew(c.opinionBefore);
        ASSERT_EQ(p.location, &ship);
        View().PutAshoreSelected();
        EXPECT_EQ(p.location, &planet);
        EXPECT_FLOAT_EQ(p.personality->Opinion(0), c.playerAfter);
        EXPECT_FLOAT_EQ(p.personality->Opinion(1), c.opinionBefore);
    }
    // The same click with the ship in space: the passenger stays aboard, opinion unchanged.
    Registry::Get<EmotionEngine>().MutableSettings().dumpPassenger = 15;
    Person& p = BoardNew(50.0f);
    ASSERT_EQ(p.location, &ship);
    Destination* port = ship.dockedAt;
    ship.dockedAt = nullptr;
    View().PutAshoreSelected();
    ship.dockedAt = port;
    EXPECT_EQ(p.location, &ship);
    EXPECT_FLOAT_EQ(p.personality->Opinion(0), 50.0f);
}

// The bar panel and each of its six strips are timed under their profiler names;
// with nobody selected the panel draws nothing and is not timed.
TEST_F(TradingViewTest, BarPanelIsTimedByTheProfiler) {
    OpenView();
    auto* port = dynamic_cast<GStarportWindow*>(View().StarportWindow());
    ASSERT_NE(port, nullptr);
    GTradeListTab* bar = port->Page(GStarportWindow::kBar);
    ASSERT_NE(bar, nullptr);
    Person* candidate = Candidate(100);
    ASSERT_NE(candidate, nullptr);
    const Profiler& profiler = Registry::Get<Profiler>();
    const auto calls = [&](const char* name) {
        const Profiler::Section* s = profiler.FindSection(name);
        return s ? s->calls : 0;
    };
    const int panels = calls(GStarportBarTab::kProfileName);
    const int strips = calls(CAttributestrip::kProfileName);
    View().selection.barPerson = candidate->id;
    bar->DrawPanel(port->x + 510, port->y + 35);
    EXPECT_EQ(calls(GStarportBarTab::kProfileName), panels + 1);
    EXPECT_EQ(calls(CAttributestrip::kProfileName), strips + CAttributestrip::kCount);
    View().selection.barPerson = -1;
    bar->DrawPanel(port->x + 510, port->y + 35);
    EXPECT_EQ(calls(GStarportBarTab::kProfileName), panels + 1);
}

// The waiting lists of an empty planet and of one with 2000 passengers and
// 2000 consignments: drawn at the top and scrolled to the end, a click on the
// last row selects the last entry and a click below the last row selects nothing.
TEST_F(TradingViewTest, WaitingListsOfAnEmptyAndACrowdedPlanet) {
    OpenView();
    auto* port = dynamic_cast<GStarportWindow*>(View().StarportWindow());
    ASSERT_NE(port, nullptr);
    Destination& planet = PlanetAt(1);
    // What the level put there is held aside and given back at the end.
    std::vector<Person*> passengers;
    std::vector<CargoItem*> cargo;
    std::swap(passengers, planet.passengers);
    std::swap(cargo, planet.cargo);
    CargoManager& manager = Registry::Get<CargoManager>();

    struct Case {
        int tab;
        int entries;
    } cases[] = {{GStarportWindow::kPassengers, 0}, {GStarportWindow::kCargo, 0},
                 {GStarportWindow::kPassengers, 2000}, {GStarportWindow::kCargo, 2000}};
    int id = 9000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << ", " << c.entries << " waiting");
        planet.passengers.clear();
        planet.cargo.clear();
        for (int i = 0; i < c.entries; ++i) {
            if (c.tab == GStarportWindow::kPassengers) {
                Person& p = NewPerson(id++);
                p.traveller = 1;
                p.destination = 3;
                p.location = &planet;
                planet.passengers.push_back(&p);
            } else {
                planet.cargo.push_back(&manager.Item(i));
            }
        }
        View().selection.planetPassenger = -1;
        View().selection.planetCargo = -1;
        GTradeListTab* page = port->Page(c.tab);
        ASSERT_NE(page, nullptr);
        page->scrollBar.position = 0;
        page->Draw();
        EXPECT_EQ(page->Entries(), c.entries);
        page->scrollBar.position = page->scrollBar.Maximum();
        page->Draw();
        const int shown = std::min(c.entries, page->VisibleRows());
        const int px = static_cast<int>(port->x) + 100;
        // Below the last row drawn: no entry, no selection.
        if (shown < page->VisibleRows()) {
            EXPECT_FALSE(page->Click(px, static_cast<int>(page->RowTop(shown)) + 2));
            EXPECT_EQ(page->SelectedIndex(), -1);
        }
        if (shown == 0) continue;
        EXPECT_EQ(page->EntryAtRow(shown - 1), c.entries - 1);
        EXPECT_TRUE(page->Click(px, static_cast<int>(page->RowTop(shown - 1)) + 2));
        EXPECT_EQ(page->SelectedIndex(), c.entries - 1);
        page->Draw();
    }
    planet.passengers = passengers;
    planet.cargo = cargo;
}

TEST_F(TradingViewTest, PlanetWindowFacts) {
    GPlanetWindow* w = GPlanetWindow::Open(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name, "Planet 2");
    EXPECT_EQ(w->tabCount, 2);
    EXPECT_EQ(GPlanetWindow::Open(99), nullptr);
    const std::pair<int, const char*> letters[] = {{1, "A"}, {3, "C"}, {5, "E"}, {0, "?"}, {999, "?"}};
    for (const auto& l : letters) EXPECT_EQ(GPlanetWindow::StarportLetter(l.first), l.second) << l.first;
    Destination& planet = PlanetAt(1);
    EXPECT_EQ(GPlanetWindow::FactValue(5, planet), "2 CR/TON");
    EXPECT_EQ(GPlanetWindow::FactValue(3, planet), std::to_string(planet.passengers.size()));
    // A level nobody set reads as no text, never as a crash.
    planet.techlevel = 999;
    EXPECT_EQ(GPlanetWindow::FactValue(0, planet), " ( 999)");
}

TEST_F(TradingViewTest, ANewLevelClosesTheView) {
    OpenView();
    ASSERT_NE(View().DetailWindow(), nullptr);
    LoadLevelFrom(kScenario, Scenario(2));
    EXPECT_EQ(View().DetailWindow(), nullptr);
    EXPECT_EQ(View().StarportWindow(), nullptr);
    EXPECT_EQ(Registry::Get<WindowManager>().FindByKind(GWindow::kStarport), nullptr);
}
