#include <gtest/gtest.h>

#include "platform/CRand.h"
#include "platform/CRandJumps.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "support/TestRoot.h"

using ProfileTest = TestRoot;

namespace {
const char* kFile =
    "[General]\n"
    "Name = Corvanta \n"
    "Quoted=\"  padded  \"\n"
    "HalfQuote=\"open\n"
    "Empty=\n"
    "no equals sign here\n"
    "Dup=first\n"
    "dup=second\n"
    "[broken\n"
    "After=still general\n"
    "[ General ]\n"
    "Late=from the repeated section\n"
    "[Numbers]\n"
    "Int=  -42xyz\n"
    "Plus=+7\n"
    "Junk=abc\n"
    "Huge=99999999999\n"
    "Real= 2.5e1 kg\n"
    "[Last]\n"
    "NoBreak=end";
}

TEST_F(ProfileTest, ReadsWithWindowsRules) {
    WriteFile("data/t.muf", kFile);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"general", "NAME", "Corvanta"},           // case-insensitive, trimmed
        {"General", "Quoted", "  padded  "},       // one pair of quotes removed
        {"General", "HalfQuote", "\"open"},        // unmatched quote kept
        {"General", "Empty", ""},                  // present but empty
        {"General", "Dup", "first"},               // first key wins
        {"General", "After", "still general"},     // "[broken" is no header
        {"General", "Late", "<def>"},              // the first matching section wins
        {"General", "no equals sign here", "<def>"},
        {"Missing", "Name", "<def>"},
        {"Last", "NoBreak", "end"},                // no final line break
    };
    for (const auto& c : cases)
        EXPECT_EQ(profile::GetString(c.section, c.key, "<def>", 513, "data/t.muf"), c.expected)
            << c.section << "/" << c.key;

    EXPECT_EQ(profile::GetString("General", "Name", "", 5, "data/t.muf"), "Corv");  // cut to buffer - 1
    EXPECT_EQ(profile::GetInt("Numbers", "Int", 5, "data/t.muf"), -42);
    EXPECT_EQ(profile::GetInt("Numbers", "Plus", 5, "data/t.muf"), 7);
    EXPECT_EQ(profile::GetInt("Numbers", "Junk", 5, "data/t.muf"), 0);
    EXPECT_EQ(profile::GetInt("Numbers", "Huge", 5, "data/t.muf"), 2147483647);
    EXPECT_EQ(profile::GetInt("Numbers", "Absent", 5, "data/t.muf"), 5);
    EXPECT_EQ(profile::GetInt("General", "Empty", 5, "data/t.muf"), 5);  // present but empty: the default
    EXPECT_DOUBLE_EQ(profile::RealNumber(profile::GetString("Numbers", "Real", "", 64, "data/t.muf")), 25.0);
}

TEST_F(ProfileTest, EverySpellingNamesTheSameFile) {
    WriteFile("data/config.muf", "[pref]\nx=1\n");
    for (const char* spelling : {".\\data\\config.muf", "data\\config.muf", ".//data//config.muf", "data//config.muf",
                                 "./data/config.muf"})
        EXPECT_EQ(profile::GetInt("pref", "x", 0, spelling), 1) << spelling;
    EXPECT_EQ(paths::Normalise(".\\data\\\\maps//a.scn"), "data/maps/a.scn");
}

