/*
 * Runs a rival captain bound to one ship through Attach. Each Update either moves the ship toward
 * its target or, once docked and its wait is over, scores every other active planet and departs.
 * Docking refuels, pays landing fees, delivers cargo, collects fares and schedules the next
 * decision. Departing loads cargo and passengers for the chosen target and nudges the ship's cargo
 * and passenger rates toward what was accepted. All money moves through company cash only, and
 * tally accumulates the trips, fares, passengers and cargo that RivalSummary reports.
 */
#include "business/AIAgent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "business/Company.h"
#include "business/GGameplayManager.h"
#include "business/MessageSystem.h"
#include "people/CargoItem.h"
#include "people/CargoManager.h"
#include "people/Person.h"
#include "people/Personality.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "ships/Ship.h"
#include "world/Destinations.h"

namespace {
// Divides map distances into light years for the income estimates.
constexpr double kMapUnitsPerLightYear = 30.0;
// Map units a ship at speed 1 covers in a game hour, as the trip estimate counts them.
constexpr double kUnitsPerHourAtSpeedOne = 66.6;
// The fuel kind passed to fuel.Add when a docked ship is topped up.
constexpr int kStandardFuel = 1;

int Now() { return Registry::Get<GDate>().HourOfYear(); }
Destinations& Planets() { return Registry::Get<Destinations>(); }
MessageSystem& Messages() { return Registry::Get<MessageSystem>(); }
const Settings& TheSettings() { return Registry::Get<Settings>(); }

// The money of a rival's port calls changes cash only; no ledger category is booked.
void Pay(Company* owner, double amount) {
    // A ship with no owner pays and earns nothing.
    if (owner) owner->cash -= amount;
}
void Earn(Company* owner, double amount) {
    if (owner) owner->cash += amount;
}
}  // namespace

void AIAgent::Attach(Ship* s) {
    if (!s) LogLine("ERROR - Null ship in AIAgent");
    ship = s;
}

void AIAgent::Update() {
    if (!ship) return;
    // Any state but docked counts as flying, so Travel runs every frame until the ship docks.
    if (ship->state != Ship::kDocked) {
        Travel();
        return;
    }
    if (DecisionDue()) ChooseDestination();
}

bool AIAgent::DecisionDue() const {
    // A wait that began late in December runs on into January.
    return Registry::Get<GDate>().HoursSince(waitStartHour) >= nextDecisionHour - waitStartHour;
}

bool AIAgent::CanSail() const {
    if (!ship) return false;
    // Owned ships need cash strictly above zero, and a NaN balance also fails; ownerless ships
    // skip this test.
    if (ship->owner && !(ship->owner->cash > 0)) return false;
    if (ship->config.DriveUnits() <= 0 || ship->fuel.capacity <= 0) return false;
    return Ship::CrewCanFly(ship->crewCount, ship->config.DriveUnits()) && ship->baseSpeed > 0 &&
           ship->effectiveSpeed > 0 && ship->currentSpeed > 0;
}

// Whether a step of `move` reaches past a goal (dx, dy) away, exactly as
// comparing it with std::hypot would tell: the squares decide every case but
// a near tie, and a near tie asks std::hypot.
bool AIAgent::Overshoots(double move, double dx, double dy) {
    const double squared = dx * dx + dy * dy;
    const double moveSquared = move * move;
    if (std::isfinite(squared) && std::isfinite(moveSquared) && move >= 0.0) {
        // The 1e-9 margins keep rounding of the squares from deciding near ties, and the 1e-200
        // floors keep underflow out. Example: move 5 toward (3, 4) gives 25 against 25, so hypot
        // decides, 5 > 5 is false, and the step does not overshoot.
        if (moveSquared > squared * (1.0 + 1e-9) && squared >= 1e-200) return true;
        if (moveSquared < squared * (1.0 - 1e-9) && moveSquared >= 1e-200) return false;
    }
    return move > std::hypot(dx, dy);
}

void AIAgent::Travel() {
    Destination* goal = ship->target;
    const double bearing = ship->BearingToTarget();
    const int period = Registry::Get<GDate>().currentPeriod;
    // Example: frameFactor 1 and an 1000 ms period give a step of 0.8; at currentSpeed 2 the ship
    // moves 1.6 map units this frame.
    const double step = Registry::Get<Game>().frameFactor * 800.0 / std::max(period, 1);
    const double move = step * ship->currentSpeed;
    if (!goal || Overshoots(move, goal->x - ship->x, goal->y - ship->y)) {
        // Arrived: the ship docks at whatever planet is nearest, once it lets ships in.
        const Destination* p = NearestPlanet();
        // While the nearest planet blocks docking the ship stays where it is and tries again next
        // frame.
        if (p && !p->IsDockingBlocked()) Dock();
        return;
    }
    // A rival's tank may run dry; the ship flies on regardless.
    ship->fuel.Burn(static_cast<float>(step * ship->fuelRate * 0.01));
    constexpr double kDegToRad = 0.017453292;
    // Bearing is in degrees, with 0 pointing toward smaller y and 90 toward larger x.
    ship->x += std::sin(bearing * kDegToRad) * move;
    ship->y -= std::cos(bearing * kDegToRad) * move;
}

