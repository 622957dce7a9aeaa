#pragma once
#include <cstdint>

// The millisecond clock and the high-resolution counter the game reads. Play
// uses the system clock; tests, --fixed-step and --simulate use a virtual clock
// that moves only when told.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Milliseconds() const = 0;
    virtual uint64_t Counter() const = 0;
    virtual uint64_t Frequency() const = 0;
};

class RealClock : public Clock {
public:
    RealClock();
    double Milliseconds() const override;
    uint64_t Counter() const override;
    uint64_t Frequency() const override;

private:
    uint64_t start_;
};

class VirtualClock : public Clock {
public:
    double Milliseconds() const override { return ms_; }
    uint64_t Counter() const override { return static_cast<uint64_t>(ms_ * 1000.0); }
    uint64_t Frequency() const override { return 1000000; }
    void Advance(double ms) { ms_ += ms; }
    void Set(double ms) { ms_ = ms; }

private:
    double ms_ = 0.0;
};

namespace clock_source {
// The clock every timer reads. Until one is installed the real clock is used.
const Clock& Get();
// Installs a clock the caller keeps alive; nullptr returns to the real clock.
void Install(const Clock* clock);
inline double NowMs() { return Get().Milliseconds(); }
}  // namespace clock_source
