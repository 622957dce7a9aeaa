/*
 * Maps button ids to the functions a press runs, through one table of rows that is searched by id.
 * A row either has an operation or names what it waits for. An operation reads the pressed
 * GButton's id, param, window or target and acts on game services fetched from the Registry. Run
 * looks the id up and either runs the operation or logs the waiting reason and returns false.
 * Several ids share one operation that tells them apart by the id itself, so an id's effect
 * depends both on its row and on the branches inside its function.
 */
#include "gui/CommandTable.h"

#include <algorithm>
#include <iterator>

#include "business/MessageSystem.h"
#include "gui/DialogBox.h"
#include "gui/FinanceWindow.h"
#include "business/ScreenQueue.h"
#include "engine/InputManager.h"
#include "gui/GButton.h"
#include "gui/GUIManager.h"
#include "business/ScreenQueue.h"
#include "gui/GCursor.h"
#include "gui/GHelp.h"
#include "gui/GMenu.h"
#include "gui/GMenuLoad.h"
#include "gui/GMenuNewGame.h"
#include "gui/GMenuOptions.h"
#include "gui/GMenuSave.h"
#include "gui/GWindow.h"
#include "gui/MessageScreen.h"
#include "gui/TileWindows.h"
#include "gui/WindowManager.h"
#include "people/NameGenerator.h"
#include "platform/Events.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/PlaytestManager.h"
#include "shell/Settings.h"
#include "ships/Faults.h"
#include "ships/GFault.h"
#include "ships/Ship.h"
#include "world/Destination.h"
#include "world/GSaveGamemanager.h"

