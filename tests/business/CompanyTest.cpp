/*
 * Checks the company records. Daily wages come off cash and into the ledger, with one cash history
 * entry a day. The hundred-entry history wraps and clamps large values. Cheat words are typed as
 * key codes, the binary save survives a round trip and Load rejects bad data, names lose their
 * control characters, and rivals are named from the string database without touching the random
 * state. The fixture tests use TestRoot's game and files, while the CompanyRecords tests work on a
 * lone Company.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "business/Company.h"
#include "people/Person.h"
#include "platform/BinaryIO.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "support/TestRoot.h"

using CompanyTest = TestRoot;

namespace {
// DirectInput codes of the letters, for typing cheat words.
int Code(char c) {
    // The keyboard rows map to runs of codes starting at 16, 30 and 44, so 'q' is 16 and 'x' is
    // 45; any other character, such as a space, gives 57.
    const std::string row1 = "qwertyuiop", row2 = "asdfghjkl", row3 = "zxcvbnm";
    if (auto i = row1.find(c); i != std::string::npos) return 16 + static_cast<int>(i);
    if (auto i = row2.find(c); i != std::string::npos) return 30 + static_cast<int>(i);
    if (auto i = row3.find(c); i != std::string::npos) return 44 + static_cast<int>(i);
    return 57;
}
void Type(const std::string& text) {
    for (char c : text) Company::CheatKey(Code(c));
}
}  // namespace

TEST_F(CompanyTest, DailyWagesAreBookedAndRecorded) {
    Game& game = Registry::Get<Game>();
    Person a, b, c;
    a.wagePaid = 30;
    b.wagePaid = 45;
    c.wagePaid = 25;
    Company& player = game.Player();
    player.cash = 1000;
    for (Person* p : {&a, &b, &c}) player.AddEmployee(p);
    // Adding an employee a second time keeps a single entry.
    player.AddEmployee(&a);  // already employed: listed once
    EXPECT_EQ(player.employees.size(), 3u);
    EXPECT_EQ(a.employer, &player);

    // Wages of 30 + 45 + 25 = 100 come off 1000 and are booked under kWages, and the day's cash
    // goes into history slot 0.
    game.DailyTick();
    EXPECT_DOUBLE_EQ(player.cash, 900);
    EXPECT_DOUBLE_EQ(player.ledger[Company::kWages], 100);
    EXPECT_EQ(player.historyPos, 1);
    EXPECT_EQ(player.cashHistory[0], 900);
    EXPECT_EQ(game.companies[1].historyPos, 1);  // every company settles

    player.RemoveEmployee(&b);
    EXPECT_EQ(b.employer, nullptr);
    // Without b the wages are 30 + 25 = 55.
    EXPECT_EQ(player.DailyWages(), 55);

    Company::SetCheat(Company::kNoWages);
    game.DailyTick();
    EXPECT_DOUBLE_EQ(player.cash, 900);  // no wages and no history entry
    EXPECT_EQ(player.historyPos, 1);
}

TEST(CompanyRecords, HistoryWrapsAndTruncates) {
    Company c;
    c.cash = -12.7;
    // -12.7 is stored as -12: the fraction is cut toward zero.
    c.RecordCashHistory();
    EXPECT_EQ(c.cashHistory[0], -12);
    // After 100 entries the position wraps back to 0.
    for (int day = 1; day < 100; ++day) c.RecordCashHistory();
    EXPECT_EQ(c.historyPos, 0);
    c.cash = 5;
    c.RecordCashHistory();
    EXPECT_EQ(c.cashHistory[0], 5);  // the oldest entry goes first
    c.cash = 1e12;
    // 1e12 does not fit in an int and is stored as the largest 32-bit value.
    c.RecordCashHistory();
    EXPECT_EQ(c.cashHistory[1], 2147483647);

    // Book adds 120 and takes 20 off cash, while the ledger keeps the fuel cost as a positive 20.
    c.Book(Company::kFares, 120);
    c.Book(Company::kFuel, 20);
    EXPECT_DOUBLE_EQ(c.cash, 1e12 + 100);
    EXPECT_DOUBLE_EQ(c.ledger[Company::kFuel], 20);
    EXPECT_STREQ(Company::LedgerLabel(Company::kLandingFees), "Landing fees");
}

TEST_F(CompanyTest, CheatWords) {
    Game& game = Registry::Get<Game>();
    Type("xquax");  // the whole buffer must equal the word
    EXPECT_FALSE(Company::CheatActive(Company::kWinLevel));
    Company::CheatKey(28);  // Enter clears the buffer
    Type("quax");
    EXPECT_TRUE(Company::CheatActive(Company::kWinLevel));
    Type("fernwobble");
    EXPECT_DOUBLE_EQ(game.Player().cash, 50000);
    Type("grunl");
    Company::CheatKey(1);  // Esc gives no character and is ignored
    // Esc added nothing, so the buffer holds both parts as one word.
    Type("aps");
    EXPECT_TRUE(Company::CheatActive(Company::kFreeFuel));
    Company::ClearCheats();
    EXPECT_FALSE(Company::CheatActive(Company::kWinLevel));
}

TEST(CompanyRecords, SaveRoundTrip) {
    Person a, b;
    a.id = 7;
    b.id = 12;
    Company c;
    c.index = 2;
    c.SetName("Helix Haulers");
    c.cash = 1234.5;
    c.ledger[Company::kCapital] = 99;
    c.historyPos = 17;
    c.AddEmployee(&a);
    c.AddEmployee(&b);
    BinaryWriter w;
    c.Save(w);
    // Saving a company with two employees gives 568 bytes.
    EXPECT_EQ(w.Size(), 4u + 72 + 64 + 4 + 4 + 8 + 400 + 4 + 8);
    const std::string bytes = w.AsString();
    BinaryReader first(bytes);
    EXPECT_EQ(first.I32(), 2);  // the count is written before the ledger and again before the ids

    Company back;
    BinaryReader r(bytes);
    auto find = [&](int id) -> Person* { return id == 7 ? &a : id == 12 ? &b : nullptr; };
    // find maps the saved ids back to people; Load relinks them and sets their employer.
    ASSERT_TRUE(back.Load(r, find));
    EXPECT_EQ(back.name, "Helix Haulers");
    EXPECT_EQ(back.index, 2);
    EXPECT_EQ(back.historyPos, 17);
    EXPECT_DOUBLE_EQ(back.cash, 1234.5);
    EXPECT_DOUBLE_EQ(back.ledger[Company::kCapital], 99);
    ASSERT_EQ(back.employees.size(), 2u);
    EXPECT_EQ(a.employer, &back);

    std::string damaged = bytes;
    damaged[4 + 72 + 64 + 4] = 120;  // historyPos 120 is outside 0..99
    BinaryReader rd(damaged);
    Company other;
    EXPECT_FALSE(other.Load(rd, find));
    // A read cut off at 100 bytes must fail too.
    BinaryReader shortRead(std::string_view(bytes).substr(0, 100));
    EXPECT_FALSE(other.Load(shortRead, find));
}

TEST(CompanyRecords, NamesDropControlCharacters) {
    Company c;
    // Carriage return, newline, tab and DEL are dropped, and every other character stays.
    c.SetName("Evil\r\n[config]\tCo\x7F");
    EXPECT_EQ(c.name, "Evil[config]Co");
    // Names are cut to 63 characters.
    c.SetName(std::string(100, 'x'));
    EXPECT_EQ(c.name.size(), 63u);
}

TEST_F(CompanyTest, RivalsAreNamedFromTheStringDatabaseWithoutARandomDraw) {
    struct Case {
        std::string strings;
        std::array<std::string, 3> names;
    };
    const std::string d = "default inc";
    const Case cases[] = {
        {"[rivals]\n0=North Line\n1=South Line\n2=East Line\n", {"North Line", "South Line", "East Line"}},
        {"[messages]\n0=x\n", {d, d, d}},
        {"[rivals]\n0=North Line\n", {"North Line", d, d}},
        // A blank entry and a variant set keep the default; a long name is cut.
        {"[rivals]\n0=  \n1=-2\n1-0=A\n1-1=B\n2=" + std::string(80, 'z') + "\n", {d, d, std::string(63, 'z')}},
    };
    Game& game = Registry::Get<Game>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strings);
        WriteFile("data/strings.muf", c.strings);
        // Each case starts from reset companies; d is expected wherever an entry is missing or
        // unusable.
        game.ResetCompanies();
        game.Player().SetName("Player Line");
        // The random state is compared before and after, so naming must draw no number.
        const uint32_t before = crand::State();
        game.NameRivals();
        EXPECT_EQ(crand::State(), before);
        EXPECT_EQ(game.Player().name, "Player Line");
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(game.companies[k + 1].name, c.names[k]) << "company " << k + 1;
    }
}
