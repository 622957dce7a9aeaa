/*
 * Names the jobs by their codes and checks a skill's value against the game's minimum for its job;
 * a code outside the five jobs never qualifies.
 */
#include "people/Skill.h"

#include "platform/Registry.h"
#include "shell/Game.h"

const char* Skill::JobName(int job) {
    static const char* const kNames[5] = {"PILOT", "NAVIGATOR", "CARGOHAND", "STEWARD", "ENGINEER"};
    return IsJob(job) ? kNames[job] : "Unknown";
}

bool Skill::Qualifies() const {
    if (!IsJob(job)) return false;
    return value >= Registry::Get<Game>().minimumSkill[static_cast<size_t>(job)];
}
