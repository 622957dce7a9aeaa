/*
 * Renders the game's 80 s stereo music loop. A fixed chord progression drives the pad, bass,
 * arpeggio and sparkle parts, and a fixed melody drives the lead. Each part renders into a float
 * stem that runs 12 s past the loop so that releases can ring out. mixdown filters the pad, adds
 * echo and reverb, and folds everything past the loop end back onto its start. Space wind, mean
 * removal and one gain set the final level. The pad renders on its own thread; the other parts
 * share one Rng in a fixed call order, which fixes which random values each part gets.
 */
#include "Music.h"

#include <array>
#include <cmath>
#include <thread>

#include "Rng.h"

namespace snd {

namespace {

// 72 beats per minute: one beat is exactly 36750 samples at 44.1 kHz.
constexpr std::size_t kBeat = 36750;
// One bar is 147000 samples, so 24 bars make 3528000 samples, exactly 80 s.
constexpr std::size_t kBar = 4 * kBeat;
constexpr std::size_t kBars = 24;
constexpr std::size_t kLoop = kBars * kBar;  // 80 s
constexpr double kBeatSec = static_cast<double>(kBeat) / kFs;
// 529200 samples of extra stem length: releases, echoes and reverb that start inside the loop keep
// sounding here before being folded back.
constexpr std::size_t kTail = 12 * kRate;  // room for echoes and reverb to die away

// A chord template. startBar is filled in by progression(), bars is its length, bass is one note,
// and pad and arp hold five-note voicings. All notes are numbers passed to dm::noteHz.
struct Chord {
    int startBar;
    int bars;
    int bass;
    std::array<int, 5> pad;
    std::array<int, 5> arp;
};

const Chord kDm9 = {0, 2, 38, {50, 53, 57, 60, 64}, {62, 65, 69, 72, 76}};
const Chord kBbMaj9 = {0, 2, 34, {46, 50, 53, 57, 60}, {58, 62, 65, 69, 72}};
const Chord kFMaj9 = {0, 2, 41, {53, 57, 60, 64, 67}, {60, 65, 69, 72, 76}};
const Chord kC69 = {0, 2, 36, {48, 55, 57, 62, 64}, {60, 62, 67, 69, 74}};
const Chord kGm9 = {0, 2, 43, {46, 50, 53, 57, 62}, {58, 62, 65, 69, 74}};
const Chord kAsus4 = {0, 1, 33, {50, 52, 57, 62, 64}, {57, 62, 64, 69, 74}};
const Chord kA = {0, 1, 33, {49, 52, 57, 61, 64}, {57, 61, 64, 69, 73}};

// Places the templates end to end: eleven two-bar chords and two one-bar chords fill exactly kBars
// = 24 bars.
std::vector<Chord> progression() {
    const Chord* order[] = {&kDm9, &kBbMaj9, &kFMaj9, &kC69,  &kDm9,  &kBbMaj9, &kFMaj9,
                            &kC69, &kGm9,    &kBbMaj9, &kFMaj9, &kAsus4, &kA};
    std::vector<Chord> out;
    int bar = 0;
    for (const Chord* c : order) {
        Chord placed = *c;
        placed.startBar = bar;
        bar += c->bars;
        out.push_back(placed);
    }
    return out;
}

// Linear search for the chord covering the bar. For bars outside the progression it falls back to
// the first chord.
const Chord& chordAt(const std::vector<Chord>& prog, int bar) {
    for (const Chord& c : prog) {
        if (bar >= c.startBar && bar < c.startBar + c.bars) {
            return c;
        }
    }
    return prog.front();
}

// Start and length in beats from the loop start, plus the note number.
struct LeadNote {
    double beat;
    double beats;
    int note;
};

// The melody, in beats from the loop start. Bars 0-3 leave room to breathe.
const LeadNote kMelody[] = {
    // bars 4-7: a short call
    {16, 2, 69}, {18, 1, 72}, {19, 5, 76}, {24, 2, 74}, {26, 1, 76}, {27, 4, 67},
    // bars 8-15: the main phrase
    {32, 1.5, 74}, {33.5, 0.5, 76}, {34, 2, 77}, {36, 3, 81}, {39, 1, 79},
    {40, 2, 77}, {42, 2, 74}, {44, 1, 72}, {45, 1, 74}, {46, 2, 77},
    {48, 3, 76}, {51, 1, 72}, {52, 2, 69}, {54, 2, 72},
    {56, 1.5, 74}, {57.5, 0.5, 76}, {58, 2, 79}, {60, 4, 76},
    // bars 16-23: it climbs, then turns home
    {64, 2, 74}, {66, 1, 77}, {67, 1, 79}, {68, 2, 81}, {70, 1, 82}, {71, 1, 81},
    {72, 3, 77}, {75, 1, 74}, {76, 2, 72}, {78, 2, 74},
    {80, 1.5, 72}, {81.5, 0.5, 69}, {82, 2, 72}, {84, 2, 76}, {86, 2, 77},
    {88, 3, 76}, {91, 1, 74}, {92, 3.5, 73},
};

// Each instrument renders into its own stem; one mixing pass then applies the
// pad filter, echo and reverb and wraps everything into the loop.
using Track = std::vector<float>;

// Stores samples as float; add accumulates a double value into both channels, rounding each to
// float.
struct StereoTrack {
    Track left;
    Track right;
    explicit StereoTrack(std::size_t n) : left(n, 0.0f), right(n, 0.0f) {}
    void add(std::size_t i, double l, double r) {
        left[i] += static_cast<float>(l);
        right[i] += static_cast<float>(r);
    }
};

struct Stems {
    StereoTrack pad;
    StereoTrack arp;
    StereoTrack sparkle;  // at reverb-send level; the dry path takes a little of it
    Track lead;
    Track bass;
    explicit Stems(std::size_t n) : pad(n), arp(n), sparkle(n), lead(n, 0.0f), bass(n, 0.0f) {}
};

// Constant-power panning, so l² + r² = 1. With pan -0.35, l is about 0.822 and r about 0.570.
void panGains(double pan, double& l, double& r) {
    l = std::sqrt(0.5 * (1.0 - pan));
    r = std::sqrt(0.5 * (1.0 + pan));
}

// Band-limited sawtooth step: advances `phase` and returns the sample.
inline double sawStep(double& phase, double dt) {
    // Subtracting once is enough only while dt stays below 1, that is, below the sample rate.
    phase += dt;
    if (phase >= 1.0) {
        phase -= 1.0;
    }
    return 2.0 * phase - 1.0 - polyBlep(phase, dt);
}

void renderPad(const std::vector<Chord>& prog, StereoTrack& out) {
    constexpr double kAttack = 1.6;
    constexpr double kRelease = 2.6;
    for (const Chord& c : prog) {
        // A chord's release runs 2.6 s past its hold and overlaps the next chord. The last chord's
        // release spills into the tail.
        const std::size_t first = c.startBar * kBar;
        const double hold = c.bars * 4 * kBeatSec;
        const std::size_t n = samples(hold + kRelease);
        for (std::size_t v = 0; v < c.pad.size(); ++v) {
            const double note = c.pad[v];
            // Two saws detuned by -7 and +8 cents, plus a sine at pitch.
            const double dtA = dm::noteHz(note - 0.07) / kFs;
            const double dtB = dm::noteHz(note + 0.08) / kFs;
            const double dtS = dm::noteHz(note) / kFs;
            // Different start phases per voice keep the chord from sounding like one saw.
            double pa = 0.13 * static_cast<double>(v);
            double pb = 0.57 + 0.21 * static_cast<double>(v);
            double ps = 0.0;
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / kFs;
                const double env = 0.045 * holdEnv(t, kAttack, hold, kRelease);
                const double sa = sawStep(pa, dtA);
                const double sb = sawStep(pb, dtB);
                ps += dtS;
                if (ps >= 1.0) {
                    ps -= 1.0;
                }
                const double sine = 0.6 * tsin(ps);
                // Saw A leans left and saw B right, while the sine is centred in both channels.
                out.add(first + i, env * (0.75 * sa + 0.3 * sb + sine), env * (0.3 * sa + 0.75 * sb + sine));
            }
        }
    }
}

void renderBass(const std::vector<Chord>& prog, Track& out) {
    for (const Chord& c : prog) {
        const std::size_t first = c.startBar * kBar;
        const double hold = c.bars * 4 * kBeatSec;
        const double hz = dm::noteHz(c.bass);
        // The bass holds for the chord, then releases over 2 s into the next one. An octave
        // partial at 0.3 adds definition.
        const std::size_t n = samples(hold + 2.0);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kFs;
            const double v = 0.08 * holdEnv(t, 0.7, hold, 2.0) * (tsin(hz * t) + 0.3 * tsin(2.0 * hz * t));
            out[first + i] += static_cast<float>(v);
        }
    }
}

