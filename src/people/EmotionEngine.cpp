/*
 * Keeps crew morale and passenger opinion. Events shift the morale of a ship's crew, or the
 * opinions of the passengers at a planet or aboard a ship. HourlyUpdate grants shore-leave gains,
 * sets company popularity from the average opinions, turns stewarding into passenger opinion,
 * pulls player crews toward a morale target built from ship state and cargo, tallies player
 * crew-hours and settles idle locals. The events and HourlyUpdate do nothing while the
 * frozen-morale cheat is on. Hire and wage talks use the offer stored by SetOffer.
 * ResignationCheck posts at most one resignation per call.
 */
#include "people/EmotionEngine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "business/Company.h"
#include "business/DialogRequest.h"
#include "business/MessageSystem.h"
#include "business/ScreenQueue.h"
#include "business/ScreenRequest.h"
#include "people/CargoItem.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"
#include "shell/StringDatabase.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/Destination.h"
#include "world/Destinations.h"

namespace {
constexpr double kMoraleCeiling = 100.0;

// NaN becomes 0; any other value is held within 0..100.
double ClampMorale(double m) {
    if (std::isnan(m)) return 0.0;
    return std::clamp(m, 0.0, kMoraleCeiling);
}

// (offered / demand - 1) x 100; 0 while the demand is 0 or less, so a
// person asking nothing is neither over- nor underpaid.
double OfferPercent(int offered, int demand) {
    if (demand <= 0) return 0.0;
    return (static_cast<double>(offered) / static_cast<double>(demand) - 1.0) * 100.0;
}

// A crew message ("messages" entry) spoken by the person.
void PersonSays(const Person& person, int message) {
    const std::string text = Registry::Get<StringDatabase>().GetString("messages", message);
    Registry::Get<ScreenQueue>().Ask(DialogRequest::CrewMessage(text, person.id, person.name));
}

// CrewEvent, OpinionEvent and HourlyUpdate return at once while this cheat is active;
// ResignationCheck does not look at it.
bool Frozen() { return Company::CheatActive(Company::kFrozenMorale); }

// Whole-number settings are kept within a range where every rule stays finite
// (the data checker's ranges, which reading already applies, lie inside).
int Bounded(const char* key, int low, int high) { return std::clamp(ReadConfigInt(key, 0), low, high); }

// The first selected player ship in manager order, or null when none is selected.
Ship* SelectedPlayerShip() {
    ShipManager& ships = Registry::Get<ShipManager>();
    for (int i = 0; i < ships.Count(); ++i) {
        Ship* s = ships.GetShip(i);
        if (s && s->selected && s->IsPlayers()) return s;
    }
    return nullptr;
}
}  // namespace

EmotionEngine::EmotionEngine() { LoadSettings(); }

