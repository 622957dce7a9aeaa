/*
 * Opens the SDL audio device through SDL_mixer, reads a `[sounds]` list from the config file,
 * loads each listed WAV as an effect on its own mixer channel numbered from 1, and streams one
 * music file on the channel just after the last effect. Callers address effects and music alike by
 * channel number; `Impl` routes each call either to the music stream or to an effect slot. Effects
 * keep their decoded samples so that a later rate change can convert them again into a new chunk.
 * Volumes are attenuations, 0 being full and `kSilence` or below mute, mapped to mixer volume by
 * `MixerVolume`. `Initialise` must succeed before `LoadSounds` and any playback do anything, and
 * after `Release` the manager cannot be started again.
 */
#include "engine/SoundManager.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "engine/DataBounds.h"
#include "engine/EngineLog.h"
#include "platform/FileSystem.h"
#include "platform/IniText.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

namespace {
constexpr const char* kConfigPath = ".\\data\\config.muf";
constexpr const char* kInitError =
    "Unable to start the sound device. Check that your sound card and its drivers work. "
    "The game will go on without sound.";
// Longer lines are cut to this many characters before they are parsed.
constexpr size_t kMaxLineLength = 255;
// The frequency range a sound buffer accepts.
constexpr int kMinRate = 100;
// Used only by `SetRate`; a rate of 0 is accepted outside this range and means the file's own
// rate.
constexpr int kMaxRate = 200000;

// Deleters that let `unique_ptr` hand the SDL and C objects back to their own free functions.
struct ChunkFree {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
struct MusicFree {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};
struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// One loaded effect. The file's own samples are kept so that a new playback
// rate can be applied later by converting them again.
struct Effect {
    // Whole sample frames only: `LoadEffect` drops any trailing partial frame before this is
    // converted.
    std::vector<uint8_t> raw;
    SDL_AudioFormat format = 0;
    int channels = 0;
    int freq = 0;
    // `mixed` must outlive `chunk`, which only borrows it (declared first,
    // destroyed last).
    std::vector<uint8_t> mixed;
    // Built by `RebuildChunk` from `raw`; replaced, never edited, on each rate change.
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
};

// Little-endian read, as RIFF stores its sizes; bytes 44 AC 00 00 give 0x44 + 0xAC * 256 = 44100.
uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Walks the RIFF chunks far enough to know the music can be streamed: a WAVE
// form with a format chunk whose average byte rate is not 0 and a data chunk
// that is not empty (an empty one would have the loop refill for ever).
bool MusicIsStreamable(const std::string& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot open the file";
        return false;
    }
    // Twelve bytes: "RIFF", the form size (not used), then "WAVE".
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) ||
        std::string_view(reinterpret_cast<char*>(header), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(header) + 8, 4) != "WAVE") {
        why = "not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false;
    uint32_t bytesPerSecond = 0;
    // At most 64 chunks are walked, so a file of many small chunks cannot keep the check running.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) break;
        const std::string_view id(reinterpret_cast<char*>(chunk), 4);
        const uint32_t size = Le32(chunk + 4);
        if (id == "fmt " && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) break;
            haveFormat = true;
            // Bytes 8 to 11 of a WAVE format chunk hold the average bytes per second.
            bytesPerSecond = Le32(fmt + 8);
            // Skips what is left of the format chunk plus RIFF's pad byte after an odd size: size
            // 18 skips 2, size 17 skips 1 + 1.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            if (!haveFormat)
                why = "data before the format chunk";
            else if (bytesPerSecond == 0)
                why = "an average byte rate of 0";
            else if (size == 0)
                why = "an empty data chunk";
            else
                return true;
            return false;
        } else {
            in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
        }
        // A seek past the end fails the stream, which ends the walk as "no data chunk".
        if (!in) break;
    }
    why = "no data chunk";
    return false;
}
}  // namespace

struct SoundManager::Impl {
    bool enabled = false;
    bool audioStarted = false;
    bool mixerOpen = false;
    bool released = false;
    int mixRate = 0;
    Uint16 mixFormat = 0;
    int mixChannels = 0;

    // Sized one more than the channel count so the index equals the channel number; index 0 is
    // never filled.
    std::array<std::unique_ptr<Effect>, kMaxChannels + 1> effects;
    // `base` is the attenuation listed in the config; `volume` is the attenuation last applied by
    // `SetVolume`, 0 meaning full.
    std::array<int, kMaxChannels + 1> base{};
    std::array<int, kMaxChannels + 1> volume{};
    int effectCount = 0;

