/*
 * Runs the main menu as five screens, one of them current at a time. Open and Enter change screen.
 * A change asked for while a click or key is being handled is stored in pending_ and applied by
 * Switch once the handler returns, so a screen is never deactivated from inside its own handler.
 * Frame draws the screen, the menu dialogs, the text queue and the cursor, then presents the
 * frame. Quitting, the backdrop and starting a level can be taken over by optional callbacks.
 */
#include "gui/GMenu.h"

#include "engine/D3DEngine.h"
#include "engine/TextEngine.h"
#include "gui/GCursor.h"
#include "gui/GMenuLoad.h"
#include "gui/GMenuMain.h"
#include "gui/GMenuNewGame.h"
#include "gui/GMenuOptions.h"
#include "gui/GMenuSave.h"
#include "gui/MenuBackdrop.h"
#include "gui/GWindow.h"
#include "gui/WindowManager.h"
#include "platform/Events.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"

namespace {
// The dialogs the menu shows over its screens.
constexpr int kMenuDialog = 21;

void PushQuit() {
    PlatformEvent quit;
    quit.type = PlatformEvent::kQuit;
    platform_events::Push(quit);
}
}  // namespace

GMenu::GMenu()
    : main_(std::make_unique<GMenuMain>()),
      newGame_(std::make_unique<GMenuNewGame>()),
      load_(std::make_unique<GMenuLoad>()),
      save_(std::make_unique<GMenuSave>()),
      options_(std::make_unique<GMenuOptions>()),
      current_(main_.get()) {}

GMenu::~GMenu() = default;

// Every screen is rebuilt, and the main screen is activated directly, without Deactivate on
// whichever screen was current.
void GMenu::Init() {
    Rebuild();
    number_ = kMain;
    current_ = main_.get();
    current_->Activate();
}

void GMenu::Rebuild() {
    main_->Build();
    newGame_->Build();
    load_->Build();
    save_->Build();
    options_->Build();
}

bool GMenu::GameRunning() { return Registry::Get<Game>().simulationRunning; }

void GMenu::Open(int n) {
    if (busy_ > 0) {
        pending_ = n;
        return;
    }
    Switch(n);
}

// Entering the screen already shown while no handler runs reactivates it; otherwise the request
// goes through Open, which may defer it.
void GMenu::Enter(int n) {
    if (n == number_ && busy_ == 0)
        current_->Activate();
    else
        Open(n);
}

void GMenu::Switch(int n) {
    if (n == number_) return;
    current_->Deactivate();
    number_ = n;
    // kIdle keeps the current screen but still runs Deactivate and Activate on it; any unknown
    // number falls back to the main screen.
    switch (n) {
    case kNewGame: current_ = newGame_.get(); break;
    case kLoad: current_ = load_.get(); break;
    case kSave: current_ = save_.get(); break;
    case kOptions: current_ = options_.get(); break;
    case kIdle: break;  // the same screen, activated again
    default: current_ = main_.get(); break;
    }
    current_->Activate();
}

void GMenu::Frame() {
    current_->Draw();
    // The screen draws even when drawing is off, but the dialogs, text, cursor and flip are then
    // skipped.
    if (!WindowManager::CanDraw()) return;
    Registry::Get<WindowManager>().UpdateDialogs(kMenuDialog);
    TextEngine& text = Registry::Get<TextEngine>();
    text.ProcessTextQueue();
    text.ResetQueue();
    Registry::Get<GCursor>().Draw();
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.EndRender();
    renderer.Flip();
}

void GMenu::UpdateMenu() {
    Registry::Get<WindowManager>().LayoutAll();
    current_->Update();
}

void GMenu::Click() {
    WindowManager& windows = Registry::Get<WindowManager>();
    windows.ReadPointer();
    // A menu dialog over the screen takes the press first.
    for (int i = 0; i < windows.Count(); ++i) {
        const GWindow* w = windows.GetWindow(i);
        // Only a dialog under the pointer intercepts the press; the screen then never sees it, and
        // no pending switch is applied on this path.
        if (w && w->kind == GWindow::kDialog && w->Contains(windows.pointer.x, windows.pointer.y)) {
            windows.ClickAt(windows.pointer.x, windows.pointer.y);
            return;
        }
    }
    ++busy_;
    current_->Click();
    --busy_;
    // Only the outermost handler applies the pending screen, and only the last request survives,
    // since each Open overwrites pending_.
    if (busy_ == 0 && pending_ >= 0) {
        const int n = pending_;
        pending_ = -1;
        Switch(n);
    }
}

void GMenu::Key(int code) {
    ++busy_;
    current_->Key(code);
    --busy_;
    if (busy_ == 0 && pending_ >= 0) {
        const int n = pending_;
        pending_ = -1;
        Switch(n);
    }
}

void GMenu::MouseMove() { current_->MouseMove(); }

// A set drawBackground callback replaces the backdrop entirely.
void GMenu::DrawBackground() {
    if (drawBackground) {
        drawBackground();
        return;
    }
    Registry::Get<MenuBackdrop>().Draw();
}

void GMenu::EndGame() {
    Game& game = Registry::Get<Game>();
    game.simulationRunning = false;
    game.flags &= ~static_cast<uint32_t>(Game::kModalDialog);
    LogLine("game ended for the main menu");
    if (WindowManager* windows = Registry::Find<WindowManager>()) windows->CloseMapWindows();
}

void GMenu::StartScenario(const std::string& name) {
    Game& game = Registry::Get<Game>();
    // The scenario path is built as .\data\maps\<name>.scn; nothing starts unless startLevel is
    // set.
    game.scenarioPath = ".\\data\\maps\\" + name + ".scn";
    if (startLevel) startLevel();
}

// Without a quit callback the request becomes a platform quit event.
void GMenu::RequestQuit() {
    if (quit)
        quit();
    else
        PushQuit();
}
