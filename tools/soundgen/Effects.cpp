/*
 * Renders each game sound effect as a mono buffer at kRate. The helpers addStruck, addNoiseBurst,
 * addBrass and addRoom add layers into a shared buffer, each starting at a given time, and every
 * make* function fills a buffer of fixed length this way before handing it to master for DC
 * handling and level. The two looping effects are built so that their end joins their start:
 * foldInto wraps tails onto the loop start, and circular primes filters with the loop's own end.
 * Each effect seeds its own Rng with a fixed constant, and effects() lists the factories with
 * their channel, file name, attenuation and loop flag.
 */
#include "Effects.h"

#include <algorithm>
#include <initializer_list>

#include "Rng.h"

namespace snd {

namespace {

// One component of a struck tone: frequency as a multiple of the fundamental, starting amplitude,
// and exponential decay time constant in seconds.
struct Partial {
    double ratio;  // of the fundamental
    double amp;
    double tau;    // decay time constant, seconds
};

// Converts a sample index to seconds; for example, index 44100 gives 1.0.
double timeOf(std::size_t i) { return static_cast<double>(i) / kFs; }

// A struck tone (bell, chime, knock) made of decaying partials.
void addStruck(Mono& x, double start, double hz, double amp, std::initializer_list<Partial> partials,
               double attack = 0.002) {
    // The slowest-decaying partial sets how long the whole tone is rendered.
    double longest = 0.0;
    for (const Partial& p : partials) {
        longest = std::max(longest, p.tau);
    }
    const std::size_t first = samples(start);
    // Nine time constants leave e^-9, about 1.2e-4 of the start level. Clamping to x.size() keeps
    // writes inside the buffer, and if first already lies past the end, last is smaller than first
    // and nothing is written.
    const std::size_t last = std::min(x.size(), first + samples(longest * 9.0));  // ~ -78 dB
    // One Decay per partial, in the same order as the initializer list, so decays[k] in the inner
    // loop matches the k-th partial.
    std::vector<Decay> decays;
    for (const Partial& p : partials) {
        decays.emplace_back(p.amp, p.tau);
    }
    for (std::size_t i = first; i < last; ++i) {
        const double t = timeOf(i - first);
        const double a = rise(t, attack);
        double v = 0.0;
        std::size_t k = 0;
        for (const Partial& p : partials) {
            // Each partial's Decay advances once per sample, multiplying its level by
            // exp(-1/(tau*kFs)). The phase comes straight from t, so every partial starts at phase
            // zero on sample first.
            v += decays[k++].next() * tsin(hz * p.ratio * t);
        }
        x[i] += amp * a * v;
    }
}

// Band-passed noise burst (clicks, knocks, crackles).
void addNoiseBurst(Mono& x, Rng& rng, double start, double hz, double q, double amp, double tau) {
    // A fresh filter for each burst starts from zero state, so bursts do not share ringing.
    Svf f;
    f.set(hz, q);
    const std::size_t first = samples(start);
    const std::size_t last = std::min(x.size(), first + samples(tau * 9.0));
    for (std::size_t i = first; i < last; ++i) {
        const double t = timeOf(i - first);
        // One Rng draw per rendered sample, so a burst clipped by the buffer end draws fewer
        // values and shifts every later draw from the same Rng.
        f.process(rng.bipolar());
        x[i] += amp * decayEnv(t, 0.0005, tau) * f.bp;
    }
}

// Brass-like voice: detuned band-limited saws through an enveloped low-pass.
// `brightness` scales how far the filter opens (muted brass < 1).
void addBrass(Mono& x, double start, double dur, double note, double amp, double brightness,
              double droop = 0.0) {
    // The release runs past dur, so the note occupies dur + 0.18 s of the buffer.
    const double release = 0.18;
    const std::size_t first = samples(start);
    const std::size_t last = std::min(x.size(), first + samples(dur + release));
    // Offsets of -6, 0 and +7 cents, with differing start phases, thicken the three saws into an
    // ensemble.
    const double detune[3] = {-0.06, 0.0, 0.07};  // semitones
    double phase[3] = {0.0, 0.31, 0.67};
    Svf lp;
    for (std::size_t i = first; i < last; ++i) {
        const double t = timeOf(i - first);
        // Vibrato of 0.1 semitone at 5.2 Hz fades in between 0.25 s and 0.55 s, so short notes
        // stay steady.
        const double vib = 0.1 * rise(t - 0.25, 0.3) * tsin(5.2 * t);
        // Droop is in semitones and ramps in over the last 60% of dur. With dur 0.7 and droop
        // -0.5, the bend starts at 0.28 s and reaches the full half semitone at 0.7 s.
        const double bend = droop * rise(t - dur * 0.4, dur * 0.6);
        double v = 0.0;
        double baseHz = 0.0;
        for (int k = 0; k < 3; ++k) {
            const double hz = dm::noteHz(note + detune[k] + vib + bend);
            const double dt = hz / kFs;
            phase[k] = wrap(phase[k] + dt);
            // Naive saw in [-1, 1) minus the PolyBLEP correction around the wrap, which softens
            // the aliasing of the jump.
            v += 2.0 * phase[k] - 1.0 - polyBlep(phase[k], dt);
            // After the loop, baseHz holds the last, +7-cent oscillator's frequency, and the
            // filter cutoff tracks it.
            baseHz = hz;
        }
        // The filter envelope opens over 30 ms, then falls from about 1.0 toward a floor of 0.45
        // with a 0.25 s time constant.
        const double fenv = rise(t, 0.03) * (0.45 + 0.55 * dm::exp(-t / 0.25));
        // Coefficients are recomputed only every 16 samples because Svf::set evaluates a tangent.
        // The cutoff is baseHz * (1 + 9 * brightness * fenv): with brightness 1 and fenv near 1 it
        // opens to ten times the fundamental, and Svf::set clamps it below 0.45 * kFs.
        if ((i - first) % 16 == 0) {
            lp.set(baseHz * (1.0 + 9.0 * brightness * fenv), 0.8);
        }
        // Averaging the three saws keeps the filter input near the [-1, 1] range.
        lp.process(v / 3.0);
        x[i] += amp * holdEnv(t, 0.025, dur, release) * lp.lp;
    }
}

// Mixes a mono room reverb into `x` (the buffer must already hold room for the tail).
void addRoom(Mono& x, double wet, double feedback, double damp, double size) {
    // The reverb runs only over x's own samples, so any tail longer than the buffer is cut off.
    Reverb rev(feedback, damp, 1.0, size);
    for (double& v : x) {
        double l = 0.0;
        double r = 0.0;
        // Both reverb inputs get the same dry sample, and the wet result is averaged back to mono.
        // The dry sample is read before v is updated.
        rev.process(v, v, l, r);
        v += wet * 0.5 * (l + r);
    }
}

// Final level: the loudest 100 ms reaches `loudDb` dBFS RMS unless that would
// peak above -1.5 dBFS. One-shots lose DC and end on silence; loops stay
// periodic (only a constant offset and a gain are applied).
Mono master(Mono x, double loudDb, bool loop) {
    // Loops only have their mean subtracted. A DC-blocking filter or a fade would change the
    // samples at the join between end and start.
    if (loop) {
        removeMean(x);
    } else {
        dcBlock(x);
        fadeOut(x, 0.008);
    }
    const double loud = loudestRms(x, 0.1);
    const double pk = peak(x);
    // A silent buffer is returned unchanged, which also avoids dividing by a zero RMS.
    if (loud <= 0.0 || pk <= 0.0) {
        return x;
    }
    double gain = dm::dbToGain(loudDb) / loud;
    const double cap = dm::dbToGain(-1.5);
    // The RMS target gives way to the peak cap. If the target gain were 4 and the peak 0.3, then
    // 1.2 would exceed the cap, and the gain would become cap / 0.3, putting the peak exactly at
    // -1.5 dBFS.
    if (pk * gain > cap) {
        gain = cap / pk;
    }
    scale(x, gain);
    return x;
}

// ---- channel 1: cheat word accepted ------------------------------------
Mono makeCheat() {
    Mono x(samples(1.4), 0.0);
    const double notes[4] = {76, 79, 84, 88};  // E5 G5 C6 E6
    for (int k = 0; k < 4; ++k) {
        // The top note rings longer (0.42 s against 0.22 s) and louder, so the arpeggio resolves
        // on it.
        const double tau = k == 3 ? 0.42 : 0.22;
        // Notes start 70 ms apart, at 0, 0.07, 0.14 and 0.21 s. The 4.16 partial is inharmonic and
        // gives a bell colour.
        addStruck(x, 0.07 * k, dm::noteHz(notes[k]), k == 3 ? 0.38 : 0.3,
                  {{1.0, 1.0, tau}, {2.0, 0.22, tau * 0.5}, {3.0, 0.08, tau * 0.3}, {4.16, 0.05, tau * 0.2}});
    }
    addRoom(x, 0.35, 0.8, 0.4, 0.8);
    return master(x, -15.0, false);
}

// ---- channel 2: never played; a soft ping keeps the numbering ----------
Mono makeSparePing() {
    Mono x(samples(0.45), 0.0);
    addStruck(x, 0.0, dm::noteHz(84), 0.5, {{1.0, 1.0, 0.09}, {2.0, 0.15, 0.04}});
    return master(x, -20.0, false);
}

// ---- channel 3: fuel pump and gurgle, looped while refuelling ----------
Mono makeRefuel() {
    // The loop is 2 s (88200 samples) long and holds four strokes at 0.5 s spacing.
    const std::size_t period = samples(2.0);
    Rng rng(0x5EED0003);
    // One extra second holds the ringing of the last stroke, such as a bubble starting near 1.95
    // s. foldInto then adds that ringing onto the loop start.
    Mono events(period + samples(1.0), 0.0);
    for (int s = 0; s < 4; ++s) {
        const double t0 = 0.5 * s;
        // Piston thump and valve clack of each stroke.
        addStruck(events, t0, 68.0, 0.55, {{1.0, 1.0, 0.05}, {2.13, 0.35, 0.025}}, 0.004);
        addNoiseBurst(events, rng, t0 + 0.005, 2200.0, 1.5, 0.22, 0.004);
        addNoiseBurst(events, rng, t0 + 0.26, 3100.0, 2.0, 0.10, 0.003);
        // Gurgle: a surge of bubbles after every stroke.
        for (int b = 0; b < 7; ++b) {
            // Each random value is drawn in its own statement, in a fixed order (when, hz, amp,
            // tau), so the sequence of draws is fixed.
            const double when = t0 + 0.03 + rng.range(0.0, 0.42);
            const double hz = rng.range(220.0, 720.0);
            const double amp = rng.range(0.08, 0.2);
            const double tau = rng.range(0.012, 0.035);
            const std::size_t first = samples(when);
            // Each bubble lasts eight time constants and is cut at the events buffer end.
            const std::size_t n = samples(tau * 8.0);
            double ph = 0.0;
            for (std::size_t i = 0; i < n && first + i < events.size(); ++i) {
                const double t = timeOf(i);
                // The instantaneous frequency grows linearly with time; 50 ms into a bubble it is
                // 1.6 times the start. Phase is accumulated in cycles for tsin.
                ph += hz * (1.0 + 12.0 * t) / kFs;  // bubbles rise in pitch as they form
                events[first + i] += amp * decayEnv(t, 0.002, tau) * tsin(ph);
            }
        }
    }
    Mono x(period, 0.0);
    foldInto(events, x);

    // Liquid rush and motor hum; the noise is periodic and filtered circularly.
    Mono noise(period);
    for (double& v : noise) {
        v = rng.bipolar();
    }
    Svf rush;
    rush.set(650.0, 0.9);
    OnePole hiss;
    hiss.setLowpass(3000.0);
    // Both filters first run over the last 0.5 s of the period, so at sample 0 they are in the
    // state the loop's end leaves them. That prevents a click at the join.
    const Mono flow = circular(period, samples(0.5), [&](std::size_t i) {
        rush.process(noise[i]);
        const double t = timeOf(i);
        // A 2 Hz surge completes four cycles in 2 s, so it is periodic. It ranges from 0.55 at t =
        // 0 up to 1.0.
        const double surge = 0.55 + 0.45 * (0.5 - 0.5 * tsin(2.0 * t + 0.25));
        return surge * (0.16 * rush.bp + 0.03 * hiss.lowpass(noise[i]));
    });
    for (std::size_t i = 0; i < period; ++i) {
        const double t = timeOf(i);
        // The hum sits at 100, 200 and 300 Hz, each a whole number of cycles in 2 s.
        const double hum = 0.05 * tsin(100.0 * t) + 0.03 * tsin(200.0 * t) + 0.012 * tsin(300.0 * t);
        x[i] += flow[i] + hum;
    }
    return master(x, -19.0, true);
}

// ---- channel 4: the interface click -------------------------------------
Mono makeClick() {
    Mono x(samples(0.045), 0.0);
    Rng rng(0x5EED0004);
    Svf snap;
    snap.set(3800.0, 1.2);
    // Three layers are summed: a 2350 Hz ping, an 880 Hz body, and a very short band-passed noise
    // snap around 3800 Hz. The filter is fed on every sample, so it has settled when the snap's
    // envelope peaks.
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = timeOf(i);
        snap.process(rng.bipolar());
        x[i] = 0.55 * decayEnv(t, 0.0006, 0.004) * tsin(2350.0 * t) +
               0.45 * decayEnv(t, 0.0008, 0.010) * tsin(880.0 * t) + 0.9 * decayEnv(t, 0.0003, 0.0018) * snap.bp;
    }
    return master(x, -21.0, false);
}

// ---- channel 5: never played; a short swoosh keeps the numbering -------
Mono makeSpareSwoosh() {
    Mono x(samples(0.55), 0.0);
    Rng rng(0x5EED0005);
    Svf bp;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = timeOf(i);
        // The filter is retuned on every sample. The centre is 400 Hz times 2^(3 * tsin(t)) with t
        // in cycles: it rises to 3200 Hz at 0.25 s, and by 0.55 s it has fallen to roughly 200 Hz.
        bp.set(400.0 * dm::exp2(3.0 * tsin(t)), 2.0);
        bp.process(rng.bipolar());
        x[i] = holdEnv(t, 0.15, 0.2, 0.3) * bp.bp;
    }
    return master(x, -20.0, false);
}

