#pragma once
#include "gui/GMenuBase.h"

// The main menu (screen 0): the logo, and the tutorial, resume, save, load,
// new game, options and quit buttons; resume and save only while a game runs.
class GMenuMain : public GMenuBase {
public:
    void Build() override;
    void Activate() override;
    void Key(int code) override;

protected:
    void DrawPictures() override;
};
