#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "people/Personality.h"
#include "people/Skill.h"

class BinaryReader;
class BinaryWriter;
class Company;
class Destination;
class GameObject;
class Module;

// A passenger, a crew candidate, a crew member or a droid. The person manager
// owns every person; planets and ships only list them.
// Cache-line aligned: the hourly passes visit every person and read only the
// fields at the front.
class alignas(64) Person {
public:
    enum Flag : int32_t { kShoreLeave = 1, kResignationPending = 8 };
    static constexpr size_t kRecordSize = 176;    // the saved image of the record
    static constexpr size_t kNameCapacity = 32;   // 31 characters and the terminator
    static constexpr int kIdLimit = 9000;
    static constexpr int kPortraitCount = 32;

    // The saved person record: the image, the employer, the personality and the
    // module id (13 int32 and float32 more).
    static constexpr size_t kSaveSize = kRecordSize + 4 + 9 * 4 + 4;

    // Where a portrait sits: texture page "people1" or "people2", cell column and row.
    struct PortraitCell {
        const char* page;
        int column;
        int row;
    };

    // A fresh person: hoursWaiting drawn first, then the personality.
    Person();
    ~Person();
    Person(const Person&) = delete;
    Person& operator=(const Person&) = delete;

    // ---- hourly rules
    void HourlyUpdate();
    // Most hours a traveller only waits: the countdown runs and the wait grows,
    // as the whole rule would do. True when that was this hour; false when the
    // whole rule must run.
    bool WaitAnHour() {
        if (traveller == 0 || boardingDelay > 0 || updateCountdown <= 1) return false;
        --updateCountdown;
        ++hoursWaiting;
        return true;
    }
    void ComputeWageDemand();
    // Droid: a new price. Human: a new fare expectation.
    void Reassess();
    void ChooseDestination();
    // The part of planet i's score as a destination seen from `here` that
    // does not depend on the random draw.
    static double DestinationBase(const Destination& here, const Destination& planet, int i);
    // Wage demand, pay-rise check, churn: the hourly rule of bar candidates and employees.
    void EmployeeRule();

    // ---- skills
    // The skill of job i (0..4); an assertion and null outside.
    Skill* GetSkill(int i);
    const Skill* GetSkill(int i) const;
    int SkillValue(int i) const;
    bool HasQualifyingSkill() const;

    // ---- kinds
    bool IsPassenger() const { return traveller == 1 && isHuman; }
    // Crew count as working unless ill.
    bool IsWorking() const { return illnessHours <= 0; }
    bool OnShoreLeave() const { return (flags & kShoreLeave) != 0; }
    bool ResignationPending() const { return (flags & kResignationPending) != 0; }
    // The ship the person stands in, or null.
    GameObject* AboardShip() const;

    // ---- pay
    int DailyWage() const { return wagePaid; }
    double HourlyWage() const { return wagePaid / 24.0; }
    // wagePaid / wageDemand, taken as 1 while the demand is 0 or less.
    double PayRatio() const;

    // ---- moving between holders
    // Carries out a resignation; true when the person left the ship. In flight
    // the resignation waits (flag bit 3) until the ship docks and posts it again.
    bool Resign();
    // A passenger arriving: frees the cabin (nothing when it holds none).
    void LeaveCabin();
    // Links the person and a cabin or bunk both ways.
    void OccupyModule(Module* m);
    // Unlinks the person's cabin or bunk, if any.
    void FreeModule();
    // Out of its ship's crew list, the bunk freed and the crew recounted; stays employed.
    void LeaveCrew();
    // Shore leave: flag bit 0, into the bar of `planet`, still employed.
    void GoAshore(Destination& planet);
    // Name cut to 31 printable characters.
    void SetName(const std::string& text);
    static PortraitCell Portrait(int portrait);
    // Passengers and candidates: 0..11 and 16..23.
    static int DrawHumanPortrait();

    // ---- save record
    // The 176-byte image, field by field; references are written as 0.
    void WriteRecord(BinaryWriter& out) const;
    // Reads the image over this person; false (person unchanged) for a damaged record.
    bool ReadRecord(BinaryReader& in);
    // Image, employer index, the nine personality floats and the module id.
    void SaveItem(BinaryWriter& out) const;
    // Reads the saved person record. The employer is looked up by index and the
    // person entered in its staff list; location and module are cleared and the
    // saved module id is handed back for the holder to link.
    bool LoadItem(BinaryReader& in, int32_t& moduleId);
    // Reads past one saved person record, checking it as LoadItem would; changes nothing.
    static bool CheckItem(BinaryReader& in, int32_t* savedId = nullptr);

    // Read by the hourly passes over the whole population and by a
    // traveller's rules: together at the front of the object, which starts a
    // cache line (see alignas above).
    int32_t traveller = 0;
    int32_t boardingDelay = 1;
    int32_t updateCountdown = 0;
    int32_t hoursWaiting = 0;
    double morale = 0.0;
    Company* employer = nullptr;
    Personality* personality = nullptr;  // the mind below
    GameObject* location = nullptr;
    int32_t destination = 0;
    bool isDroid = false;
    bool isHuman = true;

private:
    // The person's mind, held in the record itself right after the line above,
    // so the hourly rules that read both find them side by side. Made in the
    // constructor's body, after the person's own draws, and made afresh when a
    // saved person is read.
    std::optional<Personality> mind_;

public:
    // The next cache line: what the hourly rule of the crew and the bar reads.
    std::array<Skill, 5> skills{};
    int32_t wageDemand = 0;
    int32_t wagePaid = 0;
    int32_t hoursEmployed = 0;
    int32_t illnessHours = 0;
    int32_t immunityHours = 0;
    int32_t diseaseType = 0;

    int32_t reserved = 0;
    int32_t portrait = 0;
    int32_t job = NO_JOB;
    int32_t price = 25;
    int32_t fare = 0;
    Module* module = nullptr;
    int32_t id = -1;
    int32_t flags = 0;
    int32_t shoreLeaveHours = 0;
    std::string name = " ";  // at most 31 characters

private:
    void PayRiseCheck();
    void ChurnCheck();
};