// Most settings are clamped through Bounded. The last eight are taken as read, with 0 for a
// missing key.
void EmotionEngine::LoadSettings() {
    constexpr int kBig = 1000;
    Tuning& t = tuning_;
    t.shoreValuePerDay = Bounded("MORALE_SHORE_VALUE_PER_DAY", -kBig, kBig);
    // Up to one year of hours between shore-leave updates.
    t.shoreUpdateHours = Bounded("MORALE_SHORE_VALUE_UPDATE_HOURS", 0, 8760);
    t.sicknessPenalty = Bounded("MORALE_SICKNESS_PENALTY", -kBig, kBig);
    t.explosionPenalty = Bounded("MORALE_EXPLOSION_PENALTY", -kBig, kBig);
    t.faultModifier = Bounded("MORALE_FAULT_MODIFIER", -kBig, kBig);
    t.noFaultsModifier = Bounded("MORALE_NOFAULTS_MODIFIER", -kBig, kBig);
    t.adriftModifier = Bounded("MORALE_ADRIFT_MODIFIER", -kBig, kBig);
    t.towModifier = Bounded("MORALE_TOW_MODIFIER", -kBig, kBig);
    t.unrefinedModifier = Bounded("MORALE_UNREFINED_MODIFIER", -kBig, kBig);
    t.explosiveModifier = Bounded("MORALE_EXPLOSIVE_MODIFIER", -kBig, kBig);
    t.illegalModifier = Bounded("MORALE_ILLEGAL_MODIFIER", -kBig, kBig);
    // The resignation modifier may go much higher, since ResignationOdds uses it as the base of a
    // power and clamps the result.
    t.resignModifier = Bounded("MORALE_RESIGN_MODIFIER", -kBig, 100000);
    t.noBoardLimit = Bounded("EE_NOBOARD_LIMIT", -kBig, kBig);
    t.sackPenalty = Bounded("EE_SACK_PENALTY", -kBig, kBig);
    t.okTripBonus = Bounded("EE_OKTRIP_BONUS", -kBig, kBig);
    t.tripStopPenalty = Bounded("EE_TRIPSTOP_PENALTY", -kBig, kBig);
    t.towPenalty = Bounded("EE_TOW_PENALTY", -kBig, kBig);
    t.viewTowPenalty = Bounded("EE_VIEWTOW_PENALTY", -kBig, kBig);
    t.dumpPassenger = Bounded("EE_DUMP_PASSENGER", -kBig, kBig);
    t.passengerExplosion = Bounded("EE_EXPLOSION_PENALTY", -kBig, kBig);
    t.recalcInterval = ReadConfigInt("EE_RECALC_INTERVAL", 0);
    t.noJobLimit = ReadConfigInt("EE_NOJOB_LIMIT", 0);
    t.hijackedPenalty = ReadConfigInt("EE_HIJACKED_PENALTY", 0);
    t.randomFluctRange = ReadConfigInt("MORALE_RANDOM_FLUCT_RANGE", 0);
    t.strikeThreshold = ReadConfigInt("MORALE_STRIKE_THRESHOLD", 0);
    t.mutinyThreshold = ReadConfigInt("MORALE_MUTINY_THRESHOLD", 0);
    t.resignThreshold = ReadConfigInt("MORALE_RESIGN_THRESHOLD", 0);
    t.sicknessThreshold = ReadConfigInt("MORALE_SICKNESS_THRESHOLD", 0);
}

// ---------------------------------------------------------------- events

void EmotionEngine::CrewEvent(int kind, double amount, int shipIndex, int company) {
    if (Frozen()) return;
    if (!GASSERT(shipIndex >= 0 && shipIndex < kIndexLimit) || !GASSERT(company >= 0)) return;
    // Only ship events are applied; other kinds and NaN amounts are dropped after the index
    // checks. The company is checked but not used.
    if (kind != kShipEvent || std::isnan(amount)) return;
    Ship* ship = Registry::Get<ShipManager>().GetShip(shipIndex);
    if (!ship) return;
    // Droids are skipped; ClampMorale keeps each result within 0..100.
    for (Person* p : ship->crew)
        if (!p->isDroid) p->morale = ClampMorale(p->morale + amount);
}

void EmotionEngine::OpinionEvent(int kind, int amount, int index, int company) {
    if (Frozen()) return;
    if (!GASSERT(index >= 0 && index < kIndexLimit) || !GASSERT(company >= 0 && company < 4)) return;
    const DebugLog& log = Registry::Get<DebugLog>();
    if (log.Has(DebugLog::kPassenger)) {
        char line[96];
        std::snprintf(line, sizeof line, "ChangePref type %d amount %d index %d", kind, amount, index);
        LogLine(line);
    }
    // Planet events change each human passenger's opinion of company 0; ship events change the
    // opinion of the given company.
    if (kind == kPlanetEvent) {
        Destination* planet = Registry::Get<Destinations>().Find(index);
        if (!planet) return;
        for (Person* p : planet->passengers)
            if (p->isHuman) p->personality->ChangeOpinion(0, amount);
    } else if (kind == kShipEvent) {
        Ship* ship = Registry::Get<ShipManager>().GetShip(index);
        if (!ship) return;
        for (Person* p : ship->passengers)
            if (p->isHuman) p->personality->ChangeOpinion(company, amount);
    }
}

// ---------------------------------------------------------------- hourly

