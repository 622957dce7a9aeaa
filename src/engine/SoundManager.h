#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The game's sound effects and its one piece of music. Effects are short WAV
// files listed in the [sounds] section of the configuration, loaded whole and
// addressed by channel number (line n is channel n); the music is streamed
// from ".\sounds\music.wav" on the channel after the last effect. Volumes are
// attenuations in hundredths of a decibel: 0 is full volume, -10000 silence.
// Without a sound device the manager stays disabled and every call is ignored.
class SoundManager {
public:
    static constexpr int kMaxChannels = 20;
    // The music must keep a channel of its own.
    static constexpr int kMaxEffects = kMaxChannels - 1;
    static constexpr int kSilence = -10000;
    static constexpr const char* kMusicPath = ".\\sounds\\music.wav";
    static constexpr const char* kLogPath = ".\\debugdata\\sound_debug.txt";

    // One line of the sound list.
    struct ListEntry {
        bool valid = false;  // false for a line that could not be split
        int attenuation = 0;
        int rate = 0;
        std::string path;
    };

    // Called once per listed sound, after its load attempt, with its path.
    using ProgressFn = std::function<void(const std::string& path)>;

    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Opens the audio device. On failure the manager stays disabled, the
    // failure is logged and shown once, and the game runs silent.
    bool Initialise();
    // Loads the effects of the sound list and opens the music.
    void LoadSounds(const ProgressFn& progress = {});

    void Play(int channel);
    void PlayLooped(int channel);
    void Stop(int channel);
    void SetVolume(int attenuation, int channel);
    void SetRate(int rate, int channel);
    // Keeps the music fed; false when there is no music to feed.
    bool UpdateStream(int channel);
    void Release();

    bool Enabled() const;
    bool HasSound(int channel) const;
    bool IsPlaying(int channel) const;
    int MusicChannel() const;
    int EffectCount() const;
    // The attenuation the sound list gave the channel (0 when none).
    int BaseAttenuation(int channel) const;
    // The attenuation last set on the channel.
    int Volume(int channel) const;
    // The mixer's rate, or 0 while the manager is disabled.
    int OutputRate() const;

    // The [sounds] list of a configuration file's text.
    static std::vector<ListEntry> ParseSoundList(std::string_view text);
    // Mixer volume 0..128 for an attenuation in hundredths of a decibel.
    static int MixerVolume(int attenuation);

private:
    struct Impl;
    void Log(const std::string& text);
    void LoadEffect(int channel, const ListEntry& entry);
    void OpenMusic(int channel);
    bool RebuildChunk(int channel, int rate);

    std::unique_ptr<Impl> impl_;
};
