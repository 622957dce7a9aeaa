#include "people/Person.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "business/Company.h"
#include "business/DialogRequest.h"
#include "business/ScreenQueue.h"
#include "business/ScreenRequest.h"
#include "people/Disease.h"
#include "people/MarketBalance.h"
#include "people/PersonManager.h"
#include "people/Vessel.h"
#include "platform/BinaryIO.h"
#include "platform/CRand.h"
#include "platform/CRandJumps.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/Game.h"
#include "shell/PlaytestManager.h"
#include "shell/Settings.h"
#include "ships/GameObject.h"
#include "ships/Module.h"
#include "world/Destination.h"
#include "world/Destinations.h"

namespace {
int32_t TruncateToInt(double v) {
    if (std::isnan(v)) return 0;
    v = std::clamp(v, static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(v);
}

int StarportBonus(int starport) {
    switch (starport) {
        case 1: return 1200;
        case 2: return 990;
        case 3: return 750;
        case 4: return 400;
        default: return 0;
    }
}

bool Lists(const std::vector<Person*>& list, const Person* p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

// The value fields of the saved image, in record order. References are not
// kept: they are written as 0 and ignored on reading.
struct Image {
    int32_t reserved, portrait, job, price, fare, destination, id;
    double morale;
    int32_t flags, shoreLeaveHours, hoursWaiting, hoursEmployed;
    int32_t skillValue[5], skillJob[5];
    int32_t boardingDelay, updateCountdown, wagePaid;
    std::string name;
    int32_t wageDemand, diseaseType, illnessHours, immunityHours, traveller;
    uint8_t isDroid, isHuman;

    static Image From(const Person& p) {
        Image m{};
        m.reserved = p.reserved;
        m.portrait = p.portrait;
        m.job = p.job;
        m.price = p.price;
        m.fare = p.fare;
        m.destination = p.destination;
        m.id = p.id;
        m.morale = p.morale;
        m.flags = p.flags;
        m.shoreLeaveHours = p.shoreLeaveHours;
        m.hoursWaiting = p.hoursWaiting;
        m.hoursEmployed = p.hoursEmployed;
        for (size_t i = 0; i < 5; ++i) {
            m.skillValue[i] = p.skills[i].value;
            m.skillJob[i] = p.skills[i].job;
        }
        m.boardingDelay = p.boardingDelay;
        m.updateCountdown = p.updateCountdown;
        m.wagePaid = p.wagePaid;
        m.name = p.name;
        m.wageDemand = p.wageDemand;
        m.diseaseType = p.diseaseType;
        m.illnessHours = p.illnessHours;
        m.immunityHours = p.immunityHours;
        m.traveller = p.traveller;
        m.isDroid = p.isDroid ? 1 : 0;
        m.isHuman = p.isHuman ? 1 : 0;
        return m;
    }

    void Write(BinaryWriter& out) const {
        out.I32(reserved);
        out.I32(portrait);
        out.I32(job);
        out.I32(price);
        out.I32(fare);
        out.I32(0);  // module
        out.I32(destination);
        out.I32(id);
        out.F64(morale);
        out.I32(flags);
        out.I32(shoreLeaveHours);
        out.I32(hoursWaiting);
        out.I32(hoursEmployed);
        for (size_t i = 0; i < 5; ++i) {
            out.I32(skillValue[i]);
            out.I32(skillJob[i]);
        }
        out.I32(boardingDelay);
        out.I32(updateCountdown);
        out.I32(wagePaid);
        out.FixedText(name, Person::kNameCapacity);
        out.I32(wageDemand);
        out.I32(0);  // employer
        out.I32(0);  // personality
        out.I32(0);  // location
        out.I32(diseaseType);
        out.I32(illnessHours);
        out.I32(immunityHours);
        out.I32(traveller);
        out.U8(isDroid);
        out.U8(isHuman);
        out.Zeros(2);
    }

    void Read(BinaryReader& in) {
        reserved = in.I32();
        portrait = in.I32();
        job = in.I32();
        price = in.I32();
        fare = in.I32();
        in.I32();  // module
        destination = in.I32();
        id = in.I32();
        morale = in.F64();
        flags = in.I32();
        shoreLeaveHours = in.I32();
        hoursWaiting = in.I32();
        hoursEmployed = in.I32();
        for (size_t i = 0; i < 5; ++i) {
            skillValue[i] = in.I32();
            skillJob[i] = in.I32();
        }
        boardingDelay = in.I32();
        updateCountdown = in.I32();
        wagePaid = in.I32();
        name = in.FixedText(Person::kNameCapacity);
        wageDemand = in.I32();
        in.I32();  // employer
        in.I32();  // personality
        in.I32();  // location
        diseaseType = in.I32();
        illnessHours = in.I32();
        immunityHours = in.I32();
        traveller = in.I32();
        isDroid = in.U8();
        isHuman = in.U8();
        in.Skip(2);
    }

    // Every index the game later uses to pick from a table is checked here.
    bool Valid() const {
        if (id < 0 || id >= Person::kIdLimit) return false;
        if (job < 0 || job > NO_JOB) return false;
        if (destination < 0 || destination >= Destinations::kMax) return false;
        if (portrait < 0 || portrait >= Person::kPortraitCount) return false;
        if (!std::isfinite(morale) || morale < 0.0 || morale > 100.0) return false;
        for (size_t i = 0; i < 5; ++i)
            if (skillValue[i] < 0 || skillValue[i] > 10 || skillJob[i] != static_cast<int32_t>(i)) return false;
        if (diseaseType < 0 || diseaseType > 9) return false;
        if (traveller != 0 && traveller != 1) return false;
        if (isDroid > 1 || isHuman > 1 || isDroid == isHuman) return false;
        return true;
    }

    void Apply(Person& p) const {
        p.reserved = reserved;
        p.portrait = portrait;
        p.job = job;
        p.price = price;
        p.fare = fare;
        p.destination = destination;
        p.id = id;
        p.morale = morale;
        p.flags = flags;
        p.shoreLeaveHours = shoreLeaveHours;
        p.hoursWaiting = hoursWaiting;
        p.hoursEmployed = hoursEmployed;
        for (size_t i = 0; i < 5; ++i) {
            p.skills[i].value = skillValue[i];
            p.skills[i].job = skillJob[i];
        }
        p.boardingDelay = boardingDelay;
        p.updateCountdown = updateCountdown;
        p.wagePaid = wagePaid;
        p.SetName(name);
        p.wageDemand = wageDemand;
        p.diseaseType = diseaseType;
        p.illnessHours = illnessHours;
        p.immunityHours = immunityHours;
        p.traveller = traveller;
        p.isDroid = isDroid != 0;
        p.isHuman = isHuman != 0;
    }
};
}  // namespace

Person::Person() {
    hoursWaiting = crand::Next() % 16;
    for (size_t i = 0; i < skills.size(); ++i) skills[i].job = static_cast<int32_t>(i);
    personality = &mind_.emplace(this);
}

Person::~Person() = default;

// ---------------------------------------------------------------- hourly rules

void Person::HourlyUpdate() {
    if (boardingDelay > 0) {
        --boardingDelay;
        if (boardingDelay == 0) ChooseDestination();
    }
    --updateCountdown;
    ++hoursWaiting;
    if (updateCountdown <= 0) {
        updateCountdown = Registry::Get<Game>().peopleUpdateFrequency;
        if (traveller == 1) {
            ChooseDestination();
            Reassess();
            // The GUI's planet view is refreshed here once the GUI manager exists.
        } else if (isDroid && !employer) {
            Reassess();
        }
    }
    if (traveller == 0) {
        Disease::IllnessHour(*this);
        EmployeeRule();
    }
}

void Person::ComputeWageDemand() {
    int sum = 0;
    for (const Skill& s : skills) sum += s.value;
    const double base = static_cast<double>(sum) * Registry::Get<Game>().crewWageMultiplier + crand::Next() % 100;
    wageDemand = TruncateToInt(base * static_cast<double>(Registry::Get<MarketBalance>().wageFactor));
}

void Person::Reassess() {
    if (isDroid) {
        price = crand::Next() % 1000 + TruncateToInt(Registry::Get<Settings>().BaseDroidPrice);
    } else if (personality) {
        personality->UpdateFareExpectation();
    }
}

void Person::ChooseDestination() {
    if (isDroid) return;
    if (!location || !location->isPlanet) return;  // aboard a ship (or nowhere): the trip is fixed
    Destinations& planets = Registry::Get<Destinations>();
    const auto* here = static_cast<const Destination*>(location);
    const int old = destination;
    double best = 0.0;
    int bestIndex = 1;
    bool moved = false;
    // Within the people's hourly pass the fixed parts come from a table,
    // with the planets sorted by them.
    const uint8_t* order = nullptr;
    const double* bases = Registry::Get<PersonManager>().DestinationBases(*here, &order);
    // Every planet takes its draw, the person's own planet too, so the count
    // is read once: the generator's state could otherwise alias it.
    const int count = planets.Count();
    if (bases && order && count > 0 && count <= Destination::kMaxPlanets) {
        // The table gives the own planet a score below zero, which never
        // beats the best (never below zero): the same as the fixed -22000.
        // Each planet's draw comes from the state the choice starts with
        // (see crand::Jumps), so the planets can be scored in any order: the
        // first planet first (it decides whether the choice moved), then the
        // others from the highest fixed part down, until one whose fixed part
        // plus the highest draw (799) falls short of the best; no planet after
        // it can do better. Equal scores go to the planet earlier in the list,
        // as scoring in list order gives them. The best so far only moves up
        // the list in that order, so the choice moved when the first planet's
        // outcome differs from the last or from the old.
        static constexpr crand::Jumps<Destination::kMaxPlanets> kJumps;
        constexpr double kTopDraw = 799.0;
        const uint32_t start = crand::State();
        const auto value = [&](int i) {
            const unsigned draw = static_cast<unsigned>(crand::ValueOf(kJumps.After(start, static_cast<size_t>(i) + 1)));
            return bases[i] + static_cast<double>(draw % 800u);
        };
        const double first = value(0);
        if (first > best) {
            best = first;
            bestIndex = 0;
        }
        const int firstIndex = bestIndex;
        for (int k = 0; k < count; ++k) {
            const int i = order[k];
            if (i == 0) continue;
            if (bases[i] + kTopDraw < best) break;
            const double v = value(i);
            if (v > best || (v == best && best > 0.0 && i < bestIndex)) {
                best = v;
                bestIndex = i;
            }
        }
        crand::SetState(kJumps.After(start, static_cast<size_t>(count)));
        moved = firstIndex != bestIndex || bestIndex != old;
    } else {
        for (int i = 0; i < count; ++i) {
            const Destination& p = planets.Get(i);
            const int draw = static_cast<int>(static_cast<unsigned>(crand::Next()) % 800u);
            const double score = &p == here ? -22000.0 : DestinationBase(*here, p, i) + static_cast<double>(draw);
            if (score > best) {
                best = score;
                bestIndex = i;
            }
            moved = moved || bestIndex != old;
        }
    }
    if (moved) hoursWaiting = 0;
    destination = bestIndex;
    // The GUI's planet view is refreshed here when it shows this planet.
}

double Person::DestinationBase(const Destination& here, const Destination& planet, int i) {
    return (2900.0 - here.DistanceTo(i)) * 0.25 + StarportBonus(planet.starport) + 2.0 * planet.activityLevel;
}

void Person::EmployeeRule() {
    ComputeWageDemand();
    Reassess();
    if (employer) {
        ++hoursEmployed;
        PayRiseCheck();
    } else {
        wagePaid = wageDemand;
    }
    ChurnCheck();
    if (employer) {
        const Vessel* ship = Vessel::Of(location);
        if (ship && ship->VesselOwner() != employer) GWARNING("employer mismatch bug");
    }
}

void Person::PayRiseCheck() {
    PersonManager& people = Registry::Get<PersonManager>();
    if (hoursEmployed < 72) return;
    if (people.complaintTimer.Elapsed() < PersonManager::kComplaintIntervalMs) return;
    if (isDroid) return;
    if (PayRatio() >= 0.9) return;
    people.complaintTimer.Restart();
    people.WageComplaint(*this);
}

void Person::ChurnCheck() {
    if (employer || isDroid || !isHuman) return;
    // 1 (and anything below) never churns; 0 cannot even be drawn against.
    const int churn = Registry::Get<Game>().employeeChurn;
    if (churn <= 0) return;
    if (crand::Next() % churn != 1) return;
    traveller = 1;
    Reassess();
    ChooseDestination();
    Registry::Get<PersonManager>().PromoteReplacement(this);
}

// ---------------------------------------------------------------- skills

Skill* Person::GetSkill(int i) {
    if (!GASSERT(i >= 0 && i < 5)) return nullptr;
    return &skills[static_cast<size_t>(i)];
}

const Skill* Person::GetSkill(int i) const {
    if (!GASSERT(i >= 0 && i < 5)) return nullptr;
    return &skills[static_cast<size_t>(i)];
}

int Person::SkillValue(int i) const {
    const Skill* s = GetSkill(i);
    return s ? s->value : 0;
}

bool Person::HasQualifyingSkill() const {
    return std::any_of(skills.begin(), skills.end(), [](const Skill& s) { return s.Qualifies(); });
}

GameObject* Person::AboardShip() const { return location && location->isShip ? location : nullptr; }

double Person::PayRatio() const {
    return wageDemand > 0 ? static_cast<double>(wagePaid) / static_cast<double>(wageDemand) : 1.0;
}

// ---------------------------------------------------------------- moving

bool Person::Resign() {
    GameObject* ship = AboardShip();
    const Vessel* vessel = Vessel::Of(ship);
    if (!ship || !vessel || !Lists(ship->crew, this)) {
        // Employees on shore leave sit in a bar: nothing to resign from here.
        LogLine("resignation of " + name + " dropped: not aboard a ship");
        flags &= ~kResignationPending;
        return false;
    }
    Destination* planet = vessel->IsDocked() ? vessel->DockedPlanet() : nullptr;
    if (!planet) {
        flags |= kResignationPending;  // the ship posts it again when it docks
        return false;
    }
    Game& game = Registry::Get<Game>();
    const std::string text = name + " resigned from the ship " + ship->name;
    personality->SetOpinion(0, static_cast<float>(std::max(morale, 0.0)));
    if (!GASSERT(employer == &game.Player())) {
        flags &= ~kResignationPending;
        return false;
    }
    // The ship's spokesperson (its first crew member) tells the player, before the crew changes.
    const Person* speaker = ship->crew.empty() ? nullptr : ship->crew.front();
    Registry::Get<ScreenQueue>().Ask(
        DialogRequest::CrewMessage(text, speaker ? speaker->id : -1, speaker ? speaker->name : std::string()));
    LeaveCrew();
    game.Player().RemoveEmployee(this);
    location = planet;
    planet->AddCrew(this);
    job = NO_JOB;
    flags &= ~kResignationPending;
    // Still to come with the GUI: close the hiring and wage dialogs (types 1 and 2).
    ScreenRequest refresh;
    refresh.kind = ScreenRequest::kRefreshShipWindow;
    refresh.ship = ship->id;
    Registry::Get<ScreenQueue>().Request(refresh);
    LogLine(text);
    return true;
}

void Person::LeaveCabin() {
    if (!module) return;  // a loaded passenger whose cabin was not found
    if (!GASSERT(AboardShip() != nullptr)) return;
    if (!GASSERT(module->occupant == this)) return;
    module->occupant = nullptr;
    module = nullptr;
}

void Person::OccupyModule(Module* m) {
    FreeModule();
    if (!m) return;
    m->occupant = this;
    module = m;
}

void Person::FreeModule() {
    if (!module) return;
    if (module->occupant == this) module->occupant = nullptr;
    module = nullptr;
}

void Person::LeaveCrew() {
    GameObject* holder = location;
    FreeModule();
    if (!holder) return;
    holder->RemoveCrew(this);
    holder->Refresh();
    location = nullptr;
}

void Person::GoAshore(Destination& planet) {
    flags |= kShoreLeave;
    shoreLeaveHours = 0;
    LeaveCrew();
    location = &planet;
    planet.AddCrew(this);
}

void Person::SetName(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\0') break;
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) continue;
        out += c;
    }
    if (out.size() > kNameCapacity - 1) out.resize(kNameCapacity - 1);
    name = out;
}