void EmotionEngine::HourlyUpdate() {
    if (Frozen()) return;
    ShoreLeaveStep();
    Game& game = Registry::Get<Game>();
    PersonManager& people = Registry::Get<PersonManager>();
    const std::array<float, 4> means = people.AverageOpinions();
    for (Company& c : game.companies) {
        // Companies 0..3 use the means computed in one pass; any other index asks PersonManager on
        // its own.
        const float mean = c.index >= 0 && c.index < 4 ? means[static_cast<size_t>(c.index)]
                                                       : people.AverageOpinion(c.index);
        // A non-finite mean becomes 50; a finite one is clamped first so the conversion cannot
        // overflow int32.
        c.popularity = std::isfinite(mean) ? static_cast<int32_t>(std::clamp(mean, -1e9f, 1e9f)) : 50;
    }
    ShipManager& ships = Registry::Get<ShipManager>();
    for (int i = 0; i < ships.Count(); ++i) {
        Ship* ship = ships.GetShip(i);
        if (!ship) continue;
        // Stewarding runs for active ships with passengers; drift and tally run for every player
        // ship, active or not.
        if (ship->active && !ship->passengers.empty()) Stewarding(*ship);
        if (ship->IsPlayers()) {
            DriftCrewMorale(*ship);
            Count(*ship);
        }
    }
    // The locals settle, then every opinion outside 40..60 drifts.
    for (const auto& p : people.Persons()) IdleLocal(*p);
    people.DriftOpinions();
}

void EmotionEngine::ShoreLeaveStep() {
    const int before = shoreCountdown_;
    --shoreCountdown_;
    // The update fires when the count before the decrement is 1 or less, then reloads. With 24 it
    // fires every 24 hours; with 0 it fires every hour.
    if (before > 1) return;
    shoreCountdown_ = tuning_.shoreUpdateHours;
    Destinations& planets = Registry::Get<Destinations>();
    for (int i = 0; i < planets.Count(); ++i) {
        Destination& planet = planets.Get(i);
        // Activity is divided by 50 as an integer first: 120 gives 2 steps of the per-day value,
        // and 49 gives none.
        const double gain = static_cast<double>(planet.activityLevel / 50) * tuning_.shoreValuePerDay;
        for (Person* p : planet.crew)
            if (p->OnShoreLeave()) p->morale = ClampMorale(p->morale + gain);
    }
}

void EmotionEngine::Stewarding(Ship& ship) {
    int skill = 0;
    for (const Person* p : ship.crew) {
        const int s = p->SkillValue(STEWARD);
        // A crew member whose job is steward counts double. Two crew with skill 4, one of them a
        // steward, give 12.
        skill += p->job == STEWARD ? 2 * s : s;
    }
    const int n = static_cast<int>(ship.passengers.size());
    if (n <= 0) return;
    // Integer division: 12 skill over 3 passengers gives 4, so no change; over 2 passengers it
    // gives 6, so +1.
    const int x = skill / n;
    const int amount = x < 3 ? -1 : (x > 5 ? 1 : 0);
    // A ship without an owner has nobody to think better or worse of.
    if (amount != 0 && ship.owner) OpinionEvent(kShipEvent, amount, ship.id, ship.owner->index);
}

double EmotionEngine::MoraleTarget(const Ship& ship) const {
    const Tuning& t = tuning_;
    const int faults = ship.FaultCount();
    // With a fault modifier of 5, three faults give 35. No faults adds the no-faults modifier
    // instead.
    double target = 50.0 - static_cast<double>(t.faultModifier) * faults;
    if (faults == 0) target += t.noFaultsModifier;
    if (ship.state == Ship::kDisabled) target -= t.adriftModifier;
    if (ship.state == Ship::kTowed) target -= t.towModifier;
    if (ship.fuel.Quality() < kFuelQualityFloor) target -= t.unrefinedModifier;
    int hazardous = 0;
    int stolen = 0;
    // Null entries are skipped; one item can count both as hazardous in the hold and as stolen.
    for (const CargoItem* item : ship.cargo) {
        if (!item) continue;
        if (item->hazardousInHold) ++hazardous;
        if (item->stolen) ++stolen;
    }
    target -= static_cast<double>(t.explosiveModifier) * hazardous;
    target -= static_cast<double>(t.illegalModifier) * stolen;
    // The sum is kept within kTargetFloor..kTargetCeiling.
    return std::clamp(target, kTargetFloor, kTargetCeiling);
}

