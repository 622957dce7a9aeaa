/*
 * Runs the program from start to exit. It sets the data root and makes the save and debug folders,
 * installs a virtual clock when a fixed step is asked for, starts SDL, and opens the window unless
 * the run is headless. It then calls GameMain once and loops, polling platform events and calling
 * GameProc, until AppState.running is false. HandleEvents and Run share the AppState kept in the
 * Registry. On the way out it stamps and summarises the playtest manager, destroys every Registry
 * manager, then the window and SDL, and finally removes the clock.
 */
#include "shell/Application.h"

#include <cstdio>
#include <memory>

#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Window.h"
#include "shell/AppState.h"
#include "shell/DebugLog.h"
#include "shell/GameMain.h"
#include "shell/PlaytestManager.h"

void Application::HandleEvents() {
    AppState& app = Registry::Get<AppState>();
    PlatformEvent e;
    // The loop re-checks app.running on every event, so once that flag is cleared, any events left
    // in the queue are not handled.
    while (app.running && platform_events::Poll(e)) {
        switch (e.type) {
        case PlatformEvent::kQuit:
            LogLine("WM_DESTROY received");
            ReleaseResources();
            PostQuit(0);
            break;
        case PlatformEvent::kFocusGained:
            // The focus handlers run only on a real change, so a repeated gain or loss event does
            // nothing.
            if (!app.active) OnFocusGained();
            break;
        case PlatformEvent::kFocusLost:
            if (app.active) OnFocusLost();
            break;
        default:
            break;
        }
    }
}

int Application::Run() {
    if (!options_.root.empty()) paths::SetRoot(options_.root);
    fs_util::MakeDirectories("savegames");
    fs_util::MakeDirectories("debugdata");

    std::unique_ptr<VirtualClock> virtualClock;
    // With fixedStepMs set, time comes only from the virtual clock, which moves by that step after
    // each game pass. For example, 20 gives exactly 20 ms per GameProc whatever the wall time is.
    if (options_.fixedStepMs > 0) {
        virtualClock = std::make_unique<VirtualClock>();
        clock_source::Install(virtualClock.get());
    }

    Registry::Get<PlaytestManager>().Stamp(PlaytestManager::kApplicationStart);
    if (!platform_video::Init(options_.headless)) {
        std::fprintf(stderr, "Failed to start SDL: %s\n", platform_video::LastError().c_str());
        return 1;
    }
    msgbox::EnableDialogs(!options_.headless);
    Window window;
    if (!options_.headless && !window.Create("Corvanta", 800, 600)) {
        msgbox::Show("Failed to CreateWindow", platform_video::LastError(), msgbox::Kind::Information);
        platform_video::Quit();
        return 0;
    }

    AppState& app = Registry::Get<AppState>();
    GameMain();
    // GameMain may already have asked for shutdown, in which case the loop is never entered.
    app.running = !app.shuttingDown;
    app.active = true;

    long passes = 0;
    while (app.running) {
        HandleEvents();
        if (!app.running) break;
        if (app.active && !app.shuttingDown) {
            GameProc();
            ++passes;
            if (virtualClock) virtualClock->Advance(options_.fixedStepMs);
        }
        // A negative frames value means no limit. Passes count only GameProc calls, so a limit of
        // 100 ends the run after the 100th game pass, however long the window sat inactive.
        if (options_.frames >= 0 && passes >= options_.frames) {
            LogLine("WM_DESTROY received");
            ReleaseResources();
            PostQuit(0);
        }
    }
    ReleaseResources();

    // The code is read before Registry::Reset destroys the AppState that holds it.
    const int code = app.exitCode;
    PlaytestManager& playtest = Registry::Get<PlaytestManager>();
    playtest.Stamp(PlaytestManager::kApplicationEnd);
    playtest.Summarise();
    Registry::Reset();
    window.Destroy();
    platform_video::Quit();
    // The clock is removed before the unique_ptr frees the virtual clock that it points to.
    clock_source::Install(nullptr);
    return code;
}