// Soft electric-piano pluck (two-operator FM, brightness fading with the note).
void renderArpeggio(const std::vector<Chord>& prog, StereoTrack& out, Rng& rng) {
    // Index patterns into the five arp notes: kUp climbs and returns, and kWave zigzags.
    static const int kUp[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    static const int kWave[8] = {0, 2, 1, 3, 2, 4, 3, 1};
    constexpr double kLen = 2.4;
    for (std::size_t bar = 0; bar < kBars; ++bar) {
        const Chord& c = chordAt(prog, static_cast<int>(bar));
        // Odd bars within a two-bar chord use kWave. One-bar chords always start at offset 0, so
        // they use kUp.
        const bool secondBar = (static_cast<int>(bar) - c.startBar) % 2 == 1;
        for (int step = 0; step < 8; ++step) {
            if (bar < 4 && step % 2 == 1) {
                continue;  // sparser at the top of the loop
            }
            const int idx = secondBar ? kWave[step] : kUp[step];
            const double hz = dm::noteHz(c.arp[idx]);
            // Velocity is 1.0 on the beat (steps 0 and 4), 0.85 on steps 2 and 6, and 0.7 on the
            // off-beat eighths.
            double vel = (step % 4 == 0) ? 1.0 : (step % 2 == 0 ? 0.85 : 0.7);
            vel *= rng.range(0.88, 1.0);
            // Eighth notes 18375 samples apart, each delayed by up to 6 ms (about 264 samples) to
            // loosen the timing.
            const std::size_t first =
                bar * kBar + step * (kBeat / 2) + static_cast<std::size_t>(rng.range(0.0, 0.006) * kFs);
            double gl = 0.0;
            double gr = 0.0;
            panGains((step % 2 == 0) ? -0.35 : 0.35, gl, gr);
            const std::size_t n = samples(kLen);
            // env is the note's amplitude. index is the FM depth, decaying from 1.1 with a 0.22 s
            // time constant toward the 0.12 floor added below.
            Decay env(0.13 * vel, 0.6);
            Decay index(1.1, 0.22);
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / kFs;
                // The modulator runs at the carrier frequency. Dividing by 2π turns a depth in
                // radians into cycles, the unit tsin takes.
                const double mod = (index.next() + 0.12) * tsin(hz * t) / dm::kTwoPi;
                // A 4 ms attack, then a fade from 1.7 s that reaches zero at exactly kLen = 2.4 s.
                const double shape = rise(t, 0.004) * (1.0 - rise(t - 1.7, 0.7));
                const double v = env.next() * shape * tsin(hz * t + mod);
                out.add(first + i, gl * v, gr * v);
            }
        }
    }
}

