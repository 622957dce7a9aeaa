#include "gui/CommandTable.h"

#include <iterator>

#include "business/MessageSystem.h"
#include "gui/GButton.h"
#include "gui/GUIManager.h"
#include "gui/GWindow.h"
#include "gui/WindowManager.h"
#include "people/NameGenerator.h"
#include "platform/Events.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/PlaytestManager.h"
#include "shell/Settings.h"

namespace {
constexpr int kClickSound = 4;

Game& TheGame() { return Registry::Get<Game>(); }
void Click() { TheGame().PlaySound(kClickSound); }

// Close ids end by closing their window and clearing the dialog-open flag.
void CloseOwner(GButton& b) {
    TheGame().flags &= ~static_cast<uint32_t>(Game::kModalDialog);
    if (b.window) b.window->Close();
}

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
    Registry::Get<Settings>().SetDifficulty(b.param);
}

void ToggleOption(GButton& b) {
    Settings& settings = Registry::Get<Settings>();
    const int flag = FlagOf(b.id);
    settings.ToggleFlag(flag);
    if (b.id == 97) Registry::Get<NameGenerator>().SetAddressBook(settings.GetFlag(flag));
    if (b.id == 8 || b.id == 64 || b.id == 66 || b.id == 71) Click();
}

void Pause(GButton&) { TheGame().TogglePause(); }
void Speed(GButton& b) { Registry::Get<GDate>().SetSpeed(b.id - 11); }

void Volume(GButton& b) {
    Game& game = TheGame();
    switch (b.id) {
    case 15: game.ChangeMusicVolume(1); break;
    case 16: game.ChangeMusicVolume(-1); break;
    case 99: game.ChangeSoundVolume(1); break;
    default: game.ChangeSoundVolume(-1); break;
    }
}

void ScrollList(GButton& b) {
    if (b.window) b.window->Scroll(b.id == 17 ? -1 : 1);
}

void Tab(GButton& b) {
    if (!b.window) return;
    if (Registry::Get<Settings>().GetFlag(Settings::kTabSynch)) {
        MessageSystem& messages = Registry::Get<MessageSystem>();
        messages.PostWindow(MessageSystem::kSelectTab, b.window->serial);
        messages.Flush();
    }
    b.window->currentTab = b.param;
    if (b.Label() == "NOTES") Registry::Get<PlaytestManager>().Count(4);
}

void CloseButton(GButton& b) {
    Click();
    if (b.id == 98) TheGame().flags &= ~static_cast<uint32_t>(Game::kModalDialog);
    CloseOwner(b);
}

void Quit(GButton&) {
    PlatformEvent quit;
    quit.type = PlatformEvent::kQuit;
    platform_events::Push(quit);
}

void CloseAndResume(GButton& b) {
    Click();
    if (b.id == 85) TheGame().SetPaused(false);
    CloseOwner(b);
}

void BackToMap(GButton&) {
    Click();
    TheGame().screenMode = Game::kInGame;
}

void RefuelMode(GButton& b) {
    Game& game = TheGame();
    const int mode = b.id - 66;
    game.refuelMode = game.refuelMode == mode ? 0 : mode;
}

void Nudge(GButton& b) {
    if (!b.target) return;
    if (b.id == 76) {
        if (*b.target < 2147483647) ++*b.target;
    } else if (*b.target > 0) {
        --*b.target;
    }
}

void CloseMapWindows(GButton&) { Registry::Get<WindowManager>().CloseMapWindows(); }

void GameType(GButton&) {
    Click();
    Game& game = TheGame();
    game.gameType = game.gameType == Game::kFreeform ? Game::kMission : Game::kFreeform;
}