    // Set by `OpenMusic` to one past the last effect; stays 0 until then.
    int musicChannel = 0;
    std::unique_ptr<Mix_Music, MusicFree> music;
    // Where a stopped music track carries on (seconds into the file).
    double musicResumeAt = 0.0;
    // Written only by `UpdateStream`.
    double lastPosition = 0.0;

    std::unique_ptr<std::FILE, FileClose> log;

    // False while no music is loaded, so the music channel number then falls through to the effect
    // lookup.
    bool IsMusic(int channel) const { return music && channel == musicChannel; }
    Effect* EffectAt(int channel) const {
        if (channel < 1 || channel > kMaxChannels) return nullptr;
        return effects[channel].get();
    }

    // While the music plays, playing it again carries on from its current position instead of
    // rewinding; otherwise it starts at the position saved by `Stop`.
    void StartMusic(int loops) {
        double at = musicResumeAt;
        if (Mix_PlayingMusic()) {
            const double now = Mix_GetMusicPosition(music.get());
            if (now >= 0.0) at = now;
            Mix_HaltMusic();
        }
        // Starts at the position in one step, with no fade, so nothing of the
        // track's beginning slips out first.
        Mix_FadeInMusicPos(music.get(), loops, 0, at);
    }
};

// If the log file cannot be opened, `log` stays empty and `Log` writes nothing.
SoundManager::SoundManager() : impl_(std::make_unique<Impl>()) {
    impl_->log.reset(std::fopen(paths::Resolve(kLogPath).c_str(), "w"));
}

SoundManager::~SoundManager() { Release(); }

void SoundManager::Log(const std::string& text) {
    if (!impl_->log) return;
    std::fprintf(impl_->log.get(), "%s\n", text.c_str());
    std::fflush(impl_->log.get());
}

// Calling again once enabled returns true at once; after `Release` it always fails. Each failure
// logs the SDL error, shows a message box and leaves the manager disabled.
bool SoundManager::Initialise() {
    Impl& s = *impl_;
    if (s.enabled) return true;
    if (s.released) return false;
    auto fail = [&](const char* step) {
        Log(kInitError);
        Log(std::string(step) + " failed: " + SDL_GetError());
        engine_log::ErrorBox(kInitError);
        return false;
    };
    // Either step can be the one to fail, depending on the sound system.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL_InitSubSystem(SDL_INIT_AUDIO)");
    s.audioStarted = true;
    // Asks for 44100 Hz stereo with 1024-sample buffers; the device may grant something else, so
    // the real spec is queried next and used for every effect conversion.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.audioStarted = false;
        return fail("Mix_OpenAudio");
    }
    s.mixerOpen = true;
    int channels = 0;
    Mix_QuerySpec(&s.mixRate, &s.mixFormat, &channels);
    s.mixChannels = channels;
    // Mixer channel n plays effect n; channel 0 stays unused.
    Mix_AllocateChannels(kMaxChannels + 1);
    s.enabled = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    Log(std::string("sound device open: ") + (driver ? driver : "?") + ", " + std::to_string(s.mixRate) + " Hz, " +
        std::to_string(s.mixChannels) + " channels");
    return true;
}

// Ignores lines until one contains "[sounds]", then reads lines of the form `key = attenuation,
// rate, "path"` until a line lacks "sound". For `sound3 = 200, 22050, "a.wav"` the entry gets
// attenuation 200 and rate 22050, each clamped by `DataBounds`, and path `a.wav`.
std::vector<SoundManager::ListEntry> SoundManager::ParseSoundList(std::string_view text) {
    std::vector<ListEntry> list;
    bool inList = false;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.size() > kMaxLineLength) line = line.substr(0, kMaxLineLength);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);

        if (!inList) {
            inList = line.find("[sounds]") != std::string_view::npos;
            continue;
        }
        if (line.find("sound") == std::string_view::npos) break;

        ListEntry entry;
        const size_t eq = line.find('=');
        if (eq != std::string_view::npos) {
            const std::string_view rest = line.substr(eq + 1);
            const size_t c1 = rest.find(',');
            // The second comma is looked for only after a first one was found.
            const size_t c2 = c1 == std::string_view::npos ? c1 : rest.find(',', c1 + 1);
            if (c2 != std::string_view::npos) {
                const std::string key(ini_text::Trim(line.substr(0, eq)));
                entry.attenuation = static_cast<int>(DataBounds::Whole(
                    "data/config.muf", "sounds", key, profile::WholeNumber(rest.substr(0, c1)), DataBounds::kAttenuationLo,
                    DataBounds::kAttenuationHi));
                entry.rate = static_cast<int>(DataBounds::Whole("data/config.muf", "sounds", key,
                                                                profile::WholeNumber(rest.substr(c1 + 1, c2 - c1 - 1)),
                                                                DataBounds::kRateLo, DataBounds::kRateHi));
                std::string_view path = rest.substr(c2 + 1);
                if (!path.empty()) {
                    path.remove_prefix(1);  // the opening quote
                    path = path.substr(0, path.find('"'));
                    entry.path = std::string(path);
                    entry.valid = !entry.path.empty();
                }
            }
        }
        // Malformed lines are kept as invalid entries so that entry i still belongs to channel i +
        // 1.
        list.push_back(std::move(entry));
        // Lines past the last channel are never played.
        if (list.size() >= static_cast<size_t>(kMaxChannels)) break;
    }
    return list;
}

