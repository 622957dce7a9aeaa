#pragma once
#include <cstdint>

#include "engine/Sprite.h"
#include "engine/Stopwatch.h"

class Destination;

// A planet's atmosphere. Now and then it fails for some hours; while it fails
// no ship may dock or leave, and a flickering glow is drawn over the planet.
class Atmosphere {
public:
    static constexpr int kCooldownHours = 8;

    // Integrity 0 (weakest) .. 10 (never fails); type names the atmosphere
    // through the string section "atmosphere".
    void Create(float integrity, int32_t type, const Destination* planet);
    // The hourly step: end a failure, count the cooldown down, or roll for a new failure.
    void HourlyStep();

    // The glow's state for this frame (only meaningful while failing): false in
    // the hidden phase, else the alpha of the rise and fall.
    bool UpdateFlicker(uint8_t& alpha);
    // The glow over a failing atmosphere, centred on the planet's screen
    // position and 1.5 times its size.
    void Draw(float screenX, float screenY, float planetSize);

    bool IsFailing() const { return failing; }
    int32_t Type() const { return type; }
    float Integrity() const { return integrity; }
    const Destination* Planet() const { return planet; }

    int32_t type = 0;
    const Destination* planet = nullptr;
    Stopwatch flickerWatch;
    int32_t failureStart = 0;
    int32_t failureDuration = 0;
    float integrity = 5.0f;
    Sprite sprite;
    bool failing = false;
    float angle = 0.0f;
    float flickerPeriod = 300.0f;
    bool hiddenPhase = false;
    int32_t cooldown = 0;
};
