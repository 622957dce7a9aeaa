#pragma once
#include "app/CommandLine.h"

class ScriptPlayer;

// The program's entry after the command line is read: window, start-up, the
// main loop (events first, then one pass while the program has focus) and exit.
class Application {
public:
    explicit Application(const CommandLine& options) : options_(options) {}
    int Run();

private:
    void HandleEvents();
    // Feeds this pass's scripted input (and ends a finished headless script run).
    void RunScriptPass(ScriptPlayer& script);
    int RunSimulation();

    CommandLine options_;
};
