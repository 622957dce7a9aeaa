#include "shell/LoadingScreen.h"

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
    // Drawn through the renderer once it exists (logo, outline bar, green fill).
}
