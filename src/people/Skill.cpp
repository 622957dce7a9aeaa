#include "people/Skill.h"

const char* Skill::JobName(int job) {
    static const char* const kNames[5] = {"PILOT", "NAVIGATOR", "CARGOHAND", "STEWARD", "ENGINEER"};
    return (job >= 0 && job < 5) ? kNames[job] : "Unknown";
}
