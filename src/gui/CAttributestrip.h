#pragma once
#include <string>

class Person;

// One quality of a crew member or candidate as a labelled bar: morale, or one
// of the five skills. The bar sits 110 pixels right of the strip's left edge.
class CAttributestrip {
public:
    enum Attribute { kMorale = 0, kNavigator = 1, kPilot = 2, kCargohand = 3, kSteward = 4, kEngineer = 5 };
    static constexpr int kCount = 6;
    static constexpr float kBarOffset = 110.0f;
    static constexpr float kHeight = 12.0f;
    // The profiler's name for a strip's drawing.
    static constexpr const char* kProfileName = "CAttributestrip::Draw";

    // "MORALE:" … "ENGINEER:"; "" outside 0..5.
    static const char* Label(int attribute);
    // The line of section "bubble" that explains it; -1 outside 0..5.
    static int BubbleLine(int attribute);
    // How full the bar is: morale / 100, or the skill / 10; 0..1.
    static float Fraction(const Person& person, int attribute);
    // The strip with its top-left corner at (x, y), `width` wide.
    static void Draw(const Person& person, int attribute, float x, float y, float width);
};
