/*
 * Sets up and draws the tool bar as a window covering the whole screen. BuildToolBar clears and
 * re-adds every button for the current screen width and scenario: a fixed group at the left, icons
 * counted back from the right edge, and two read-out panels for the date and the cash. Update
 * draws the background strip when drawing is possible, then lays out and draws the buttons and
 * flushes the text queue so the panels' text appears.
 */
#include "gui/ToolBar.h"

#include <memory>

#include "engine/D3DEngine.h"
#include "engine/Sprite.h"
#include "engine/TextEngine.h"
#include "gui/GButton.h"
#include "gui/GuiAtlas.h"
#include "gui/ToolBarPanel.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/Game.h"

void ToolBar::BuildToolBar() {
    const Game& game = Registry::Get<Game>();
    const int w = game.screenWidth;
    // The buttons are cleared first because this runs again after a screen-size or level change.
    buttons.Clear();
    x = 0;
    y = 0;
    width = static_cast<float>(w);
    height = static_cast<float>(game.screenHeight);
    name.clear();
    flags = 0;
    interactive = false;
    draggable = false;
    AddButton().SetUp(0, 9, 10, 5, 22, 22, 3);
    AddButton().SetUp(0, 12, 32, 5, 16, 22, 4);
    AddButton().SetUp(0, 13, 48, 5, 28, 22, 5);
    AddButton().SetUp(0, 14, 76, 5, 39, 22, 6);
    AddButton().SetUp(0, 87, 200, 0, 35, 35, 10);
    AddButton().SetUp(0, 86, 240, 0, 35, 35, 10);
    // A random map has no briefing.
    if (game.scenarioPath.find("random") == std::string::npos) AddButton().SetUp(0, 94, 280, 0, 35, 35, 10);
    AddButton().SetUp(0, 51, w - 200, 0, 35, 35, 10);
    AddButton().SetUp(0, 24, w - 240, 0, 35, 35, 10);
    AddButton().SetUp(0, 23, w - 280, 0, 35, 35, 10);
    GButton& date = AddButton(std::make_unique<ToolBarPanel>(ToolBarPanel::kDate));
    date.SetUp(0, ToolBarPanel::kId, w - 155, 5, 145, 22, 0);
    GButton& cash = AddButton(std::make_unique<ToolBarPanel>(ToolBarPanel::kCash));
    // The cash panel is centred on the screen. On a 1024-pixel screen it starts at 512 − 62.5 =
    // 449.5, truncated to 449.
    cash.SetUp(0, ToolBarPanel::kId, static_cast<int>(static_cast<float>(w) / 2 - 62.5f), 5, 130, 22, 0);
    PlaceFrame();
}

void ToolBar::Update() {
    if (WindowManager::CanDraw()) {
        D3DEngine& renderer = Registry::Get<D3DEngine>();
        renderer.SetTexture("gui");
        Sprite bar;
        bar.axisAligned = true;
        // The strip is 32 pixels narrower than the screen and centred on it, leaving 16 pixels at
        // each side.
        bar.width = width - 32;
        bar.height = kBarHeight;
        bar.SetPosition(width / 2, 16);
        GuiAtlas::Cut(bar, "toolbar");
        bar.Draw();
    }
    buttons.LayoutAll();
    buttons.DrawAll();
    // The panels only queue their text, so it appears when the queue is processed after the
    // buttons are drawn.
    if (WindowManager::CanDraw()) Registry::Get<TextEngine>().ProcessTextQueue();
}
