/*
 * Builds the main menu's button column under the logo. Continue, resume and save are added only
 * when the game state allows, and the column is rebuilt on each activation so those buttons track
 * that state.
 */
#include "gui/GMenuMain.h"

#include "engine/D3DEngine.h"
#include "engine/KeyCodes.h"
#include "engine/Sprite.h"
#include "gui/GButton.h"
#include "gui/GMenu.h"
#include "platform/Registry.h"
#include "world/GSaveGamemanager.h"

namespace {
constexpr int kWidth = 200, kHeight = 21, kStyle = 15, kGap = 26;
}

void GMenuMain::Build() {
    StartBuild();
    const int x = (ScreenWidth() - kWidth) / 2;
    // With no game running and a save on disk, "Continue" loads the newest one.
    if (!GMenu::GameRunning() && !Registry::Get<GSaveGamemanager>().NewestSave().empty())
        AddButton(kContinueId, kStyle, x, cy_ + 64 - kGap, kWidth, kHeight).SetLabel("buttons", 80);
    AddButton(81, kStyle, x, cy_ + 64, kWidth, kHeight).SetLabel("buttons", 42);
    int y = cy_ + 90;
    if (GMenu::GameRunning()) {
        AddButton(63, kStyle, x, cy_ + 90, kWidth, kHeight).SetLabel("buttons", 21);
        AddButton(34, kStyle, x, cy_ + 116, kWidth, kHeight).SetLabel("buttons", 22);
        // Two extra rows of 26 push the remaining four buttons down from cy_ + 90 to cy_ + 142.
        y = cy_ + 142;
    }
    AddButton(31, kStyle, x, y, kWidth, kHeight).SetLabel("buttons", 23);
    AddButton(21, kStyle, x, y + kGap, kWidth, kHeight).SetLabel("buttons", 24);
    AddButton(53, kStyle, x, y + 2 * kGap, kWidth, kHeight).SetLabel("buttons", 26);
    AddButton(30, kStyle, x, y + 3 * kGap, kWidth, kHeight).SetLabel("buttons", 25);
}

void GMenuMain::Activate() { Build(); }

void GMenuMain::Key(int code) {
    // Escape here asks the program to quit instead of reopening the main menu as the base class
    // would.
    if (code == keycodes::kEscape) Registry::Get<GMenu>().RequestQuit();
}

void GMenuMain::DrawPictures() {
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.SetTexture("newlogo");
    Sprite logo;
    logo.axisAligned = true;
    logo.width = logo.height = 512.0f;
    logo.SetPosition(static_cast<float>(ScreenWidth()) / 2.0f, 200.0f);
    logo.Draw();
    DrawMainFlares();
}
