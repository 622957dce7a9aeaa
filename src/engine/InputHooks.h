#pragma once
#include <functional>

// What the input manager asks of the game and the GUI, and the actions its keys
// and buttons start. The engine may not reach up into game code, so the shell
// fills these in as the subsystems behind them come to exist. Every hook is
// optional: an unset question answers "no" and an unset action does nothing.
struct InputHooks {
    // ---- game state
    std::function<bool()> inMenu;             // screen mode is the main menu
    std::function<bool()> dialogOpen;         // a modal dialog box is open (game flag 16)
    std::function<bool()> tutorialRunning;
    std::function<bool()> courseSetting;      // the map is in course-setting mode
    std::function<bool()> financeWindowOpen;
    std::function<bool()> briefingAvailable;  // a scenario game that is not a random map
    std::function<bool()> inputDebug;         // debug category "INPUTDEBUG"
    std::function<void(int& width, int& height)> screenSize;

    // ---- the cursor object (without these the input manager keeps its own)
    std::function<void(int& x, int& y)> cursorPosition;
    std::function<void(int dx, int dy)> moveCursor;
    std::function<void(int mask, bool on)> setCursorFlags;

    // ---- keyboard
    std::function<void(int code)> menuKey;    // typed-word matcher, then the menu screen's key handler
    std::function<void()> toggleWindowed;     // Left Alt + Return: toggle and apply the display change
    std::function<void()> tutorialEscape;     // the tutorial's escape handler
    std::function<void(int event)> countPlaytest;
    std::function<void()> cancelCourseSetting;
    std::function<void(int kind)> openDialog;
    std::function<void(int speed)> setGameSpeed;
    std::function<void()> arrangeMapWindows;
    std::function<void()> toggleShowRoute;
    std::function<void(int channel)> playSound;
    std::function<void(int screen)> enterMenu; // open a menu screen and switch to the menu state
    std::function<void()> togglePause;
    std::function<void()> triggerDefault;     // Return: the front text box's or dialog's default button
    std::function<void()> openFinanceWindow;
    std::function<void()> dockWaitingShip;
    std::function<void()> closeMapWindows;
    std::function<void()> selectNextShip;
    std::function<void()> openHelp;

    // ---- mouse
    std::function<void(int step)> scrollGui;  // wheel
    std::function<void(int dx, int dy)> scrollMap;
    std::function<void()> plotCourse;         // a press in course-setting mode routes the ship
    std::function<void()> tutorialClick;
    std::function<void()> mapLeftPress;
    std::function<void()> menuLeftPress;
    std::function<void()> mapRightClick;
    std::function<void()> rightRelease;       // makes sure the course setter exists
    // The front-most window containing (x, y) ends its drag; false when no window contains it.
    std::function<bool(int x, int y)> endDragAt;
    std::function<void()> cursorToPointer;    // a text caret ends
    std::function<void(int x, int y)> minimapFollow;  // left button held on the map
};
