/*
 * Owns every person and runs the population as a whole. CreatePeople clears the old level, builds
 * passengers, bar candidates and droids in three consecutive id ranges, then lets the scenario
 * overwrite the first persons with placed people. HourlyUpdate runs each person's rule with pass_
 * set, and MakeDestinationBases only answers during such a pass, caching each planet's destination
 * scores until planets change or Clear bumps the version. Saved lists are checked in full on a
 * copy of the reader before any person is created, then loaded and linked to their holder.
 */
#include "people/PersonManager.h"

#include <algorithm>
#include <cstring>

#include "business/Company.h"
#include "business/DialogRequest.h"
#include "business/ScreenQueue.h"
#include "people/NameGenerator.h"
#include "people/Person.h"
#include "people/Vessel.h"
#include "platform/BinaryIO.h"
#include "platform/CRand.h"
#include "platform/Fnv.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"
#include "shell/PlaytestManager.h"
#include "shell/StringDatabase.h"
#include "ships/GameObject.h"
#include "ships/Module.h"
#include "world/Destination.h"
#include "world/Destinations.h"
#include "world/ScenarioFile.h"

namespace {
// Linear search: true when p appears in list.
bool Lists(const std::vector<Person*>& list, const Person* p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

}  // namespace

PersonManager::PersonManager() { LoadSettings(); }

// Holders and companies may already be gone at program end: only the persons are freed.
PersonManager::~PersonManager() = default;

// Read again by CreatePeople, so a changed configuration takes effect with the next level.
void PersonManager::LoadSettings() {
    noBoardLimit = ReadConfigInt("EE_NOBOARD_LIMIT");
    sackPenalty = ReadConfigInt("EE_SACK_PENALTY");
    okTripBonus = ReadConfigInt("EE_OKTRIP_BONUS");
    tripStopPenalty = ReadConfigInt("EE_TRIPSTOP_PENALTY");
    towPenalty = ReadConfigInt("EE_TOW_PENALTY");
}

// ---------------------------------------------------------------- population

void PersonManager::CreatePeople(int n, const ScenarioFile& scenario, const std::vector<GameObject*>& fleet) {
    // total_ stays 0 when n is not positive, so GetPerson then rejects every id and
    // PromoteReplacement does nothing.
    Clear();
    LoadSettings();
    total_ = 0;
    if (!GASSERT(n > 0)) return;
    total_ = n;
    // Ids equal list indices here, which is what FindQuietly's fast path relies on.
    for (int i = 0; i < n; ++i) {
        auto p = std::make_unique<Person>();
        p->id = i;
        persons_.push_back(std::move(p));
    }
    // Persons [0, passengers) become passengers, the next `candidates` become bar candidates, and
    // the rest droids; every draw goes through crand in this order, so reordering these loops
    // changes every later person.
    const int passengers = PassengerCount(n);
    const int candidates = CandidateCount(n);
    for (int i = 0; i < passengers; ++i) MakePassenger(*persons_[static_cast<size_t>(i)]);
    // Shared by all candidates so the give-up message is logged at most once per creation.
    bool gaveUp = false;
    for (int i = passengers; i < passengers + candidates; ++i) MakeCandidate(*persons_[static_cast<size_t>(i)], gaveUp);
    for (int i = passengers + candidates; i < n; ++i) MakeDroid(*persons_[static_cast<size_t>(i)]);
    if (Registry::Get<Destinations>().Count() <= 0) LogLine("CreatePeople: the level has no planets; nobody is placed");

    // Scenario person k uses section "person{k+1}" and overwrites persons_[k]; with placedpeople
    // 3, persons 0..2 are read from person1..person3, so placed people replace the first
    // passengers.
    int placed = scenario.Int("header", "placedpeople", 0);
    if (placed > n) {
        LogLine("placedpeople " + std::to_string(placed) + " is more than the " + std::to_string(n) +
                " persons; using " + std::to_string(n));
        placed = n;
    }
    for (int k = 0; k < placed; ++k) PlacePerson(k, scenario, fleet);
    complaintTimer.Restart();
}

// Skills are the sum of draws in 0..5 and 0..4, so 0..9; candidates can reach 10.
void PersonManager::MakePassenger(Person& p) {
    p.SetName(Registry::Get<NameGenerator>().MakeName());
    if (Destination* planet = Registry::Get<Destinations>().RandomDestination()) {
        planet->AddPassenger(&p);
        p.location = planet;
    }
    p.portrait = Person::DrawHumanPortrait();
    for (Skill& s : p.skills) {
        s.value = crand::Next() % 6;
        s.value += crand::Next() % 5;
    }
    p.traveller = 1;
    p.morale = 50.0;
    p.shoreLeaveHours = 0;
    p.flags = 0;
    p.isHuman = true;
    p.isDroid = false;
    p.ComputeWageDemand();
    // The countdown is redrawn after the first rule to 0..5; since WaitAnHour declines at 1 or
    // less, this spreads the whole-rule hours over the population.
    p.HourlyUpdate();
    p.updateCountdown = crand::Next() % 6;
}

// Skills here are 0..5 plus 0..5, so 0..10, redrawn up to kSkillRedrawLimit times.
void PersonManager::MakeCandidate(Person& p, bool& gaveUp) {
    p.SetName(Registry::Get<NameGenerator>().MakeName());
    if (Destination* planet = Registry::Get<Destinations>().RandomDestination()) {
        planet->AddCrew(&p);
        p.location = planet;
    }
    p.portrait = Person::DrawHumanPortrait();
    // Redrawn until one skill qualifies; minimums above 10 can never be met,
    // so the last draw stands after a while.
    for (int attempt = 1;; ++attempt) {
        for (Skill& s : p.skills) {
            s.value = crand::Next() % 6;
            s.value += crand::Next() % 6;
        }
        if (p.HasQualifyingSkill()) break;
        if (attempt >= kSkillRedrawLimit) {
            if (!gaveUp) LogLine("CreatePeople: no candidate can meet the minimum skills; keeping unqualified draws");
            gaveUp = true;
            break;
        }
    }
    p.ComputeWageDemand();
    p.morale = 50.0;
    p.shoreLeaveHours = 0;
    p.flags = 0;
    p.traveller = 0;
    p.HourlyUpdate();
    p.updateCountdown = crand::Next() % 6;
}

// Names take the form letter, digit, dash, letter, digit, for example "K7-B2".
void PersonManager::MakeDroid(Person& p) {
    std::string name;
    name += static_cast<char>('A' + crand::Next() % 26);
    name += static_cast<char>('0' + crand::Next() % 10);
    name += '-';
    name += static_cast<char>('A' + crand::Next() % 26);
    name += static_cast<char>('0' + crand::Next() % 10);
    p.SetName(name);
    if (Destination* planet = Registry::Get<Destinations>().RandomDestination()) {
        planet->AddCrew(&p);
        p.location = planet;
    }
    // Portraits 12..14 lie outside the human draws of 0..11 and 16..23.
    p.portrait = 12 + crand::Next() % 3;
    for (Skill& s : p.skills) s.value = 0;
    // A droid has exactly one skill, at 10, and its job is that skill's job; no wage demand is
    // computed for it.
    const int best = crand::Next() % 5;
    p.skills[static_cast<size_t>(best)].value = 10;
    p.job = best;
    p.morale = 100.0;
    p.shoreLeaveHours = 0;
    p.flags = 0;
    p.isDroid = true;
    p.isHuman = false;
    p.HourlyUpdate();
    p.updateCountdown = crand::Next() % 6;
}

// Rewrites persons_[k] from the scenario; any list the random placement put it in is left first,
// both lists being tried since the person may be in either.
void PersonManager::PlacePerson(int k, const ScenarioFile& scenario, const std::vector<GameObject*>& fleet) {
    Person& p = *persons_[static_cast<size_t>(k)];
    const std::string section = "person" + std::to_string(k + 1);
    const std::string where = "scenario person " + std::to_string(k + 1);
    GameObject* holder = p.location;
    if (holder) {
        holder->RemovePassenger(&p);
        holder->RemoveCrew(&p);
    }
    Destinations& planets = Registry::Get<Destinations>();
    const Game& game = Registry::Get<Game>();

    p.id = k;
    p.SetName(scenario.TextKey(section, "name", Person::kNameCapacity));
    const int destination = scenario.IntKey(section, "destination");
    // An unknown destination is logged and the drawn one kept.
    if (planets.Find(destination))
        p.destination = destination;
    else
        LogLine(where + ": invalid destination " + std::to_string(destination));
    const int job = scenario.IntKey(section, "job");
    p.job = Skill::IsJob(job) ? job : NO_JOB;
    if (!Skill::IsJob(job)) LogLine(where + ": invalid job " + std::to_string(job));
    static const char* const kSkillKeys[5] = {"pilot", "navigator", "cargohand", "steward", "engineer"};
    for (size_t i = 0; i < 5; ++i) {
        const int v = scenario.IntKey(section, kSkillKeys[i]);
        // Out-of-range values are clamped and logged, for example 12 becomes 10.
        p.skills[i].value = std::clamp(v, 0, 10);
        if (v != p.skills[i].value) LogLine(where + ": skill " + kSkillKeys[i] + " " + std::to_string(v) + " outside 0..10");
    }
    p.hoursWaiting = 0;
    p.traveller = 0;
    const int frequency = game.peopleUpdateFrequency;
    // The modulo is skipped when the frequency is 0 or less, which would otherwise divide by zero.
    p.updateCountdown = frequency > 0 ? crand::Next() % frequency : 0;
    p.personality->ResetOpinions();

    const int type = scenario.IntKey(section, "locationtype");
    const int index = scenario.IntKey(section, "locationindex");
    bool placed = false;
    // Type 1 puts the person in a planet's crew list; type 2 in a ship's crew, counting ships from
    // 1.
    if (type == 1) {
        if (Destination* planet = planets.Find(index)) {
            p.location = planet;
            planet->AddCrew(&p);
            placed = true;
        }
    } else if (type == 2) {
        // Ships count from 1; compared before subtracting, so no index can overflow.
        GameObject* ship = index >= 1 && static_cast<size_t>(index) <= fleet.size()
                               ? fleet[static_cast<size_t>(index) - 1] : nullptr;
        if (GASSERT(ship != nullptr)) {
            ship->AddCrew(&p);
            // AddCrew may decline; location and employer are set only once the ship really lists
            // the person.
            if (Lists(ship->crew, &p)) {
                p.location = ship;
                const Vessel* vessel = Vessel::Of(ship);
                if (Company* owner = vessel ? vessel->VesselOwner() : nullptr) owner->AddEmployee(&p);
                placed = true;
            }
        }
    }
    if (!placed) {
        // Left at the planet it was drawn for, now in its bar as a local.
        LogLine(where + ": cannot be placed (location type " + std::to_string(type) + ", index " +
                std::to_string(index) + ")");
        p.location = holder;
        // The qualified call uses GameObject's own AddCrew, bypassing any override in the holder's
        // class.
        if (holder) holder->GameObject::AddCrew(&p);
    }
    p.ComputeWageDemand();
    // Placed people start paid exactly what they demand.
    p.wagePaid = p.wageDemand;
}

void PersonManager::Clear() {
    // Planets and companies live for the whole program: take the persons out
    // of their lists. Ships are rebuilt with every level and drop their own.
    if (Destinations* planets = Registry::Find<Destinations>()) {
        // Every slot up to kMax is emptied, not just the planets of the current level.
        for (int i = 0; i < Destinations::kMax; ++i) {
            Destination& d = planets->Get(i);
            d.passengers.clear();
            d.crew.clear();
        }
    }
    if (Game* game = Registry::Find<Game>())
        for (Company& c : game->companies) c.employees.clear();
    persons_.clear();
    promotionDepth_ = 0;
    // Every planet row in MakeDestinationBases holds an older version afterwards, so each is
    // rebuilt on first use.
    ++baseInputsVersion_;  // a new level: no row is trusted
}

// The person lives on the heap, so the returned reference stays valid when the vector grows.
Person& PersonManager::Add(std::unique_ptr<Person> person) {
    persons_.push_back(std::move(person));
    return *persons_.back();
}

Person& PersonManager::NewPerson() { return Add(std::make_unique<Person>()); }

// Destroys the person but unlinks nothing: holders and employers still naming it must be cleared
// by the caller first, as LoadPerson does.
void PersonManager::Remove(Person* p) {
    persons_.erase(std::remove_if(persons_.begin(), persons_.end(), [p](const auto& q) { return q.get() == p; }),
                   persons_.end());
}

// Tries index == id first, then scans; ids and indices drift apart once persons are added or
// removed. Never logs.
Person* PersonManager::FindQuietly(int id) {
    if (id >= 0 && static_cast<size_t>(id) < persons_.size() && persons_[static_cast<size_t>(id)]->id == id)
        return persons_[static_cast<size_t>(id)].get();
    for (const auto& p : persons_)
        if (p->id == id) return p.get();
    return nullptr;
}

Person* PersonManager::GetPerson(int id) {
    // Ids at or beyond total_ are rejected even if later additions made the list longer.
    if (!GASSERT(id >= 0 && id < total_)) return nullptr;
    if (persons_.size() < static_cast<size_t>(id) + 1) {
        LogLine("Getperson failed with index " + std::to_string(id));
        return nullptr;
    }
    if (Person* p = FindQuietly(id)) return p;
    LogLine("GetPerson() failed");
    return nullptr;
}

// pass_ is non-zero only during this loop; MakeDestinationBases returns null outside it.
void PersonManager::HourlyUpdate() {
    pass_ = ++passes_;
    // The list is read again after each whole rule, which could change it.
    const std::unique_ptr<Person>* list = persons_.data();
    size_t count = persons_.size();
    for (size_t i = 0; i < count; ++i) {
        Person& p = *list[i];
        if (p.WaitAnHour()) continue;
        p.HourlyUpdate();
        list = persons_.data();
        count = persons_.size();
    }
    pass_ = 0;
    complaintTimer.Update();
}

// Returns planet `here`'s row of destination bases, one per planet, and optionally the planets
// ordered by descending base; the storage belongs to the manager and is overwritten when the row
// is rebuilt.
const double* PersonManager::MakeDestinationBases(const Destination& here, const uint8_t** order) {
    static_assert(kBaseRows == static_cast<size_t>(Destination::kMaxPlanets));
    if (pass_ == 0) return nullptr;
    Destinations& planets = Registry::Get<Destinations>();
    // Only the registry's own planet object for that id gets a cached row.
    if (here.id < 0 || here.id >= planets.Count() || &planets.Get(here.id) != &here) return nullptr;
    // Planet inputs are compared once per pass; any change in count, distance stamp, starport or
    // activity bumps the version and so stales every row.
    if (baseInputsPass_ != pass_) {
        baseInputsPass_ = pass_;
        BaseInputs now;
        now.count = planets.Count();
        now.distanceStamp = Destinations::DistanceStamp();
        for (int i = 0; i < now.count; ++i) {
            const Destination& p = planets.Get(i);
            now.starport[static_cast<size_t>(i)] = p.starport;
            now.activity[static_cast<size_t>(i)] = p.activityLevel;
        }
        if (!(now == baseInputs_)) {
            baseInputs_ = now;
            ++baseInputsVersion_;
        }
    }
    const auto h = static_cast<size_t>(here.id);
    std::array<double, kBaseRows>& row = bases_[h];
    std::array<uint8_t, kBaseRows>& sorted = baseOrder_[h];
    if (baseVersion_[h] != baseInputsVersion_) {
        const int count = planets.Count();
        for (int i = 0; i < count; ++i) row[static_cast<size_t>(i)] = Person::DestinationBase(here, planets.Get(i), i);
        row[h] = -22000.0;  // nobody travels to where they are
        baseVersion_[h] = baseInputsVersion_;
        baseOf_[h] = &here;
        // The order of the last pass is nearly always still right, so an
        // insertion sort from it costs little more than one look.
        const auto n = static_cast<size_t>(count);
        // The order resets to identity only when the planet count changed; otherwise last pass's
        // order is the starting point.
        if (baseOrderCount_[h] != n) {
            for (size_t i = 0; i < n; ++i) sorted[i] = static_cast<uint8_t>(i);
            baseOrderCount_[h] = static_cast<uint8_t>(n);
        }
        // Descending insertion sort, stable for equal scores: bases [5, 9, 7] from order [0,1,2]
        // give [1,2,0].
        for (size_t i = 1; i < n; ++i) {
            const uint8_t planet = sorted[i];
            size_t j = i;
            for (; j > 0 && row[sorted[j - 1]] < row[planet]; --j) sorted[j] = sorted[j - 1];
            sorted[j] = planet;
        }
    }
    if (order) *order = sorted.data();
    return row.data();
}

// Turns a waiting passenger on a planet with a qualifying skill into a bar candidate to replace
// `leaver`.
void PersonManager::PromoteReplacement(Person* leaver) {
    if (total_ <= 0 || persons_.empty()) return;
    auto eligible = [leaver](const Person* p) {
        return p && p != leaver && p->traveller == 1 && p->location && p->location->isPlanet &&
               p->HasQualifyingSkill();
    };
    // Random draws first; when none hits, one pass in id order decides.
    Person* chosen = nullptr;
    // Up to total_ random draws; FindQuietly may return null for ids no longer present, which
    // eligible rejects.
    for (int draw = 0; draw < total_ && !chosen; ++draw) {
        Person* p = FindQuietly(crand::Next() % total_);
        if (eligible(p)) chosen = p;
    }
    if (!chosen) {
        // The fallback takes the first eligible person in list order.
        for (const auto& p : persons_)
            if (eligible(p.get())) {
                chosen = p.get();
                break;
            }
    }
    if (!chosen) {
        LogLine("PromoteReplacement: no passenger can take the place of person " +
                std::to_string(leaver ? leaver->id : -1));
        return;
    }
    chosen->flags = 0;
    chosen->traveller = 0;
    // The newcomer may churn at once in turn; a runaway chain is cut short.
    if (promotionDepth_ >= kPromotionDepthLimit) return;
    ++promotionDepth_;
    chosen->EmployeeRule();
    --promotionDepth_;
}

// Moves a crew member from `ship` to the bar of `planet`; all three must be non-null or nothing
// happens.
bool PersonManager::Sack(Person* member, GameObject* ship, Destination* planet) {
    if (!GASSERT(member != nullptr && ship != nullptr && planet != nullptr)) return false;
    Game& game = Registry::Get<Game>();
    game.PlaySound(4);
    // Integer division refunds half the droid's price, rounded down: 25 gives 12.
    if (member->isDroid) game.Player().cash += member->price / 2;
    member->personality->ChangeOpinion(0, -static_cast<double>(sackPenalty));
    // A member standing elsewhere is only struck from this ship's crew list; its bunk is freed
    // only when it stands aboard.
    if (member->location == ship)
        member->LeaveCrew();  // bunk freed, out of the crew list, crew recounted
    else
        ship->RemoveCrew(member);
    game.Player().RemoveEmployee(member);
    member->location = planet;
    planet->AddCrew(member);
    member->job = NO_JOB;
    ship->Refresh();
    // The GUI refreshes its crew views here once it exists.
    return true;
}

float PersonManager::AverageOpinion(int company) const {
    // Everybody holds 50 of a company outside the four.
    if (company < 0 || company >= 4) return 50.0f;
    // Companies 0..3 read the shared averages.
    return AverageOpinions()[static_cast<size_t>(company)];
}

std::array<float, 4> PersonManager::AverageOpinions() const {
    if (persons_.empty()) return {50.0f, 50.0f, 50.0f, 50.0f};
    // The running totals hold exactly what adding everybody up gives, when
    // the people are all the personalities there are.
    std::array<double, 4> sum{};
    // ExactTotals fills the sums when the persons are all the personalities; otherwise every
    // person's opinions are added up here.
    if (!Personality::ExactTotals(persons_.size(), sum)) {
        for (const auto& p : persons_) {
            const std::array<float, 4>& o = p->personality->Opinions();
            for (size_t c = 0; c < 4; ++c) sum[c] += o[c];
        }
    }
    std::array<float, 4> mean{};
    // Each company's sum is divided by the person count, in double, before narrowing to float.
    for (size_t c = 0; c < 4; ++c) mean[c] = static_cast<float>(sum[c] / static_cast<double>(persons_.size()));
    return mean;
}

void PersonManager::DriftOpinions() {
    // Only the minds outside 40..60 move; they are visited alone while the
    // people are all the personalities there are.
    if (!Personality::AnyUnsettled() || Personality::DriftUnsettled(persons_.size())) return;
    for (const auto& p : persons_) p->personality->DriftOpinions();
}

void PersonManager::CountShoreLeaveHours() {
    Destinations& planets = Registry::Get<Destinations>();
    // Only planet crew lists are walked, so persons on leave aboard a ship are not counted.
    for (int i = 0; i < planets.Count(); ++i)
        for (Person* p : planets.Get(i).crew)
            if (p->OnShoreLeave()) ++p->shoreLeaveHours;
}

// Counts the complaint and queues a crew message built from messages entry 36 with the person's id
// and name.
void PersonManager::WageComplaint(Person& person) {
    ++wageComplaints;
    Registry::Get<PlaytestManager>().Count(PlaytestManager::kStaffWageComplaint);
    const std::string text = Registry::Get<StringDatabase>().GetString("messages", 36);
    Registry::Get<ScreenQueue>().Ask(DialogRequest::CrewMessage(text, person.id, person.name));
}

// ---------------------------------------------------------------- saved games

void PersonManager::SaveList(BinaryWriter& out, const std::vector<Person*>& list) {
    out.I32(static_cast<int32_t>(list.size()));
    for (const Person* p : list) p->SaveItem(out);
}

// NewPerson appends before reading; a damaged record is unlinked from the employer LoadItem
// entered it with, then destroyed.
Person* PersonManager::LoadPerson(BinaryReader& in, int32_t& moduleId) {
    Person& p = NewPerson();
    if (p.LoadItem(in, moduleId)) return &p;
    LogLine("damaged person record");
    if (p.employer) p.employer->RemoveEmployee(&p);
    Remove(&p);
    return nullptr;
}

bool PersonManager::CheckList(BinaryReader& in) {
    const int32_t count = in.I32();
    // The count is bounded by the bytes left: kSaveSize is 176+4+36+4 = 220, so with 1000 bytes
    // left at most 4 records pass.
    if (!in.Ok() || count < 0 || static_cast<size_t>(count) > in.Remaining() / Person::kSaveSize) return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = -1;
        if (!Person::CheckItem(in, &id)) return false;
        // Ids are gathered only while an IdCollector is alive.
        if (checkedIds_) checkedIds_->push_back(id);
    }
    return true;
}

