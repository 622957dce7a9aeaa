/*
 * Tables for two static SoundManager functions. ParseSoundList turns the [sounds] section of a
 * configuration text into one entry per listed line. MixerVolume maps an attenuation in hundredths
 * of a decibel to SDL_mixer's 0..128 volume. Each parse case carries a name, so a failure says
 * which rule broke, and entries are compared field by field with their line number.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/SoundManager.h"

namespace {
using Entry = SoundManager::ListEntry;

struct Case {
    const char* name;
    std::string text;
    std::vector<Entry> expected;
};

// A valid entry with its attenuation, rate and path.
Entry Ok(int attenuation, int rate, const std::string& path) { return Entry{true, attenuation, rate, path}; }
// A rejected entry still holds any numbers read before the line failed, and its slot keeps the
// channel of its line.
Entry Bad(int attenuation = 0, int rate = 0) { return Entry{false, attenuation, rate, ""}; }
}  // namespace

TEST(SoundListTest, LinesAreParsedAsTheGameReadsThem) {
    // 300 characters long. With the 255-character line limit and the 12 characters of sound1=0,0,"
    // ahead of the path, 243 remain for it.
    const std::string longPath(300, 'a');
    const Case cases[] = {
        {"plain list",
         "[pref]\nx=1\n[sounds]\nsound1=0,0,\"sounds\\s01.wav\"\nsound2=250,22050,\"sounds\\s02.wav\"\n",
         {Ok(0, 0, "sounds\\s01.wav"), Ok(250, 22050, "sounds\\s02.wav")}},
        {"lines before the section do not count",
         "; sounds are listed below\nsound9=1,1,\"x.wav\"\n[sounds]\nsound1=5,0,\"a.wav\"\n",
         {Ok(5, 0, "a.wav")}},
        {"a blank line ends the list", "[sounds]\nsound1=0,0,\"a.wav\"\n\nsound2=0,0,\"b.wav\"\n", {Ok(0, 0, "a.wav")}},
        {"the next section ends the list",
         "[sounds]\nsound1=0,0,\"a.wav\"\n[other]\nsound2=0,0,\"b.wav\"\n",
         {Ok(0, 0, "a.wav")}},
        {"the word is matched case-sensitively",
         "[sounds]\nsound1=0,0,\"a.wav\"\nSOUND2=0,0,\"b.wav\"\n",
         {Ok(0, 0, "a.wav")}},
        {"any key holding the word counts",
         "[sounds]\nmysoundfx=0,0,\"a.wav\"\nbang=0,0,\"sound.wav\"\n",
         {Ok(0, 0, "a.wav"), Ok(0, 0, "sound.wav")}},
        {"no [sounds] section", "[pref]\nsound1=0,0,\"a.wav\"\n", {}},
        {"empty file", "", {}},
        {"CRLF line ends",
         "[sounds]\r\nsound1=0,0,\"a.wav\"\r\nsound2=0,0,\"b.wav\"\r\n",
         {Ok(0, 0, "a.wav"), Ok(0, 0, "b.wav")}},
        {"last line without a line feed", "[sounds]\nsound1=0,0,\"a.wav\"", {Ok(0, 0, "a.wav")}},
        {"numbers: white space, signs and trailing junk",
         "[sounds]\nsound1= 300 ,-7x,\"a.wav\"\n",
         {Ok(300, -7, "a.wav")}},
        {"no digits read as 0", "[sounds]\nsound1=loud,fast,\"a.wav\"\n", {Ok(0, 0, "a.wav")}},
        {"the path ends at the next quote", "[sounds]\nsound1=0,0,\"a.wav\" ; the click\n", {Ok(0, 0, "a.wav")}},
        {"the first character is skipped whatever it is",
         "[sounds]\nsound1=0,0,xsounds/a.wav\n",
         {Ok(0, 0, "sounds/a.wav")}},
        {"a path without a closing quote runs to the line end",
         "[sounds]\nsound1=0,0,\"sounds\\a.wav\n",
         {Ok(0, 0, "sounds\\a.wav")}},
        {"commas inside the path stay", "[sounds]\nsound1=0,0,\"a,b.wav\"\n", {Ok(0, 0, "a,b.wav")}},
        {"only the first = cuts", "[sounds]\nsound1=0,0,\"a=b.wav\"\n", {Ok(0, 0, "a=b.wav")}},
        {"lines longer than 255 characters are cut",
         "[sounds]\nsound1=0,0,\"" + longPath + "\"\n",
         {Ok(0, 0, std::string(255 - 12, 'a'))}},
        {"malformed lines keep their channel",
         "[sounds]\nsound1\nsound2=0,0\nsound3=100,0,\nsound4=0,0,\"\"\nsound5=0,0,\"e.wav\"\n",
         {Bad(), Bad(), Bad(100), Bad(), Ok(0, 0, "e.wav")}},
    };
    for (const Case& c : cases) {
        const auto got = SoundManager::ParseSoundList(c.text);
        // Sizes are asserted first, so the loop never indexes past the end of either vector.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            // Line numbers in messages count from 1.
            EXPECT_EQ(got[i].valid, c.expected[i].valid) << c.name << " line " << i + 1;
            EXPECT_EQ(got[i].attenuation, c.expected[i].attenuation) << c.name << " line " << i + 1;
            EXPECT_EQ(got[i].rate, c.expected[i].rate) << c.name << " line " << i + 1;
            EXPECT_EQ(got[i].path, c.expected[i].path) << c.name << " line " << i + 1;
        }
    }
}

TEST(SoundListTest, AttenuationMapsToMixerVolume) {
    const struct {
        // The expected levels agree with 128 x 10^(attenuation / 2000), rounded to the nearest
        // integer: -400 gives 80.8, so 81; -2000 gives 12.8, so 13; -4000 gives 1.28, so 1.
        int attenuation, mixer;
    } rows[] = {
        {0, 128},                              // full
        {-400, 81},                            // music volume 24: -4 dB
        {-600, 64},                            // -6 dB is about half the amplitude
        {-2000, 13},                           // -20 dB is a tenth
        {-4000, 1},  {-6000, 0}, {-10000, 0},  // silence
        {-20000, 0}, {300, 128},               // no gain above full
    };
    // The attenuation is streamed, so a failing row names itself.
    for (const auto& r : rows) EXPECT_EQ(SoundManager::MixerVolume(r.attenuation), r.mixer) << r.attenuation;
}
