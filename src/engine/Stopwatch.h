#pragma once
#include <cstdint>

// A millisecond timer for real-time delays. It reads the installed clock, so
// it runs on virtual time in tests and fixed-step runs.
class Stopwatch {
public:
    void Restart();
    void Update();
    void Stop();
    void Resume();

    double Elapsed() const { return elapsed_; }
    // Sets the accumulated time (a finished animation reads as long elapsed).
    void SetElapsed(double ms) { elapsed_ = ms; }
    float StepFactor() const { return stepFactor_; }
    bool IsStopped() const { return stopped_; }
    float scale = 1.0f;

private:
    void TakeReadings();

    double lastTime_ = 0.0;
    double elapsed_ = 0.0;
    float stepFactor_ = 0.0f;
    bool stopped_ = true;
    bool highRes_ = false;
    uint64_t frequency_ = 0;
    uint64_t lastCounter_ = 0;
};
