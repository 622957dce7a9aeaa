/*
 * Runs each person's hourly illness countdown. A healthy human aboard a ship whose immunity has
 * run out may catch a random illness. Catching one sets the illness and immunity hours, tells the
 * player when the ship is theirs, and lowers the crew's morale through the EmotionEngine. When the
 * countdown reaches zero aboard a ship, the recovery is announced in a message line and the ship
 * is refreshed.
 */
#include "people/Disease.h"

#include <algorithm>

#include "business/Company.h"
#include "business/DialogRequest.h"
#include "business/MessageLine.h"
#include "business/ScreenQueue.h"
#include "people/EmotionEngine.h"
#include "people/Person.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/Diagnostics.h"
#include "shell/IniKeys.h"
#include "shell/StringDatabase.h"
#include "ships/ModuleType.h"
#include "ships/Ship.h"

bool Disease::IsIll(const Person& person) { return person.illnessHours > 0; }

Ship* Disease::ShipOf(const Person& person) {
    GameObject* holder = person.AboardShip();
    if (!holder) return nullptr;
    auto* ship = dynamic_cast<Ship*>(holder);
    if (!ship) return nullptr;
    // A holder that is a ship is not enough: the person must also be in that ship's crew list, so
    // anyone else aboard gets null.
    return std::find(ship->crew.begin(), ship->crew.end(), &person) != ship->crew.end() ? ship : nullptr;
}

std::string Disease::Name(int key) {
    std::string name = ReadStringKey("disease", std::to_string(key), kStringsFile, 64);
    // A missing line reads as one space: the message still needs a word there.
    if (name.find_first_not_of(' ') == std::string::npos) name = "an unknown illness";
    return name;
}

void Disease::IllnessHour(Person& person) {
    // While ill, the hour only counts the illness down; immunity and catching wait until it has
    // ended.
    if (person.illnessHours > 0) {
        --person.illnessHours;
        if (person.illnessHours == 0) {
            // Off the ship the countdown still runs, and the recovery passes unannounced.
            if (Ship* ship = ShipOf(person)) {
                Recover(person);
                ship->Refresh();
            }
        }
        return;
    }
    // Non-humans never catch an illness, and their immunity never counts down.
    if (!person.isHuman) return;
    if (person.immunityHours > 0) {
        --person.immunityHours;
        return;
    }
    if (ShipOf(person)) MaybeCatch(person);
}

void Disease::MaybeCatch(Person& person) {
    // The test passes for the draws 0 and 1 only, so two hours in 1000 bring an illness.
    if (crand::Next() % 1000 <= kCatchChance - 1) Catch(person);
}

void Disease::Catch(Person& person) {
    Ship* ship = ShipOf(person);
    if (!GASSERT(ship != nullptr)) return;
    person.diseaseType = crand::Next() % kTypeCount;
    // h runs from 24 to 47; with a sickbay it is halved to 12..23, so a draw of 30 gives 15 hours.
    const int h = kMinimumHours + crand::Next() % 24;
    person.illnessHours = IllnessHours(h, ship->HasModule(SICKBAY));
    // Immunity is set now but only starts counting once the illness ends, because IllnessHour
    // returns early while the person is ill.
    person.immunityHours = kImmunityHours;
    // The shown name is drawn on its own, apart from diseaseType, from keys 0..12.
    const std::string name = Name(crand::Next() % kNameCount);
    ship->RecountCrew();
    EmotionEngine& emotions = Registry::Get<EmotionEngine>();
    ++emotions.illnessesCaught;
    if (ship->IsPlayers()) {
        ++emotions.playerIllnesses;
        const std::string text = person.name + " onboard the ship " + ship->name + " has caught " + name +
                                 " and cannot work";
        // The first crew member speaks the message; an empty crew gives an empty speaker name.
        const std::string speaker = ship->crew.empty() ? std::string() : ship->crew.front()->name;
        Registry::Get<ScreenQueue>().Ask(DialogRequest::CrewMessage(text, ship->Spokesperson(), speaker));
    }
    // The crew event reads only the ship; an ownerless ship passes company 0.
    emotions.CrewEvent(EmotionEngine::kShipEvent, -emotions.Settings().sicknessPenalty, ship->id,
                       ship->owner ? ship->owner->index : 0);
    ship->Refresh();
}

void Disease::Recover(Person& person) {
    const std::string line = Registry::Get<StringDatabase>().GetString("illrecovery", 0);
    Registry::Get<ScreenQueue>().AddMessage(person.name + " " + line, MessageLine::kYellow);
}