void renderLead(Track& out) {
    constexpr double kRelease = 0.5;
    for (const LeadNote& m : kMelody) {
        const std::size_t first = static_cast<std::size_t>(m.beat * kBeat);
        // Holding 80 ms short of the written length separates repeated and adjacent notes.
        const double hold = m.beats * kBeatSec - 0.08;
        const std::size_t n = samples(hold + kRelease);
        const double hz = dm::noteHz(m.note);
        // 2^(x/12) is 1 + x ln2 / 12 to well within a cent for vibrato depths.
        const double perSemitone = dm::kLn2 / 12.0;
        double ph = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kFs;
            const double vib = 0.13 * rise(t - 0.35, 0.5) * tsin(4.8 * t);
            // Phase is accumulated so the vibrato (0.13 semitone at 4.8 Hz, entering after 0.35 s)
            // bends pitch without phase jumps.
            ph = wrap(ph + hz * (1.0 + vib * perSemitone) / kFs);
            const double tone = tsin(ph) + 0.18 * tsin(2.0 * ph) + 0.05 * tsin(3.0 * ph);
            out[first + i] += static_cast<float>(0.11 * holdEnv(t, 0.1, hold, kRelease) * tone);
        }
    }
}

// Distant glints: high bell tones from the current chord, mostly reverb.
void renderSparkles(const std::vector<Chord>& prog, StereoTrack& out, Rng& rng) {
    for (std::size_t bar = 0; bar < kBars; ++bar) {
        const Chord& c = chordAt(prog, static_cast<int>(bar));
        // One sparkle per bar in about 60% of bars, otherwise two.
        const int count = rng.uniform() < 0.6 ? 1 : 2;
        for (int k = 0; k < count; ++k) {
            const std::size_t first = bar * kBar + static_cast<std::size_t>(rng.range(0.0, 0.95) * kBar);
            // Picks one of the chord's arp notes and raises it two octaves.
            const double hz = dm::noteHz(c.arp[static_cast<int>(rng.range(0.0, 5.0))] + 24);
            double gl = 0.0;
            double gr = 0.0;
            panGains(rng.range(-0.8, 0.8), gl, gr);
            const double amp = rng.range(0.04, 0.07);
            const std::size_t n = samples(4.0);
            Decay body(amp, 0.9);
            Decay ring(0.25 * amp, 0.25);
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / kFs;
                // A 3 ms attack and a fade from 3.4 s to 4.0 s, the sparkle's full length.
                const double v = rise(t, 0.003) * (1.0 - rise(t - 3.4, 0.6)) *
                                 (body.next() * tsin(hz * t) + ring.next() * tsin(2.76 * hz * t));
                out.add(first + i, gl * v, gr * v);
            }
        }
    }
}

