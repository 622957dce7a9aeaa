#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "people/Skill.h"

class Module;
class Company;
class GameObject;

// A passenger, a crew candidate, a crew member or a droid. The person manager
// owns every person; planets and ships only list them.
class Person {
public:
    enum Flag : int32_t { kShoreLeave = 1, kResignationPending = 8 };

    // The wage the employer pays per day.
    int DailyWage() const { return wagePaid; }

    int32_t reserved = 0;
    int32_t portrait = 0;
    int32_t job = NO_JOB;
    int32_t price = 25;
    int32_t fare = 0;
    Module* module = nullptr;
    int32_t destination = 0;
    int32_t id = -1;
    double morale = 0.0;
    int32_t flags = 0;
    int32_t shoreLeaveHours = 0;
    int32_t hoursWaiting = 0;
    int32_t hoursEmployed = 0;
    std::array<Skill, 5> skills{};
    int32_t boardingDelay = 1;
    int32_t updateCountdown = 0;
    int32_t wagePaid = 0;
    std::string name = " ";  // at most 31 characters
    int32_t wageDemand = 0;
    Company* employer = nullptr;
    GameObject* location = nullptr;
    int32_t diseaseType = 0;
    int32_t illnessHours = 0;
    int32_t immunityHours = 0;
    int32_t traveller = 0;
    bool isDroid = false;
    bool isHuman = true;
};
