/*
 * Tests the name generator and the rules-file parser it reads: how sections, keys and quoted
 * values are parsed, how names are capitalised, word lengths against a format line, the order of
 * random draws while a word grows, fallbacks for broken rules, the shipped rules file, and names
 * taken from an address book. Each generator test writes data/rules.muf and calls Restart before
 * it takes the NameGenerator from the Registry, so the names come from a fresh game state over the
 * new file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "PeopleFixture.h"
#include "people/RulesFile.h"
#include "platform/CRand.h"

using NamesTest = PeopleFixture;

namespace {
// ASCII letters only; the checks below use it to find where a new word starts after a blank,
// hyphen or apostrophe.
bool NameLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Keys and syllables of two letters; every last letter has a set.
constexpr const char* kTwoLetterRules = "[humans]\ninfix=ka,ra,ro\ninfix=ra,ka,ko\ninfix=ak,ra\ninfix=ok,ra\n";
}  // namespace

TEST_F(NamesTest, RulesFileReading) {
    RulesFile f;
    f.Parse("; a comment line\n"
            "[Humans]\r\n"
            "infix = ka , r a,\"b c\" ; comment after values\n"
            "infix=ka,\"x;y\",\"p,q\"\n"
            "format=3,5,\" \",5,8\n"
            "no equals sign here\n"
            "=empty key\n"
            "[other]\n"
            "infix=zz,z\n");
    // Section and key lookups ignore case, and entries come back in file order. An unquoted value
    // loses its inner blanks ("r a" becomes "ra"), a quoted one keeps them, and a semicolon ends
    // the line only outside quotes.
    const auto infix = f.Entries("humans", "INFIX");
    ASSERT_EQ(infix.size(), 2u);
    EXPECT_EQ(infix[0]->values, (std::vector<std::string>{"ka", "ra", "b c"}));
    EXPECT_EQ(infix[1]->values, (std::vector<std::string>{"ka", "x;y", "p,q"}));
    const auto format = f.Entries("humans", "format");
    ASSERT_EQ(format.size(), 1u);
    EXPECT_EQ(format[0]->values, (std::vector<std::string>{"3", "5", " ", "5", "8"}));
    ASSERT_NE(f.Find("OTHER"), nullptr);
    EXPECT_EQ(f.Entries("other", "infix").size(), 1u);
    // Only three entries survive, because the line without '=' and the line with an empty key are
    // both dropped.
    EXPECT_EQ(f.Find("humans")->entries.size(), 3u);
}

// The cases fix the rule: the first character and any letter after a blank, hyphen or inner
// apostrophe is upcased, other letters keep their case, and an apostrophe at the very start
// upcases nothing, so "'ab" stays as it is.
TEST_F(NamesTest, Capitalise) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"anne-marie smith", "Anne-Marie Smith"}, {"kora'bel ran", "Kora'Bel Ran"}, {"a b", "A B"}, {"'ab", "'ab"},
        {"'ab cd", "'ab Cd"}, {"x", "X"}, {"", ""}, {"ALREADY up", "ALREADY Up"}, {"o'neil", "O'Neil"},
    };
    for (const auto& c : cases) EXPECT_EQ(NameGenerator::Capitalise(c.in), c.out) << c.in;
}

TEST_F(NamesTest, WordLengthsFollowTheFormat) {
    struct Case {
        const char* format;
        int words;
        char separator;
        int minAdded, maxAdded;  // characters after the key of each word (the last syllable may overshoot by 1)
    } cases[] = {
        {"format=4,6\n", 1, 0, 4, 7},
        {"format=3,5,\" \",5,8\n", 2, ' ', 3, 9},
        {"format=0,0,\"-\",2,2\n", 2, '-', 0, 3},
    };
    // The bounds span every word of the format: for "3,5,\" \",5,8" they run from 3, the smallest
    // minimum, to 9, the largest maximum of 8 plus the one-letter overshoot.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        WriteFile("data/rules.muf", std::string(kTwoLetterRules) + c.format);
        Restart();
        NameGenerator& names = Registry::Get<NameGenerator>();
        // Three hundred names per format give the random draws room to reach both ends of each
        // range.
        for (int i = 0; i < 300; ++i) {
            const std::string name = names.MakeName();
            std::vector<std::string> words;
            std::string word;
            for (char ch : name) {
                // A separator of 0 never occurs in a name, so a one-word format yields a single
                // word here.
                if (ch == c.separator) {
                    words.push_back(word);
                    word.clear();
                } else {
                    word += ch;
                }
            }
            words.push_back(word);
            ASSERT_EQ(static_cast<int>(words.size()), c.words) << name;
            for (const std::string& w : words) {
                ASSERT_GE(w.size(), 2u) << name;
                EXPECT_TRUE(w[0] >= 'A' && w[0] <= 'Z') << name;
                // Every key and syllable in these rules has two letters, so subtracting 2 leaves
                // exactly what was grown after the key.
                const int added = static_cast<int>(w.size()) - 2;  // every key has two letters
                EXPECT_GE(added, c.minAdded) << name;
                EXPECT_LE(added, c.maxAdded) << name;
            }
        }
    }
}

TEST_F(NamesTest, GrowWordDrawsInOrder) {
    WriteFile("data/rules.muf", std::string(kTwoLetterRules) + "format=4,6\n");
    Restart();
    NameGenerator& names = Registry::Get<NameGenerator>();
    // Seed 99 is set again after taking two draws, so GrowWord sees the same c and d: c sets the
    // target length and d picks the starting set.
    crand::Seed(99);
    const int c = crand::Next(), d = crand::Next();
    crand::Seed(99);
    std::string word;
    names.GrowWord(word, 4, 6);
    // With four sets, d = 16384 gives 65536 / 32767 = 2, minus 1 is index 1, key "ra"; small draws
    // are clamped to index 0.
    const int64_t start = std::max<int64_t>(int64_t{d} * 4 / 32767 - 1, 0);
    const char* keys[4] = {"ka", "ra", "ak", "ok"};
    EXPECT_EQ(word.rfind(keys[start], 0), 0u) << word;
    // Target is min plus c scaled over the range of 2: c = 32767 gives 4 + 2 = 6; growth stops
    // only once it is reached.
    const size_t target = 4 + static_cast<size_t>(int64_t{c} * 2 / 32767);
    EXPECT_GE(word.size() - 2, target) << word;
}

TEST_F(NamesTest, BrokenRulesNeverHang) {
    struct Case {
        const char* what;
        const char* rules;  // nullptr: no file at all
        const char* logLine;
        bool blank;         // every name is the fallback " "
    } cases[] = {
        {"missing file", nullptr, "cannot open file", true},
        {"empty file", "", "no usable syllable sets or formats", true},
        {"no formats", "[humans]\ninfix=ka,ra\n", "no usable syllable sets or formats", true},
        {"no syllable sets", "[humans]\nformat=3,5\n", "no usable syllable sets or formats", true},
        {"a letter without a set", "[humans]\ninfix=ka,rum\nformat=8,12\n", "no syllable set continues 'a'", false},
        {"a key alone", "[humans]\ninfix=ka\ninfix=ra,ka\nformat=3,5\n", "syllable set \"ka\" has no syllables", false},
        {"another section only", "[robots]\ninfix=ka,ra\nformat=3,5\n", "no usable syllable sets or formats", true},
        {"enormous words", "[humans]\ninfix=ka,ra,ka\ninfix=ra,ka\nformat=900000,99999999,\" \",5000,8000\n", nullptr,
         false},
        {"a format without a maximum", "[humans]\ninfix=ka,ra\ninfix=ra,ka\nformat=3\nformat=2,3\n",
         "a format needs at least a minimum and a maximum", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A null rules pointer removes the file, so the generator has to cope with it missing
        // altogether.
        if (c.rules)
            WriteFile("data/rules.muf", c.rules);
        else
            std::filesystem::remove(root_ / "data/rules.muf");
        Restart();
        NameGenerator& names = Registry::Get<NameGenerator>();
        for (int i = 0; i < 50; ++i) {
            const std::string name = names.MakeName();
            ASSERT_FALSE(name.empty());
            // The 31-character cap holds even for the enormous format, which is why that case
            // cannot hang.
            ASSERT_LE(name.size(), 31u);
            if (c.blank) {
                EXPECT_EQ(name, " ");
            }
        }
        // Cases without a log line check only the names, not the log.
        if (c.logLine) {
            EXPECT_NE(Log().find(c.logLine), std::string::npos) << Log();
        }
    }
}

TEST_F(NamesTest, OurRulesCoverEveryLetterAndMakeVariedNames) {
    const std::string path = std::string(CORVANTA_SOURCE_DIR) + "/data/rules.muf";
    // Binary mode keeps the shipped file's bytes as stored, line endings included, for both the
    // parse and the copy written below.
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file.good()) << path;
    std::stringstream text;
    text << file.rdbuf();
    RulesFile rules;
    rules.Parse(text.str());
    const auto sets = rules.Entries("humans", "infix");
    ASSERT_GT(sets.size(), 20u);
    std::set<char> continued;
    // The first letter of each set's key; any syllable ending in a letter outside this set would
    // leave a word with nothing to grow from.
    for (const auto* e : sets) continued.insert(e->values.front().front());
    for (const auto* e : sets) {
        ASSERT_GE(e->values.size(), 2u) << e->values.front();
        for (const std::string& v : e->values) {
            ASSERT_FALSE(v.empty());
            for (char ch : v) EXPECT_TRUE(ch >= 'a' && ch <= 'z') << v;
            EXPECT_TRUE(continued.count(v.back())) << "nothing continues '" << v.back() << "' of " << v;
        }
    }

    // The shipped text becomes the game's own rules file, so the generator runs on the real data.
    WriteFile("data/rules.muf", text.str());
    Restart();
    NameGenerator& names = Registry::Get<NameGenerator>();
    std::set<std::string> distinct;
    std::set<size_t> wordCounts;
    for (int i = 0; i < 3000; ++i) {
        const std::string name = names.MakeName();
        ASSERT_FALSE(name.empty());
        ASSERT_LE(name.size(), 31u) << name;
        EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
        size_t words = 1;
        for (size_t k = 0; k < name.size(); ++k) {
            const char ch = name[k];
            EXPECT_TRUE(NameLetter(ch) || ch == ' ' || ch == '-' || ch == '\'') << name;
            if (ch == ' ') ++words;
            // Every letter that follows a non-letter starts a word part and must be a capital.
            if (k > 0 && !NameLetter(name[k - 1]) && NameLetter(ch)) {
                EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << name;
            }
        }
        wordCounts.insert(words);
        distinct.insert(name);
    }
    // More than 2700 distinct names out of 3000 keeps repeats under one in ten.
    EXPECT_GT(distinct.size(), 2700u);
    EXPECT_EQ(wordCounts, (std::set<size_t>{1, 2}));
    EXPECT_EQ(Log().find("no syllable set continues"), std::string::npos);
}

TEST_F(NamesTest, AddressBookFile) {
    std::string book;
    const char* firsts[] = {"Ada", "Brannoc", "Cyrille", "Dagny", "Eamon", "Fenella", "Gideon", "Hallie",
                            "Ingram", "Jocasta", "Kester", "Lavinia", "Mordaunt", "Nerys", "Osric"};
    for (int i = 0; i < 15; ++i) book += std::string(firsts[i]) + " Lastname" + static_cast<char>('a' + i) + "\r\n";
    // Not suitable: no blank, an address, too short, a first name of 13, a last name of 17 letters.
    book += "Solo\nann@example.org Smith\nAl Bo\nBartholomewxy Jones\nAnna Abcdefghijklmnopq\n";
    // The last name keeps its letters only.
    const std::string keptOnlyLetters = "Quintus van der Berg-2\n";
    struct Case {
        int entries;  // of the 15 good ones
        bool used;
    } cases[] = {{14, true}, {13, false}};  // and Quintus makes 15 or 14
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        std::string text;
        size_t pos = 0;
        // Copies the first c.entries good lines, each up to and including its newline.
        for (int i = 0; i < c.entries; ++i) {
            const size_t end = book.find('\n', pos);
            text += book.substr(pos, end - pos + 1);
            pos = end + 1;
        }
        // Then come all five unsuitable lines and the Quintus line, so only the count of good
        // entries differs between the cases.
        text += book.substr(book.find("Solo")) + keptOnlyLetters;
        WriteFile("data/addressbook.txt", text);
        // Open reports on the file by itself whether it holds enough suitable entries.
        WinAddrBook probe;
        EXPECT_EQ(probe.Open(), c.used);
        // The flag is appended to the current config before Restart so the generator starts with
        // the address book switched on.
        WriteFile("data/config.muf", ReadFile("data/config.muf") + "\n[flags]\nAddressBook=1\n");
        Restart();
        NameGenerator& names = Registry::Get<NameGenerator>();
        EXPECT_EQ(names.UsingAddressBook(), c.used);
        // The exported list is checked in both cases: Quintus appears with only the letters of his
        // last name, and the unsuitable entries are left out.
        const std::string exported = ReadFile("names.txt");
        EXPECT_NE(exported.find("Quintus vanderBerg\n"), std::string::npos);
        EXPECT_EQ(exported.find("Solo"), std::string::npos);
        EXPECT_EQ(exported.find("Bartholomewxy"), std::string::npos);
        if (c.used) {
            const std::string name = names.MakeName();
            const size_t blank = name.find(' ');
            ASSERT_NE(blank, std::string::npos);
            // The first word of a generated name must be a first name from the written book.
            EXPECT_NE(text.find(name.substr(0, blank)), std::string::npos) << name;
        } else {
            EXPECT_NE(Log().find("under 15 suitable address book entries found"), std::string::npos);
        }
        // Rewrites the config without the flag, so the next case starts with the option off.
        Configure("");
    }
    // No file: the option stays off and generated names are used.
    std::filesystem::remove(root_ / "data/addressbook.txt");
    // Switching the option on with no file present does not take effect.
    Registry::Get<NameGenerator>().SetAddressBook(true);
    EXPECT_FALSE(Registry::Get<NameGenerator>().UsingAddressBook());
}
