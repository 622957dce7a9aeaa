#pragma once

class VictoryCondition;

// The goal text of a mission, as the mission windows show it: the lines the
// victory condition gives, drawn from the panel's top left.
class GoalPanel {
public:
    static void Draw(const VictoryCondition& goal, float x, float y);
};
