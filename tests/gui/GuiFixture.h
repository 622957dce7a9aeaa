#pragma once
#include "gui/GWindow.h"
#include "gui/WindowManager.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "support/TestRoot.h"

// A fresh game on an 800 x 600 screen with an empty window manager; the
// cursor is set by the test.
class GuiFixture : public TestRoot {
protected:
    void SetUp() override {
        TestRoot::SetUp();
        Game& game = Registry::Get<Game>();
        game.screenWidth = 800;
        game.screenHeight = 600;
        game.screenMode = Game::kInGame;
        crand::Seed(1);
    }
    WindowManager& Manager() { return Registry::Get<WindowManager>(); }
    // A plain map window at a fixed place (no placement search).
    GWindow& MapWindow(float x, float y, float w = 200, float h = 150) {
        GWindow& win = Manager().Create();
        win.kind = GWindow::kMapWindow;
        win.x = x;
        win.y = y;
        win.width = w;
        win.height = h;
        win.titleBar = std::make_unique<GWindowTitleBar>(win, GWindowTitleBar::kNormal);
        win.Layout();
        return win;
    }
    void Cursor(int x, int y, bool held = false) {
        Manager().pointer.x = x;
        Manager().pointer.y = y;
        Manager().pointer.leftHeld = held;
    }
};
