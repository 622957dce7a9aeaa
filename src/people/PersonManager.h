#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Stopwatch.h"
#include "world/Destination.h"

class BinaryReader;
class BinaryWriter;
class GameObject;
class Person;
class ScenarioFile;

// Owns every person of the running level: the passengers, the bar candidates,
// the droids for sale and the crews. The population is made when a level
// loads and lives until the next one; persons are never created or destroyed
// in between.
class PersonManager {
public:
    static constexpr double kComplaintIntervalMs = 50000.0;
    // Bounds of the searches that data can make hopeless.
    static constexpr int kSkillRedrawLimit = 1000;
    static constexpr int kPromotionDepthLimit = 64;

    // Who is where, for summaries and checks.
    struct Census {
        int waiting = 0;        // passengers at planets
        int aboard = 0;         // passengers on ships
        int candidates = 0;     // humans in bars without employer
        int droidsForSale = 0;
        int employees = 0;      // crew members, aboard or on shore leave
        int onShoreLeave = 0;
        int nowhere = 0;        // in no holder (a level without planets)
    };

    PersonManager();
    ~PersonManager();
    PersonManager(const PersonManager&) = delete;
    PersonManager& operator=(const PersonManager&) = delete;

    // 1600 persons on a random map (the scenario path names it), 800 otherwise.
    static int PoolSize(const std::string& scenarioPath) {
        return scenarioPath.find("random") != std::string::npos ? 1600 : 800;
    }
    // Passengers, candidates and droids of a pool of n.
    static int PassengerCount(int n) { return n - n / 40 - n / 20; }
    static int CandidateCount(int n) { return n / 20; }
    static int DroidCount(int n) { return n / 40; }

    // The opinion changes this subsystem applies ("EE_…" of section "config").
    void LoadSettings();

    // The whole population: passengers, bar candidates and droids spread over
    // random planets, then the scenario's placed persons. `fleet` lists the
    // level's ships by number (scenario ship k is fleet[k - 1]).
    void CreatePeople(int n, const ScenarioFile& scenario, const std::vector<GameObject*>& fleet);
    // Deletes every person after taking it out of its holder's lists, its
    // module and its employer's staff list.
    void Clear();
    Person& Add(std::unique_ptr<Person> person);
    // A fresh person owned by the manager (saved-game loading).
    Person& NewPerson();
    // Looks a person up by id; logs and returns null when there is none.
    Person* GetPerson(int id);
    // Looks a person up by id without a word: null for any id nobody has.
    Person* FindQuietly(int id);
    void HourlyUpdate();
    // While the hourly pass runs no planet moves or changes its starport or
    // activity, so the fixed part of every planet's destination score seen
    // from `here` (Person::DestinationBase) is read from a table, with -22000
    // for `here` itself; null outside the pass or for a planet outside the
    // table. `order`, when given, receives the planets' numbers sorted by that
    // fixed part, highest first. Activity changes once a day at most, so the
    // table is kept from pass to pass while the planets' count, distances,
    // starports and activity levels stay as they were.
    const double* DestinationBases(const Destination& here, const uint8_t** order = nullptr) {
        // A row already made in this pass for this very planet is handed out at once.
        const int h = here.id;
        if (pass_ != 0 && baseInputsPass_ == pass_ && h >= 0 && h < static_cast<int>(kBaseRows) &&
            baseOf_[static_cast<size_t>(h)] == &here && baseVersion_[static_cast<size_t>(h)] == baseInputsVersion_) {
            if (order) *order = baseOrder_[static_cast<size_t>(h)].data();
            return bases_[static_cast<size_t>(h)].data();
        }
        return MakeDestinationBases(here, order);
    }
    // A passenger with a usable skill takes the bar place of `leaver`.
    void PromoteReplacement(Person* leaver);
    // The sack button: `member` leaves `ship` for the bar of `planet`.
    bool Sack(Person* member, GameObject* ship, Destination* planet);
    float AverageOpinion(int company) const;
    // The four companies' averages in one pass (AverageOpinion reads one of them).
    std::array<float, 4> AverageOpinions() const;
    void DriftOpinions();
    // Hourly: every employee on shore leave in a planet's bar counts an hour.
    void CountShoreLeaveHours();
    // A crew member asks for more pay (the shared timer has already been restarted).
    void WageComplaint(Person& person);