Destination* AIAgent::NearestPlanet() const {
    if (!ship) return nullptr;
    Destinations& planets = Planets();
    // Coordinates are clamped to plus or minus 1e9 and truncated toward zero before the Manhattan
    // distance is taken.
    const auto whole = [](double v) { return static_cast<int64_t>(std::clamp(v, -1e9, 1e9)); };
    // Only planets closer than 9999 are found, otherwise the result is null. Ties keep the lower
    // index, and inactive planets are not skipped.
    int64_t best = 9999;
    Destination* found = nullptr;
    for (int i = 0; i < planets.Count(); ++i) {
        Destination* p = planets.Find(i);
        const int64_t d = std::llabs(whole(p->x - ship->x)) + std::llabs(whole(p->y - ship->y));
        if (d < best) {
            best = d;
            found = p;
        }
    }
    return found;
}

void AIAgent::Dock() {
    Destination* here = NearestPlanet();
    if (!here) return;
    // Taken before SetState, so docking a ship that is already docked counts no trip.
    const bool arriving = ship->state != Ship::kDocked;
    current = here;
    ship->SetState(Ship::kDocked);
    ship->orbiting = nullptr;

    // Example: capacity 50.7 and 12.4 aboard give trunc(50 - 12.4) = 37 units bought at FuelCost
    // each.
    const double missing = std::trunc(std::trunc(static_cast<double>(ship->fuel.capacity)) - ship->fuel.Total());
    if (missing > 0) {
        ship->fuel.Add(static_cast<float>(missing), kStandardFuel);
        Pay(ship->owner, static_cast<double>(TheSettings().FuelCost) * missing);
    }
    ship->dockedAt = current;
    waitStartHour = Now();
    // The next decision comes 6, 7 or 8 hours after docking.
    nextDecisionHour = waitStartHour + 6 + crand::Next() % 3;
    Pay(ship->owner, current->landingfee);
    // Cargo is delivered before fares are collected, and range is updated last with the refilled
    // tank.
    Registry::Get<CargoManager>().DeliverAtPort(*ship);
    CollectFares();
    ship->UpdateRange();
    if (arriving) ++tally.trips;
}

void AIAgent::CollectFares() {
    if (!current) return;
    MessageSystem& messages = Messages();
    const int stasis = Registry::Get<Game>().stasisHoursRemaining;
    // A copy: the arrivals leave the ship's list when the queue is flushed.
    const std::vector<Person*> aboard = ship->passengers;
    for (Person* p : aboard) {
        if (!p) continue;
        if (!p->location) {
            GWARNING("AIAgents passenger has no location");
            // A passenger with no location, or located elsewhere, ends the pass. Those after it
            // stay aboard, but the posted moves are still flushed.
            break;
        }
        if (p->location != ship) {
            GWARNING("AI Agents passenger location wrong: ship is " + ship->name + " location was " +
                     p->location->name);
            break;
        }
        if (p->destination != current->id) continue;
        Earn(ship->owner, p->fare);
        tally.fares += p->fare;
        p->LeaveCabin();
        messages.Post(MessageSystem::kAddPassenger, current, p);
        messages.Post(MessageSystem::kRemovePassenger, ship, p);
        p->location = current;
        // Example: a draw ending in 4, 2 stasis hours and activity 35 give a delay of 4 + 2 + 3 =
        // 9.
        p->boardingDelay = crand::Next() % 10 + stasis + current->activityLevel / 10;
    }
    messages.Flush();
}

double AIAgent::DistanceFromCurrent(const Destination& planet) const {
    return current ? current->DistanceTo(planet.id) : 0.0;
}

