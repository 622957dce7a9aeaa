#pragma once
#include <cstdint>
#include <string>

#include "engine/Sprite.h"
#include "engine/Stopwatch.h"

class Ship;

// What the player sees while plotting a ship's course: a reticle in place of
// the pointer, green within the ship's range and red beyond it, a line from
// the ship, a lagging cross-hair and a blinking "OUT OF RANGE".
class GCourseSetter {
public:
    static constexpr uint32_t kInRange = 0xFF20FF20;
    static constexpr uint32_t kOutOfRange = 0xFFFF2020;
    static constexpr uint32_t kCrossHair = 0x80208020;
    static constexpr double kBlinkMs = 500.0;
    static constexpr float kLag = 0.033333335f;
    static constexpr int kCursorOffset = 16;
    static constexpr int kPlotOffset = 15;
    static constexpr const char* kLabel = "OUT OF RANGE";

    // Every pass while the map plots a course, also while paused.
    void Update(int mouseX, int mouseY);
    // In place of the pointer while the map plots a course.
    void Draw(int mouseX, int mouseY);
    // A left press on the map: the remembered ship takes its course toward the
    // clicked point (the ship's own rules leave the mode or keep it).
    bool Confirm(int mouseX, int mouseY);

    // The fleet index of the ship receiving the course (set as plotting begins).
    int shipIndex = -1;
    uint32_t colour = kInRange;
    bool blink = false;
    float labelX = 0.0f, labelY = 0.0f;
    float cursorX = 0.0f, cursorY = 0.0f;
    float lagX = 0.0f, lagY = 0.0f;
    bool Created() const { return created_; }

private:
    void Create(int mouseX, int mouseY);
    Ship* CourseShip() const;

    bool created_ = false;
    Sprite cursor_;
    Stopwatch blinkWatch_;
};