namespace {
constexpr int kClickSound = 4;

Game& TheGame() { return Registry::Get<Game>(); }
void Click() { TheGame().PlaySound(kClickSound); }

// Close ids end by closing their window and clearing the dialog-open flag.
void CloseOwner(GButton& b) {
    // The flag is cleared before anything else, so it is cleared even when the button has no
    // window to close.
    TheGame().flags &= ~static_cast<uint32_t>(Game::kModalDialog);
    if (b.window) b.window->Close();
}

// Any id without a case, 103 among them, falls to kAutoDock, so an option id added to the table
// without a case here toggles auto-dock.
int FlagOf(int id) {
    switch (id) {
    case 8: return Settings::kShowRoute;
    case 64: return Settings::kLabels;
    case 66: return Settings::kGreeblys;
    case 71: return Settings::kTabSynch;
    case 95: return Settings::kNebulas;
    case 97: return Settings::kAddressBook;
    case 102: return Settings::kPauseOnDock;
    default: return Settings::kAutoDock;  // 103
    }
}

void Difficulty(GButton& b) {
    Click();
    // The difficulty comes from the button's param, not from its id.
    Registry::Get<Settings>().SetDifficulty(b.param);
}

void ToggleOption(GButton& b) {
    Settings& settings = Registry::Get<Settings>();
    const int flag = FlagOf(b.id);
    settings.ToggleFlag(flag);
    // Only the address-book option also updates the name generator, with the flag's state as it is
    // after the toggle.
    if (b.id == 97) Registry::Get<NameGenerator>().SetAddressBook(settings.GetFlag(flag));
    // Only these four options play the click; the others toggle silently.
    if (b.id == 8 || b.id == 64 || b.id == 66 || b.id == 71) Click();
}

void Pause(GButton&) { TheGame().TogglePause(); }
// Ids 12, 13 and 14 give speeds 1, 2 and 3.
void Speed(GButton& b) { Registry::Get<GDate>().SetSpeed(b.id - 11); }

void Volume(GButton& b) {
    Game& game = TheGame();
    // Ids 15 and 16 change the music volume and 99 raises the sound volume; any other id, 100 in
    // the table, lowers the sound volume.
    switch (b.id) {
    case 15: game.ChangeMusicVolume(1); break;
    case 16: game.ChangeMusicVolume(-1); break;
    case 99: game.ChangeSoundVolume(1); break;
    default: game.ChangeSoundVolume(-1); break;
    }
}

void ScrollList(GButton& b) {
    // Id 17 scrolls by -1, and any other id (19 in the table) scrolls by +1.
    if (b.window) b.window->Scroll(b.id == 17 ? -1 : 1);
}

void Tab(GButton& b) {
    if (!b.window) return;
    // With tab sync on, the tab change is posted and flushed at once, before this window's current
    // tab is set.
    if (Registry::Get<Settings>().GetFlag(Settings::kTabSynch)) {
        MessageSystem& messages = Registry::Get<MessageSystem>();
        messages.PostWindow(MessageSystem::kSelectTab, b.window->serial);
        messages.Flush();
    }
    b.window->currentTab = b.param;
    // Opening the tab labelled NOTES reports 4 to the playtest manager.
    if (b.Label() == "NOTES") Registry::Get<PlaytestManager>().Count(4);
}

void CloseButton(GButton& b) {
    Click();
    // Id 98 clears the flag here as well, although CloseOwner clears it again for every close
    // button.
    if (b.id == 98) TheGame().flags &= ~static_cast<uint32_t>(Game::kModalDialog);
    CloseOwner(b);
}

void Quit(GButton&) {
    // Quit is only pushed as a platform event; nothing is closed here.
    PlatformEvent quit;
    quit.type = PlatformEvent::kQuit;
    platform_events::Push(quit);
}

void CloseAndResume(GButton& b) {
    Click();
    // Only id 85 unpauses; id 36 just closes.
    if (b.id == 85) TheGame().SetPaused(false);
    CloseOwner(b);
}

void BackToMap(GButton&) {
    Click();
    TheGame().screenMode = Game::kInGame;
}

void RefuelMode(GButton& b) {
    Game& game = TheGame();
    // Ids 67, 68 and 69 give modes 1, 2 and 3. Pressing the button of the active mode again sets
    // the mode to 0.
    const int mode = b.id - 66;
    game.refuelMode = game.refuelMode == mode ? 0 : mode;
}

void Nudge(GButton& b) {
    if (!b.target) return;
    if (b.id == 76) {
        // Id 76 raises the target and stops at the largest int. Id 77 lowers it and stops at 0.
        if (*b.target < 2147483647) ++*b.target;
    } else if (*b.target > 0) {
        --*b.target;
    }
}

void CloseMapWindows(GButton&) { Registry::Get<WindowManager>().CloseMapWindows(); }

void GameType(GButton&) {
    Click();
    Game& game = TheGame();
    // Freeform becomes mission, and any other value becomes freeform.
    game.gameType = game.gameType == Game::kFreeform ? Game::kMission : Game::kFreeform;
}

void ToggleMessageScreen(GButton& b) {
    // Nothing happens when the button's window is not a MessageScreen.
    if (auto* screen = dynamic_cast<MessageScreen*>(b.window)) screen->ToggleSize();
}

void BriefingAgain(GButton&) {
    Click();
    DialogBox::OpenType(DialogRequest::kBriefingAgain);
}

void BubbleHelp(GButton&) {
    Game& game = TheGame();
    // The setting is stored as 0 or 1 in the game and mirrored into the settings flag.
    game.bubbleHelpEnabled = game.bubbleHelpEnabled ? 0 : 1;
    Registry::Get<Settings>().SetFlag(Settings::kBubbleHelp, game.bubbleHelpEnabled != 0);
}

// The trading view's buttons act on what its lists have selected.
GUIManager& View() { return Registry::Get<GUIManager>(); }
void WageTalk(GButton&) { View().WageTalkSelected(); }
void Unload(GButton&) { View().UnloadSelected(); }
void CloseTradingView(GButton&) {
    Click();
    View().CloseTradingView();
}
void Hire(GButton&) { View().HireSelected(); }
void ShoreLeave(GButton&) { View().ShoreLeaveSelected(); }
void BuyModule(GButton&) { View().BuySelectedModule(); }
void Scrap(GButton&) { View().ScrapSelected(); }
// The repair button: the selected fault of the ship in view, at the planet in view,
// when it waits for repair.
void Repair(GButton&) {
    GUIManager& view = View();
    Ship* ship = view.CurrentShip();
    Destination* planet = view.CurrentPlanet();
    // The fault is looked up by the view's selected fault index; with no ship there is no fault.
    GFault* fault = ship ? ship->faults.At(view.selection.fault) : nullptr;
    // A missing planet or fault, or a fault not waiting for repair, ends the press before the
    // click sound.
    if (!planet || !fault || fault->repairState != GFault::kWaiting) return;
    Click();
    Registry::Get<Faults>().Repair(*fault, *planet);
}
void Board(GButton&) { View().BoardSelected(); }
void Load(GButton&) { View().LoadSelected(); }
void PutAshore(GButton&) { View().PutAshoreSelected(); }
void Sack(GButton&) { View().SackSelected(); }
// The refuel buttons pump while held (GbuttonRefuel); a press alone buys nothing.
void Pump(GButton&) {}

// The tool bar's finance icon: the window opens, or closes when it is open.
void OpenFinance(GButton&) {
    WindowManager& manager = Registry::Get<WindowManager>();
    // An open finance window is closed; otherwise a new one opens, so the icon toggles the window.
    if (GWindow* open = manager.FindByKind(GWindow::kFinance)) open->Close();
    else FinanceWindow::Open(manager);
}

void ArrangeWindows(GButton&) { TileWindows(Registry::Get<WindowManager>()); }

// Menu links: 21 new game, 31 load, 34 save, 53 options, 62 back to the main menu.
void MenuScreen(GButton& b) {
    Click();
    // Any id without a case, 62 in the table, opens the main menu.
    int screen = GMenu::kMain;
    switch (b.id) {
    case 21: screen = GMenu::kNewGame; break;
    case 31: screen = GMenu::kLoad; break;
    case 34: screen = GMenu::kSave; break;
    case 53: screen = GMenu::kOptions; break;
    default: break;
    }
    Registry::Get<GMenu>().Open(screen);
    TheGame().screenMode = Game::kMainMenu;
}

// The tool bar's menu icon: the main menu, the game kept running.
void MainMenu(GButton&) {
    Click();
    Game& game = TheGame();
    // The dialog-open flag is cleared as CloseOwner does, before the menu is entered.
    game.flags &= ~static_cast<uint32_t>(Game::kModalDialog);
    Registry::Get<GMenu>().Enter(GMenu::kMain);
    game.screenMode = Game::kMainMenu;
}

// Leaving the game for good (26 from its dialog, 101 from the menu).
void EndGame(GButton& b) {
    Click();
    GMenu& menu = Registry::Get<GMenu>();
    if (b.id == 26) {
        // Only the dialog's id 26 stops screen-queue channel 10 and closes its window; id 101
        // closes nothing here.
        Registry::Get<ScreenQueue>().StopChannel(10);
        if (b.window) b.window->Close();
    }
    menu.EndGame();
    // The main menu's buttons depend on whether a game runs.
    menu.Enter(GMenu::kMain);
    TheGame().screenMode = Game::kMainMenu;
}

void Help(GButton& b) {
    // Id 24 also reports 1 to the playtest manager. Only id 25 opens the topic in its param; ids
    // 24 and 28 open the default topic.
    if (b.id == 24) Registry::Get<PlaytestManager>().Count(1);
    Registry::Get<GHelp>().OpenHelp(b.id == 25 ? b.param : GHelp::kDefaultTopic);
}

// A click chooses a saved game; a double-click loads it.
void ChooseSave(GButton& b) {
    GMenuLoad& screen = Registry::Get<GMenu>().LoadScreen();
    screen.Choose(b.param);
    // Find is used here, not Get, so without an input manager a press only chooses.
    const InputManager* input = Registry::Find<InputManager>();
    // A single click, or a double-click with nothing chosen, stops after choosing.
    if (!input || !input->DoubleClick() || screen.Chosen().empty()) return;
    Click();
    // A refused file leaves the menu (and any game behind it) as it was; the message says why.
    Registry::Get<GSaveGamemanager>().LoadByName(screen.Chosen());
}

// "Continue" on the main menu: the most recently written save.
void ContinueNewest(GButton&) {
    Click();
    GSaveGamemanager& saves = Registry::Get<GSaveGamemanager>();
    const std::string newest = saves.NewestSave();
    // An empty name loads nothing and leaves the menu as it is.
    if (!newest.empty()) saves.LoadByName(newest);
}

void SaveNamedGame(GButton&) {
    Click();
    GMenuSave& screen = Registry::Get<GMenu>().SaveScreen();
    // Saved, and so reloaded: back to the map. A refusal keeps the screen and its message.
    if (Registry::Get<GSaveGamemanager>().SaveGame(screen.Name())) TheGame().screenMode = Game::kInGame;
}

void DeleteSave(GButton&) {
    Click();
    GMenuLoad& screen = Registry::Get<GMenu>().LoadScreen();
    // The list is rebuilt and the choice forgotten even when nothing was chosen, so the screen
    // never keeps a name that was just deleted.
    if (!screen.Chosen().empty()) Registry::Get<GSaveGamemanager>().DeleteSave(screen.Chosen());
    screen.Build();
    screen.Forget();
}

void StartScenario(GButton& b) {
    Click();
    GMenu& menu = Registry::Get<GMenu>();
    const std::vector<std::string>& names = menu.NewGameScreen().Scenarios();
    // A param outside the scenario list still clicks but starts nothing.
    if (b.param < 0 || b.param >= static_cast<int>(names.size())) return;
    menu.StartScenario(names[static_cast<size_t>(b.param)]);
}

// A press on a list's thumb: the cursor drags the list, a row per row's
// share of the track.
void ThumbDrag(GButton& b) {
    GWindow* w = b.window;
    if (!w) return;
    // The track is the client height less 42 pixels, but at least 1; span is also at least 1, so
    // neither division below can divide by zero.
    const int track = std::max(1, w->clientRect.bottom - w->clientRect.top - 42);
    const int span = std::max(std::max(w->listEntries, w->visibleRows), 1);
    // With track 200, 50 entries, 10 visible rows and scroll position 5, the thumb starts 20
    // pixels below the button's top and is 40 pixels tall.
    const int thumbTop = b.rect.top + track * w->scrollPosition / span;
    const int thumbBottom = thumbTop + track * w->visibleRows / span;
    const int y = Registry::Get<WindowManager>().pointer.y;
    // A press above or below the thumb starts no drag.
    if (y < thumbTop || y >= thumbBottom) return;
    // The drag rate is the list's height at 12 pixels a row, divided by the track: 50 entries over
    // a 200-pixel track give 3.0.
    Registry::Get<GCursor>().StartScrollDrag(w->serial, static_cast<float>(w->listEntries) * 12.0f / static_cast<float>(track));
}

void Windowed(GButton&) {
    Click();
    Registry::Get<GMenu>().OptionsScreen().ToggleWindowed();
}

// These reasons are what Run logs when a waiting row is pressed.
constexpr const char* kShipWindow = "the ship window and trading view";
constexpr const char* kEmotion = "the emotion engine's wage talks";
constexpr const char* kCargo = "the cargo manager";
constexpr const char* kShipOrders = "the ship window's orders";
constexpr const char* kShipyard = "the shipyard";
constexpr const char* kDebugView = "the frame-debug display";
constexpr const char* kDialogs = "the dialog boxes";
constexpr const char* kTutorial = "the tutorial";
constexpr const char* kRandomMap = "the random map generator";

// Every id the buttons use, in id order.
constexpr CommandTable::Row kRows[] = {
    {0, nullptr, kShipWindow},
    {1, nullptr, kShipOrders},
    {2, ToggleMessageScreen, nullptr},
    {3, Difficulty, nullptr},
    {4, nullptr, kEmotion},
    {5, nullptr, kDialogs},  // pay the landing fee and dock
    {8, ToggleOption, nullptr},
    {9, Pause, nullptr},
    {10, WageTalk, nullptr},
    {11, nullptr, kEmotion},
    {12, Speed, nullptr},
    {13, Speed, nullptr},
    {14, Speed, nullptr},
    {15, Volume, nullptr},
    {16, Volume, nullptr},
    {17, ScrollList, nullptr},
    {18, Tab, nullptr},
    {19, ScrollList, nullptr},
    {20, ThumbDrag, nullptr},
    {21, MenuScreen, nullptr},
    {23, OpenFinance, nullptr},
    {24, Help, nullptr},
    {25, Help, nullptr},
    {26, EndGame, nullptr},
    {27, Unload, nullptr},
    {28, Help, nullptr},
    {29, CloseButton, nullptr},
    {30, Quit, nullptr},
    {31, MenuScreen, nullptr},
    {33, ChooseSave, nullptr},
    {34, MenuScreen, nullptr},
    {35, SaveNamedGame, nullptr},
    {36, CloseAndResume, nullptr},
    {37, nullptr, kShipOrders},
    {39, nullptr, kShipOrders},
    {40, Pump, nullptr},
    {41, Pump, nullptr},
    {42, Pump, nullptr},
    {43, nullptr, kCargo},
    {44, nullptr, kCargo},
    {45, nullptr, kEmotion},
    {50, CloseTradingView, nullptr},
    {51, MainMenu, nullptr},
    {52, nullptr, kShipyard},
    {53, MenuScreen, nullptr},
    {56, nullptr, kShipyard},
    {57, Hire, nullptr},
    {58, ShoreLeave, nullptr},
    {59, BuyModule, nullptr},
    {60, Scrap, nullptr},
    {61, Repair, nullptr},
    {62, MenuScreen, nullptr},
    {63, BackToMap, nullptr},
    {64, ToggleOption, nullptr},
    {66, ToggleOption, nullptr},
    {67, RefuelMode, nullptr},
    {68, RefuelMode, nullptr},
    {69, RefuelMode, nullptr},
    {70, nullptr, kDebugView},
    {71, ToggleOption, nullptr},
    {72, Board, nullptr},
    {73, Load, nullptr},
    {74, PutAshore, nullptr},
    {75, Sack, nullptr},
    {76, Nudge, nullptr},
    {77, Nudge, nullptr},
    {79, StartScenario, nullptr},
    {80, nullptr, kDialogs},
    {81, nullptr, kTutorial},
    {82, DeleteSave, nullptr},
    {83, nullptr, kTutorial},
    {85, CloseAndResume, nullptr},
    {86, CloseMapWindows, nullptr},
    {87, ArrangeWindows, nullptr},
    {91, GameType, nullptr},
    {92, Windowed, nullptr},
    {93, nullptr, kRandomMap},
    {94, BriefingAgain, nullptr},  // the briefing dialog
    {95, ToggleOption, nullptr},
    {96, BubbleHelp, nullptr},
    {97, ToggleOption, nullptr},
    {98, CloseButton, nullptr},
    {99, Volume, nullptr},
    {100, Volume, nullptr},
    {101, EndGame, nullptr},
    {102, ToggleOption, nullptr},
    {103, ToggleOption, nullptr},
    {104, ContinueNewest, nullptr},
};
}  // namespace

// Begin and End span the whole table in id order, waiting rows included.
const CommandTable::Row* CommandTable::Begin() { return std::begin(kRows); }
const CommandTable::Row* CommandTable::End() { return std::end(kRows); }

const CommandTable::Row* CommandTable::Find(int id) {
    // A linear search that returns the first row with the id.
    for (const Row& r : kRows)
        if (r.id == id) return &r;
    return nullptr;
}

bool CommandTable::IsWaiting(int id) {
    const Row* r = Find(id);
    // An id with no row counts as not waiting, so false covers both missing ids and runnable ids.
    return r && !r->run;
}

bool CommandTable::Run(GButton& button) {
    const Row* r = Find(button.id);
    // An unknown id returns false without logging anything.
    if (!r) return false;
    if (!r->run) {
        // A forced press (Return) reaches a waiting command: say so instead of doing nothing.
        LogLine("command " + std::to_string(button.id) + " waits for " + r->waitingFor);
        return false;
    }
    // An id with an operation always reports true, even when the operation returns early without
    // acting.
    r->run(button);
    return true;
}