// ---- channel 6: arrival in orbit: engines wind down, a settling chime ---
Mono makeOrbit() {
    Mono x(samples(2.2), 0.0);
    Rng rng(0x5EED0006);
    double ph = 0.0;
    Svf lp;
    Svf air;
    // The engine layer covers only the first 1.2 s, and its envelope has finished by then.
    for (std::size_t i = 0; i < samples(1.2); ++i) {
        const double t = timeOf(i);
        const double glide = dm::exp(-t / 0.35);
        // Pitch glides from 185 Hz toward 65 Hz; at t = 0.35 s it is about 109 Hz. The filter
        // cutoffs below follow the same glide.
        const double hz = 65.0 + 120.0 * glide;
        const double dt = hz / kFs;
        ph = wrap(ph + dt);
        const double saw = 2.0 * ph - 1.0 - polyBlep(ph, dt);
        if (i % 16 == 0) {
            lp.set(180.0 + 1400.0 * glide, 1.1);
            air.set(300.0 + 2600.0 * glide, 1.4);
        }
        lp.process(saw);
        air.process(rng.bipolar());
        // Holds until 0.55 s, then releases over 0.6 s, so it reaches zero at 1.15 s, inside the
        // 1.2 s loop.
        const double env = holdEnv(t, 0.02, 0.55, 0.6);
        x[i] += env * (0.5 * lp.lp + 0.35 * air.bp);
    }
    // The two chimes enter as the engine's release begins (0.55 s) and shortly after (0.74 s). The
    // 2.2 s buffer leaves room for their decay and the room tail.
    addStruck(x, 0.55, dm::noteHz(76), 0.3, {{1.0, 1.0, 0.45}, {2.0, 0.2, 0.2}, {2.76, 0.06, 0.12}}, 0.004);
    addStruck(x, 0.74, dm::noteHz(81), 0.34, {{1.0, 1.0, 0.6}, {2.0, 0.2, 0.25}, {2.76, 0.06, 0.15}}, 0.004);
    addRoom(x, 0.3, 0.82, 0.4, 1.0);
    return master(x, -15.0, false);
}