void BubbleHelp(GButton&) {
    Game& game = TheGame();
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
void Board(GButton&) { View().BoardSelected(); }
void Load(GButton&) { View().LoadSelected(); }
void PutAshore(GButton&) { View().PutAshoreSelected(); }
void Sack(GButton&) { View().SackSelected(); }
// The refuel buttons pump while held (GbuttonRefuel); a press alone buys nothing.
void Pump(GButton&) {}

constexpr const char* kShipWindow = "the ship window and trading view";
constexpr const char* kMessageScreen = "the message screen";
constexpr const char* kEmotion = "the emotion engine's wage talks";
constexpr const char* kCursor = "the cursor's scroll drag";
constexpr const char* kMenus = "the menu screens";
constexpr const char* kFinance = "the finance window";
constexpr const char* kHelp = "the help window";
constexpr const char* kCargo = "the cargo manager";
constexpr const char* kSaves = "the load and save screen";
constexpr const char* kShipOrders = "the ship window's orders";
constexpr const char* kShipyard = "the shipyard";
constexpr const char* kModules = "module sales and repairs";
constexpr const char* kDebugView = "the frame-debug display";
constexpr const char* kLevels = "starting a scenario from the menu";
constexpr const char* kDialogs = "the dialog boxes";
constexpr const char* kTutorial = "the tutorial";
constexpr const char* kArrange = "arranging the map windows";
constexpr const char* kRandomMap = "the random map generator";

// Every id the buttons use, in id order.
constexpr CommandTable::Row kRows[] = {
    {0, nullptr, kShipWindow},
    {1, nullptr, kShipOrders},
    {2, nullptr, kMessageScreen},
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
    {20, nullptr, kCursor},
    {21, nullptr, kMenus},
    {23, nullptr, kFinance},
    {24, nullptr, kHelp},
    {25, nullptr, kHelp},
    {26, nullptr, kMenus},
    {27, Unload, nullptr},
    {28, nullptr, kHelp},
    {29, CloseButton, nullptr},
    {30, Quit, nullptr},
    {31, nullptr, kMenus},
    {33, nullptr, kSaves},
    {34, nullptr, kMenus},
    {35, nullptr, kSaves},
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
    {51, nullptr, kMenus},
    {52, nullptr, kShipyard},
    {53, nullptr, kMenus},
    {56, nullptr, kShipyard},
    {57, Hire, nullptr},
    {58, ShoreLeave, nullptr},
    {59, BuyModule, nullptr},
    {60, Scrap, nullptr},
    {61, nullptr, kModules},
    {62, nullptr, kMenus},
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
    {79, nullptr, kLevels},
    {80, nullptr, kDialogs},
    {81, nullptr, kTutorial},
    {82, nullptr, kSaves},
    {83, nullptr, kTutorial},
    {85, CloseAndResume, nullptr},
    {86, CloseMapWindows, nullptr},
    {87, nullptr, kArrange},
    {91, GameType, nullptr},
    {92, nullptr, kMenus},
    {93, nullptr, kRandomMap},
    {94, nullptr, kDialogs},  // the briefing dialog
    {95, ToggleOption, nullptr},
    {96, BubbleHelp, nullptr},
    {97, ToggleOption, nullptr},
    {98, CloseButton, nullptr},
    {99, Volume, nullptr},
    {100, Volume, nullptr},
    {101, nullptr, kMenus},
    {102, ToggleOption, nullptr},
    {103, ToggleOption, nullptr},
};
}  // namespace

const CommandTable::Row* CommandTable::Begin() { return std::begin(kRows); }
const CommandTable::Row* CommandTable::End() { return std::end(kRows); }

const CommandTable::Row* CommandTable::Find(int id) {
    for (const Row& r : kRows)
        if (r.id == id) return &r;
    return nullptr;
}

bool CommandTable::IsWaiting(int id) {
    const Row* r = Find(id);
    return r && !r->run;
}

bool CommandTable::Run(GButton& button) {
    const Row* r = Find(button.id);
    if (!r) return false;
    if (!r->run) {
        // A forced press (Return) reaches a waiting command: say so instead of doing nothing.
        LogLine("command " + std::to_string(button.id) + " waits for " + r->waitingFor);
        return false;
    }
    r->run(button);
    return true;
}
