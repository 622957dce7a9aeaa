#include <gtest/gtest.h>

#include <cstdlib>

#include "support/ScriptShots.h"

using namespace script_shots;

namespace {
// Text, outlines and pictures: anything clearly brighter than the dark window fill.
bool Lit(uint32_t p) { return Red(p) + Green(p) + Blue(p) > 96; }
// Light grey list text.
bool Text(uint32_t p) { return Red(p) > 150 && Green(p) > 150 && Blue(p) > 150; }
// The finance window's income bars are green.
bool IncomeBar(uint32_t p) { return Green(p) > 150 && Red(p) < 140 && Blue(p) < 140; }
}  // namespace

// The shipped trade script plays a whole trade on Frontier headless: in port a
// crew bunk is bought, a pilot hired, passengers boarded and a consignment
// loaded; the course is plotted from the ship's tag, the ship flies, docks and
// is paid, fuel is bought by hand, and the finance window shows the ledger.
TEST(TradeScriptTest, WholeTradeFromPortToLedger) {
    const ScriptRun run = ScriptRun::Play("trade", "--fixed-step 120 --scenario data/maps/Frontier.scn", "trade.txt");
    ASSERT_EQ(run.status, 0) << run.output;

    // Pictures with the trading view open: both windows stand where the view
    // puts them, and their lists and panels carry text.
    const char* views[] = {"port-bar.png",      "port-forsale.png",    "ship-modules.png", "bought.png",
                           "ship-crew.png",     "bar-person.png",      "hire-talk.png",    "hire-job.png",
                           "hired.png",         "port-passengers.png", "boarded.png",      "port-cargo.png",
                           "loaded.png",        "port-shipyard.png",   "ship-passengers.png", "ship-cargo.png",
                           "ship-repairs.png",  "ship-config.png",     "refuelled.png",    "finance.png"};
    for (const char* name : views) {
        const ImageData image = run.Shot(name);
        ASSERT_EQ(image.width, 1024) << name;
        ASSERT_EQ(image.height, 768) << name;
        EXPECT_GT(CountWhere(image, 40, 70, 520, 300, Lit), 200) << name;
        EXPECT_GT(CountWhere(image, 40, 350, 760, 580, Lit), 200) << name;
    }
    const char* map[] = {"map-scrolled.png", "plotting.png", "leaving.png", "flying.png",
                         "arrived.png",      "answered.png", "docked.png"};
    for (const char* name : map) ASSERT_EQ(run.Shot(name).width, 1024) << name;

    // The bunk is fitted: the eighteenth cell of the module grid, empty before,
    // shows a module picture after the purchase.
    EXPECT_GT(CountDiffering(run.Shot("ship-modules.png"), run.Shot("bought.png"), 440, 447, 515, 489), 300);
    // The pilot joined the crew: a fourth row in the crew list.
    EXPECT_LT(CountWhere(run.Shot("ship-crew.png"), 45, 398, 500, 410, Text), 10);
    EXPECT_GT(CountWhere(run.Shot("hired.png"), 45, 398, 500, 410, Text), 100);
    // The hire talk stands over the view and picking the pilot's job ticks its box.
    EXPECT_GT(CountDiffering(run.Shot("bar-person.png"), run.Shot("hire-talk.png"), 344, 279, 680, 490), 5000);
    EXPECT_GT(CountDiffering(run.Shot("hire-talk.png"), run.Shot("hire-job.png"), 520, 328, 548, 352), 20);
    // Boarding and loading moved rows out of the waiting lists.
    EXPECT_GT(CountDiffering(run.Shot("port-passengers.png"), run.Shot("boarded.png"), 37, 69, 530, 300), 200);
    EXPECT_GT(CountDiffering(run.Shot("port-cargo.png"), run.Shot("loaded.png"), 37, 69, 530, 300), 200);
    // Each ship tab shows its own page.
    EXPECT_GT(CountDiffering(run.Shot("ship-passengers.png"), run.Shot("ship-crew.png"), 37, 350, 760, 580), 1000);
    EXPECT_GT(CountDiffering(run.Shot("ship-repairs.png"), run.Shot("ship-config.png"), 37, 350, 760, 580), 1000);
    // Plotting draws the grid and the cross-hair; the ship left New Harbour.
    EXPECT_GT(CountDiffering(run.Shot("map-scrolled.png"), run.Shot("plotting.png"), 0, 40, 1024, 680), 5000);
    // In orbit at Sundial, N centred the map on the ship: the planet fills the middle of the screen.
    EXPECT_GT(CountWhere(run.Shot("answered.png"), 480, 360, 530, 410, Lit), 1500);
    // Fuel bought by hand at Sundial: the figures and bars of the configuration page changed.
    EXPECT_GT(CountDiffering(run.Shot("ship-config.png"), run.Shot("refuelled.png"), 37, 350, 760, 580), 20);

    // The ledger after the arrival: the income bars of haulage and fares are
    // drawn at length; a zero total draws a bar two pixels wide.
    const ImageData finance = run.Shot("finance.png");
    const int haulage = CountWhere(finance, 245, 141, 540, 154, IncomeBar);
    const int fares = CountWhere(finance, 245, 221, 540, 234, IncomeBar);
    EXPECT_GT(haulage, 500) << "haulage";
    EXPECT_GT(fares, 500) << "fares";
    if (!std::getenv("CORVANTA_KEEP_SHOTS")) run.Clean();
}
