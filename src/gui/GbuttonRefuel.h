#pragma once
#include "gui/GButton.h"

class Company;
class GUIManager;
class Ship;

// Hold to buy fuel of one grade for the trading view's ship: 0.05 tons a frame
// while held. Usable only in port with automatic refuelling off.
class GbuttonRefuel : public GButton {
public:
    static constexpr int kCheap = 40, kStandard = 41, kPremium = 42;
    static constexpr float kTonsPerFrame = 0.05f;
    static constexpr int kPumpSound = 3;

    explicit GbuttonRefuel(GUIManager& view);

    void UpdateState() override;
    bool OnClick(bool forced) override;

    // One frame of pumping `command`'s grade: false when the tank is full or the cash too low.
    static bool Step(Ship& ship, Company& payer, int command, float fuelCost);
    // Credits one frame of that grade costs.
    static double StepCost(int command, float fuelCost);
    static bool Enabled(const GUIManager& view);

private:
    GUIManager& view_;
};
