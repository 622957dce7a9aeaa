/*
 * Draws one labelled bar per crew attribute. The label, the bubble-help line and the skill index
 * are looked up by attribute in parallel tables. Fraction scales morale or the skill into the
 * bar's fill, and Draw wraps the drawing in the profiler's begin and end marks.
 */
#include "gui/CAttributestrip.h"

#include <algorithm>

#include "engine/Profiler.h"
#include "gui/TradingDraw.h"
#include "people/Person.h"
#include "people/Skill.h"
#include "platform/Registry.h"

namespace {
constexpr const char* kLabels[CAttributestrip::kCount] = {"MORALE:", "NAVIGATOR:", "PILOT:",
                                                           "CARGOHAND:", "STEWARD:", "ENGINEER:"};
constexpr int kBubbles[CAttributestrip::kCount] = {61, 58, 56, 59, 60, 57};
// Morale has no skill, so its entry is -1, and Fraction never reads it because morale takes its
// own branch.
constexpr int kSkillOf[CAttributestrip::kCount] = {-1, NAVIGATOR, PILOT, CARGOHAND, STEWARD, ENGINEER};
}  // namespace

const char* CAttributestrip::Label(int attribute) {
    return attribute >= 0 && attribute < kCount ? kLabels[attribute] : "";
}

int CAttributestrip::BubbleLine(int attribute) { return attribute >= 0 && attribute < kCount ? kBubbles[attribute] : -1; }

float CAttributestrip::Fraction(const Person& person, int attribute) {
    if (attribute < 0 || attribute >= kCount) return 0.0f;
    // Morale 75 gives 0.75, and skill 12 gives 1.2, which is clamped to 1.
    const double value = attribute == kMorale ? person.morale * 0.01 : person.SkillValue(kSkillOf[attribute]) * 0.1;
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

void CAttributestrip::Draw(const Person& person, int attribute, float x, float y, float width) {
    Profiler& profiler = Registry::Get<Profiler>();
    profiler.Begin(kProfileName);
    trading_draw::Text(Label(attribute), x, y);
    // The bar takes the width right of the label offset, less 10 pixels, and never goes negative.
    const float barWidth = std::max(0.0f, width - kBarOffset - 10);
    const uint32_t colour = attribute == kMorale ? 0xC0C0A020u : 0xC020A020u;
    trading_draw::Bar(x + kBarOffset, y + 3, barWidth, kHeight - 5, Fraction(person, attribute), colour);
    profiler.End(kProfileName);
}
