#include "business/GGameplayManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "business/Company.h"
#include "business/DialogRequest.h"
#include "business/ScreenQueue.h"
#include "business/ScreenRequest.h"
#include "people/CargoManager.h"
#include "people/EmotionEngine.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "people/Personality.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/Diagnostics.h"
#include "shell/Game.h"
#include "shell/StringDatabase.h"
#include "ships/Module.h"
#include "ships/ModuleTable.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/Destination.h"
#include "world/Destinations.h"

namespace {
ScreenQueue& Screen() { return Registry::Get<ScreenQueue>(); }
StringDatabase& Strings() { return Registry::Get<StringDatabase>(); }

// A refusal told by the ship's spokesperson, a random line of `section`.
void CrewRefuses(const Ship& ship, const char* section) {
    const int speaker = ship.Spokesperson();
    const std::string speakerName = ship.crew.empty() ? std::string() : ship.crew.front()->name;
    Screen().Ask(DialogRequest::CrewMessage(Strings().GetRandomString(section), speaker, speakerName));
}

// The trading view follows a change of the ship's or the planet's lists, when it shows this ship.
void RefreshTradingView(const Ship& ship) {
    ScreenRequest view;
    view.kind = ScreenRequest::kOpenTradingView;
    view.ship = ship.id;
    view.planet = ship.dockedAt ? ship.dockedAt->id : -1;
    view.onlyIfCurrent = true;
    Screen().Request(view);
}

void RefreshPeople(const Ship& ship) {
    ScreenRequest people;
    people.kind = ScreenRequest::kSelectFirstPeople;
    people.ship = ship.id;
    people.planet = ship.dockedAt ? ship.dockedAt->id : -1;
    Screen().Request(people);
}

// The answer to a talk may come after the person or the ship is gone: both are looked up again.
Person* PersonById(int id) {
    PersonManager& people = Registry::Get<PersonManager>();
    return id >= 0 && id < people.Total() ? people.GetPerson(id) : nullptr;
}

Ship* ShipByNumber(int number) {
    ShipManager& fleet = Registry::Get<ShipManager>();
    return number >= 0 && number < fleet.Count() ? fleet.GetShip(number) : nullptr;
}

std::string DestinationName(const Person* p) {
    const Destination* d = Registry::Get<Destinations>().Find(p->destination);
    return d ? d->name : std::string();
}
}  // namespace

int GGameplayManager::Fare(double distance, int pricePerLightYear, double cabinFactor) {
    if (!(distance >= 0.0) || !(cabinFactor >= 0.0)) return 0;
    const double units = std::min(std::trunc(distance), static_cast<double>(std::numeric_limits<int32_t>::max()));
    const int64_t lightYears = static_cast<int64_t>(units) / kMapUnitsPerLightYear;
    const double fare = std::trunc(cabinFactor * static_cast<double>(lightYears * pricePerLightYear));
    const double limit = std::numeric_limits<int32_t>::max();
    return static_cast<int>(std::clamp(fare, -limit, limit));
}

void GGameplayManager::SortPassengers(GameObject& holder) {
    GameObject::SortByDestination(holder.passengers, DestinationName, [](const Person* p) { return p->id; });
}

GGameplayManager::Boarding GGameplayManager::BoardPassenger(Person* passenger, Ship* ship) {
    if (!GASSERT(passenger != nullptr) || !GASSERT(ship != nullptr)) return Boarding::kNotHere;
    // A click that arrives after the passenger left or the ship departed does nothing.
    if (!ship->dockedAt || passenger->location != ship->dockedAt || !passenger->IsPassenger())
        return Boarding::kNotHere;
    if (!Personality::WillBoard(*passenger, *ship)) return Boarding::kUnwilling;
    if (!ship->HasPassengerRoom()) {
        CrewRefuses(*ship, "notenoughstewards");
        return Boarding::kNoStewards;
    }
    if (!ship->FreeCabin()) {
        CrewRefuses(*ship, "notenoughcabins");
        return Boarding::kNoCabin;
    }
    return Board(*passenger, *ship, false) ? Boarding::kBoarded : Boarding::kNotHere;
}

