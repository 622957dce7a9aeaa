#pragma once
#include <string>

#include "shell/GameReset.h"

// The program's spine: start-up, one pass of the game, level transitions and
// orderly shutdown.
void GameMain();
void GameProc();
// The part of a pass that moves the world (skipped while paused or outside a level).
void AdvanceWorld();
void StartNewGame();
void LoadLevel();
void LevelCompleted();
// Lets saved games rebuild levels through LoadLevel; `autosave` while a player plays.
void InstallSaveHooks(bool autosave);
void RestoreResources();
// Left Alt + Return: switch between a window and full screen and rebuild the display.
void ToggleWindowed();
// Idempotent: a second call does nothing.
void ReleaseResources();
void ReportFatalProblem(const std::string& text);
void ShowErrorBox(const std::string& text);
// Ends the main loop after the current event.
void PostQuit(int code = 0);
// Focus changes from the window system.
void OnFocusGained();
void OnFocusLost();
// The renderer lost its render targets, or (texturesLost) every texture too.
void OnDeviceLost(bool texturesLost);
// The configured screen size, at least 800 x 600.
class Game;
void ReadScreenMode(Game& game);