TEST_F(ProfileTest, WritesInPlaceKeepingOtherBytes) {
    struct Case {
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    } cases[] = {
        // replace in place, keeping comments, spacing and the key's own spelling
        {"; hi\n[Pref]\n  Width = 640 \nHeight=480\n", "pref", "WIDTH", "800",
         "; hi\n[Pref]\nWidth=800\nHeight=480\n"},
        // missing key: appended after the section's last line
        {"[a]\nx=1\n\n[b]\ny=2\n", "A", "z", "3", "[a]\nx=1\nz=3\n\n[b]\ny=2\n"},
        // missing section: appended at the end (a line break added first)
        {"[a]\nx=1", "b", "k", "v", "[a]\nx=1\n[b]\nk=v\n"},
        // the last line of the section had no line break
        {"[a]\nx=1", "a", "y", "2", "[a]\nx=1\ny=2\n"},
        // CRLF files stay CRLF
        {"[a]\r\nx=1\r\n", "a", "y", "2", "[a]\r\nx=1\r\ny=2\r\n"},
        // the first of repeated keys is the one replaced
        {"[a]\nx=1\nx=2\n", "a", "x", "9", "[a]\nx=9\nx=2\n"},
    };
    for (const auto& c : cases) {
        WriteFile("data/w.muf", c.before);
        ASSERT_TRUE(profile::WriteString(c.section, c.key, c.value, ".\\data\\w.muf"));
        EXPECT_EQ(ReadFile("data/w.muf"), c.after) << c.before;
    }
    // a missing file is created
    ASSERT_TRUE(profile::WriteString("s", "k", "v", "data/new.muf"));
    EXPECT_EQ(ReadFile("data/new.muf"), "[s]\nk=v\n");
    // the write leaves no temporary file behind
    EXPECT_EQ(fs_util::ListFiles("data", "*").size(), 2u);
}

TEST_F(ProfileTest, RefusedWritesLeaveTheFileAsItWas) {
    // A value with a line break would add lines of its own.
    WriteFile("data/w.muf", "[pref]\ncompanyname=Old\n");
    for (const char* value : {"Evil\n[config]\nX=1", "Evil\rX", "\n"})
        EXPECT_FALSE(profile::WriteString("pref", "companyname", value, "data/w.muf")) << value;
    EXPECT_FALSE(profile::WriteString("pref", "key\nx", "v", "data/w.muf"));
    EXPECT_FALSE(profile::WriteString("pr\ref", "k", "v", "data/w.muf"));
    EXPECT_EQ(ReadFile("data/w.muf"), "[pref]\ncompanyname=Old\n");
    // Something that exists but cannot be read is never replaced by a one-key file.
    std::filesystem::create_directories(root_ / "data/config.muf");
    EXPECT_FALSE(profile::WriteString("pref", "x", "1", "data/config.muf"));
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "data/config.muf"));
}

TEST_F(ProfileTest, HostileFilesReadAsDefaults) {
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>(crand::Next() & 0xFF);
    std::string longLine = "[a]\nk=" + std::string(100 * 1024, 'x') + "\nafter=1\n";
    WriteFile("data/bin.muf", binary);
    WriteFile("data/long.muf", longLine);
    EXPECT_EQ(profile::GetInt("a", "k", 7, "data/bin.muf"), 7);
    EXPECT_EQ(profile::GetString("a", "k", "", 513, "data/long.muf").size(), 512u);
    EXPECT_EQ(profile::GetInt("a", "after", 0, "data/long.muf"), 1);
    EXPECT_EQ(profile::GetInt("a", "k", 3, "data/absent.muf"), 3);
    EXPECT_EQ(profile::GetInt("a", "k", 3, "data"), 3);  // a folder is no file
    EXPECT_FALSE(fs_util::ReadWholeFile("data").has_value());
}

TEST(CRand, ClassicSequence) {
    crand::Seed(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int e : expected) EXPECT_EQ(crand::Next(), e);
    crand::Seed(1);
    EXPECT_EQ(crand::Next(), 41);
}

TEST(CRand, JumpsLandWhereSingleStepsDo) {
    static constexpr crand::Jumps<30> kJumps;
    for (uint32_t start : {0u, 1u, 41u, 0x7FFFFFFFu, 0xDEADBEEFu, 0xFFFFFFFFu}) {
        uint32_t state = start;
        for (size_t k = 0; k <= 30; ++k) {
            EXPECT_EQ(kJumps.After(start, k), state) << start << " " << k;
            state = crand::Step(state);
        }
    }
}