void EmotionEngine::DriftCrewMorale(Ship& ship) {
    const double target = MoraleTarget(ship);
    for (Person* p : ship.crew) {
        if (!p->isHuman) continue;
        const double pay = (p->PayRatio() - 1.0) * 100.0;
        // Each hour morale moves a tenth of the way to the target plus the pay premium. For a
        // target of 50, a pay ratio of 1.2 and morale of 40: 40 + (70 - 40) x 0.1 = 43.
        p->morale = ClampMorale(p->morale + (target + pay - p->morale) * 0.1);
    }
}

void EmotionEngine::IdleLocal(Person& p) {
    // Only locals with no traveller flag and no employer settle. They move 2 points toward the
    // 50..75 band, so 76 becomes 74 and 49 becomes 51.
    if (p.traveller != 0 || p.employer) return;
    if (p.morale > 75.0)
        p.morale -= 2.0;
    else if (p.morale < 50.0)
        p.morale += 2.0;
}

// Adds one crew-hour per human crew member of a player ship; the threshold tests are strict.
void EmotionEngine::Count(const Ship& ship) {
    for (const Person* p : ship.crew) {
        if (!p->isHuman) continue;
        ++tally_.crewHours;
        tally_.moraleSum += p->morale;
        if (p->illnessHours > 0) ++tally_.sickHours;
        if (p->morale < tuning_.strikeThreshold) ++tally_.belowStrikeHours;
        if (p->morale < tuning_.mutinyThreshold) ++tally_.belowMutinyHours;
    }
}

std::string EmotionEngine::SummaryLine() const {
    const Tally& t = tally_;
    // With no crew-hours the divisor is 1, so the percentages print as 0 instead of dividing by
    // zero.
    const double hours = t.crewHours > 0 ? static_cast<double>(t.crewHours) : 1.0;
    char line[320];
    std::snprintf(line, sizeof line,
                  "morale: player crew-hours %ld, mean morale %.1f, ill %.2f%%, below strike threshold %.2f%%, "
                  "below mutiny threshold %.2f%%; illnesses %d (player %d), resignations %d\n",
                  t.crewHours, t.crewHours > 0 ? t.moraleSum / hours : 0.0, 100.0 * t.sickHours / hours,
                  100.0 * t.belowStrikeHours / hours, 100.0 * t.belowMutinyHours / hours, illnessesCaught,
                  playerIllnesses, resignationsPosted);
    return line;
}

// ---------------------------------------------------------------- talks

void EmotionEngine::SetOffer(int wage, int job) {
    offeredWage_ = wage;
    selectedJob_ = job;
}

bool EmotionEngine::HireTalk(Person& candidate, Ship* ship) {
    // Both kNoJobChosen and -1 mean no job was picked; the candidate answers with message 113.
    if (selectedJob_ == kNoJobChosen || selectedJob_ == -1) {
        PersonSays(candidate, 113);
        return false;
    }
    const double pct = OfferPercent(offeredWage_, candidate.wageDemand);
    const double opinion = candidate.personality ? candidate.personality->Opinion(0) : 50.0;
    // The hire succeeds when the wage premium plus the candidate's opinion of company 0 exceeds
    // the limit. Offering 110 against a demand of 100 with an opinion of 50 gives 60.
    if (pct + opinion > tuning_.noBoardLimit) {
        if (!ship) ship = SelectedPlayerShip();
        if (!ship || !Skill::IsJob(selectedJob_)) return false;
        // Job and wage are set first, as the talk agreed them, even when no bunk is free.
        candidate.job = selectedJob_;
        candidate.wagePaid = offeredWage_;
        ship->AddCrew(&candidate);
        // Success is judged by where the candidate ends up after AddCrew.
        const bool hired = candidate.location == ship;
        ScreenRequest refresh;
        refresh.kind = ScreenRequest::kRefreshShipWindow;
        refresh.ship = ship->id;
        Registry::Get<ScreenQueue>().Request(refresh);
        return hired;
    }
    // A refused candidate says message 1 and thinks 10 points less of company 0.
    PersonSays(candidate, 1);
    if (candidate.personality) candidate.personality->ChangeOpinion(0, -10.0);
    return false;
}

