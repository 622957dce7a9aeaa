#pragma once
#include <cstdint>

// Jobs shared by skills, crew posts and the ships' crew counts.
enum Job : int32_t { PILOT = 0, NAVIGATOR = 1, CARGOHAND = 2, STEWARD = 3, ENGINEER = 4, NO_JOB = 5 };

// One of a person's five skills: a value 0..10 for one job.
class Skill {
public:
    int32_t value = 0;
    int32_t job = NO_JOB;

    // At least the configured minimum of its job ("MINIMUM_PILOT_SKILL" …).
    bool Qualifies() const;

    // "PILOT" … "ENGINEER"; "Unknown" for any other code.
    static const char* JobName(int job);
    static bool IsJob(int job) { return job >= PILOT && job <= ENGINEER; }
};