// ---- channel 7: message line added: a short, quiet teletype blip ------
Mono makeMessage() {
    Mono x(samples(0.13), 0.0);
    Rng rng(0x5EED0007);
    const struct {
        double start, len, hz;
    } blips[2] = {{0.004, 0.032, 1320.0}, {0.05, 0.045, 1760.0}};
    for (const auto& b : blips) {
        const std::size_t first = samples(b.start);
        // Each blip's sample count includes its 12 ms release. The second blip ends near 0.107 s,
        // inside the 0.13 s buffer.
        const std::size_t n = samples(b.len + 0.012);
        for (std::size_t i = 0; i < n && first + i < x.size(); ++i) {
            const double t = timeOf(i);
            const double tone = tsin(b.hz * t) + 0.22 * tsin(3.0 * b.hz * t);
            x[first + i] += 0.5 * holdEnv(t, 0.002, b.len, 0.012) * tone;
        }
    }
    // A very short high noise tick at time zero gives the blip a hard edge.
    addNoiseBurst(x, rng, 0.0, 4200.0, 1.5, 0.35, 0.0012);
    return master(x, -22.0, false);
}

// ---- channel 8: explosion -----------------------------------------------
Mono makeExplosion() {
    Mono x(samples(3.2), 0.0);
    Rng rng(0x5EED0008);
    Svf body;
    Svf rumble;
    // The rumble filter stays fixed, while the body filter below is swept.
    rumble.set(110.0, 0.7);
    OnePole crackHp;
    // Used through highpass, which is the input minus this 1500 Hz low-pass, so the crack keeps
    // only the upper band.
    crackHp.setLowpass(1500.0);
    double subPh = 0.0;
    // Slowly wandering rumble amplitude.
    double wander = 1.0;
    double wanderTarget = 1.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = timeOf(i);
        // One noise sample per step feeds every filter, so the layers share the same random
        // source.
        const double n = rng.bipolar();
        if (i % 16 == 0) {
            // Body cutoff falls from 3650 Hz toward 150 Hz with a 0.18 s time constant.
            body.set(150.0 + 3500.0 * dm::exp(-t / 0.18), 0.7);
        }
        // Every 2205 samples (50 ms) the rumble gets a new amplitude target.
        if (i % 2205 == 0) {
            wanderTarget = rng.range(0.55, 1.0);
        }
        // One-pole smoothing with factor 0.0008 approaches each target with a time constant of
        // about 1250 samples, or 28 ms.
        wander += (wanderTarget - wander) * 0.0008;
        body.process(n);
        rumble.process(n);
        const double crack = 0.9 * decayEnv(t, 0.0005, 0.025) * crackHp.highpass(n);
        const double boom = 0.8 * decayEnv(t, 0.004, 0.5) * body.lp;
        const double tail = 2.2 * wander * decayEnv(t, 0.06, 0.9) * rumble.lp;
        // The sub sine's pitch falls from 94 Hz to 34 Hz with a 0.12 s time constant.
        subPh += (34.0 + 60.0 * dm::exp(-t / 0.12)) / kFs;
        const double sub = 0.75 * decayEnv(t, 0.003, 0.35) * tsin(subPh);
        x[i] = crack + boom + tail + sub;
    }
    // Debris: crackles that thin out.
    for (int k = 0; k < 45; ++k) {
        // Separate statements: argument evaluation order would otherwise
        // depend on the compiler, and so would the bytes.
        const double u = rng.uniform();
        // The product of two uniform draws is weighted toward zero, so crackles crowd the start.
        // The latest possible start is 1.98 s.
        const double when = 0.08 + 1.9 * u * rng.uniform();
        // Later crackles are quieter; one at 1.05 s gets half the level factor.
        const double amp = 0.25 * (1.0 - when / 2.1) * rng.range(0.4, 1.0);
        const double hz = rng.range(1200.0, 4500.0);
        const double tau = rng.range(0.002, 0.008);
        addNoiseBurst(x, rng, when, hz, 1.8, amp, tau);
    }
    for (double& v : x) {
        // Tanh with a drive of 1.6 soft-clips the summed layers, rounding the loudest peaks.
        v = dm::tanh(1.6 * v);
    }
    // A long fade before master shapes the tail; master then applies only its own short 8 ms fade.
    fadeOut(x, 0.6);
    return master(x, -8.0, false);
}

