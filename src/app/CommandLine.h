#pragma once
#include <string>

// What the player or a script asked for on the command line.
struct CommandLine {
    std::string root;          // game root; empty = the folder beside the executable
    bool headless = false;
    long frames = -1;          // stop after this many passes; -1 = run until quit
    double fixedStepMs = 0;    // virtual clock step per pass; 0 = real time
    bool version = false;
    bool help = false;
    std::string screenshot;    // PNG of the last frame, written at exit
    std::string script;        // scripted input
    long simulateHours = -1;   // fast headless simulation
    std::string scenario;      // scenario for --simulate
    std::string saveFile;      // --simulate writes the world here at the end
    std::string loadFile;      // --simulate starts from this saved game
    bool autopilot = false;    // --simulate flies the player's ships with the rivals' captains
    bool checkData = false;

    // False with `error` set for an unknown option or a bad value.
    bool Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
};