    // ---- saved games
    // A holder's crew or passenger list: the count, then each person record.
    static void SaveList(BinaryWriter& out, const std::vector<Person*>& list);
    // Reads a person record into a new person of the manager; null (and the
    // person gone again) for a damaged record.
    Person* LoadPerson(BinaryReader& in, int32_t& moduleId);
    // Reads a list written by SaveList into the holder's crew or passenger
    // list, linking each person to its saved module. Nobody is refused or
    // given a new bunk. False for a damaged list (the holder is left as it was).
    bool LoadList(BinaryReader& in, GameObject& holder, bool crew);
    // While one lives, the ids of the person records CheckList passes are
    // collected (a saved game is checked before it is loaded).
    class IdCollector {
    public:
        explicit IdCollector(std::vector<int32_t>& ids);
        ~IdCollector();
        IdCollector(const IdCollector&) = delete;
        IdCollector& operator=(const IdCollector&) = delete;

    private:
        std::vector<int32_t>* previous_;
    };
    // Reads past a list written by SaveList, checking every record; changes nothing.
    static bool CheckList(BinaryReader& in);

    Census TakeCensus() const;
    // A digest of every person's state, for repeatability checks.
    uint64_t Digest() const;

    int Total() const { return total_; }
    const std::vector<std::unique_ptr<Person>>& Persons() const { return persons_; }

    // One complaint timer for the whole population.
    Stopwatch complaintTimer;
    int wageComplaints = 0;

    int noBoardLimit = 0;     // EE_NOBOARD_LIMIT
    int sackPenalty = 0;      // EE_SACK_PENALTY
    int okTripBonus = 0;      // EE_OKTRIP_BONUS
    int tripStopPenalty = 0;  // EE_TRIPSTOP_PENALTY
    int towPenalty = 0;       // EE_TOW_PENALTY

private:
    static constexpr size_t kBaseRows = 30;  // every planet of the fixed table
    std::array<std::array<double, kBaseRows>, kBaseRows> bases_{};
    std::array<uint64_t, kBaseRows> baseVersion_{};  // the inputs' version each row was made from
    std::array<const Destination*, kBaseRows> baseOf_{};  // the planet each row was made for
    std::array<std::array<uint8_t, kBaseRows>, kBaseRows> baseOrder_{};
    std::array<uint8_t, kBaseRows> baseOrderCount_{};  // planets in each order; 0 before the first
    // What the rows were made from, looked at once a pass.
    struct BaseInputs {
        int count = -1;
        uint64_t distanceStamp = 0;
        std::array<int32_t, kBaseRows> starport{};
        std::array<int32_t, kBaseRows> activity{};
        bool operator==(const BaseInputs&) const = default;
    };
    BaseInputs baseInputs_;
    uint64_t baseInputsVersion_ = 1;
    uint64_t baseInputsPass_ = 0;
    uint64_t passes_ = 0;
    uint64_t pass_ = 0;  // the running hourly pass, 0 outside it

    const double* MakeDestinationBases(const Destination& here, const uint8_t** order);
    void MakePassenger(Person& p);
    void MakeCandidate(Person& p, bool& gaveUp);
    void MakeDroid(Person& p);
    void PlacePerson(int k, const ScenarioFile& scenario, const std::vector<GameObject*>& fleet);
    void Detach(Person& p);
    void Remove(Person* p);

    std::vector<std::unique_ptr<Person>> persons_;
    int total_ = 0;
    int promotionDepth_ = 0;
    static std::vector<int32_t>* checkedIds_;
};