// ---- channel 9: a new fault: spark and a two-tone alarm --------------
Mono makeFault() {
    Mono x(samples(1.75), 0.0);
    Rng rng(0x5EED0009);
    // Electrical spark/buzz.
    double ph = 0.0;
    double gate = 1.0;
    for (std::size_t i = 0; i < samples(0.26); ++i) {
        const double t = timeOf(i);
        // Every 220 samples (5 ms) the gate re-rolls: in 65% of cases it takes a level between 0.5
        // and 1, otherwise 0.1, which makes the buzz stutter.
        if (i % 220 == 0) {
            gate = rng.uniform() < 0.65 ? rng.range(0.5, 1.0) : 0.1;
        }
        // A fixed 118 Hz saw forms the electrical buzz.
        const double dt = 118.0 / kFs;
        ph = wrap(ph + dt);
        const double saw = 2.0 * ph - 1.0 - polyBlep(ph, dt);
        x[i] += 0.3 * gate * holdEnv(t, 0.004, 0.18, 0.07) * saw;
    }
    for (int k = 0; k < 10; ++k) {
        // Ten spark ticks land inside the first 0.22 s, during the buzz.
        const double when = rng.range(0.0, 0.22);
        const double hz = rng.range(2000.0, 5000.0);
        addNoiseBurst(x, rng, when, hz, 2.0, 0.3, 0.003);
    }
    // Alarm: high/low pairs with a soft square timbre.
    for (int k = 0; k < 6; ++k) {
        // Six tones start every 0.18 s from 0.24 s, alternating 880 and 660 Hz. The last one ends
        // near 1.31 s, inside the 1.75 s buffer.
        const double start = 0.24 + 0.18 * k;
        const double hz = (k % 2 == 0) ? 880.0 : 660.0;
        const std::size_t first = samples(start);
        const std::size_t n = samples(0.17);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = timeOf(i);
            // Odd harmonics only, with weights 1, 1/3, 1/6 and 1/12; above the third they fall
            // faster than a square wave's 1/n, so the tone is rounder.
            const double sq = tsin(hz * t) + tsin(3.0 * hz * t) / 3.0 + tsin(5.0 * hz * t) / 6.0 +
                              tsin(7.0 * hz * t) / 12.0;
            x[first + i] += 0.32 * holdEnv(t, 0.006, 0.15, 0.015) * sq;
        }
    }
    addRoom(x, 0.2, 0.75, 0.45, 0.7);
    return master(x, -14.0, false);
}

