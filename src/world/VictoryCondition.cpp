/*
 * Holds a mission goal taken from the level header and answers whether it is won or lost. IsWon
 * tests the goal by type: a player ship docked at the home planet with enough modules of the
 * wanted type, delivered cargo against the quantity, or the player's cash against the target.
 * OnCargoDelivered adds to the progress and queues a crew message. IsLost compares the hour of the
 * year with the limit, and GoalText builds the panel lines from the "messages" strings.
 */
#include "world/VictoryCondition.h"

#include <cstdio>

#include "business/DialogRequest.h"
#include "business/ScreenQueue.h"
#include "engine/FormatThousands.h"
#include "people/CargoItem.h"
#include "people/CargoManager.h"
#include "people/Person.h"
#include "people/Skill.h"
#include "platform/Registry.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/StringDatabase.h"
#include "ships/ModuleTable.h"
#include "ships/ModuleType.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/Destinations.h"
#include "world/LevelHeader.h"

namespace {
std::string Message(int k) { return Registry::Get<StringDatabase>().GetString("messages", k); }

std::string Join(const std::string& a, const std::string& b) { return a + " " + b; }

// Ten days before the time limit the first employee warns the player.
constexpr int kWarningHours = 240;
}  // namespace

VictoryCondition::VictoryCondition() = default;

void VictoryCondition::Load(const LevelHeader& header) {
    type = header.victoryConditionType;
    // The header's one object field serves as both the cargo category and the module type; type
    // decides which of them counts.
    cargoCategory = header.victoryConditionObject;
    moduleType = header.victoryConditionObject;
    timeLimit = header.victoryConditionTimeLimit;
    cash = header.victoryConditionCash;
    quantity = header.victoryConditionQuantity;
    homePlanet = header.victoryConditionHomeworld;
    progress = 0;
    // With requiredCount at 1, a single module of the wanted type is enough.
    requiredCount = 1;
    disabled = false;
}

int VictoryCondition::GoalModuleType() const {
    // 18 is the construction value "no type": never an index.
    return moduleType >= 0 && moduleType < kModuleTypeCount ? moduleType : -1;
}

std::string VictoryCondition::CategoryName() const {
    const auto& categories = Registry::Get<CargoManager>().Categories();
    // A category outside the list gives an empty name instead of reading past the end.
    if (cargoCategory < 0 || static_cast<size_t>(cargoCategory) >= categories.size()) return "";
    return categories[static_cast<size_t>(cargoCategory)].name;
}

std::string VictoryCondition::HomePlanetName() const {
    const Destination* home = Registry::Get<Destinations>().Find(homePlanet);
    return home ? home->name : "";
}

bool VictoryCondition::IsWon() const {
    // A disabled goal is never won.
    if (disabled) return false;
    switch (type) {
    case kModule: {
        const int wanted = GoalModuleType();
        const Destination* home = Registry::Get<Destinations>().Find(homePlanet);
        if (wanted < 0 || !home) return false;
        ShipManager& fleet = Registry::Get<ShipManager>();
        for (int i = 0; i < fleet.Count(); ++i) {
            const Ship* ship = fleet.GetShip(i);
            // Only a player's ship counts. dockedAt is compared by pointer with the Destination
            // found for homePlanet.
            if (ship && ship->IsPlayers() && ship->state == Ship::kDocked && ship->dockedAt == home &&
                ship->config.Count(wanted) >= requiredCount)
                return true;
        }
        return false;
    }
    // Progress may pass the quantity: 50 tons against a goal of 40 still wins.
    case kCargo: return progress >= quantity;
    case kCash: return Registry::Get<Game>().Player().cash >= cash;
    default: return false;
    }
}

bool VictoryCondition::IsLost() const {
    const int h = Registry::Get<GDate>().HourOfYear();
    Company& player = Registry::Get<Game>().Player();
    // The difference is taken in long long so it cannot overflow int: a limit of 2400 warns at
    // hour 2160. The warning needs at least one employee, and that hour returns false.
    if (static_cast<long long>(timeLimit) - h == kWarningHours && !player.employees.empty()) {
        const Person* speaker = player.employees.front();
        Registry::Get<ScreenQueue>().Ask(DialogRequest::CrewMessage(Message(0), speaker->id, speaker->name));
        return false;
    }
    // Lost only once the limit hour has passed: with limit 2400, hour 2400 is not lost and hour
    // 2401 is.
    return h > timeLimit && !disabled;
}

void VictoryCondition::OnCargoDelivered(const CargoItem& item, const Ship& ship) {
    // A perishable item delivered after its deadline hour counts for nothing.
    if (item.perishable && item.deadlineHour < Registry::Get<GDate>().HourOfYear()) return;
    // A delivery counts only if it matches the goal's category and the goal is a cargo goal.
    if (item.category != cargoCategory || type != kCargo) return;
    progress += item.weight;
    // The delivery that reaches the quantity adds its weight but queues no message; IsWon reports
    // the win.
    if (progress >= quantity) return;
    // The buffer holds kMaxText characters plus the terminator, so snprintf cuts a longer message
    // to fit.
    char text[DialogRequest::kMaxText + 1];
    std::snprintf(text, sizeof text, "Well done. Weve just delivered %d tons of %s. Only another %d to go...",
                  item.weight, CategoryName().c_str(), quantity - progress);
    // The cargohand speaks for the ship (the first crew member answers for every job).
    const int speaker = ship.Spokesperson(CARGOHAND);
    // An empty crew gives an empty speaker name.
    const std::string speakerName = ship.crew.empty() ? std::string() : ship.crew.front()->name;
    Registry::Get<ScreenQueue>().Ask(DialogRequest::CrewMessage(text, speaker, speakerName));
}

std::vector<VictoryCondition::GoalLine> VictoryCondition::GoalText() const {
    // Rows are 12 pixels apart, starting 28 from the top, so row 4 sits at y = 76.
    constexpr int kLeft = 10, kTop = 28, kStep = 12, kWrap = 300;
    std::vector<GoalLine> lines;
    auto add = [&](int row, std::string text) { lines.push_back({kLeft, kTop + kStep * row, std::move(text), 0}); };
    // Whole days, truncated: a limit of 250 hours shows 10.
    const std::string days = std::to_string(timeLimit / 24);
    switch (type) {
    case kCargo:
        add(0, Join(Message(84), CategoryName()));
        add(1, Join(Message(105), HomePlanetName()));
        add(2, Join(Message(85), std::to_string(quantity)));
        add(3, Join(Message(86), std::to_string(progress)));
        add(4, Join(Message(87), days));
        break;
    case kModule: {
        const int wanted = GoalModuleType();
        // A goal with no valid module type shows Message(88) followed by only a space.
        add(0, Join(Message(88), wanted >= 0 ? Registry::Get<ModuleTable>().Type(wanted).shortName : std::string()));
        add(1, Join(Message(105), HomePlanetName()));
        add(2, Join(Message(87), days));
        break;
    }
    case kCash:
        // The cash goal is a single line wrapped at 300 pixels, not a set of labelled rows.
        lines.push_back({kLeft, kTop,
                         "Build up a bank balance of " + FormatThousands(static_cast<int32_t>(cash)) + " within " +
                             days + " days",
                         kWrap});
        break;
    default: break;
    }
    return lines;
}
