/*
 * Owns one AIAgent per eligible rival ship, so rebuilding destroys the old agents. UpdateAll
 * drives them each frame, ForShip finds an agent by its ship pointer, and TallyFor adds up the
 * tallies of one company's agents.
 */
#include "business/AgentList.h"

#include "business/Company.h"
#include "platform/Registry.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"

void AgentList::Build() {
    Clear();
    ShipManager& fleet = Registry::Get<ShipManager>();
    for (int i = 0; i < fleet.Count(); ++i) {
        Ship* s = fleet.GetShip(i);
        if (!s || !s->active || s->aiControlled != 1 || s->state == Ship::kInShipyard) continue;
        auto agent = std::make_unique<AIAgent>();
        agent->Attach(s);
        agents_.push_back(std::move(agent));
    }
}

void AgentList::UpdateAll() {
    for (auto& agent : agents_) agent->Update();
}

AIAgent* AgentList::ForShip(const Ship* ship) {
    for (auto& agent : agents_)
        if (agent->ship == ship) return agent.get();
    return nullptr;
}

AIAgent::Tally AgentList::TallyFor(int companyIndex) const {
    AIAgent::Tally sum;
    for (const auto& agent : agents_) {
        const Ship* s = agent->ship;
        // Agents without a ship, or whose ship has no owner, count for no company.
        if (!s || !s->owner || s->owner->index != companyIndex) continue;
        sum.trips += agent->tally.trips;
        sum.passengers += agent->tally.passengers;
        sum.cargoItems += agent->tally.cargoItems;
        sum.cargoTons += agent->tally.cargoTons;
        sum.fares += agent->tally.fares;
    }
    return sum;
}
