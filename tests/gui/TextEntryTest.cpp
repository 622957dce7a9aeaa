// Typing names and numbers: the key translation, the width and capacity
// limits, and numbers that never overflow.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "gui/NumberEntry.h"
#include "gui/TextEntry.h"

namespace {
using Keys = std::vector<InputManager::KeyEvent>;
// Each event is a key code with its down flag; Down types, Up does not.
InputManager::KeyEvent Down(int code) { return {code, true, false}; }
InputManager::KeyEvent Up(int code) { return {code, false, false}; }
// These are key codes from the translation table below; for example kA is 30, which gives 'a', and
// kOne is 2, which gives '1'.
constexpr int kA = 30, kQ = 16, kM = 50, kOne = 2, kZero = 11, kSpace = 57, kTab = 15, kMinus = 12, kF1 = 59;
}  // namespace

class TextEntryTest : public GuiFixture {
protected:
    TextEntry& Text() { return Registry::Get<TextEntry>(); }
    NumberEntry& Number() { return Registry::Get<NumberEntry>(); }
};

TEST_F(TextEntryTest, KeyTranslation) {
    struct Row {
        int code;
        char c;
    } rows[] = {{2, '1'}, {10, '9'}, {11, '0'}, {16, 'q'}, {25, 'p'}, {30, 'a'}, {38, 'l'}, {44, 'z'}, {50, 'm'},
                {57, ' '}, {1, 0}, {12, 0}, {15, 0}, {26, 0}, {28, 0}, {39, 0}, {51, 0}, {0, 0}, {-4, 0}, {255, 0}};
    for (const Row& r : rows) EXPECT_EQ(TextEntry::KeyChar(r.code), r.c) << r.code;
}

TEST_F(TextEntryTest, TypingBackspaceShiftAndTheEnd) {
    std::string seen;
    // The callback receives the whole text after each change, so seen follows Text().
    Text().Start(30, [&](const std::string& t) { seen = t; });
    EXPECT_TRUE(Registry::Get<Game>().flags & Game::kTextEntry);
    Text().Pass({Down(kQ), Up(kQ)}, false);
    // A second argument of true shifts letters to upper case.
    Text().Pass({Down(kA)}, true);
    Text().Pass({Down(kOne)}, true);  // a digit stays a digit
    Text().Pass({Down(kTab), Down(kMinus), Down(kF1)}, false);  // nothing typeable
    EXPECT_EQ(Text().Text(), "qA1");
    EXPECT_EQ(seen, "qA1");
    // 24 pixels is three characters at 8 pixels each.
    EXPECT_EQ(Text().CursorX(), 24);
    // The last character of a pass wins.
    Text().Pass({Down(kA), Down(kM)}, false);
    EXPECT_EQ(Text().Text(), "qA1m");
    // Backspace ends its pass at once.
    Text().Pass({Down(TextEntry::kKeyBackspace), Down(kSpace)}, false);
    EXPECT_EQ(Text().Text(), "qA1");
    EXPECT_EQ(Text().CursorX(), 24);
    // Return ends typing and keeps the text; later keys are not read.
    Text().Pass({Down(TextEntry::kKeyReturn), Down(kA)}, false);
    EXPECT_FALSE(Text().Active());
    Text().Pass({Down(kA)}, false);
    EXPECT_EQ(Text().Text(), "qA1");
}

TEST_F(TextEntryTest, LongTypingStopsAtTheWidthOrTheFieldWhicheverComesFirst) {
    struct Row {
        const char* what;
        size_t capacity;
        int glyph;  // pixels a character
        size_t expected;
    } rows[] = {
        {"wide letters: the 188-pixel limit", 64, 8, 24},  // appends while narrower than 188
        {"narrow letters: the ship name's 30 bytes", 30, 2, 29},
        {"the save name's 64 bytes", 64, 1, 63},
        {"a field with no room", 0, 1, 0},
    };
    for (const Row& r : rows) {
        Text().measure = [g = r.glyph](const std::string& t) { return static_cast<int>(t.size()) * g; };
        Text().Start(r.capacity);
        // An even i sends 57 − 27 = 30, which is 'a'; an odd i sends a space. 10000 passes are
        // enough to reach any limit in the table.
        for (int i = 0; i < 10000; ++i) Text().Pass({Down(kSpace + (i % 2 ? 0 : -27))}, false);
        // With 8-pixel letters, 23 characters are 184 pixels, still under 188, so one more is
        // appended, giving 24. Otherwise the limit is one less than the capacity, as in 30 → 29
        // and 64 → 63.
        EXPECT_EQ(Text().Text().size(), r.expected) << r.what;
        Text().Stop();
    }
    // Escape keeps what was typed, even only spaces; the caller decides what a name of spaces means.
    Text().Start(30);
    Text().Pass({Down(kSpace)}, false);
    Text().Pass({Down(kSpace)}, false);
    Text().Pass({Down(TextEntry::kKeyEscape)}, false);
    EXPECT_EQ(Text().Text(), "  ");
    EXPECT_FALSE(Text().Active());
}

TEST_F(TextEntryTest, NumbersNeverOverflow) {
    // Each digit is measured as 8 pixels wide.
    Number().measure = [](char) { return 8; };
    struct Row {
        const char* what;
        std::vector<int> keys;
        int maximum;
        int expected;
    } rows[] = {
        {"99999999999 stops below the int32 limit", std::vector<int>(11, 10), INT_MAX, 999999999},
        {"2147483647 exactly", {3, 2, 5, 8, 5, 9, 4, 7, 5, 8}, INT_MAX, 2147483647},
        {"2147483648 drops its last digit", {3, 2, 5, 8, 5, 9, 4, 7, 5, 9}, INT_MAX, 214748364},
        {"a field maximum", {2, 3, 4, 5}, 500, 123},
        {"a maximum below the digit", {10}, 5, 0},
        {"minus and letters are not digits", {kMinus, kA, kOne, kQ}, INT_MAX, 1},
    };
    for (const Row& r : rows) {
        int seen = -1;
        Number().Start(0, r.maximum, [&](int v) { seen = v; });
        for (int k : r.keys) Number().Pass({Down(k)});
        EXPECT_EQ(Number().Value(), r.expected) << r.what;
        // A row where no digit was accepted has no typed value to compare with the callback.
        if (r.expected > 0) {
            EXPECT_EQ(seen, r.expected) << r.what;
        }
        Number().Stop();
    }
    Number().Start(-5, 1000);
    // A negative starting value reads as 0.
    EXPECT_EQ(Number().Value(), 0);
    Number().Pass({Down(kOne)});
    Number().Pass({Down(kZero)});
    EXPECT_EQ(Number().Value(), 10);
    EXPECT_EQ(Number().CursorX(), 16);
    Number().Pass({Down(TextEntry::kKeyBackspace), Down(kOne)});
    // As in text entry, backspace ends the pass, so 10 becomes 1 and the following key is not
    // typed; the cursor goes back to one digit, 8 pixels.
    EXPECT_EQ(Number().Value(), 1);
    EXPECT_EQ(Number().CursorX(), 8);
    Number().Pass({Down(TextEntry::kKeyReturn)});
    EXPECT_FALSE(Number().Active());
}