// One pass over the stems: breathing low-pass on the pad (its sweep repeats
// three times per loop, so the loop stays periodic), dotted-eighth ping-pong
// echo on the plucks and the lead, one shared reverb; everything that rings
// past the loop end wraps onto its start.
Stereo mixdown(const Stems& s) {
    // kSweep is 1176000 samples. tsin(i / kSweep) completes one cycle every 26.7 s, three per
    // loop, moving the cutoff between 700 and 1600 Hz.
    constexpr double kSweep = static_cast<double>(kLoop / 3);
    Svf fl;
    Svf fr;
    // The delay is 27562 samples (3/4 beat, truncated), a dotted eighth.
    PingPong echo(3 * kBeat / 4, 0.42, 2800.0);
    Reverb room(0.9, 0.3, 1.0, 1.4);
    Stereo loop(kLoop);
    std::size_t j = 0;
    // Runs over the whole stem length, loop plus tail. j wraps at kLoop, so stem sample kLoop + 5
    // adds onto loop sample 5, together with whatever echo and reverb are still ringing.
    for (std::size_t i = 0; i < s.lead.size(); ++i) {
        if (i % 32 == 0) {
            const double sweep = 0.5 - 0.5 * tsin(static_cast<double>(i) / kSweep + 0.25);
            fl.set(700.0 + 900.0 * sweep, 0.75);
            fr.set(700.0 + 900.0 * sweep, 0.75);
        }
        fl.process(s.pad.left[i]);
        fr.process(s.pad.right[i]);
        const double arpL = s.arp.left[i];
        const double arpR = s.arp.right[i];
        const double sparkL = s.sparkle.left[i];
        const double sparkR = s.sparkle.right[i];
        const double lead = s.lead[i];
        double echoL = 0.0;
        double echoR = 0.0;
        // The echo takes a mono mix of arp and lead, and PingPong spreads it across left and
        // right.
        echo.process(0.29 * (arpL + arpR) + 0.35 * lead, echoL, echoR);
        const double dryL = fl.lp + s.bass[i] + arpL + lead + 0.35 * sparkL + 0.8 * echoL;
        const double dryR = fr.lp + s.bass[i] + arpR + lead + 0.35 * sparkR + 0.8 * echoR;
        const double sendL = 0.35 * fl.lp + 0.5 * arpL + 0.45 * lead + sparkL + 0.3 * echoL;
        const double sendR = 0.35 * fr.lp + 0.5 * arpR + 0.45 * lead + sparkR + 0.3 * echoR;
        double wetL = 0.0;
        double wetR = 0.0;
        room.process(sendL, sendR, wetL, wetR);
        // Accumulates rather than assigns, because after wrapping the tail adds onto the first
        // pass.
        loop.left[j] += dryL + 2.6 * wetL;
        loop.right[j] += dryR + 2.6 * wetR;
        if (++j == kLoop) {
            j = 0;
        }
    }
    return loop;
}