std::vector<int32_t>* PersonManager::checkedIds_ = nullptr;

// Points the collector at `ids` and keeps the previous target so nested collectors restore it in
// turn.
PersonManager::IdCollector::IdCollector(std::vector<int32_t>& ids) : previous_(checkedIds_) { checkedIds_ = &ids; }

PersonManager::IdCollector::~IdCollector() { checkedIds_ = previous_; }

bool PersonManager::LoadList(BinaryReader& in, GameObject& holder, bool crew) {
    // The whole list is checked first: a damaged record creates nobody (and
    // draws no random numbers for new persons).
    BinaryReader probe = in;
    if (!CheckList(probe)) return false;
    const int32_t count = in.I32();
    if (!in.Ok() || count < 0 || static_cast<size_t>(count) > in.Remaining() / Person::kSaveSize) return false;
    std::vector<std::pair<Person*, int32_t>> loaded;
    for (int32_t i = 0; i < count; ++i) {
        int32_t moduleId = -1;
        Person* p = LoadPerson(in, moduleId);
        if (!p) {
            // A failure midway unlinks and destroys everyone loaded so far; the holder has not
            // been touched yet.
            for (auto& [q, unused] : loaded) {
                if (q->employer) q->employer->RemoveEmployee(q);
                Remove(q);
            }
            return false;
        }
        loaded.emplace_back(p, moduleId);
    }
    for (auto& [p, moduleId] : loaded) {
        // Crew go through GameObject's own AddCrew, bypassing any override; passengers through the
        // holder's AddPassenger.
        if (crew)
            holder.GameObject::AddCrew(p);
        else
            holder.AddPassenger(p);
        p->location = &holder;
        if (moduleId != -1) {
            Module* m = holder.FindModuleById(moduleId);
            // A module that is missing or already occupied leaves the person without one.
            if (m && !m->occupant) p->OccupyModule(m);
        }
    }
    return true;
}

