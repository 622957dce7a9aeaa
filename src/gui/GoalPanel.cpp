/*
 * Draws a victory condition's goal lines in the goal colour, each offset from (x, y). A line with
 * a positive wrapWidth is wrapped to that width; any other is drawn on one line.
 */
#include "gui/GoalPanel.h"

#include "engine/TextEngine.h"
#include "platform/Registry.h"
#include "world/VictoryCondition.h"

void GoalPanel::Draw(const VictoryCondition& goal, float x, float y) {
    TextEngine& text = Registry::Get<TextEngine>();
    for (const VictoryCondition::GoalLine& line : goal.GoalText()) {
        const float lx = x + static_cast<float>(line.x);
        const float ly = y + static_cast<float>(line.y);
        if (line.wrapWidth > 0)
            text.DrawWrappedText(line.text, lx, ly, static_cast<float>(line.wrapWidth), VictoryCondition::kGoalColour);
        else
            text.DrawText(line.text, lx, ly, VictoryCondition::kGoalColour);
    }
}
