/*
 * Shows start-up and level-loading progress: SetStage stores progress and caption, logs the
 * caption and draws a full frame at once. Reset takes the screen size from Game, so it belongs
 * after the screen mode is set and before the first stage.
 */
#include "app/LoadingScreen.h"

#include "engine/D3DEngine.h"
#include "engine/Sprite.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"

void LoadingScreen::SetStage(float progress, const std::string& caption) {
    progress_ = progress;
    caption_ = caption;
    LogLine(caption);
    Draw();
}

void LoadingScreen::Reset() {
    const Game& game = Registry::Get<Game>();
    screenWidth_ = game.screenWidth;
    screenHeight_ = game.screenHeight;
    progress_ = 0.0f;
}

void LoadingScreen::Draw() {
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    // Without a device nothing is drawn, but the stage is still stored and logged.
    if (!renderer.HasDevice()) return;
    renderer.BeginRender();
    renderer.ClearScreen();

    Sprite logo;
    logo.width = 512.0f;
    logo.height = 512.0f;
    logo.axisAligned = true;
    logo.SetPosition(static_cast<float>(screenWidth_) * 0.5f, static_cast<float>(screenHeight_) * 0.5f);
    renderer.SetTexture("newlogo");
    logo.Draw();

    // The bar is centred 90 pixels above the bottom edge; the fill sits 4 pixels
    // inside its ends and 2 inside its top and bottom.
    const int top = screenHeight_ - 90 - 5;
    renderer.DrawRectOutline(Rect{100, top, screenWidth_ - 100, top + 10}, 0xFFFFFFFF);
    // The fill spans 104 to screenWidth-104; at 800 wide, progress 0.5 gives 296 pixels, ending at
    // 400.
    const int fill = static_cast<int>(static_cast<float>(screenWidth_ - 208) * progress_);
    if (fill > 0) renderer.FillRect(Rect{104, top + 2, 104 + fill, top + 8}, 0xFF00FF00);

    renderer.EndRender();
    renderer.Flip();
}