// ---------------------------------------------------------------- summaries

PersonManager::Census PersonManager::TakeCensus() const {
    // Employees, droids for sale, travellers and candidates are exclusive, tested in that order;
    // nowhere is counted independently of them.
    Census c;
    for (const auto& p : persons_) {
        const GameObject* at = p->location;
        if (!at) ++c.nowhere;
        if (p->employer) {
            ++c.employees;
            if (p->OnShoreLeave() && at && at->isPlanet) ++c.onShoreLeave;
        } else if (p->isDroid) {
            ++c.droidsForSale;
        } else if (p->traveller == 1) {
            // A traveller with a location other than a ship counts as waiting; one with none only
            // as nowhere.
            if (at && at->isShip)
                ++c.aboard;
            else if (at)
                ++c.waiting;
        } else {
            ++c.candidates;
        }
    }
    return c;
}

// Hashes each person's state in list order, so the same people in another order give another
// digest.
uint64_t PersonManager::Digest() const {
    Fnv h;
    for (const auto& p : persons_) {
        h.Add(static_cast<int64_t>(p->id));
        h.Add(static_cast<int64_t>(p->destination));
        // Ship ids are offset by 1000 to differ from planet ids: ship 3 hashes as 1003, planet 3
        // as 3, no location as -1.
        h.Add(static_cast<int64_t>(p->location ? p->location->id + (p->location->isShip ? 1000 : 0) : -1));
        h.Add(static_cast<int64_t>(p->traveller));
        h.Add(static_cast<int64_t>(p->job));
        h.Add(static_cast<int64_t>(p->wageDemand));
        h.Add(static_cast<int64_t>(p->wagePaid));
        h.Add(static_cast<int64_t>(p->price));
        h.Add(static_cast<int64_t>(p->hoursWaiting));
        h.Add(static_cast<int64_t>(p->boardingDelay));
        h.Add(p->morale);
        for (float o : p->personality->Opinions()) h.Add(static_cast<double>(o));
        h.Add(static_cast<double>(p->personality->fareExpectation));
    }
    return h.Value();
}
