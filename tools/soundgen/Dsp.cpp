/*
 * Effects and measurements on sample buffers for the sound generator. The sine table is built once
 * on first use. The reverb (eight damped comb filters per channel feeding four allpasses in
 * series) and the cross-feeding stereo delay each keep their own state and advance one sample per
 * process call. The free functions change or measure a whole Mono buffer in place. dm::sin and
 * dm::kTwoPi supply the transcendental values in place of the platform maths library.
 */
#include "Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace snd {

const std::vector<double>& sineTable() {
    // Built once, on the first call. It holds one extra entry, t[N] = dm::sin(2π), so index i + 1
    // is valid for every i below kSineTableSize.
    static const std::vector<double> table = [] {
        std::vector<double> t(kSineTableSize + 1);
        for (int i = 0; i <= kSineTableSize; ++i) {
            t[i] = dm::sin(dm::kTwoPi * i / kSineTableSize);
        }
        return t;
    }();
    return table;
}

Reverb::Reverb(double feedback, double damping, double width, double size)
    : feedback_(feedback), damp_(damping), wet1_(0.5 + width / 2.0), wet2_((1.0 - width) / 2.0) {
    static constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
    constexpr int kSpread = 23;
    for (int len : kCombs) {
        Comb l, r;
        // Lengths are scaled by size and truncated, e.g. size 0.5 turns the 1116-sample comb into
        // 558. The right side is kSpread samples longer so the channels differ. size must keep
        // every length at least 1, since an empty buffer cannot be indexed.
        l.buf.assign(static_cast<std::size_t>(len * size), 0.0);
        r.buf.assign(static_cast<std::size_t>((len + kSpread) * size), 0.0);
        combL_.push_back(l);
        combR_.push_back(r);
    }
    for (int len : kAllpasses) {
        Allpass l, r;
        l.buf.assign(static_cast<std::size_t>(len * size), 0.0);
        r.buf.assign(static_cast<std::size_t>((len + kSpread) * size), 0.0);
        apL_.push_back(l);
        apR_.push_back(r);
    }
}

// Returns the sample written buf.size() calls ago and feeds back a one-pole low-pass of it. damp 0
// feeds back the raw output, and higher damp dulls the tail.
double Reverb::comb(Comb& c, double in, double feedback, double damp) {
    const double out = c.buf[c.pos];
    c.store = out * (1.0 - damp) + c.store * damp;
    c.buf[c.pos] = in + c.store * feedback;
    if (++c.pos == c.buf.size()) {
        c.pos = 0;
    }
    return out;
}

double Reverb::allpass(Allpass& a, double in) {
    const double b = a.buf[a.pos];
    a.buf[a.pos] = in + b * 0.5;
    if (++a.pos == a.buf.size()) {
        a.pos = 0;
    }
    return b - in;
}

void Reverb::process(double inL, double inR, double& outL, double& outR) {
    // Both channels get the same scaled mono input. The stereo image comes only from the differing
    // buffer lengths and the wet cross-mix.
    const double in = (inL + inR) * 0.015;
    double l = 0.0;
    double r = 0.0;
    for (std::size_t i = 0; i < combL_.size(); ++i) {
        l += comb(combL_[i], in, feedback_, damp_);
        r += comb(combR_[i], in, feedback_, damp_);
    }
    for (std::size_t i = 0; i < apL_.size(); ++i) {
        l = allpass(apL_[i], l);
        r = allpass(apR_[i], r);
    }
    outL = l * wet1_ + r * wet2_;
    outR = r * wet1_ + l * wet2_;
}

PingPong::PingPong(std::size_t delay, double feedback, double toneHz)
    : l_(delay, 0.0), r_(delay, 0.0), feedback_(feedback) {
    toneL_.setLowpass(toneHz);
    toneR_.setLowpass(toneHz);
}

// Input enters only the left line. Right is fed from filtered left, and left from filtered right.
// An impulse therefore comes out left after one delay, right after two and left after three, each
// repeat scaled by feedback and filtered again. delay must be nonzero.
void PingPong::process(double in, double& outL, double& outR) {
    const double dl = l_[pos_];
    const double dr = r_[pos_];
    l_[pos_] = in + feedback_ * toneR_.lowpass(dr);
    r_[pos_] = feedback_ * toneL_.lowpass(dl);
    if (++pos_ == l_.size()) {
        pos_ = 0;
    }
    outL = dl;
    outR = dr;
}

// Wraps src around dst, e.g. with 100 samples in dst, src[250] is added to dst[50]. dst must not
// be empty, since its size is the modulus.
void foldInto(const Mono& src, Mono& dst) {
    const std::size_t n = dst.size();
    for (std::size_t i = 0; i < src.size(); ++i) {
        dst[i % n] += src[i];
    }
}

void removeMean(Mono& x) {
    // Returning early on empty input avoids a division by zero.
    if (x.empty()) {
        return;
    }
    double sum = 0.0;
    for (double v : x) {
        sum += v;
    }
    const double mean = sum / static_cast<double>(x.size());
    for (double& v : x) {
        v -= mean;
    }
}

void dcBlock(Mono& x) {
    // y[n] = x[n] - x[n-1] + R y[n-1], corner near 10 Hz.
    const double r = 1.0 - dm::kTwoPi * 10.0 / kFs;
    double px = 0.0;
    double py = 0.0;
    for (double& v : x) {
        const double y = v - px + r * py;
        px = v;
        py = y;
        v = y;
    }
}

void fadeOut(Mono& x, double seconds) {
    // If the buffer is shorter than the fade, the whole buffer is faded.
    const std::size_t n = std::min(x.size(), samples(seconds));
    const std::size_t start = x.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        x[start + i] *= 1.0 - rise(static_cast<double>(i + 1), static_cast<double>(n));
    }
}

double peak(const Mono& x) {
    double p = 0.0;
    for (double v : x) {
        p = std::max(p, std::fabs(v));
    }
    return p;
}

double loudestRms(const Mono& x, double seconds) {
    // Uses windows of win samples with a quarter-window hop. Each sum is divided by the full win,
    // so a final partial window scores lower. E.g. 1000 samples with win 400 start windows at 0,
    // 100, ..., 600 and stop once a window reaches the end. Empty input returns 0.
    const std::size_t win = std::max<std::size_t>(1, samples(seconds));
    const std::size_t hop = std::max<std::size_t>(1, win / 4);
    double best = 0.0;
    for (std::size_t start = 0; start < x.size(); start += hop) {
        const std::size_t end = std::min(x.size(), start + win);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i) {
            sum += x[i] * x[i];
        }
        best = std::max(best, sum / static_cast<double>(win));
        if (end == x.size()) {
            break;
        }
    }
    return std::sqrt(best);
}

void scale(Mono& x, double gain) {
    for (double& v : x) {
        v *= gain;
    }
}

}  // namespace snd