// ---- channel 10: tow beam hum, looped -----------------------------------
// Every frequency is a multiple of 0.25 Hz, so each partial completes whole
// cycles in the 4 s loop.
Mono makeTowBeam() {
    const std::size_t period = samples(4.0);
    Rng rng(0x5EED000A);
    Mono noise(period);
    for (double& v : noise) {
        v = rng.bipolar();
    }
    Svf wah;
    Svf fizz;
    fizz.set(2600.0, 2.5);
    // One second of warm-up primes both filters with the end of the loop. The saw and all the
    // sines take their phase from t, so they need no state to stay periodic.
    return master(circular(period, samples(1.0),
                           [&](std::size_t i) {
                               const double t = timeOf(i);
                               // 110.5 Hz beats against 110 Hz at 0.5 Hz, and every frequency
                               // completes whole cycles in 4 s.
                               const double hum = 0.5 * tsin(55.0 * t) + 0.35 * tsin(110.0 * t) +
                                                  0.3 * tsin(110.5 * t) + 0.15 * tsin(165.0 * t) +
                                                  0.08 * tsin(220.25 * t);
                               // The saw phase is computed from t rather than accumulated: 82.5 Hz
                               // times 4 s is exactly 330 cycles.
                               const double ph = wrap(82.5 * t);
                               const double saw = 2.0 * ph - 1.0 - polyBlep(ph, 82.5 / kFs);
                               if (i % 16 == 0) {
                                   // The wah centre sweeps between 450 and 1750 Hz at 0.5 Hz, two
                                   // cycles per loop.
                                   wah.set(450.0 + 1300.0 * (0.5 - 0.5 * tsin(0.5 * t + 0.25)), 4.0);
                               }
                               wah.process(saw);
                               // The pulse runs at 4 Hz and the swell completes one cycle per
                               // loop; both are periodic in 4 s.
                               const double pulse = 0.5 + 0.5 * tsin(4.0 * t);
                               const double swell = 0.7 + 0.3 * tsin(0.25 * t);
                               const double shimmer = (0.05 * tsin(880.0 * t) + 0.04 * tsin(1320.5 * t) +
                                                       0.03 * tsin(1760.75 * t)) *
                                                      pulse * pulse * swell;
                               fizz.process(noise[i]);
                               const double crackle = 0.07 * (0.6 + 0.4 * tsin(8.0 * t)) * fizz.bp;
                               return (0.9 + 0.1 * tsin(0.25 * t)) * (0.5 * hum + 0.22 * wah.bp) +
                                      shimmer + crackle;
                           }),
                  -19.0, true);
}