bool GGameplayManager::Board(Person& passenger, Ship& ship, bool silent) {
    // Docked means a planet to board at: rivals board right after they were
    // given their next course, so the ship's state may already be in transit.
    if (!GASSERT(ship.dockedAt != nullptr)) return false;
    Destination& planet = *ship.dockedAt;
    if (passenger.location != &planet) GWARNING("Location mismatch for passenger when boarding");
    Module* cabin = ship.FreeCabin();
    if (!GASSERT(cabin != nullptr)) return false;
    passenger.OccupyModule(cabin);

    planet.AddPassengerFare(ship.passengerRate);
    passenger.fare = Fare(planet.DistanceTo(passenger.destination), ship.passengerRate, ModuleTable::FareFactor(cabin));

    ship.AddPassenger(&passenger);
    planet.RemovePassenger(&passenger);
    // Whoever else still lists the passenger lets go too: a person is in one list only.
    if (passenger.location && passenger.location != &planet && passenger.location != &ship)
        passenger.location->RemovePassenger(&passenger);
    passenger.location = &ship;
    if (!silent) {
        SortPassengers(planet);
        SortPassengers(ship);
        RefreshTradingView(ship);
    }
    return true;
}

void GGameplayManager::LoadCargo(CargoItem* item, Ship* ship) {
    if (!GASSERT(item != nullptr) || !GASSERT(ship != nullptr)) return;
    Registry::Get<CargoManager>().LoadOntoShip(item, ship);
}

void GGameplayManager::OpenWageTalk(Person* member) {
    if (!GASSERT(member != nullptr)) return;
    Screen().PlaySound(kTalkSound);
    DialogRequest talk;
    talk.type = DialogRequest::kWageTalk;
    talk.title = Strings().GetString("messages", kTalkTitle);
    talk.parameter = member->id;
    talk.value = member->wagePaid;
    talk.wage = member->wagePaid;
    talk.job = member->job;
    talk.Offer(DialogRequest::kClose, nullptr);
    Registry::Get<EmotionEngine>().SetOffer(member->wagePaid, member->job);
    const int id = member->id;
    // The job and wage settled in the talk are what the member answers to.
    talk.OfferTerms(kWageTalkButton, [id](int wage, int job) {
        Registry::Get<EmotionEngine>().SetOffer(wage, job);
        if (Person* p = PersonById(id)) Registry::Get<EmotionEngine>().WageTalk(*p);
    });
    Screen().Ask(std::move(talk));
}

void GGameplayManager::Hire(Person* person, Ship* ship) {
    if (!GASSERT(person != nullptr) || !GASSERT(ship != nullptr)) return;
    Screen().PlaySound(kTalkSound);
    Company& player = Registry::Get<Game>().Player();
    if (person->employer == &player) {
        ship->TakeAboard(person);
        return;
    }
    if (person->isDroid) {
        BuyDroid(*person, *ship);
        return;
    }
    DialogRequest talk;
    talk.type = DialogRequest::kHire;
    talk.title = Strings().GetString("messages", kTalkTitle);
    talk.parameter = person->id;
    talk.value = person->wagePaid;
    talk.wage = person->wagePaid;
    talk.Offer(DialogRequest::kClose, nullptr);
    // The candidate's demand is the opening offer; the player picks the job in the dialog.
    Registry::Get<EmotionEngine>().SetOffer(person->wagePaid, EmotionEngine::kNoJobChosen);
    const int id = person->id;
    const int shipNumber = ship->id;
    // The job and wage settled in the talk are what the candidate answers to.
    talk.OfferTerms(kHireButton, [id, shipNumber](int wage, int job) {
        Registry::Get<EmotionEngine>().SetOffer(wage, job);
        Person* p = PersonById(id);
        Ship* s = ShipByNumber(shipNumber);
        // Someone else may have hired the candidate meanwhile.
        if (p && s && !p->employer) Registry::Get<EmotionEngine>().HireTalk(*p, s);
    });
    person->hoursEmployed = 0;
    Screen().Ask(std::move(talk));
}

bool GGameplayManager::BuyDroid(Person& droid, Ship& ship) {
    Company& player = Registry::Get<Game>().Player();
    // Exactly the cash in hand is enough.
    if (droid.price > player.cash) return false;
    for (int j = PILOT; j <= ENGINEER; ++j)
        if (droid.SkillValue(j) == 10) {
            droid.job = j;
            break;
        }
    player.Book(Company::kCapital, droid.price);
    ship.AddCrew(&droid);
    ship.Refresh();
    // One request brings both the bar and the crew list up to date.
    RefreshPeople(ship);
    return true;
}

void GGameplayManager::SmugglerAdvice() {
    if (crand::Next() % 3 != 0) return;
    Screen().Ask(DialogRequest::CrewMessage(Strings().GetString("advice", 0), -1, ""));
}
