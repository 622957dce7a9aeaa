#pragma once

// Whether the main loop runs, whether the program has focus, and whether an
// orderly shutdown has begun (after which no pass runs and nothing is released twice).
class AppState {
public:
    bool running = false;
    bool active = false;
    bool shuttingDown = false;
    bool released = false;
    int exitCode = 0;
    // The music stream failed on the last pass: its failure is logged once a streak.
    bool streamFailing = false;
};