// ---- channel 11: mission complete fanfare ------------------------------
Mono makeFanfare() {
    Mono x(samples(4.0), 0.0);
    const struct {
        double start, dur, note, amp;
    } lead[6] = {{0.00, 0.13, 67, 0.5}, {0.15, 0.13, 72, 0.5}, {0.30, 0.13, 76, 0.5},
                 {0.45, 0.32, 79, 0.55}, {0.80, 0.13, 76, 0.5}, {0.96, 1.7, 79, 0.6}};
    for (const auto& n : lead) {
        // Lead notes open the filter fully, with brightness 1.
        addBrass(x, n.start, n.dur, n.note, n.amp, 1.0);
    }
    // Supporting chord (C major) under the last note.
    for (double note : {48.0, 55.0, 60.0, 64.0, 72.0}) {
        // The chord starts with the last lead note and has the same length. It is quieter and
        // darker.
        addBrass(x, 0.96, 1.7, note, 0.22, 0.7);
    }
    // Timpani on C and a glockenspiel run.
    addStruck(x, 0.96, dm::noteHz(36), 0.7, {{1.0, 1.0, 0.6}, {1.5, 0.4, 0.3}, {1.99, 0.25, 0.2}}, 0.003);
    const double glock[4] = {84, 88, 91, 96};
    for (int k = 0; k < 4; ++k) {
        // Glockenspiel notes 60 ms apart. The last brass note ends near 2.84 s, leaving about 1.2
        // s for the room tail.
        addStruck(x, 0.96 + 0.06 * k, dm::noteHz(glock[k]), 0.12, {{1.0, 1.0, 0.5}, {2.76, 0.2, 0.1}}, 0.002);
    }
    addRoom(x, 0.3, 0.84, 0.35, 1.0);
    return master(x, -12.0, false);
}

