// The map's own windows: arranging planet, ship and map windows in columns,
// and the income and expenses figures.
#include <gtest/gtest.h>

#include "business/Company.h"
#include "gui/FinanceWindow.h"
#include "gui/GuiFixture.h"
#include "gui/TileWindows.h"

class MapWindowsTest : public GuiFixture {};

TEST_F(MapWindowsTest, TileWindowsFillsColumnsAboveTheBottomBand) {
    // Heights 200, 200 and 100 fill a column up to y 524 (600 - 125 = 475 is
    // the band): the third starts the next column.
    struct Win {
        int kind;
        float w, h;
        float x, y;  // where it ends up
    } wins[] = {
        {GWindow::kMapWindow, 300, 200, 0, 24},
        {GWindow::kPlanet, 250, 200, 0, 224},
        {GWindow::kShip, 200, 100, 300, 24},
        {GWindow::kFinance, 450, 205, 10, 10},     // not arranged
        {GWindow::kMapWindow, 350, 300, 300, 124},
        {GWindow::kMapWindow, 140, 300, 650, 24},  // the next column
        {GWindow::kMapWindow, 500, 300, 33, 44},   // too wide for any column: stays
    };
    std::vector<GWindow*> made;
    for (const Win& w : wins) {
        GWindow& win = MapWindow(10, 10, w.w, w.h);
        win.kind = w.kind;
        made.push_back(&win);
    }
    made.back()->x = 33;
    made.back()->y = 44;
    // The manager's order is the table's: the first window in front.
    for (auto it = made.rbegin(); it != made.rend(); ++it) Manager().BringToFront(**it);
    ASSERT_EQ(Manager().GetWindow(0), made.front());
    TileWindows(Manager());
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_FLOAT_EQ(made[i]->x, wins[i].x) << i;
        EXPECT_FLOAT_EQ(made[i]->y, wins[i].y) << i;
    }
}

TEST_F(MapWindowsTest, FinanceFiguresShareOneScale) {
    Company& player = Registry::Get<Game>().Player();
    player.ledger[Company::kFares] = 14000;
    player.ledger[Company::kHaulage] = 7000;
    player.ledger[Company::kWages] = 3500;
    player.ledger[Company::kFuel] = 1;
    player.ledger[Company::kFines] = -50;
    const auto rows = FinanceWindow::Rows(player);
    const char* labels[] = {"Capital", "Haulage", "Fines", "Fuel", "Landing fees", "Fares", "Repairs", "Towing fees", "Wages"};
    const int bars[] = {0, 140, 0, 0, 0, 280, 0, 0, 70};
    for (int i = 0; i < FinanceWindow::kRows; ++i) {
        EXPECT_STREQ(rows[static_cast<size_t>(i)].label, labels[i]);
        EXPECT_EQ(rows[static_cast<size_t>(i)].bar, bars[i]) << labels[i];
    }
    EXPECT_EQ(rows[5].amount, "14,000 CR");
    EXPECT_TRUE(rows[1].income && rows[5].income && !rows[8].income);

    Company empty;
    for (const auto& r : FinanceWindow::Rows(empty)) EXPECT_EQ(r.bar, 0) << "no scale, no bars";
}

TEST_F(MapWindowsTest, TheFinanceWindowOpensOnce) {
    FinanceWindow& a = FinanceWindow::Open(Manager());
    FinanceWindow& b = FinanceWindow::Open(Manager());
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.kind, GWindow::kFinance);
    EXPECT_EQ(a.name, "INCOME / EXPENSES");
    EXPECT_FLOAT_EQ(a.width, 450);
    EXPECT_FLOAT_EQ(a.height, 205);
}
