/*
 * Accumulates scaled milliseconds from the installed clock. It uses the counter when Restart finds
 * a nonzero frequency, and milliseconds otherwise. The stopwatch starts stopped, so Update does
 * nothing before Restart. Stop and Resume retake readings, so stopped time is never added.
 */
#include "engine/Stopwatch.h"

#include "platform/Clock.h"

void Stopwatch::TakeReadings() {
    const Clock& c = clock_source::Get();
    lastTime_ = c.Milliseconds();
    if (highRes_) lastCounter_ = c.Counter();
}

void Stopwatch::Restart() {
    elapsed_ = 0.0;
    stopped_ = false;
    frequency_ = clock_source::Get().Frequency();
    highRes_ = frequency_ != 0;
    TakeReadings();
}

void Stopwatch::Update() {
    if (stopped_) return;
    const Clock& c = clock_source::Get();
    double step;
    if (highRes_) {
        uint64_t now = c.Counter();
        step = static_cast<double>(now - lastCounter_) / static_cast<double>(frequency_) * 1000.0 * scale;
        lastCounter_ = now;
        lastTime_ = c.Milliseconds();
    } else {
        double now = c.Milliseconds();
        step = (now - lastTime_) * scale;
        lastTime_ = now;
    }
    elapsed_ += step;
    // A 24 ms step gives a factor of 2.
    stepFactor_ = static_cast<float>(step / 12.0);
}

void Stopwatch::Stop() {
    Update();
    stopped_ = true;
    TakeReadings();
}

void Stopwatch::Resume() {
    stopped_ = false;
    TakeReadings();
}
