// The repairs page of the ship detail window: its rows, the selection that
// follows a fault until its repair is done, and the repair button.
#include <gtest/gtest.h>

#include "../people/PeopleFixture.h"
#include "business/ScreenRequest.h"
#include "gui/CommandTable.h"
#include "gui/GButton.h"
#include "gui/GShiPRepairTab.h"
#include "gui/GShipDetailWindow.h"
#include "gui/GUIManager.h"
#include "gui/WindowManager.h"
#include "ships/Faults.h"
#include "ships/GFault.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"

// The Kestrel docks at planet 2 with two faults, and the trading view is open before any test
// runs, because Tab() relies on its detail window.
class RepairTabTest : public PeopleFixture {
protected:
    void SetUp() override {
        PeopleFixture::SetUp();
        Game& game = TheGame();
        game.screenWidth = 1024;
        game.screenHeight = 768;
        game.screenMode = Game::kInGame;
        // Both faults need tech level 2. They take 4 and 6 hours to repair, and each costs 100.
        WriteFile("data/faults.muf",
                  "[fault0]\nvalue=30\nbaserepaircost=100\nbaserepairtime=4\nmintechlevel=2\ndescription=Coolant leak\n"
                  "systemaffected=Cooling\n"
                  "[fault1]\nvalue=20\nbaserepaircost=100\nbaserepairtime=6\nmintechlevel=2\ndescription=Cracked nozzle\n"
                  "systemaffected=Thrusters\n");
        std::string text = Scenario(4);
        text += "[shiptotal]\nnumships=1\n[ship1]\nname=Kestrel\nowner=0\ndocked=2\nmodules=1,4,5,5,3,3\n";
        LoadLevelFrom(kScenario, text);
        Registry::Get<Faults>().Load();
        Player().cash = 50000;
        // PlanetAt(1) is the planet the ship is docked at (docked=2). Tech level 5 is three levels
        // above the faults' minimum, which shortens repair times.
        PlanetAt(1).techlevel = 5;
        PlanetAt(1).starport = 2;
        ScreenRequest open;
        open.kind = ScreenRequest::kOpenTradingView;
        open.ship = 0;
        open.planet = 1;
        Registry::Get<WindowManager>().Apply(open);
        Faults& faults = Registry::Get<Faults>();
        // Faults are listed in the order they are added: index 0 is the coolant leak and index 1
        // is the nozzle.
        faults.AddFaultByName(Kestrel(), "Coolant leak", true);
        faults.AddFaultByName(Kestrel(), "Cracked nozzle", true);
    }

    Ship& Kestrel() { return *Registry::Get<ShipManager>().GetShip(0); }
    GUIManager& View() { return Registry::Get<GUIManager>(); }
    // Both casts are unchecked, so the view must be open and the kRepairs page must be a
    // GShiPRepairTab.
    GShiPRepairTab& Tab() {
        auto* detail = static_cast<GShipDetailWindow*>(View().DetailWindow());
        return static_cast<GShiPRepairTab&>(*detail->Page(GShipDetailWindow::kRepairs));
    }
    // The repair command runs through the command table as a button would issue it; the tab's
    // selection decides which fault it acts on.
    void PressRepair() {
        GButton button;
        button.SetUp(0, GShipDetailWindow::kRepairCommand, 0, 0, 10, 10, 0);
        CommandTable::Run(button);
    }
    // Game hours of repair work for every fault, then the ship's hourly update.
    void Hours(int n) {
        // Progress comes first and the ship's update second, so a fault finished in an hour is
        // removed in that same hour.
        for (int h = 0; h < n; ++h) {
            Registry::Get<Faults>().HourlyProgress();
            Kestrel().faults.HourlyUpdate();
        }
    }
};

TEST_F(RepairTabTest, TheSelectedFaultIsRepairedAndLeavesTheSelectionEmpty) {
    GShiPRepairTab& tab = Tab();
    ASSERT_EQ(tab.Entries(), 2);
    tab.Select(1, false);
    EXPECT_EQ(tab.SelectedIndex(), 1);
    // The cost is read before paying, so the cash check compares against the price actually
    // charged.
    const float cost = Kestrel().faults.At(1)->cost;
    PressRepair();
    const GFault& nozzle = *Kestrel().faults.At(1);
    EXPECT_EQ(nozzle.repairState, GFault::kUnderRepair);
    EXPECT_EQ(nozzle.hoursTotal, 5);  // 6 hours, 15 % less three tech levels up
    EXPECT_DOUBLE_EQ(Player().cash, 50000 - static_cast<double>(cost));
    PressRepair();
    EXPECT_DOUBLE_EQ(Player().cash, 50000 - static_cast<double>(cost)) << "a fault under repair is not paid twice";

    // Four of the five hours leave the nozzle under repair and still selected.
    Hours(4);
    EXPECT_EQ(tab.SelectedIndex(), 1);
    Hours(1);  // done, and removed by the hourly update that follows
    EXPECT_EQ(tab.Entries(), 1);
    EXPECT_EQ(tab.SelectedIndex(), -1) << "the selection does not slide to another fault";
    PressRepair();
    // With nothing selected the press repairs nothing, so the coolant leak stays waiting.
    EXPECT_EQ(Kestrel().faults.At(0)->repairState, GFault::kWaiting);
}

TEST_F(RepairTabTest, ASelectionByIndexIsFollowedAndARepairedFaultCannotBeChosen) {
    GShiPRepairTab& tab = Tab();
    View().selection.fault = 0;
    EXPECT_EQ(tab.SelectedIndex(), 0);
    PressRepair();
    Hours(4);
    // The coolant leak is gone, so the nozzle is now alone at index 0.
    EXPECT_EQ(Kestrel().faults.Count(), 1);
    EXPECT_EQ(tab.SelectedIndex(), -1);
    tab.Select(0, false);
    EXPECT_EQ(tab.SelectedIndex(), 0);
    PressRepair();
    // Only the progress runs here, without the ship's update, so the finished fault stays on the
    // list.
    for (int h = 0; h < 5; ++h) Registry::Get<Faults>().HourlyProgress();
    // Repaired but not yet removed: not selectable.
    EXPECT_EQ(Kestrel().faults.At(0)->repairState, GFault::kRepaired);
    // The selection is cleared first, so the -1 below comes from Select refusing the fault and not
    // from an old value.
    View().selection.fault = -1;
    tab.Select(0, false);
    EXPECT_EQ(tab.SelectedIndex(), -1);
}