// Faint band-passed noise, built periodic in the loop length.
void addSpaceWind(Stereo& loop, Rng& rng) {
    // Each channel gets its own noise, left drawn before right, so the wind is decorrelated
    // between the sides.
    for (Mono* ch : {&loop.left, &loop.right}) {
        Mono noise(kLoop);
        for (double& v : noise) {
            v = rng.bipolar();
        }
        Svf bp;
        // One second of warm-up primes the filter with the loop's end. cycle runs from 0 to 1 over
        // the loop, so the 200–700 Hz sweep completes once and the swell three times.
        const Mono wind = circular(kLoop, kRate, [&](std::size_t i) {
            const double cycle = static_cast<double>(i) / static_cast<double>(kLoop);
            if (i % 64 == 0) {
                bp.set(450.0 + 250.0 * tsin(cycle), 0.9);
            }
            bp.process(noise[i]);
            const double swell = 0.7 + 0.3 * tsin(3.0 * cycle + 0.1);
            return 0.022 * swell * bp.bp;
        });
        for (std::size_t i = 0; i < kLoop; ++i) {
            (*ch)[i] += wind[i];
        }
    }
}

}  // namespace

Stereo makeMusic() {
    Rng rng(0x5EED0014);
    const std::vector<Chord> prog = progression();
    Stems stems(kLoop + kTail);
    // The pad is the heaviest stem and shares nothing with the others.
    std::thread padThread([&] { renderPad(prog, stems.pad); });
    renderBass(prog, stems.bass);
    // The arpeggio draws from rng before the sparkles, and the wind draws last, so changing this
    // order changes every random value after it.
    renderArpeggio(prog, stems.arp, rng);
    renderLead(stems.lead);
    renderSparkles(prog, stems.sparkle, rng);
    padThread.join();
    Stereo loop = mixdown(stems);
    addSpaceWind(loop, rng);

    // Removing a constant per channel keeps the loop seamless.
    removeMean(loop.left);
    removeMean(loop.right);
    double sum = 0.0;
    for (std::size_t i = 0; i < kLoop; ++i) {
        sum += loop.left[i] * loop.left[i] + loop.right[i] * loop.right[i];
    }
    // RMS over both channels together, across the loop only.
    const double rms = std::sqrt(sum / (2.0 * kLoop));
    const double pk = std::max(peak(loop.left), peak(loop.right));
    // Aims for -20 dB RMS, but lowers the gain if the larger channel peak would exceed -3 dBFS.
    double gain = dm::dbToGain(-20.0) / rms;
    if (pk * gain > dm::dbToGain(-3.0)) {
        gain = dm::dbToGain(-3.0) / pk;
    }
    scale(loop.left, gain);
    scale(loop.right, gain);
    return loop;
}

}  // namespace snd