// Halts and clears every effect channel first, so a reload starts from empty slots; `OpenMusic`
// likewise halts and drops any earlier music.
void SoundManager::LoadSounds(const ProgressFn& progress) {
    Impl& s = *impl_;
    if (!s.enabled) return;
    for (int ch = 1; ch <= kMaxChannels; ++ch) {
        Mix_HaltChannel(ch);
        s.effects[ch].reset();
        s.base[ch] = 0;
        s.volume[ch] = 0;
    }
    s.effectCount = 0;

    const auto text = fs_util::ReadWholeFile(kConfigPath);
    if (!text) {
        Log("Error laoding sounds");
        engine_log::DebugLog("Error laoding sounds");
        return;
    }
    std::vector<ListEntry> list = ParseSoundList(*text);
    // A second cap on top of the `kMaxChannels` limit applied while parsing.
    if (list.size() > static_cast<size_t>(kMaxEffects)) {
        Log(std::to_string(list.size()) + " sounds listed; only the first " + std::to_string(kMaxEffects) +
            " are loaded");
        list.resize(kMaxEffects);
    }
    for (size_t i = 0; i < list.size(); ++i) {
        LoadEffect(static_cast<int>(i) + 1, list[i]);
        if (progress) progress(list[i].path);
    }
    s.effectCount = static_cast<int>(list.size());
    // Music follows the last listed line: 12 entries put it on channel 13.
    OpenMusic(s.effectCount + 1);
    Log("all wavs loaded");
    engine_log::DebugLog("all wavs loaded");
}

// The listed attenuation is recorded even when the line is malformed or the file fails to load.
void SoundManager::LoadEffect(int channel, const ListEntry& entry) {
    Impl& s = *impl_;
    s.base[channel] = entry.attenuation;
    if (!entry.valid) {
        Log("sound line " + std::to_string(channel) + " is malformed; channel " + std::to_string(channel) +
            " stays silent");
        return;
    }
    SDL_RWops* rw = SDL_RWFromFile(paths::Resolve(entry.path).c_str(), "rb");
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &data, &length)) {
        Log(entry.path + " not loaded: " + SDL_GetError());
        return;
    }
    auto effect = std::make_unique<Effect>();
    effect->raw.assign(data, data + length);
    SDL_FreeWAV(data);
    effect->format = wav.format;
    effect->channels = wav.channels;
    effect->freq = wav.freq;
    // Bytes per frame: 16-bit stereo gives 2 * 2 = 4; a width under 8 bits or 0 channels gives 0
    // and the file is refused.
    const size_t frame = static_cast<size_t>(SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
    if (frame == 0 || wav.freq <= 0) {
        Log(entry.path + " not loaded: unusable format");
        return;
    }
    // Drops a trailing partial frame: 1003 bytes at 4 per frame keep 1000.
    effect->raw.resize(effect->raw.size() - effect->raw.size() % frame);
    if (effect->raw.empty()) {
        Log(entry.path + " not loaded: no samples");
        return;
    }
    s.effects[channel] = std::move(effect);
    if (!RebuildChunk(channel, 0)) {
        s.effects[channel].reset();
        Log(entry.path + " not loaded: " + SDL_GetError());
        return;
    }
    // The mixer channel is set to full and the stored attenuation to 0 before the listed rate and
    // attenuation are applied, so `SetVolume` starts from a known state.
    Mix_Volume(channel, MIX_MAX_VOLUME);
    s.volume[channel] = 0;
    Log(entry.path + " loaded");
    if (entry.rate != 0) SetRate(entry.rate, channel);
    if (entry.attenuation != 0) SetVolume(-entry.attenuation, channel);
}

