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
void RestoreResources();
// Idempotent: a second call does nothing.
void ReleaseResources();
void ReportFatalProblem(const std::string& text);
void ShowErrorBox(const std::string& text);
// Ends the main loop after the current event.
void PostQuit(int code = 0);
// Focus changes from the window system.
void OnFocusGained();
void OnFocusLost();
