#pragma once
#include "gui/GMenuBase.h"

// The main menu (screen 0): the logo, and the tutorial, resume, save, load,
// new game, options and quit buttons; resume and save only while a game runs,
// "Continue" (the newest saved game) only while none runs and a save exists.
class GMenuMain : public GMenuBase {
public:
    static constexpr int kContinueId = 104;

    void Build() override;
    void Activate() override;
    void Key(int code) override;

protected:
    void DrawPictures() override;
};