// ---- channel 12: fined / charged: gavel knocks and a falling muted horn --
Mono makeFine() {
    Mono x(samples(1.9), 0.0);
    Rng rng(0x5EED000C);
    for (double when : {0.0, 0.16}) {
        // A short, inharmonic knock at 410 Hz. Its noise burst starts at the same moment and gives
        // it an attack.
        addStruck(x, when, 410.0, 0.55, {{1.0, 1.0, 0.03}, {2.31, 0.5, 0.018}, {3.92, 0.3, 0.01}}, 0.001);
        addNoiseBurst(x, rng, when, 1600.0, 1.2, 0.5, 0.003);
    }
    // Each horn note is doubled an octave below (63 with 51, 60 with 48), at low brightness for a
    // muted colour.
    addBrass(x, 0.38, 0.28, 63, 0.45, 0.35);
    addBrass(x, 0.38, 0.28, 51, 0.25, 0.3);
    // The second pair droops by half a semitone over the last 60% of its 0.7 s.
    addBrass(x, 0.72, 0.7, 60, 0.5, 0.35, -0.5);
    addBrass(x, 0.72, 0.7, 48, 0.28, 0.3, -0.5);
    addRoom(x, 0.22, 0.78, 0.45, 0.8);
    return master(x, -13.0, false);
}

