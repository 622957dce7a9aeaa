#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "gui/GMenuBase.h"

class GMenuMain;
class GMenuNewGame;
class GMenuLoad;
class GMenuSave;
class GMenuOptions;

// The menu state's screens: main menu, new game, load, save and options.
// Owns them, switches between them and hands each pass's drawing, presses,
// keys and mouse moves to the current one.
class GMenu {
public:
    enum Screen { kMain = 0, kNewGame = 1, kLoad = 2, kSave = 3, kOptions = 4, kIdle = 5 };

    GMenu();
    ~GMenu();
    GMenu(const GMenu&) = delete;
    GMenu& operator=(const GMenu&) = delete;

    // Creates and builds the five screens; the main menu is current.
    void Init();
    // A screen change asked for during a press waits until the press is over.
    void Open(int n);
    // From the game: the screen is shown afresh even when it was the last one open.
    void Enter(int n);
    int Number() const { return number_; }
    GMenuBase& Current() { return *current_; }
    void Frame();
    void UpdateMenu();
    void Click();
    void Key(int code);
    void MouseMove();
    // After a display change: every screen is built again for the new size.
    void Rebuild();
    void DrawBackground();

    // Whether a game is under way (resume and save are offered).
    static bool GameRunning();
    // Leaves the running game for good.
    void EndGame();
    // The scenario file of that name in data/maps becomes the level, and it starts.
    void StartScenario(const std::string& name);
    // Escape on the main menu: the program is asked to close.
    void RequestQuit();

    GMenuMain& MainScreen() { return *main_; }
    GMenuNewGame& NewGameScreen() { return *newGame_; }
    GMenuLoad& LoadScreen() { return *load_; }
    GMenuSave& SaveScreen() { return *save_; }
    GMenuOptions& OptionsScreen() { return *options_; }

    // What the program's top provides: starting the level the game names,
    // applying a display mode, quitting, and the map's star background.
    std::function<void()> startLevel;
    std::function<void(int width, int height, int depth, bool windowed)> applyDisplay;
    std::function<void()> quit;
    std::function<void()> drawBackground;

private:
    void Switch(int n);
    std::unique_ptr<GMenuMain> main_;
    std::unique_ptr<GMenuNewGame> newGame_;
    std::unique_ptr<GMenuLoad> load_;
    std::unique_ptr<GMenuSave> save_;
    std::unique_ptr<GMenuOptions> options_;
    GMenuBase* current_ = nullptr;
    int number_ = kMain;
    int busy_ = 0;
    int pending_ = -1;
};