// With `rate` 0 the file's own rate is used. A 22050 Hz file given rate 44100 on a 44100 Hz mixer
// is not resampled at all, so it plays in half the time and an octave higher. On failure the
// effect's current chunk and samples are left as they were.
bool SoundManager::RebuildChunk(int channel, int rate) {
    Impl& s = *impl_;
    Effect& e = *s.effects[channel];
    // Samples recorded at the file's rate but played at `rate`: convert as if
    // they had been recorded at `rate`, which shifts pitch and length alike.
    const int from = rate != 0 ? rate : e.freq;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, e.format, static_cast<Uint8>(e.channels), from, s.mixFormat,
                          static_cast<Uint8>(s.mixChannels), s.mixRate) < 0)
        return false;
    // `SDL_ConvertAudio` works in place and needs `len_mult` times the input length as room.
    std::vector<uint8_t> mixed(e.raw.size() * static_cast<size_t>(cvt.len_mult));
    std::copy(e.raw.begin(), e.raw.end(), mixed.begin());
    cvt.buf = mixed.data();
    cvt.len = static_cast<int>(e.raw.size());
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    // When no conversion is needed the samples are used at their original length.
    mixed.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : e.raw.size());
    if (mixed.empty()) return false;
    // The conversion needed room for len_mult times the samples; keep only what it made.
    mixed.shrink_to_fit();
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(mixed.data(), static_cast<Uint32>(mixed.size()));
    if (!chunk) return false;
    // The old chunk may be playing; it is cut before its samples go.
    Mix_HaltChannel(channel);
    e.chunk.reset(chunk);
    e.mixed = std::move(mixed);  // the buffer moves with its address intact
    return true;
}

// Resets the resume and position state even when the new file then fails to load, leaving no music
// on `channel`.
void SoundManager::OpenMusic(int channel) {
    Impl& s = *impl_;
    if (s.music) Mix_HaltMusic();
    s.music.reset();
    s.musicChannel = channel;
    s.musicResumeAt = 0.0;
    s.lastPosition = 0.0;
    const std::string file = paths::Resolve(kMusicPath);
    std::string why;
    // The RIFF walk runs first so that a file with a zero byte rate or an empty data chunk is
    // refused before the mixer is given it.
    if (!MusicIsStreamable(file, why)) {
        Log(std::string(kMusicPath) + " not loaded: " + why);
        return;
    }
    Mix_Music* music = Mix_LoadMUSType_RW(SDL_RWFromFile(file.c_str(), "rb"), MUS_WAV, 1);
    if (!music) {
        Log(std::string(kMusicPath) + " not loaded: " + SDL_GetError());
        return;
    }
    s.music.reset(music);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    // Stored attenuation 0 matches the full music volume set just above.
    s.volume[channel] = 0;
    Log(std::string(kMusicPath) + " loaded, streamed on channel " + std::to_string(channel));
}

// Effects restart from their beginning on each call; music plays once, carrying on from its saved
// or current position.
void SoundManager::Play(int channel) {
    Impl& s = *impl_;
    if (!s.enabled) return;
    if (s.IsMusic(channel)) {
        s.StartMusic(1);
    } else if (Effect* e = s.EffectAt(channel)) {
        Mix_HaltChannel(channel);
        Mix_PlayChannel(channel, e->chunk.get(), 0);
    }
}

// A loop count of -1 repeats until stopped.
void SoundManager::PlayLooped(int channel) {
    Impl& s = *impl_;
    if (!s.enabled) return;
    if (s.IsMusic(channel)) {
        s.StartMusic(-1);
    } else if (Effect* e = s.EffectAt(channel)) {
        Mix_HaltChannel(channel);
        Mix_PlayChannel(channel, e->chunk.get(), -1);
    }
}

