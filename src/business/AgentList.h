#pragma once
#include <memory>
#include <vector>

#include "business/AIAgent.h"

class Ship;

// The rival captains of the level, one per rival ship in fleet order. Built
// when a level is loaded and emptied when the next one starts.
class AgentList {
public:
    // Deletes every agent, then gives each active ship that the AI flies and
    // that is not waiting in a shipyard its own agent.
    void Build();
    void Clear() { agents_.clear(); }
    // Every frame while the world runs, in list order.
    void UpdateAll();

    int Count() const { return static_cast<int>(agents_.size()); }
    AIAgent& At(int i) { return *agents_[static_cast<size_t>(i)]; }
    const AIAgent& At(int i) const { return *agents_[static_cast<size_t>(i)]; }
    // The agent flying that ship, or null.
    AIAgent* ForShip(const Ship* ship);
    // What the captains of one company have done together this level.
    AIAgent::Tally TallyFor(int companyIndex) const;

private:
    std::vector<std::unique_ptr<AIAgent>> agents_;
};