Person::PortraitCell Person::Portrait(int portrait) {
    const int p = portrait >= 0 && portrait < kPortraitCount ? portrait : 0;
    const int cell = p % 16;
    return {p < 16 ? "people1" : "people2", cell % 4, cell / 4};
}

int Person::DrawHumanPortrait() {
    int p = crand::Next() % 20;
    if (p >= 12) p += 4;
    return p;
}

// ---------------------------------------------------------------- save record

void Person::WriteRecord(BinaryWriter& out) const { Image::From(*this).Write(out); }

bool Person::ReadRecord(BinaryReader& in) {
    Image m{};
    m.Read(in);
    if (!in.Ok() || !m.Valid()) return false;
    m.Apply(*this);
    return true;
}

void Person::SaveItem(BinaryWriter& out) const {
    WriteRecord(out);
    out.I32(employer ? employer->index : -1);
    if (personality) {
        for (float o : personality->Opinions()) out.F32(o);
        out.F32(personality->valueWeight);
        out.F32(personality->reliabilityWeight);
        out.F32(personality->speedWeight);
        out.F32(personality->spareWeight);
        out.F32(personality->reputationWeight);
    } else {
        for (int i = 0; i < 4; ++i) out.F32(50.0f);
        for (int i = 0; i < 5; ++i) out.F32(0.0f);
    }
    out.I32(module ? module->id : -1);
}