// Saves the music position only if it can be read, keeping the earlier resume point otherwise;
// effects are simply halted.
void SoundManager::Stop(int channel) {
    Impl& s = *impl_;
    if (!s.enabled) return;
    if (s.IsMusic(channel)) {
        // A stopped stream carries on from where it was when played again.
        if (Mix_PlayingMusic()) {
            const double at = Mix_GetMusicPosition(s.music.get());
            if (at >= 0.0) s.musicResumeAt = at;
            Mix_HaltMusic();
            char line[64];
            std::snprintf(line, sizeof line, "music stopped at %.3f s", s.musicResumeAt);
            Log(line);
        }
    } else if (s.EffectAt(channel)) {
        Mix_HaltChannel(channel);
    }
}

// Accepts attenuations from `kSilence` to 0; anything else is logged and leaves the stored value
// and mixer volume unchanged.
void SoundManager::SetVolume(int attenuation, int channel) {
    Impl& s = *impl_;
    if (!s.enabled) return;
    const bool music = s.IsMusic(channel);
    if (!music && !s.EffectAt(channel)) return;
    if (attenuation < kSilence || attenuation > 0) {
        Log("Adjust vol error");
        return;
    }
    s.volume[channel] = attenuation;
    if (music)
        Mix_VolumeMusic(MixerVolume(attenuation));
    else
        Mix_Volume(channel, MixerVolume(attenuation));
}

// Rate 0 goes back to the file's own rate; a rate outside `kMinRate`..`kMaxRate` or a failed
// conversion is logged and the old chunk keeps playing.
void SoundManager::SetRate(int rate, int channel) {
    Impl& s = *impl_;
    if (!s.enabled) return;
    if (s.IsMusic(channel)) {
        Log("Adjust freq error");  // the stream plays at its file's rate
        return;
    }
    if (!s.EffectAt(channel)) return;
    if ((rate != 0 && (rate < kMinRate || rate > kMaxRate)) || !RebuildChunk(channel, rate)) Log("Adjust freq error");
}

// Returns false when the channel is not the music or the mixer cannot report a play position.
bool SoundManager::UpdateStream(int channel) {
    Impl& s = *impl_;
    if (!s.enabled || !s.IsMusic(channel)) return false;
    // The mixer refills the stream itself; what is left is to see that the
    // play position can still be read.
    const double at = Mix_GetMusicPosition(s.music.get());
    if (at < 0.0) return false;
    s.lastPosition = at;
    return true;
}

// Halts channels before freeing their chunks and halts music before freeing it, then closes the
// device; the log is closed last so this step's message is still written. Runs once: the
// destructor's call after an explicit one does nothing.
void SoundManager::Release() {
    Impl& s = *impl_;
    if (s.released) return;
    s.released = true;
    if (s.mixerOpen) {
        Mix_HaltChannel(-1);
        for (auto& e : s.effects) e.reset();
        Mix_HaltMusic();
        s.music.reset();
        Mix_CloseAudio();
        s.mixerOpen = false;
    }
    if (s.audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.audioStarted = false;
    s.enabled = false;
    Log("Soundmanager released");
    s.log.reset();
}

bool SoundManager::Enabled() const { return impl_->enabled; }

bool SoundManager::HasSound(int channel) const { return impl_->IsMusic(channel) || impl_->EffectAt(channel); }

// An effect channel counts as playing only if an effect is loaded on it.
bool SoundManager::IsPlaying(int channel) const {
    const Impl& s = *impl_;
    if (!s.enabled) return false;
    if (s.IsMusic(channel)) return Mix_PlayingMusic() != 0;
    return s.EffectAt(channel) && Mix_Playing(channel) != 0;
}

int SoundManager::MusicChannel() const { return impl_->musicChannel; }
int SoundManager::EffectCount() const { return impl_->effectCount; }

// Channels outside 1..`kMaxChannels` report 0.
int SoundManager::BaseAttenuation(int channel) const {
    return channel >= 1 && channel <= kMaxChannels ? impl_->base[channel] : 0;
}

int SoundManager::Volume(int channel) const {
    return channel >= 1 && channel <= kMaxChannels ? impl_->volume[channel] : 0;
}

// Reports 0 until `Initialise` succeeds and again after `Release`.
int SoundManager::OutputRate() const { return impl_->enabled ? impl_->mixRate : 0; }

// Attenuation is in hundredths of a decibel: -600 is -6 dB, 10^(-0.3) about 0.501 of 128, giving
// 64; -2000 gives 12.8, rounded to 13.
int SoundManager::MixerVolume(int attenuation) {
    if (attenuation <= kSilence) return 0;
    if (attenuation >= 0) return MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::pow(10.0, attenuation / 2000.0)));
}
