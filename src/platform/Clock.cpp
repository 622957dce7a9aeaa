/*
 * Measures real time with a steady clock from the moment the RealClock was built. Every reader
 * goes through Get, which returns the installed clock or else a real clock created on the first
 * call.
 */
#include "platform/Clock.h"

#include <chrono>

namespace {
uint64_t SteadyNanos() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
}
const Clock* g_installed = nullptr;
}  // namespace

RealClock::RealClock() : start_(SteadyNanos()) {}
double RealClock::Milliseconds() const { return static_cast<double>(SteadyNanos() - start_) / 1e6; }
uint64_t RealClock::Counter() const { return SteadyNanos() - start_; }
// Counter counts nanoseconds, hence this frequency.
uint64_t RealClock::Frequency() const { return 1000000000ull; }

namespace clock_source {
const Clock& Get() {
    static const RealClock real;
    return g_installed ? *g_installed : real;
}
void Install(const Clock* clock) { g_installed = clock; }
}  // namespace clock_source
