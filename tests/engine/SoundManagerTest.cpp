/*
 * Exercises SoundManager against SDL_mixer on SDL's dummy audio driver, both on its own and with
 * the game shell around it. Helpers build 16-bit PCM WAV files and [sounds] lists in memory, and
 * the fixture writes them under the test root. Started fetches the registry's manager and
 * initialises it before LoadSounds reads data/config.muf. Effects take channels 1..N in list
 * order, and the music stream takes the next channel. A Tap registered as a mixer effect samples
 * what a channel actually outputs, and WaitFor polls it while the mixer thread runs.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "engine/EngineLog.h"
#include "engine/SoundManager.h"
#include "gui/ScreenInbox.h"
#include "platform/Registry.h"
#include "app/AppState.h"
#include "shell/Game.h"
#include "app/GameMain.h"
#include "shell/IniKeys.h"
#include "support/TestRoot.h"

namespace {
// A 16-bit PCM WAV file.
std::string Wav(int rate, int channels, const std::vector<int16_t>& samples) {
    auto u32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [](std::string& s, uint16_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>(v >> 8);
    };
    // Two bytes per 16-bit sample.
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    std::string s = "RIFF";
    // The RIFF size counts everything after its own field. That is "WAVE" (4 bytes), the fmt
    // header and body (8 + 16) and the data header (8), 36 bytes in all, plus the samples.
    u32(s, 36 + data);
    s += "WAVEfmt ";
    u32(s, 16);
    // Format tag 1 is plain PCM; the channel count and sample rate follow.
    u16(s, 1);
    u16(s, static_cast<uint16_t>(channels));
    u32(s, static_cast<uint32_t>(rate));
    // Byte rate and block align for 16-bit frames: mono at 11025 Hz gives 22050 bytes per second
    // and 2 bytes per frame.
    u32(s, static_cast<uint32_t>(rate * channels * 2));
    u16(s, static_cast<uint16_t>(channels * 2));
    u16(s, 16);
    s += "data";
    u32(s, data);
    // Each sample is written as its two's-complement bits, low byte first, like every other field.
    for (int16_t v : samples) u16(s, static_cast<uint16_t>(v));
    return s;
}

// A quiet square wave, mono.
std::string Tone(int rate, double seconds) {
    std::vector<int16_t> v(static_cast<size_t>(rate * seconds));
    // The sign flips every 20 samples, giving a 40-sample period, about 276 Hz at 11025 Hz. An
    // amplitude of 2000 out of 32767 keeps the tone quiet.
    for (size_t i = 0; i < v.size(); ++i) v[i] = (i / 20) % 2 ? 2000 : -2000;
    return Wav(rate, 1, v);
}

std::string SoundLines(int count, int attenuationStep = 0) {
    std::string s = "[sounds]\n";
    for (int n = 1; n <= count; ++n) {
        char line[80];
        std::snprintf(line, sizeof line, "sound%d=%d,0,\"sounds\\s%02d.wav\"\n", n, n * attenuationStep, n);
        s += line;
    }
    return s;
}

// Records what the mixer hands a channel: the first and the latest sample seen.
struct Tap {
    std::atomic<int> first{-1};
    std::atomic<int> latest{-1};
    // Matches SDL_mixer's effect callback. It runs on the mixer thread, which is why the fields
    // are atomic, and it reads only the first sample of each block.
    static void Effect(int, void* stream, int len, void* udata) {
        if (len < 2) return;
        auto* tap = static_cast<Tap*>(udata);
        const int v = *static_cast<const int16_t*>(stream);
        int none = -1;
        // -1 marks "not seen yet", so only the first block sets first, while latest is overwritten
        // on every block.
        tap->first.compare_exchange_strong(none, v);
        tap->latest = v;
    }
};

// Waits for the mixer thread to get somewhere; the outcome never depends on how long that takes.
template <class Pred>
bool WaitFor(Pred pred) {
    // Polls every 5 ms for up to 1000 tries, about five seconds, then checks once more so the
    // result reflects the last state.
    for (int i = 0; i < 1000 && !pred(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return pred();
}

// Written by the error box handler that SetUp installs.
int g_errorBoxes = 0;
std::string g_lastErrorBox;
}  // namespace

class SoundManagerTest : public TestRoot {
protected:
    void SetUp() override {
        TestRoot::SetUp();
        // The silent driver unless the environment names another.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        g_errorBoxes = 0;
        g_lastErrorBox.clear();
        engine_log::SetErrorBoxHandler([](const std::string& t) {
            ++g_errorBoxes;
            g_lastErrorBox = t;
        });
    }
    void TearDown() override {
        TestRoot::TearDown();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        // Both handlers are reset, so none set by this test reaches later tests.
        engine_log::SetErrorBoxHandler(nullptr);
        engine_log::SetDebugLogHandler(nullptr);
        // Runs after TestRoot's teardown, which this check expects to have closed the device.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the audio device must be closed with the manager";
    }

    // Effects 1..count (1 s tones at 11025 Hz) and a 3-second music track.
    void WriteSounds(int count, int attenuationStep = 0, const std::string& extraConfig = "") {
        // Extra configuration goes ahead of the [sounds] section, whose list then runs to the end
        // of the file.
        WriteFile("data/config.muf", extraConfig + SoundLines(count, attenuationStep));
        for (int n = 1; n <= count; ++n) {
            char name[40];
            std::snprintf(name, sizeof name, "sounds/s%02d.wav", n);
            WriteFile(name, Tone(11025, 1.0));
        }
        // The music file is not in the list; LoadSounds loads it after the effects.
        WriteFile("sounds/music.wav", Tone(22050, 3.0));
    }

    SoundManager& Started() {
        SoundManager& sound = Registry::Get<SoundManager>();
        EXPECT_TRUE(sound.Initialise());
        return sound;
    }

    std::string SoundLog() { return ReadFile("debugdata/sound_debug.txt"); }
};

TEST_F(SoundManagerTest, LoadsEveryListedSoundAndStreamsTheMusicAfterThem) {
    WriteSounds(13);
    SoundManager& sound = Started();
    std::vector<std::string> shown;
    sound.LoadSounds([&](const std::string& path) { shown.push_back(path); });

    // 13 effects put the music on channel 14.
    EXPECT_EQ(sound.EffectCount(), 13);
    EXPECT_EQ(sound.MusicChannel(), 14);
    // Channels count from 1; channel 0 and the channel just past the music hold nothing.
    for (int ch = 1; ch <= 14; ++ch) EXPECT_TRUE(sound.HasSound(ch)) << ch;
    EXPECT_FALSE(sound.HasSound(15));
    EXPECT_FALSE(sound.HasSound(0));
    // The callback sees each listed path once, in order, and never the music.
    ASSERT_EQ(shown.size(), 13u);
    EXPECT_EQ(shown[0], "sounds\\s01.wav");
    EXPECT_EQ(shown[12], "sounds\\s13.wav");

    const std::string log = SoundLog();
    for (int n = 1; n <= 13; ++n) {
        char line[40];
        std::snprintf(line, sizeof line, "sounds\\s%02d.wav loaded\n", n);
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
    // The music's path is logged with a ".\" prefix, unlike the effects.
    EXPECT_NE(log.find(".\\sounds\\music.wav loaded"), std::string::npos);
    EXPECT_NE(log.find("all wavs loaded\n"), std::string::npos);

    // The music loops until stopped; a stopped stream carries on when played again.
    EXPECT_FALSE(sound.IsPlaying(14));
    sound.PlayLooped(14);
    EXPECT_TRUE(sound.IsPlaying(14));
    // Here UpdateStream succeeds on the music channel and fails on an effect channel.
    EXPECT_TRUE(sound.UpdateStream(14));
    EXPECT_FALSE(sound.UpdateStream(13));  // an effect is not a stream
    sound.Stop(14);
    EXPECT_FALSE(sound.IsPlaying(14));
    // Stopping does not unload the stream, so UpdateStream still succeeds and PlayLooped resumes
    // it.
    EXPECT_TRUE(sound.UpdateStream(14));
    sound.PlayLooped(14);
    EXPECT_TRUE(sound.IsPlaying(14));

    sound.Release();
    EXPECT_FALSE(sound.Enabled());
    EXPECT_FALSE(sound.UpdateStream(14));
    sound.Play(1);  // ignored after release
    const std::string after = SoundLog();
    // "Soundmanager released\n" is 22 characters long, so the release message is the last thing
    // logged.
    EXPECT_EQ(after.substr(after.size() - 22), "Soundmanager released\n");
}

TEST_F(SoundManagerTest, ASecondPlayRestartsTheSoundFromItsBeginning) {
    SoundManager& sound = Started();
    // Two seconds of a ramp at the mixer's own rate: each sample tells its position.
    const int rate = sound.OutputRate();
    // A ramp at the output rate needs no resampling, so sample i plays at frame i and holds the
    // value i / 4.
    std::vector<int16_t> ramp(static_cast<size_t>(rate) * 2);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i / 4);
    WriteFile("sounds/ramp.wav", Wav(rate, 1, ramp));
    WriteFile("data/config.muf", "[sounds]\nsound1=0,0,\"sounds\\ramp.wav\"\n");
    sound.LoadSounds();

    Tap before, after;
    sound.Play(1);
    ASSERT_TRUE(Mix_RegisterEffect(1, Tap::Effect, nullptr, &before));
    // A latest value above 2000 means the mixer is past frame 8000, well into the sound.
    ASSERT_TRUE(WaitFor([&] { return before.latest > 2000; })) << "the mixer never played the channel";
    EXPECT_TRUE(sound.IsPlaying(1));

    sound.Play(1);  // the playing sound is cut and starts again
    // The new tap is registered after the second Play, so its first block comes after the restart.
    ASSERT_TRUE(Mix_RegisterEffect(1, Tap::Effect, nullptr, &after));
    ASSERT_TRUE(WaitFor([&] { return after.first >= 0; }));
    EXPECT_TRUE(sound.IsPlaying(1));
    // At most a mixer block or two may pass between the restart and the tap.
    EXPECT_LT(after.first, 1000);
    EXPECT_LT(after.first, before.latest);
}

TEST_F(SoundManagerTest, MissingOrBrokenFilesLeaveTheirChannelSilent) {
    WriteSounds(4);
    // Channel 2's file is removed and channel 3's is made unreadable as a wave.
    std::filesystem::remove(root_ / "sounds/s02.wav");
    WriteFile("sounds/s03.wav", "RIFF this is not a wave file");
    SoundManager& sound = Started();
    sound.LoadSounds();

    EXPECT_TRUE(sound.HasSound(1));
    EXPECT_FALSE(sound.HasSound(2));
    EXPECT_FALSE(sound.HasSound(3));
    EXPECT_TRUE(sound.HasSound(4));  // line 4 stays channel 4
    EXPECT_EQ(sound.MusicChannel(), 5);
    // Play, volume and rate calls on an empty channel do nothing and log nothing.
    for (int ch : {2, 3}) {
        sound.Play(ch);
        sound.SetVolume(-100, ch);
        sound.SetRate(22050, ch);
        EXPECT_FALSE(sound.IsPlaying(ch)) << ch;
        EXPECT_EQ(Mix_Playing(ch), 0) << ch;
    }
    sound.Play(4);
    EXPECT_TRUE(sound.IsPlaying(4));
    const std::string log = SoundLog();
    EXPECT_NE(log.find("sounds\\s02.wav not loaded"), std::string::npos);
    EXPECT_NE(log.find("sounds\\s03.wav not loaded"), std::string::npos);
    EXPECT_EQ(log.find("Adjust"), std::string::npos) << "channels without a sound are ignored quietly";
    EXPECT_NE(log.find("all wavs loaded"), std::string::npos);
}

TEST_F(SoundManagerTest, WithoutAListTheMusicTakesChannelOne) {
    WriteSounds(0);
    // The list sits in [pref], not [sounds], so no effects load and the music takes channel 1.
    WriteFile("data/config.muf", "[pref]\nsound1=0,0,\"sounds\\s01.wav\"\n");
    SoundManager& sound = Started();
    sound.LoadSounds();
    EXPECT_EQ(sound.EffectCount(), 0);
    EXPECT_EQ(sound.MusicChannel(), 1);
    EXPECT_TRUE(sound.HasSound(1));
    EXPECT_FALSE(sound.UpdateStream(14));  // the game's music channel holds nothing
}

TEST_F(SoundManagerTest, WithoutTheConfigurationNothingLoads) {
    WriteFile("sounds/music.wav", Tone(22050, 1.0));
    SoundManager& sound = Started();
    // With no configuration file nothing loads, not even the music that is on disk.
    sound.LoadSounds();
    EXPECT_FALSE(sound.HasSound(1));
    EXPECT_FALSE(sound.UpdateStream(1));
    EXPECT_NE(SoundLog().find("Error laoding sounds\n"), std::string::npos);
}

TEST_F(SoundManagerTest, AtMostNineteenEffectsSoTheMusicKeepsAChannel) {
    WriteSounds(22);
    SoundManager& sound = Started();
    sound.LoadSounds();
    // 22 listed sounds are cut to kMaxEffects, so the music keeps channel kMaxChannels.
    EXPECT_EQ(sound.EffectCount(), SoundManager::kMaxEffects);
    EXPECT_EQ(sound.MusicChannel(), SoundManager::kMaxChannels);
    EXPECT_TRUE(sound.HasSound(19));
    EXPECT_TRUE(sound.UpdateStream(20));
}

TEST_F(SoundManagerTest, MusicWithoutSamplesIsNotStreamed) {
    WriteSounds(1);
    // A WAV with a zero-length data chunk is refused as music, so its channel stays empty.
    WriteFile("sounds/music.wav", Wav(22050, 1, {}));
    SoundManager& sound = Started();
    sound.LoadSounds();
    EXPECT_FALSE(sound.HasSound(2));
    sound.PlayLooped(2);
    EXPECT_FALSE(sound.IsPlaying(2));
    EXPECT_FALSE(sound.UpdateStream(2));
    EXPECT_NE(SoundLog().find("music.wav not loaded: an empty data chunk"), std::string::npos);
}

TEST_F(SoundManagerTest, ListedRateIsAppliedByResampling) {
    // 4410 frames at 11025 Hz: 0.4 s as recorded.
    std::vector<int16_t> samples(4410, 1000);
    WriteFile("sounds/a.wav", Wav(11025, 1, samples));
    // Sound 1 uses the file's own rate, sounds 2 and 3 ask for 22050 and 5512 Hz, and sound 4 asks
    // for 50 Hz, which is refused.
    WriteFile(
        "data/config.muf",
        "[sounds]\nsound1=0,0,\"sounds\\a.wav\"\nsound2=0,22050,\"sounds\\a.wav\"\nsound3=0,5512,\"sounds\\a.wav\"\n"
        "sound4=0,50,\"sounds\\a.wav\"\n");
    SoundManager& sound = Started();
    sound.LoadSounds();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
    // Bytes per output frame; for instance, 2 channels of 16 bits give 4.
    const double frameBytes = channels * SDL_AUDIO_BITSIZE(format) / 8.0;
    // Plays the channel first so that it holds a chunk to measure. Seconds are chunk bytes / frame
    // bytes / output rate, and -1 means no chunk. At 44100 Hz stereo, 0.4 s is 17640 frames, or
    // 70560 bytes.
    auto seconds = [&](int ch) {
        sound.Play(ch);
        Mix_Chunk* c = Mix_GetChunk(ch);
        return c ? c->alen / frameBytes / frequency : -1.0;
    };
    EXPECT_NEAR(seconds(1), 0.4, 0.01);  // the file's own rate
    EXPECT_NEAR(seconds(2), 0.2, 0.01);  // twice as fast
    EXPECT_NEAR(seconds(3), 0.8, 0.01);  // half as fast
    EXPECT_NEAR(seconds(4), 0.4, 0.01);  // out of range: left as it was
    EXPECT_NE(SoundLog().find("Adjust freq error"), std::string::npos);
    // Rate 0 puts the sound back at its file's own rate.
    sound.SetRate(0, 2);  // back to the file's rate
    EXPECT_NEAR(seconds(2), 0.4, 0.01);
}

TEST_F(SoundManagerTest, VolumesFollowTheSettingsOnEveryChannel) {
    // Base attenuations 100, 200, ... 1300 on channels 1..13.
    WriteSounds(13, 100);
    Game& game = Registry::Get<Game>();
    SoundManager& sound = Started();
    sound.LoadSounds();
    for (int ch = 1; ch <= 13; ++ch) {
        EXPECT_EQ(sound.BaseAttenuation(ch), 100 * ch);
        // At load, each channel plays at minus its listed attenuation.
        EXPECT_EQ(sound.Volume(ch), -100 * ch) << "the list's attenuation applies at load";
    }

    // Music setting m puts channel 14 at -(25 - m) * 400, so 24 gives -400 and 1 gives -9600.
    // Effect setting e scales each channel's distance from silence: (10000 - base) * e * 4 / 100 -
    // 10000. For example, channel 5 at e = 1 gives 9500 * 4 / 100 - 10000 = -9620.
    const struct {
        int music, effects;
        int musicVolume;          // channel 14
        int channel5, channel12;  // two effect channels
    } rows[] = {
        {25, 25, 0, -500, -1200},
        {24, 20, -400, (10000 - 500) * 80 / 100 - 10000, (10000 - 1200) * 80 / 100 - 10000},
        {1, 1, -9600, -9620, -9648},
        {0, 0, -10000, -10000, -10000},
        {40, -3, 0, -10000, -10000},  // clamped to 0..25 when read
    };
    for (const auto& r : rows) {
        WriteFile("data/config.muf", "[config]\nmusicvolume=" + std::to_string(r.music) +
                                         "\nsoundvolume=" + std::to_string(r.effects) + "\n" + SoundLines(13, 100));
        // ReadVolumes reads both settings from the configuration again and applies them.
        game.ReadVolumes();
        EXPECT_EQ(sound.Volume(14), r.musicVolume) << r.music;
        // The mixer's music volume is MixerVolume of the channel-14 level.
        EXPECT_EQ(Mix_VolumeMusic(-1), SoundManager::MixerVolume(r.musicVolume)) << r.music;
        EXPECT_EQ(sound.Volume(5), r.channel5) << r.effects;
        EXPECT_EQ(sound.Volume(12), r.channel12) << r.effects;
        EXPECT_EQ(Mix_Volume(12, -1), SoundManager::MixerVolume(r.channel12)) << r.effects;
        // At effect setting 0, every effect channel from 1 to 12 goes silent.
        if (r.channel5 == SoundManager::kSilence) {
            for (int ch = 1; ch <= 12; ++ch) EXPECT_EQ(sound.Volume(ch), SoundManager::kSilence) << ch;
        }
        // Channel 13 stays at its listed level whatever the effect setting.
        EXPECT_EQ(sound.Volume(13), -1300) << "channel 13 keeps its own level";
        Registry::Get<ScreenInbox>().TakeFromRules();  // as at the end of a pass
        // The preview on channel 4 has started once TakeFromRules has run.
        EXPECT_TRUE(sound.IsPlaying(4)) << "applying the effect volume previews it on channel 4";
    }

    // From the clamped 25, a step of -24 lands on 1, and the 1 is saved to the configuration.
    game.ChangeMusicVolume(-24);
    EXPECT_EQ(sound.Volume(14), -9600);
    EXPECT_EQ(ReadIntKey("config", "musicvolume", kConfigFile), 1);
    // From 0, a step of +25 reaches 25, putting channel 1 back at its listed -100.
    game.ChangeSoundVolume(+25);
    EXPECT_EQ(sound.Volume(1), -100);
    EXPECT_EQ(ReadIntKey("config", "soundvolume", kConfigFile), 25);

    // The device refuses levels outside silence..full; the channel keeps its level.
    sound.SetVolume(200, 1);
    sound.SetVolume(-10001, 1);
    // Both refused levels leave channel 1 at -100.
    EXPECT_EQ(sound.Volume(1), -100);
    EXPECT_NE(SoundLog().find("Adjust vol error"), std::string::npos);
}

class SoundDeviceTest : public SoundManagerTest {
protected:
    void TearDown() override {
        // Undoes the driver hint and the disk file variable before the base TearDown runs its own
        // checks.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        unsetenv("SDL_DISKAUDIOFILE");
        SoundManagerTest::TearDown();
    }

    void ExpectSilentGame(SoundManager& sound) {
        EXPECT_FALSE(sound.Enabled());
        // Exactly one error box appears, whichever way the device failed.
        EXPECT_EQ(g_errorBoxes, 1);
        EXPECT_EQ(g_lastErrorBox,
                  "Unable to start the sound device. Check that your sound card and its drivers work. "
                  "The game will go on without sound.");
        // After a failed start nothing loads or plays, and no stream updates.
        sound.LoadSounds();
        sound.Play(4);
        sound.PlayLooped(14);
        sound.SetVolume(-100, 1);
        EXPECT_FALSE(sound.HasSound(1));
        EXPECT_FALSE(sound.IsPlaying(14));
        EXPECT_FALSE(sound.UpdateStream(14));
        EXPECT_NE(SoundLog().find("Unable to start the sound device"), std::string::npos);
    }
};

TEST_F(SoundDeviceTest, NoAudioSystemLeavesTheGameSilent) {
    WriteSounds(2);
    // Override priority beats the environment, so the named driver really is used and really is
    // missing.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    SoundManager& sound = Registry::Get<SoundManager>();
    EXPECT_FALSE(sound.Initialise());
    ExpectSilentGame(sound);
    EXPECT_NE(SoundLog().find("SDL_InitSubSystem(SDL_INIT_AUDIO) failed"), std::string::npos);
}

TEST_F(SoundDeviceTest, ADeviceThatWillNotOpenLeavesTheGameSilent) {
    bool haveDisk = false;
    // The test skips itself when SDL lacks the disk driver.
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) haveDisk |= std::string(SDL_GetAudioDriver(i)) == "disk";
    if (!haveDisk) GTEST_SKIP() << "SDL built without the disk audio driver";
    // The disk driver starts, but its device cannot be opened on a missing folder.
    WriteSounds(2);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    // The output file lies in a folder that does not exist.
    setenv("SDL_DISKAUDIOFILE", (root_ / "no-such-folder/out.raw").c_str(), 1);
    SoundManager& sound = Registry::Get<SoundManager>();
    EXPECT_FALSE(sound.Initialise());
    ExpectSilentGame(sound);
    EXPECT_NE(SoundLog().find("Mix_OpenAudio failed"), std::string::npos);
}

TEST_F(SoundDeviceTest, StartUpWithoutADeviceStillReachesTheMenu) {
    WriteSounds(13);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    GameMain();
    EXPECT_EQ(Registry::Get<Game>().screenMode, Game::kMainMenu);
    EXPECT_FALSE(Registry::Get<SoundManager>().Enabled());
    // Playing a sound and running two passes go through silently with no device.
    Registry::Get<Game>().PlaySound(4);
    GameProc();
    GameProc();
    ReleaseResources();
    const std::string log = ReadFile("debugdata/debug.txt");
    EXPECT_NE(log.find("Unable to start the sound device"), std::string::npos) << "the error box is logged";
    // The error box text also reaches debug.txt.
    EXPECT_EQ(log.find("failed to update streamed sound"), std::string::npos) << "a silent game feeds no stream";
}

TEST_F(SoundManagerTest, AFailingMusicStreamIsLoggedOnceAStreak) {
    WriteSounds(13);
    std::filesystem::remove(root_ / "sounds/music.wav");
    GameMain();
    ASSERT_TRUE(Registry::Get<SoundManager>().Enabled());
    for (int i = 0; i < 5; ++i) GameProc();
    ReleaseResources();
    const std::string log = ReadFile("debugdata/debug.txt");
    const size_t first = log.find("failed to update streamed sound");
    EXPECT_NE(first, std::string::npos);
    // Searching again from just past the first hit finds nothing, so five failing passes log the
    // failure once.
    EXPECT_EQ(log.find("failed to update streamed sound", first + 1), std::string::npos);
}

TEST_F(SoundManagerTest, TheShellDrivesTheMusic) {
    WriteSounds(13, 0, "[config]\nmusicvolume=24\nsoundvolume=25\n");
    GameMain();
    SoundManager& sound = Registry::Get<SoundManager>();
    ASSERT_TRUE(sound.Enabled());
    // With musicvolume=24, the menu music plays at -400.
    EXPECT_TRUE(sound.IsPlaying(14)) << "the menu starts the music";
    EXPECT_EQ(sound.Volume(14), -400);

    Registry::Get<AppState>().running = true;
    GameProc();
    // Losing focus stops the music, and regaining focus restarts it.
    OnFocusLost();
    EXPECT_FALSE(sound.IsPlaying(14));
    OnFocusGained();
    EXPECT_TRUE(sound.IsPlaying(14));

    sound.PlayLooped(10);
    Registry::Get<Game>().scenarioPath = ".\\data\\maps\\none.scn";
    // LevelCompleted stops the looping channel 10 at once, while the fanfare on channel 11 waits
    // for TakeFromRules.
    LevelCompleted();
    EXPECT_FALSE(sound.IsPlaying(10)) << "the tow beam stops when a level is won";
    Registry::Get<ScreenInbox>().TakeFromRules();  // the fanfare is played when the pass ends
    EXPECT_TRUE(sound.IsPlaying(11));

    ReleaseResources();
    EXPECT_FALSE(sound.Enabled());
    const std::string log = ReadFile("debugdata/debug.txt");
    // Each sound is a caption of the loading screen between the stages around it.
    const size_t stage = log.find("LOADING SOUNDS");
    const size_t first = log.find("sounds\\s01.wav", stage);
    const size_t last = log.find("sounds\\s13.wav", first);
    const size_t all = log.find("all wavs loaded", last);
    const size_t next = log.find("INITIALISING EE", all);
    EXPECT_TRUE(stage != std::string::npos && first != std::string::npos && last != std::string::npos &&
                all != std::string::npos && next != std::string::npos)
        << log;
    EXPECT_EQ(log.find("failed to update streamed sound"), std::string::npos);
    EXPECT_NE(SoundLog().find("Soundmanager released"), std::string::npos);
}