bool EmotionEngine::WageTalk(Person& member) {
    // Unlike HireTalk, any value that is not a valid job is refused here.
    if (selectedJob_ == kNoJobChosen || !Skill::IsJob(selectedJob_)) {
        PersonSays(member, 113);
        return false;
    }
    const double pct = OfferPercent(offeredWage_, member.wageDemand);
    const double e = pct + member.morale;
    const int rise = offeredWage_ - member.wagePaid;
    // Job and wage change before the outcome is judged, and every path from here returns true.
    member.job = selectedJob_;
    member.wagePaid = offeredWage_;
    if (member.location) member.location->Refresh();
    // e is the premium plus current morale. Above 49 morale drops by 2. A raise brings message 115
    // while still under the demand, 114 when over it, and nothing when equal.
    if (e > 49.0) {
        member.morale = ClampMorale(member.morale - 2.0);
        if (rise > 0) {
            if (member.wagePaid < member.wageDemand)
                PersonSays(member, 115);
            else if (member.wagePaid > member.wageDemand)
                PersonSays(member, 114);
        }
    } else {
        // Otherwise morale moves by the premium, negative when underpaid. A wage cut with e at 40
        // or less brings message 116.
        member.morale = ClampMorale(member.morale + pct);
        if (e <= 40.0 && rise < 0) PersonSays(member, 116);
    }
    return true;
}

int EmotionEngine::ResignationOdds(double morale) const {
    const double base = tuning_.resignModifier * 0.01;
    if (base <= 0.0 || std::isnan(morale)) return 0;
    // The odds are (modifier / 100) raised to 40 - morale, clamped to 0..50. A modifier of 150 at
    // morale 30 gives 1.5^10, about 57.7, hence 50; at morale 38 it gives 2.25, hence 2.
    const double power = std::pow(base, 40.0 - morale);
    if (std::isnan(power)) return 0;
    return static_cast<int>(std::clamp(power, 0.0, 50.0));
}

void EmotionEngine::ResignationCheck() {
    Company& player = Registry::Get<Game>().Player();
    for (Person* p : player.employees) {
        // Null entries, morale of 50 or more, and pending resignations are skipped.
        if (!p || p->morale >= 50.0 || p->ResignationPending()) continue;
        // The draw runs 0..49, so odds of 50 always resign and 0 never do.
        if (static_cast<int>(crand::Next() % 50) < ResignationOdds(p->morale)) {
            Registry::Get<MessageSystem>().Post(MessageSystem::kResign, p);
            ++resignationsPosted;
            // Only the first resignation in a call is posted; later employees wait for the next
            // call.
            return;
        }
    }
}

// ---------------------------------------------------------------- queries

double EmotionEngine::AverageCrewMorale(const Ship& ship) {
    // An empty crew reads as 50; droids count in this mean.
    if (ship.crew.empty()) return 50.0;
    double sum = 0.0;
    for (const Person* p : ship.crew) sum += p->morale;
    return sum / static_cast<double>(ship.crew.size());
}

double EmotionEngine::AveragePassengerSatisfaction(const Ship& ship) {
    if (ship.passengers.empty()) return 50.0;
    double sum = 0.0;
    // A passenger with no personality counts as 50.
    for (const Person* p : ship.passengers) sum += p->personality ? p->personality->overall : 50.0;
    return sum / static_cast<double>(ship.passengers.size());
}

// Morale as a 0..1 fraction; NaN gives 0.
double EmotionEngine::MoraleFill(const Person& person) { return ClampMorale(person.morale) * 0.01; }

// Every crew member with illness hours counts, human or not.
int EmotionEngine::SickCrewCount(const Ship& ship) {
    return static_cast<int>(
        std::count_if(ship.crew.begin(), ship.crew.end(), [](const Person* p) { return p->illnessHours > 0; }));
}