void AIAgent::ChooseDestination() {
    if (!ship) return;
    // current is rebound to the nearest planet, not necessarily the one docked at.
    current = NearestPlanet();
    if (!current) return;
    if (!CanSail()) {
        // Nothing to fly with, or nothing to pay with: look again in an hour.
        waitStartHour = Now();
        nextDecisionHour = waitStartHour + 1;
        return;
    }
    Destinations& planets = Planets();
    float bestScore = kNoScore;
    Destination* best = nullptr;
    double nearestLy = 99999.0;
    Destination* nearest = nullptr;
    for (int i = 0; i < planets.Count(); ++i) {
        Destination* p = planets.Find(i);
        if (!p->active || p == current) continue;
        const float s = Evaluate(*p);
        // Only scored planets overwrite their slot; the current and inactive planets keep earlier
        // values.
        scores[static_cast<size_t>(i)] = s;
        if (s > bestScore) {
            bestScore = s;
            best = p;
        }
        const double ly = DistanceFromCurrent(*p) / kMapUnitsPerLightYear;
        if (ly < nearestLy) {
            nearestLy = ly;
            nearest = p;
        }
    }
    // If no planet beats kNoScore, the closest other active planet is taken.
    Destination* chosen = best ? best : nearest;
    if (!chosen) return;
    // The target must be set before loading, since LoadCargo and LoadPassengers return early
    // without it.
    target = chosen;
    ship->target = chosen;
    ship->SetState(Ship::kInTransit);
    LoadCargo();
    LoadPassengers();
    // Under way: the ship is no longer at the port it loaded at.
    ship->dockedAt = nullptr;
}

float AIAgent::Evaluate(const Destination& planet) {
    // Scoring is not const, because TripCost updates the ship's hourly state and speed.
    if (DistanceFromCurrent(planet) > ship->range) return kOutOfRange;
    return PassengerIncome(planet) + CargoIncome(planet) - TripCost(planet);
}

float AIAgent::CargoIncome(const Destination& planet) const {
    if (!current) return 0.0f;
    const double ly = DistanceFromCurrent(planet) / kMapUnitsPerLightYear;
    const auto& counts = ship->config.counts;
    int general = counts[CARGO], hazardous = counts[HAZARD], contraband = counts[SMUGGLE],
        perishable = counts[PERISH];
    // One module slot is taken per item, whatever it weighs.
    const auto take = [](int& left) {
        if (left <= 0) return false;
        --left;
        return true;
    };
    double income = 0.0;
    for (const CargoItem* item : current->cargo) {
        if (!item || item->destination != planet.id) continue;
        // Hazardous, stolen and perishable items pay weight times price whatever the distance.
        // General cargo pays only at or above the ship's rate, as weight times rate times light
        // years, for example 10 t at rate 5 over 60 units is 100.
        if (item->hazardous) {
            if (take(hazardous)) income += static_cast<double>(item->weight) * item->price;
        } else if (item->stolen) {
            if (take(contraband)) income += static_cast<double>(item->weight) * item->price;
        } else if (item->perishable) {
            if (take(perishable)) income += static_cast<double>(item->weight) * item->price;
        } else if (item->price >= ship->cargoRate && take(general)) {
            income += static_cast<double>(item->weight) * ship->cargoRate * ly;
        }
    }
    return static_cast<float>(income);
}

bool AIAgent::WouldBoard(Person& person) const {
    return person.personality && Personality::WillBoard(person, *ship);
}

float AIAgent::PassengerIncome(const Destination& planet) const {
    if (!current) return 0.0f;
    const double ly = DistanceFromCurrent(planet) / kMapUnitsPerLightYear;
    int willing = 0;
    for (Person* p : current->passengers)
        if (p && p->destination == planet.id && WouldBoard(*p)) ++willing;
    // Example: 3 willing, 2 first-class and 4 second-class cabins, rate 100 and 2 ly give 100·2·2
    // + 0.7·100·2·3 = 820.
    const int first = std::min(ship->config.counts[CABIN1], willing);
    const int second = std::min(ship->config.counts[CABIN2], willing);
    const double rate = ship->passengerRate;
    return static_cast<float>(rate * ly * first + 0.7 * rate * ly * second);
}

float AIAgent::TripCost(const Destination& planet) {
    ship->HourlyUpdate();
    ship->UpdateSpeed();
    const double speed = ship->currentSpeed;
    // A ship that cannot move would never get there.
    if (!(speed > 0)) return std::numeric_limits<float>::max();
    const double d = DistanceFromCurrent(planet);
    // Example: 133.2 units at speed 1 take 2 hours, and wages are charged for those 2 hours.
    const double hours = d / (speed * kUnitsPerHourAtSpeedOne);
    const double fuel = static_cast<double>(TheSettings().FuelCost) * (ship->fuelRate * 0.01 / speed) * d;
    const double wages = ship->HourlyWages() * hours;
    return static_cast<float>(fuel + planet.landingfee + wages);
}

