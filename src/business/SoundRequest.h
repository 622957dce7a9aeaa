#pragma once

// A sound the rules want heard: an effect played once, or a channel started
// looping or stopped (the tow beam's hum runs on its own channel).
struct SoundRequest {
    enum Kind { kPlay, kLoop, kStop };
    Kind kind = kPlay;
    // The effect number for kPlay, the channel for kLoop and kStop.
    int number = 0;

    bool operator==(const SoundRequest&) const = default;
};