bool Person::CheckItem(BinaryReader& in, int32_t* savedId) {
    Image m{};
    m.Read(in);
    if (savedId) *savedId = m.id;
    const int32_t employerIndex = in.I32();
    float values[9];
    for (float& v : values) v = in.F32();
    in.I32();  // module id: an unknown one only leaves the person without a module
    if (!in.Ok() || !m.Valid() || employerIndex < -1 || employerIndex > 3) return false;
    for (float v : values)
        if (!std::isfinite(v) || v < 0.0f) return false;
    return true;
}

bool Person::LoadItem(BinaryReader& in, int32_t& moduleId) {
    // The whole record is checked on a copy first, so a damaged one changes nothing.
    BinaryReader check = in;
    if (!CheckItem(check)) return false;
    BinaryReader probe = in;
    probe.Skip(kRecordSize);
    const int32_t employerIndex = probe.I32();
    float values[9];
    for (float& v : values) v = probe.F32();
    const int32_t savedModule = probe.I32();

    if (!ReadRecord(in)) return false;
    in.Skip(4 + 9 * 4 + 4);

    if (employer) employer->RemoveEmployee(this);
    if (employerIndex >= 0)
        Registry::Get<Game>().companies[static_cast<size_t>(employerIndex)].AddEmployee(this);
    personality = &mind_.emplace(this);
    personality->SetOpinions({values[0], values[1], values[2], values[3]});
    personality->valueWeight = values[4];
    personality->reliabilityWeight = values[5];
    personality->speedWeight = values[6];
    personality->spareWeight = values[7];
    personality->reputationWeight = values[8];
    location = nullptr;
    module = nullptr;
    moduleId = savedModule;
    return true;
}