int32_t AIAgent::Adapted(int32_t rate, int refused, int offered, float average) {
    // Fewer than 2 offers leave the rate as it was.
    if (offered < 2) return rate;
    const double q = static_cast<double>(refused) / offered;
    const double floor = static_cast<double>(average) - 5.0;
    const double ceiling = static_cast<double>(average) + 5.0;
    if (q > 0.8) {
        const int32_t lower = rate - 1;
        // Example: rate 20, average 22 and 9 of 10 refused give 19. A rate of 17 would stay at the
        // floor of 17.
        return lower < floor ? static_cast<int32_t>(floor) : lower;
    }
    if (q < 0.2) {
        const int32_t higher = rate + 1;
        return higher > ceiling ? static_cast<int32_t>(ceiling) : higher;
    }
    return rate;
}

void AIAgent::LoadCargo() {
    if (!current || !target || ship->cargoSpace <= 0) return;
    CargoManager& manager = Registry::Get<CargoManager>();
    MessageSystem& messages = Messages();
    const auto& counts = ship->config.counts;
    // Whole light years by integer division, so 59 units count as 1 and anything under 30 agrees a
    // rate of 0.
    const int ly = static_cast<int>(std::trunc(DistanceFromCurrent(*target))) / 30;
    int forTarget = 0, refused = 0;
    // A copy: the loaded items leave the planet's list when the queue is flushed.
    const std::vector<CargoItem*> offered = current->cargo;
    for (CargoItem* item : offered) {
        if (!item) continue;
        if (item->destination == target->id) ++forTarget;
        // Refusals count items for every destination, while forTarget counts only those bound for
        // the target; both feed Adapted.
        if (item->price < ship->cargoRate) {
            ++refused;
            continue;
        }
        if (item->destination != target->id || manager.CategoryOf(*item).fixed) continue;
        // Another captain in port may have taken it this very frame.
        if (item->holder != current) continue;
        int cargoClass = CargoItem::kOrdinary;
        int space = counts[CARGO];
        if (item->perishable) {
            cargoClass = CargoItem::kRefrigerated;
            space = counts[PERISH];
        } else if (item->hazardous) {
            cargoClass = CargoItem::kHazardBay;
            space = counts[HAZARD];
        } else if (item->stolen) {
            cargoClass = CargoItem::kSmugglingHold;
            space = counts[SMUGGLE];
        }
        // Each class has room equal to its module count minus the tons already booked there.
        if (space - ship->cargoBay.tons[static_cast<size_t>(cargoClass)] < item->weight) continue;
        ship->cargoBay.Book(cargoClass, item->weight);
        messages.Post(MessageSystem::kAddCargo, ship, item);
        messages.Post(MessageSystem::kRemoveCargo, current, item);
        item->holder = ship;
        item->agreedRate = ly * ship->cargoRate;
        // The delivery window of a perishable starts when it goes aboard.
        if (item->perishable) item->deadlineHour = Now() + item->deadlineHours;
        ++tally.cargoItems;
        tally.cargoTons += item->weight;
    }
    messages.Flush();
    // Bay figures are recalculated only after the flush has moved the items.
    ship->cargoBay.Recalculate(ship->config);
    ship->cargoRate = Adapted(ship->cargoRate, refused, forTarget, TheSettings().AverageCargoPrice);
}

void AIAgent::LoadPassengers() {
    if (!current || !target || ship->config.Cabins() <= 0) return;
    // Boards one passenger at a time until no cabin is free or nobody willing remains.
    while (BoardOne()) {
    }
    int waiting = 0, unwilling = 0;
    for (Person* p : current->passengers) {
        if (!p || p->destination != target->id) continue;
        ++waiting;
        // Counted after boarding, so only those still waiting for the target decide the rate
        // change.
        if (!WouldBoard(*p)) ++unwilling;
    }
    ship->passengerRate = Adapted(ship->passengerRate, unwilling, waiting, TheSettings().AveragePassengerPrice);
}

bool AIAgent::BoardOne() {
    if (!current || !target || !ship->FreeCabin()) return false;
    for (Person* p : current->passengers) {
        if (!p || p->destination != target->id || !WouldBoard(*p)) continue;
        const bool boarded = Registry::Get<GGameplayManager>().Board(*p, *ship, true);
        // A failed board ends LoadPassengers' loop.
        if (!GASSERT(boarded && p->location == ship)) return false;
        ++tally.passengers;
        // Returns after one boarding, so the next call scans the planet's list afresh instead of
        // continuing over it after Board has run.
        return true;
    }
    return false;
}
