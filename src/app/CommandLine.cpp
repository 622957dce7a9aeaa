#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>

namespace {
// Accepts a whole base-10 number of 0 or more. It rejects empty text, overflow (errno), trailing
// characters and negatives, so "12x" and "-1" both fail. The -1 default of frames and
// simulateHours therefore cannot be given explicitly. Leading whitespace passes, because strtol
// skips it.
bool ToLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // !(v > 0) rejects 0, negatives and NaN. The upper bound rejects "inf". So "0" fails and the
    // default of 0 keeps meaning real time, while "1e3" gives 1000.
    if (errno != 0 || *end != '\0' || !(v > 0) || v > 3600000.0) return false;
    out = v;
    return true;
}
}  // namespace

std::string CommandLine::Usage() {
    return "Usage: corvanta [options]\n"
           "  --root DIR         game root folder (default: the folder beside the program)\n"
           "  --headless         no window and no sound device (offscreen drawing, dummy audio)\n"
           "  --frames N         stop cleanly after N passes of the main loop\n"
           "  --fixed-step MS    advance a virtual clock MS milliseconds per pass (repeatable runs)\n"
           "  --screenshot FILE  write the last frame as PNG at exit\n"
           "  --script FILE      play a script of input actions (see README)\n"
           "  --simulate HOURS   run the world headless for HOURS game hours and print a summary\n"
           "  --scenario PATH    the scenario for --simulate, or to start at once\n"
           "  --save FILE        with --simulate: write the world as a saved game at the end\n"
           "  --load FILE        with --simulate: start from a saved game instead of a scenario\n"
           "  --autopilot        with --simulate: the player's ships are flown as the rivals' are\n"
           "  --check-data       check every shipped data file and scenario, then exit\n"
           "  --version          print the build and exit\n"
           "  --help             print this text and exit\n";
}

bool CommandLine::Parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The lambda captures i by reference. Its ++i makes the loop skip the consumed value, and
        // the error names the option that lacked one.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = "missing value for " + a;
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            headless = true;
        } else if (a == "--version") {
            version = true;
        } else if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--autopilot") {
            autopilot = true;
        } else if (a == "--check-data") {
            checkData = true;
        } else if (a == "--root") {
            if (!value(root)) return false;
        } else if (a == "--screenshot") {
            if (!value(screenshot)) return false;
        } else if (a == "--script") {
            if (!value(script)) return false;
        } else if (a == "--scenario") {
            if (!value(scenario)) return false;
        } else if (a == "--save") {
            if (!value(saveFile)) return false;
        } else if (a == "--load") {
            if (!value(loadFile)) return false;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // The comma expression sets the error and then returns false. A value of 0 is accepted
            // and ends the run after its first pass.
            if (!ToLong(v, frames)) return error = "bad value for --frames: " + v, false;
        } else if (a == "--simulate") {
            if (!value(v)) return false;
            if (!ToLong(v, simulateHours)) return error = "bad value for --simulate: " + v, false;
        } else if (a == "--fixed-step") {
            if (!value(v)) return false;
            if (!ToDouble(v, fixedStepMs)) return error = "bad value for --fixed-step: " + v, false;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    // Combinations are not checked here. For example, --save without --simulate parses without
    // complaint.
    return true;
}