// ---- channel 13: atmosphere failure: warning chirps, wind and thunder --
Mono makeStorm() {
    Mono x(samples(3.4), 0.0);
    Rng rng(0x5EED000D);
    // Two rising warning chirps.
    for (double start : {0.0, 0.45}) {
        const std::size_t first = samples(start);
        double ph = 0.0;
        for (std::size_t i = 0; i < samples(0.36); ++i) {
            const double t = timeOf(i);
            // Phase is accumulated because the pitch rises linearly from 520 to 950 Hz over the
            // 0.36 s chirp.
            ph += (520.0 + 430.0 * t / 0.36) / kFs;
            x[first + i] += 0.2 * holdEnv(t, 0.02, 0.3, 0.05) * (tsin(ph) + 0.2 * tsin(2.0 * ph));
        }
    }
    // Gusting wind with a whistle on top.
    Svf wind;
    Svf whistle;
    OnePole dark;
    dark.setLowpass(2500.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = timeOf(i);
        // Gust stays within [0, 1] (0.5 ± 0.3 ± 0.2). Its slow components at 0.43 and 0.71 Hz do
        // not repeat within the effect.
        const double gust = 0.5 + 0.3 * tsin(0.43 * t) + 0.2 * tsin(0.71 * t + 0.3);
        if (i % 16 == 0) {
            wind.set(300.0 + 800.0 * gust, 1.3);
            whistle.set(900.0 + 700.0 * gust, 7.0);
        }
        // The noise is darkened once by a 2500 Hz low-pass and shared by the wind and whistle
        // filters.
        const double n = dark.lowpass(rng.bipolar());
        wind.process(n);
        whistle.process(n);
        // Wind fades in over 0.7 s, holds until 2.3 s, then releases over 1 s, ending at 3.3 s.
        const double env = holdEnv(t, 0.7, 2.3, 1.0);
        x[i] += env * (0.5 + 0.5 * gust) * (0.7 * wind.bp + 0.16 * whistle.bp);
    }
    // Thunder: crack then rolling rumble.
    Svf crack;
    crack.set(1800.0, 0.6);
    Svf rumble;
    rumble.set(140.0, 0.7);
    // Each row holds a roll's onset time in seconds and its relative level.
    const double rolls[3][2] = {{1.0, 1.0}, {1.3, 0.6}, {1.75, 0.45}};
    // Thunder starts at 1 s. Its noise draws follow all the wind's draws from the same Rng.
    for (std::size_t i = samples(1.0); i < x.size(); ++i) {
        const double n = rng.bipolar();
        crack.process(n);
        rumble.process(n);
        const double t = timeOf(i);
        double roll = 0.0;
        for (const auto& r : rolls) {
            roll += r[1] * decayEnv(t - r[0], 0.03, 0.55);
        }
        // A sharp crack at 1 s with a 50 ms decay, plus the low-passed rumble shaped by the three
        // overlapping rolls.
        x[i] += 1.2 * decayEnv(t - 1.0, 0.001, 0.05) * crack.bp + 5.0 * roll * rumble.lp;
    }
    fadeOut(x, 0.4);
    return master(x, -13.0, false);
}

}  // namespace

const std::vector<Effect>& effects() {
    // Built once, on the first call, in channel order 1 to 13. Only refuel and towbeam are marked
    // as looping, and only they call master with loop = true.
    static const std::vector<Effect> list = {
        {1, "cheat.wav", 0, false, makeCheat},
        {2, "spare_ping.wav", 0, false, makeSparePing},
        {3, "refuel.wav", 200, true, makeRefuel},
        {4, "click.wav", 0, false, makeClick},
        {5, "spare_swoosh.wav", 0, false, makeSpareSwoosh},
        {6, "orbit.wav", 0, false, makeOrbit},
        {7, "message.wav", 300, false, makeMessage},
        {8, "explosion.wav", 0, false, makeExplosion},
        {9, "fault.wav", 0, false, makeFault},
        {10, "towbeam.wav", 200, true, makeTowBeam},
        {11, "fanfare.wav", 0, false, makeFanfare},
        {12, "fine.wav", 0, false, makeFine},
        {13, "storm.wav", 300, false, makeStorm},
    };
    return list;
}

}  // namespace snd
