// Building blocks shared by the effect and music generators.
#pragma once

#include <cstddef>
#include <vector>

#include "DetMath.h"

namespace snd {

constexpr int kRate = 44100;
constexpr double kFs = static_cast<double>(kRate);

using Mono = std::vector<double>;

struct Stereo {
    Mono left;
    Mono right;
    explicit Stereo(std::size_t n = 0) : left(n, 0.0), right(n, 0.0) {}
    std::size_t size() const { return left.size(); }
};

inline std::size_t samples(double seconds) { return static_cast<std::size_t>(seconds * kFs + 0.5); }

// Wraps a phase given in cycles into [0, 1). Truncation instead of floor():
// this runs for every oscillator on every sample.
inline double wrap(double cycles) {
    double f = cycles - static_cast<double>(static_cast<long long>(cycles));
    if (f < 0.0) {
        f += 1.0;
    }
    return f < 1.0 ? f : 0.0;
}

constexpr int kSineTableSize = 4096;
const std::vector<double>& sineTable();  // kSineTableSize + 1 entries, built by dm::sin

// Table sine, argument in cycles (any real value). Much cheaper than dm::sin
// per sample and just as deterministic, since the table is built by dm::sin.
inline double tsin(double cycles) {
    static const double* const t = sineTable().data();
    const double x = wrap(cycles) * kSineTableSize;
    const int i = static_cast<int>(x);
    const double f = x - i;
    return t[i] + f * (t[i + 1] - t[i]);
}

// Correction term that band-limits the jump of a sawtooth (PolyBLEP).
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Raised-cosine ramp 0 -> 1 over [0, len]; used for every attack so that
// nothing starts with a step.
inline double rise(double t, double len) {
    if (t <= 0.0) {
        return 0.0;
    }
    if (t >= len) {
        return 1.0;
    }
    return 0.5 - 0.5 * tsin(0.5 * t / len + 0.25);
}

// Exponential decay by recurrence: value() then step() once per sample.
class Decay {
public:
    Decay(double start, double tau) : v_(start), k_(dm::exp(-1.0 / (tau * kFs))) {}
    double next() {
        const double v = v_;
        v_ *= k_;
        return v;
    }

private:
    double v_;
    double k_;
};

// Held note envelope: smooth attack, hold until `hold`, raised-cosine release.
inline double holdEnv(double t, double attack, double hold, double release) {
    if (t < 0.0) {
        return 0.0;
    }
    const double a = rise(t, attack);
    if (t <= hold) {
        return a;
    }
    return a * (1.0 - rise(t - hold, release));
}

// Percussive envelope: smooth attack then exponential decay with time constant tau.
inline double decayEnv(double t, double attack, double tau) {
    if (t < 0.0) {
        return 0.0;
    }
    return rise(t, attack) * dm::exp(-t / tau);
}

class OnePole {
public:
    void setLowpass(double hz) { a_ = 1.0 - dm::exp(-dm::kTwoPi * hz / kFs); }
    double lowpass(double x) { return y_ += a_ * (x - y_); }
    double highpass(double x) { return x - lowpass(x); }

private:
    double a_ = 1.0;
    double y_ = 0.0;
};

// Trapezoidal state-variable filter; cutoff may be changed every sample.
class Svf {
public:
    void set(double hz, double q) {
        const double lim = 0.45 * kFs;
        hz = hz < 10.0 ? 10.0 : (hz > lim ? lim : hz);
        g_ = dm::tan(dm::kPi * hz / kFs);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
        a2_ = g_ * a1_;
        a3_ = g_ * a2_;
    }
    void process(double x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        lp = v2;
        bp = v1;
        hp = x - k_ * v1 - v2;
    }
    double lp = 0.0;
    double bp = 0.0;
    double hp = 0.0;

private:
    double g_ = 0.0, k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

// Schroeder/Moorer style stereo reverb: damped combs into allpasses.
class Reverb {
public:
    // `size` stretches the delay lengths (1 = a medium hall).
    Reverb(double feedback, double damping, double width, double size);
    void process(double inL, double inR, double& outL, double& outR);

private:
    struct Comb {
        std::vector<double> buf;
        std::size_t pos = 0;
        double store = 0.0;
    };
    struct Allpass {
        std::vector<double> buf;
        std::size_t pos = 0;
    };
    static double comb(Comb& c, double in, double feedback, double damp);
    static double allpass(Allpass& a, double in);

    std::vector<Comb> combL_, combR_;
    std::vector<Allpass> apL_, apR_;
    double feedback_, damp_, wet1_, wet2_;
};

// Ping-pong echo: mono in, alternating left/right repeats, darker each time.
class PingPong {
public:
    PingPong(std::size_t delay, double feedback, double toneHz);
    void process(double in, double& outL, double& outR);

private:
    std::vector<double> l_, r_;
    std::size_t pos_ = 0;
    double feedback_;
    OnePole toneL_, toneR_;
};

// Adds `src` into `dst` modulo `period`: sound that rings past the loop end is
// wrapped onto the start, which is exactly what the next pass of the loop hears.
void foldInto(const Mono& src, Mono& dst);

// Runs a stateful per-sample process over one period so that its output is
// periodic: the last `warmup` samples are processed first, which brings
// recursive filters to the state they will have when the loop comes round.
template <class F>
Mono circular(std::size_t period, std::size_t warmup, F&& process) {
    warmup = warmup < period ? warmup : period;
    for (std::size_t i = period - warmup; i < period; ++i) {
        process(i);
    }
    Mono out(period, 0.0);
    for (std::size_t i = 0; i < period; ++i) {
        out[i] = process(i);
    }
    return out;
}

void removeMean(Mono& x);
void dcBlock(Mono& x);  // gentle high-pass for one-shots
void fadeOut(Mono& x, double seconds);
double peak(const Mono& x);
// Loudest RMS over any window of `seconds` (hop = window / 4).
double loudestRms(const Mono& x, double seconds);
void scale(Mono& x, double gain);

}  // namespace snd
