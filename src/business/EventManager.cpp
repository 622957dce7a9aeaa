/*
 * Once per game hour, and only after a quiet spell since the last event message, each active
 * player ship is checked for the advice its state calls for, and its spokesperson says it, limited
 * per kind. LandingCheck may hold a faulty ship at a strict port behind a fee dialog.
 * PortDamageCheck may add vandal damage at lawless ports. Timer 0 paces all event messages, and
 * timers 1 to 6 pace each advice kind.
 */
#include "business/EventManager.h"

#include <algorithm>
#include <string>

#include "business/Company.h"
#include "business/DialogRequest.h"
#include "business/ScreenQueue.h"
#include "engine/FormatThousands.h"
#include "people/CargoItem.h"
#include "people/EmotionEngine.h"
#include "people/Person.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/StringDatabase.h"
#include "ships/Faults.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/Destination.h"

namespace {
constexpr int kTooManyFaults = 3;
constexpr int kFaultsBeforeInspection = 2;
// The fee dialog's second button: pay and land.
constexpr int kPayButton = 5;

// Returns a stopwatch that is already running, so each timer counts from construction.
Stopwatch Started() {
    Stopwatch w;
    w.Restart();
    return w;
}

// Advice kind k uses timer k+1, leaving timer 0 for the shared quiet period; kCash, 5, uses timer
// 6.
int TimerOf(int kind) { return kind + 1; }

// Vandals' work, by the draw modulo 4.
const char* DamageName(int draw) {
    switch (draw) {
    case 1: return "Exterior hull damage";
    case 2: return "Vandalised airlock";
    case 3: return "Vandalised landing gear";
    default: return "Laser blast damage";
    }
}
}  // namespace

EventManager::EventManager() {
    for (Stopwatch& t : timers) t = Started();
}

const char* EventManager::AdviceSection(int kind) {
    switch (kind) {
    case kMorale: return "advice_morale";
    case kSatisfaction: return "advice_satisfaction";
    case kFaults: return "advice_faults";
    case kPerish: return "advice_perish";
    case kCash: return "advice_cash";
    default: return "";
    }
}

int EventManager::AdviceKind(const Ship& ship) {
    // Tested in this order; the last condition that holds is the advice given.
    int kind = kNoAdvice;
    if (EmotionEngine::AverageCrewMorale(ship) < kLowMood) kind = kMorale;
    if (!ship.passengers.empty() && EmotionEngine::AveragePassengerSatisfaction(ship) < kLowMood) kind = kSatisfaction;
    if (ship.FaultCount() > kTooManyFaults) kind = kFaults;
    if (ship.owner && ship.owner->cash < Registry::Get<Game>().cashWarningLimit) kind = kCash;
    const int now = Registry::Get<GDate>().HourOfYear();
    for (const CargoItem* item : ship.cargo)
        if (item && item->perishable && item->deadlineHour < now) kind = kPerish;
    return kind;
}

bool EventManager::CrewSpeaks(const Ship& ship, const std::string& text) {
    const int speaker = ship.Spokesperson();
    if (speaker < 0 || ship.crew.empty()) return false;
    Registry::Get<ScreenQueue>().Ask(DialogRequest::CrewMessage(text, speaker, ship.crew.front()->name));
    return true;
}

void EventManager::HourlyUpdate() {
    // During the tutorial nothing happens, and within kQuietMs of the last event message the
    // per-kind timers are not even updated.
    if (Registry::Get<Game>().tutorialRunning) return;
    timers[0].Update();
    if (timers[0].Elapsed() < kQuietMs) return;
    for (size_t i = 1; i < timers.size(); ++i) timers[i].Update();
    ShipManager& fleet = Registry::Get<ShipManager>();
    for (int i = 0; i < fleet.Count(); ++i) {
        Ship* ship = fleet.GetShip(i);
        if (ship && ship->active && ship->IsPlayers()) AdviceCheck(*ship);
    }
}

void EventManager::AdviceCheck(Ship& ship) {
    const int kind = AdviceKind(ship);
    if (kind == kNoAdvice || ship.crew.empty()) return;
    Stopwatch& own = timers[static_cast<size_t>(TimerOf(kind))];
    // Timers restart only when the message was actually queued, so a ship with nobody able to
    // speak is tried again next hour.
    if (own.Elapsed() < kAdviceMs) return;
    const std::string line = Registry::Get<StringDatabase>().GetRandomString(AdviceSection(kind));
    if (!CrewSpeaks(ship, ship.name + " " + line)) return;
    own.Restart();
    timers[0].Restart();
}

bool EventManager::LandingCheck(Ship& ship, Destination& planet) {
    // At least two faults at a port with law level 8 or more: the docking is refused, and a dialog
    // asks for the port's repair demand.
    if (ship.FaultCount() >= kFaultsBeforeInspection && planet.lawlevel >= kStrictLaw) {
        const double demand = ship.faults.PortRepairDemand(planet);
        DialogRequest ask;
        ask.type = DialogRequest::kLandingBribe;
        ask.title = Registry::Get<StringDatabase>().GetString("messages", 33);
        ask.text = Registry::Get<StringDatabase>().GetString("messages", 32) + " " + FormatThousands(demand) + " CR...";
        ask.parameter = ship.id;
        // The demand is clamped into int range for the dialog's value field, while the pay
        // callback keeps the full double.
        ask.value = static_cast<int>(std::clamp(demand, 0.0, 2147483647.0));
        ask.Offer(DialogRequest::kClose, nullptr);
        // The answer may come after the ship is gone (a new level): then it does nothing.
        ask.Offer(kPayButton, [s = &ship, alive = ship.Lifetime(), demand] {
            if (!alive.expired()) s->PayAndDock(demand);
        });
        // The fee dialog sounds its own alarm (sound 12) as it opens.
        Registry::Get<ScreenQueue>().Ask(std::move(ask));
        return false;
    }
    // Ports with law level 2 or less still allow docking, with a crew warning that counts as an
    // event message.
    if (planet.lawlevel <= kLawless) {
        if (CrewSpeaks(ship, Registry::Get<StringDatabase>().GetRandomString("warning_lowlaw"))) timers[0].Restart();
    }
    return true;
}

void EventManager::PortDamageCheck(Ship& ship, Destination& planet) {
    timers[0].Update();
    if (timers[0].Elapsed() < kDamageMs || planet.lawlevel > kLawless) return;
    // A law level below 0 is no more lawless than 0.
    const int law = std::max(0, planet.lawlevel);
    // The chance per check is (3 − law) × 2 percent: 6% at law 0, 4% at law 1 and 2% at law 2.
    if (crand::Next() % 100 >= (3 - law) * 2) return;
    CrewSpeaks(ship, Registry::Get<StringDatabase>().GetRandomString("damaged_inport"));
    timers[0].Restart();
    // The crew's message tells the news; the fault joins the repair list quietly.
    Registry::Get<Faults>().AddFaultByName(ship, DamageName(crand::Next() % 4), true);
}
