#include "app/GameMain.h"

#include <algorithm>


#include "business/AgentList.h"
#include "business/Company.h"
#include "business/MessageSystem.h"
#include "business/ScreenQueue.h"
#include "engine/D3DEngine.h"
#include "engine/DataBounds.h"
#include "engine/EngineLog.h"
#include "engine/InputManager.h"
#include "engine/Profiler.h"
#include "engine/SoundManager.h"
#include "engine/TextEngine.h"
#include "gui/DialogBox.h"
#include "gui/MessageScreen.h"
#include "gui/NumberEntry.h"
#include "gui/GCursor.h"
#include "gui/GHelp.h"
#include "gui/GMenu.h"
#include "gui/GUIManager.h"
#include "gui/ScreenInbox.h"
#include "gui/TextEntry.h"
#include "gui/FinanceWindow.h"
#include "gui/GWindow.h"
#include "gui/TileWindows.h"
#include "gui/WindowManager.h"
#include "gui/WindowSkin.h"
#include "people/CargoManager.h"
#include "people/EmotionEngine.h"
#include "people/MarketBalance.h"
#include "people/PersonManager.h"
#include "platform/CRand.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/Window.h"
#include "app/AppState.h"
#include "app/DrawScreen.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"
#include "app/LoadingScreen.h"
#include "shell/PlaytestManager.h"
#include "shell/Settings.h"
#include "shell/StringDatabase.h"
#include "ships/ModuleTable.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "ships/Faults.h"
#include "world/Destinations.h"
#include "world/GSaveGamemanager.h"
#include "world/LevelHeader.h"
#include "world/GCourseSetter.h"
#include "world/ScenarioFile.h"
#include "world/TileEngine.h"

namespace {
bool ShuttingDown() { return Registry::Get<AppState>().shuttingDown; }

void Stage(float progress, const char* caption) { Registry::Get<LoadingScreen>().SetStage(progress, caption); }

// The sound manager once start-up has made it; never creates one.
SoundManager* Sound() { return Registry::Find<SoundManager>(); }
constexpr int kMusicChannel = 14;
constexpr int kTowChannel = 10;

// Start-up and every restore: fresh text engine, both fonts, body font selected.
void LoadFonts() {
    TextEngine& text = Registry::Get<TextEngine>();
    text.Init(Registry::Find<D3DEngine>());
    Font* body = text.LoadFont("data\\charwidth.dat", "font", 12);
    GASSERT(body != nullptr);
    Font* hyperion = text.LoadFont("data\\hyperion.dat", "hyperion", 12);
    if (GASSERT(hyperion != nullptr)) hyperion->spacing = 2;
    text.SelectFont("font");
}

// Presses, releases, the wheel and Return reach the windows of the map screen.
void ConnectWindows(InputManager& input) {
    InputHooks& h = input.hooks;
    h.mapLeftPress = [] { MapOnLeftClick(); };
    h.endDragAt = [](int x, int y) { return Registry::Get<WindowManager>().EndDragAt(x, y); };
    h.scrollGui = [](int step) {
        WindowManager& windows = Registry::Get<WindowManager>();
        windows.ReadPointer();
        windows.Wheel(step);
    };
    h.triggerDefault = [] { Registry::Get<WindowManager>().TriggerDefault(); };
    h.closeMapWindows = [] { Registry::Get<WindowManager>().CloseMapWindows(); };
}

// The galaxy map: course plotting, map clicks, arrow-key scrolling and the map windows' keys.
void ConnectMap(InputManager& input) {
    InputHooks& h = input.hooks;
    h.courseSetting = [] {
        const TileEngine* map = Registry::Find<TileEngine>();
        return Registry::Get<Game>().screenMode == Game::kInGame && map && map->IsCourseMode();
    };
    h.plotCourse = [] {
        int x = 0, y = 0;
        MapCursor(x, y);
        Registry::Get<GCourseSetter>().Confirm(x, y);
    };
    h.cancelCourseSetting = [] { Registry::Get<TileEngine>().SetCourseMode(0); };
    h.mapRightClick = [] { MapOnRightClick(); };
    h.scrollMap = [](int dx, int dy) {
        if (Registry::Get<Game>().screenMode == Game::kInGame) Registry::Get<TileEngine>().Scroll(dx, dy);
    };
    h.arrangeMapWindows = [] { TileWindows(Registry::Get<WindowManager>()); };
    h.financeWindowOpen = [] { return Registry::Get<WindowManager>().FindByKind(GWindow::kFinance) != nullptr; };
    h.openFinanceWindow = [] { FinanceWindow::Open(Registry::Get<WindowManager>()); };
    // Planet and ship windows hide while a course is plotted.
    Registry::Get<WindowManager>().courseSetting = [] {
        const TileEngine* map = Registry::Find<TileEngine>();
        return map && map->IsCourseMode();
    };
}

// The software cursor is the mouse position everyone reads.
void ConnectCursor(InputManager& input) {
    InputHooks& h = input.hooks;
    h.cursorPosition = [](int& x, int& y) {
        const GCursor& cursor = Registry::Get<GCursor>();
        x = cursor.x;
        y = cursor.y;
    };
    h.moveCursor = [](int dx, int dy) { Registry::Get<GCursor>().Move(dx, dy); };
    h.setCursorFlags = [](int mask, bool on) { Registry::Get<GCursor>().SetFlags(mask, on); };
    h.cursorToPointer = [] { Registry::Get<GCursor>().SetCaret(false); };
}

// The menu starts levels, changes the display and quits through the program's top.
void ConnectMenu(GMenu& menu) {
    menu.startLevel = [] { StartNewGame(); };
    menu.applyDisplay = [](int width, int height, int depth, bool windowed) {
        Game& game = Registry::Get<Game>();
        WriteIntKey("config", "IsWindowed", windowed ? 1 : 0, kConfigFile);
        game.screenWidth = width;
        game.screenHeight = height;
        game.colorDepth = depth;
        RestoreResources();
        if (ShuttingDown()) return;
        Registry::Get<GCursor>().ResetTimer();
        WindowManager& windows = Registry::Get<WindowManager>();
        windows.CloseMapWindows();
        windows.BuildToolBar();
        windows.LayoutAll();
        Registry::Get<GMenu>().Rebuild();
    };
    menu.quit = [] { PostQuit(); };
}

// What the keys and the mouse act on. Subsystems that do not exist yet leave
// their hooks empty (the input manager then does nothing for them).
void ConnectInput(InputManager& input) {
    InputHooks& h = input.hooks;
    h.inMenu = [] { return Registry::Get<Game>().screenMode == Game::kMainMenu; };
    h.dialogOpen = [] { return (Registry::Get<Game>().flags & Game::kModalDialog) != 0; };
    h.tutorialRunning = [] { return Registry::Get<Game>().tutorialRunning; };
    h.inputDebug = [] { return Registry::Get<DebugLog>().Has(DebugLog::kInput); };
    h.screenSize = [](int& w, int& hgt) {
        const Game& game = Registry::Get<Game>();
        w = game.screenWidth;
        hgt = game.screenHeight;
    };
    h.countPlaytest = [](int event) { Registry::Get<PlaytestManager>().Count(event); };
    h.setGameSpeed = [](int speed) { Registry::Get<GDate>().SetSpeed(speed); };
    h.toggleShowRoute = [] { Registry::Get<Settings>().ToggleFlag(Settings::kShowRoute); };
    h.playSound = [](int n) { Registry::Get<Game>().PlaySound(n); };
    h.togglePause = [] { Registry::Get<Game>().TogglePause(); };
    h.enterMenu = [](int screen) {
        Registry::Get<GMenu>().Enter(screen);
        Registry::Get<Game>().screenMode = Game::kMainMenu;
    };
    // Keys typed at the menu feed the cheat words, then the menu screen.
    h.menuKey = [](int code) {
        Company::CheatKey(code);
        Registry::Get<GMenu>().Key(code);
    };
    h.menuLeftPress = [] { Registry::Get<GMenu>().Click(); };
    h.openHelp = [] {
        GHelp& help = Registry::Get<GHelp>();
        help.OpenHelp(help.TopicForContext());
    };
    ConnectCursor(input);
    h.selectNextShip = [] {
        if (Registry::Get<Game>().screenMode == Game::kInGame) Registry::Get<ShipManager>().SelectNextShip();
    };
    h.dockWaitingShip = [] {
        if (Registry::Get<Game>().screenMode == Game::kInGame) Registry::Get<ShipManager>().DockSelectedShip();
    };
    h.toggleWindowed = [] {
        ToggleWindowed();
        // The options screen now starts from the new setting.
        if (GMenu* menu = Registry::Find<GMenu>(); menu && menu->Number() == GMenu::kOptions) menu->Current().Activate();
    };
    h.openDialog = [](int type) {
        if (Registry::Get<Game>().screenMode == Game::kInGame) DialogBox::OpenType(type);
    };
    ConnectWindows(input);
    ConnectMap(input);
}

// Keys go to the text- or number-entry reader of an open dialog, else to the
// input manager's shortcuts; then the mouse and the scroll arrows.
void ReadInput(const Game& game) {
    InputManager* input = Registry::Find<InputManager>();
    if (!input) return;
    if (game.flags & Game::kTextEntry) {
        const bool shift = input->KeyHeld(TextEntry::kKeyLeftShift) || input->KeyHeld(TextEntry::kKeyRightShift);
        Registry::Get<TextEntry>().Pass(input->FetchKeyboardEvents(), shift);
    } else if (game.flags & Game::kNumberEntry) {
        Registry::Get<NumberEntry>().Pass(input->FetchKeyboardEvents());
    } else {
        input->ReadKeyboardEvents();
    }
    input->ReadMouse();
    input->PollScrollKeys();
}

// The pass's picture goes to the screen: close the scene and present it.
void PresentFrame() {
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.EndRender();
    renderer.Flip();
}

// Once per pass, after the last flush: the next frame's text starts at the front.
void ResetTextQueue() {
    if (TextEngine* text = Registry::Find<TextEngine>(); text && text->Initialised()) text->ResetQueue();
}

constexpr const char* kRendererProblem =
    "Problem starting the display. Check that your graphics drivers are installed and working.";
constexpr const char* kPreloadSurfaces = ".\\data\\preload.muf";
constexpr const char* kPreloadTextures = ".\\data\\preloadtex.muf";
constexpr const char* kTextures = ".\\data\\textures.muf";
constexpr const char* kStartBackdrop = "data/maps/bk1.dat";

}  // namespace

void ReadScreenMode(Game& game) {
    game.screenHeight = ReadIntKey("pref", "SCREEN_HEIGHT", kConfigFile);
    game.screenWidth = ReadIntKey("pref", "SCREEN_WIDTH", kConfigFile);
    game.colorDepth = ReadProfileInt("pref", "ColorDepth", 32, kConfigFile);
    // A first run has no mode yet; the smallest mode the options offer is safe.
    if (game.screenWidth < DataBounds::kScreenMinWidth || game.screenHeight < DataBounds::kScreenMinHeight) {
        game.screenWidth = DataBounds::kScreenMinWidth;
        game.screenHeight = DataBounds::kScreenMinHeight;
    }
    // Every pixel costs memory and drawing time: no larger than the display
    // offers, and a fixed most without one.
    int maxWidth = DataBounds::kScreenMaxWidth, maxHeight = DataBounds::kScreenMaxHeight;
    if (int w = 0, h = 0; platform_video::DesktopSize(w, h)) {
        maxWidth = std::clamp(w, DataBounds::kScreenMinWidth, maxWidth);
        maxHeight = std::clamp(h, DataBounds::kScreenMinHeight, maxHeight);
    }
    game.screenWidth = static_cast<int>(
        DataBounds::Whole(kConfigFile, "pref", "SCREEN_WIDTH", game.screenWidth, DataBounds::kScreenMinWidth, maxWidth));
    game.screenHeight = static_cast<int>(DataBounds::Whole(kConfigFile, "pref", "SCREEN_HEIGHT", game.screenHeight,
                                                           DataBounds::kScreenMinHeight, maxHeight));
}

void GameMain() {
    diag::SetFatalEnd([] {
        ReleaseResources();
        PostQuit();
    });
    diag::SetFatalProblem([](const std::string& text) { ReportFatalProblem(text); });
    // Every box (assertion reports, fatal ends, data problems) leaves full screen
    // first; the renderer goes back to full screen at its next frame.
    msgbox::SetBeforeDialog([] {
        if (D3DEngine* renderer = Registry::Find<D3DEngine>()) renderer->RestoreDisplay();
    });
    engine_log::SetErrorBoxHandler([](const std::string& t) { ShowErrorBox(t); });
    engine_log::SetDebugLogHandler([](const std::string& t) { LogLine(t); });

    Game& game = Registry::Get<Game>();
    game.flags = 0;
    Registry::Get<DebugLog>().Open(kBuildString);
    game.LoadConfig();
    ReadScreenMode(game);
    if (ShuttingDown()) return;

    D3DEngine& renderer = Registry::Get<D3DEngine>();
    if (!renderer.Initialise(renderer.AttachedWindow(), game.screenWidth, game.screenHeight, game.colorDepth, false,
                             false)) {
        ReportFatalProblem(kRendererProblem);
        return;
    }
    // What the loading screen shows.
    renderer.LoadSurfaceList(kPreloadSurfaces);
    renderer.LoadTextureList(kPreloadTextures);

    Registry::Get<LoadingScreen>().Reset();
    Stage(0.0f, "LOADING GRAPHICS");
    Registry::Get<Settings>().Load();
    Registry::Get<WindowSkin>().Load();
    renderer.LoadSurfaceList(kConfigFile);
    renderer.LoadTextureList(kTextures);

    Stage(0.15f, "LOADING TEXTMANAGER");
    LoadFonts();
    crand::Seed(1);
    Stage(0.2f, "LOADING SOUNDS");
    SoundManager& sound = Registry::Get<SoundManager>();
    sound.Initialise();
    float soundProgress = 0.0f;
    sound.LoadSounds([&soundProgress](const std::string& path) {
        Stage(soundProgress, path.c_str());
        soundProgress += 0.02f;
    });
    game.ReadVolumes();
    Stage(0.5f, "INITIALISING EE");
    Registry::Get<EmotionEngine>().LoadSettings();
    Stage(0.55f, "INITIALISING GAME");
    InstallSaveHooks(true);
    InputManager& input = Registry::Get<InputManager>();
    input.Initialise();
    ConnectInput(input);
    Registry::Get<Faults>();  // the fault catalogue loads as it is built
    Stage(0.6f, "INITIALISING PALLETTE");
    Stage(0.65f, "INITIALISING MAP");
    Stage(0.7f, "INITIALISING MENU");
    Registry::Get<GHelp>().LoadHelp();
    {
        GMenu& menu = Registry::Get<GMenu>();
        ConnectMenu(menu);
        menu.Init();
        GCursor& cursor = Registry::Get<GCursor>();
        cursor.x = game.screenWidth / 2;
        cursor.y = game.screenHeight / 2;
        cursor.ResetTimer();
    }
    Stage(0.75f, "INITIALISING STARFIELD");
    {
        TileEngine& map = Registry::Get<TileEngine>();
        map.LoadMapSize();
        map.LoadBackdrop(kStartBackdrop);
    }
    Stage(0.85f, "INITIALISING MINIMAP");
    Stage(1.0f, "LOADING MAIN MENU");
    game.screenMode = Game::kMainMenu;
    sound.PlayLooped(kMusicChannel);
    game.UpdateFrameTimer();
}

void GameProc() {
    if (ShuttingDown()) return;
    Game& game = Registry::Get<Game>();
    Profiler& profiler = Registry::Get<Profiler>();
    DebugLog& log = Registry::Get<DebugLog>();
    profiler.FrameStart();
    if (log.Has(DebugLog::kFrame)) {
        log.Restart();
        log.Write("GameProc()");
    }
    game.UpdateFrameTimer();
    if (SoundManager* sound = Sound(); sound && sound->Enabled()) {
        // A silent game has nothing to feed; a failing stream is logged once until it recovers.
        AppState& app = Registry::Get<AppState>();
        const bool ok = sound->UpdateStream(kMusicChannel);
        if (!ok && !app.streamFailing) LogLine("failed to update streamed sound");
        app.streamFailing = !ok;
    }
    ReadInput(game);
    Registry::Get<GCursor>().EndPass();

    if (game.screenMode == Game::kMainMenu) {
        Registry::Get<ScreenInbox>().TakeFromRules();
        Registry::Get<WindowManager>().ReadPointer();
        GMenu& menu = Registry::Get<GMenu>();
        menu.UpdateMenu();
        menu.Frame();
        return;
    }

    // The message screen of a level started before the windows existed.
    if (!MessageScreen::Find()) MessageScreen::ResetScreen();
    if (game.simulationRunning) AdvanceWorld();
    // What the pass said, asked and played reaches the screen and the speakers.
    Registry::Get<ScreenInbox>().TakeFromRules();
    if (game.simulationRunning) {
        // Edge scrolling and the course setter run while paused too.
        int mx = 0, my = 0;
        MapCursor(mx, my);
        Registry::Get<TileEngine>().Update(mx, my);
    }
    DrawScreen();
    profiler.FrameEnd();
    // The cursor and its bubble over everything, once the text is out.
    Registry::Get<GCursor>().Draw();
    ResetTextQueue();
    PresentFrame();
}

void AdvanceWorld() {
    Game& game = Registry::Get<Game>();
    if (!game.simulationRunning || game.IsPaused()) return;
    game.CheckFrameSpeed();
    Registry::Get<GDate>().Advance();
    Registry::Get<ShipManager>().MoveAll();
    Registry::Get<AgentList>().UpdateAll();
    Registry::Get<TileEngine>().UpdateTwinkle(game.frameFactor);
}

void StartNewGame() {
    LogLine("------------Startnewgame selected");
    LoadLevel();
    Game& game = Registry::Get<Game>();
    game.simulationRunning = true;
    game.screenMode = Game::kInGame;
    Registry::Get<GDate>().SetDate(0, 0, 0);
    // Every game but a freeform one starts paused behind its briefing.
    if (game.gameType != Game::kFreeform) {
        DialogRequest briefing;
        briefing.type = DialogRequest::kBriefing;
        for (const std::string& paragraph : game.header.briefing) {
            if (paragraph.empty() || paragraph == " ") continue;
            if (!briefing.text.empty()) briefing.text += " ";
            briefing.text += paragraph;
        }
        briefing.Offer(DialogRequest::kEndBriefing, [] { Registry::Get<Game>().SetPaused(false); });
        Registry::Get<ScreenQueue>().Ask(std::move(briefing));
    }
    // The briefing button depends on the level.
    if (WindowManager* windows = Registry::Find<WindowManager>()) windows->BuildToolBar();
}

void LoadLevel() {
    LogLine("Starting LoadLevel()");
    if (SoundManager* sound = Sound()) {
        sound->Stop(kMusicChannel);
        sound->Stop(kTowChannel);
    }
    Game& game = Registry::Get<Game>();
    LoadingScreen& loading = Registry::Get<LoadingScreen>();
    loading.Reset();
    Stage(0.0f, "LOADING SCENARIO DATA");
    game.ResetCompanies();
    game.NameRivals();
    // Nothing said or asked about the previous level survives it.
    Registry::Get<MessageSystem>().ClearQueue();
    Registry::Get<ScreenQueue>().Clear();
    if (ScreenInbox* inbox = Registry::Find<ScreenInbox>()) inbox->Clear();
    if (Registry::Find<WindowManager>()) {
        DialogBox::DismissAll();
        MessageScreen::ResetScreen();
    }
    // The trading view of the previous level's ship and planet goes with it.
    if (GUIManager* view = Registry::Find<GUIManager>()) view->CloseTradingView();
    game.flags = 0;
    const ScenarioFile scenario(game.scenarioPath);
    game.activeDestinations = LevelHeader::ReadActiveDestinations(scenario);
    game.levelOver = false;
    Registry::Get<GDate>().ReadSpeeds();
    game.header.Read(scenario, game.gameType);
    game.victory.Load(game.header);
    game.bankruptcyReported = false;
    game.activeDestinations = game.header.activeDestinations;
    {
        TileEngine& map = Registry::Get<TileEngine>();
        map.Release();
        map.LoadMapSize();
        map.LoadBackdrop(kStartBackdrop);
        map.ReadBackdropKey(game.header.backdrop);
        map.SetCourseMode(0);
    }
    for (size_t c = 1; c < game.companies.size(); ++c) game.companies[c].cash = 6000;
    game.Player().cash = game.header.creditsAtStart;
    Stage(0.5f, "LOADING LEVEL SPECIFIC GRAPHICS");
    Stage(0.1f, "LOADING DESTINATION DATA");
    Registry::Get<Destinations>().Load(scenario, game.activeDestinations);
    Stage(0.25f, "LOADING CARGO DATA");
    {
        CargoManager& cargo = Registry::Get<CargoManager>();
        cargo.LoadCategories();
        cargo.PlaceLevelCargo(scenario, game.gameType);
    }
    Stage(0.3f, "LOADING MODULE DATA");
    Registry::Get<ModuleTable>().SeedMarket(scenario, game.gameType);
    Stage(0.4f, "LOADING SHIP DATA");
    Registry::Get<ShipManager>().LoadFromScenario(scenario);
    Stage(0.5f, "LOADING CHARACTER DATA");
    {
        // Scenario persons name their ship by number; the fleet is already loaded.
        ShipManager& ships = Registry::Get<ShipManager>();
        std::vector<GameObject*> fleet;
        for (int i = 0; i < ships.Count(); ++i) fleet.push_back(ships.GetShip(i));
        Registry::Get<PersonManager>().CreatePeople(PersonManager::PoolSize(game.scenarioPath), scenario, fleet);
    }
    Stage(0.75f, "LOADING CREW");
    Stage(0.85f, "INITIALISING AI");
    Registry::Get<AgentList>().Build();
    LogLine("Ending LoadLevel()");
    Stage(1.0f, "STARTING GAME");
    Registry::Get<MarketBalance>().Reset();
    if (SoundManager* sound = Sound()) sound->PlayLooped(kMusicChannel);
    if (game.gameType != Game::kFreeform) game.SetPaused(true);
}

void InstallSaveHooks(bool autosave) {
    GSaveGamemanager& saves = Registry::Get<GSaveGamemanager>();
    saves.levelLoader = LoadLevel;
    saves.autosaveAllowed = autosave;
    if (autosave) saves.ReadAutosaveSetting();
    // The saved game carries the map's scroll position.
    saves.readMapScroll = [] {
        const TileEngine& map = Registry::Get<TileEngine>();
        return GSaveGamemanager::MapRecord{map.ScrollX(), map.ScrollY()};
    };
    saves.applyMapScroll = [](const GSaveGamemanager::MapRecord& at) { Registry::Get<TileEngine>().SetScroll(at.x, at.y); };
    saves.afterLoad = [] {
        // No window of the game that was running stays open; the briefing button depends on the level.
        if (WindowManager* windows = Registry::Find<WindowManager>()) {
            windows->CloseMapWindows();
            windows->BuildToolBar();
        }
    };
}

void LevelCompleted() {
    // At once here; the rules' own call asks through the screen queue.
    if (SoundManager* sound = Sound()) sound->Stop(kTowChannel);
    Registry::Get<Game>().LevelCompleted();
}

void RestoreResources() {
    // Everything on the device is rebuilt: the mode, then the lists in the restore order.
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    Game& game = Registry::Get<Game>();
    renderer.ChangeScreenRes(game.screenWidth, game.screenHeight, renderer.AttachedWindow());
    if (!renderer.HasDevice()) {
        ReportFatalProblem(kRendererProblem);
        return;
    }
    // A refused mode leaves the previous one running: that is the one written back.
    game.screenWidth = renderer.ScreenWidth();
    game.screenHeight = renderer.ScreenHeight();
    renderer.LoadSurfaceList(kPreloadSurfaces);
    renderer.LoadSurfaceList(kConfigFile);
    renderer.LoadTextureList(kPreloadTextures);
    renderer.LoadTextureList(kTextures);
    // The font textures belonged to the old device: start the text engine afresh.
    if (TextEngine* text = Registry::Find<TextEngine>(); text && text->Initialised()) {
        text->Shutdown();
        LoadFonts();
    }
}

void ToggleWindowed() {
    DebugLog& log = Registry::Get<DebugLog>();
    const bool debug = log.Has(DebugLog::kSystem);
    if (debug) LogLine("ChangeVideoMode");
    D3DEngine* renderer = Registry::Find<D3DEngine>();
    const bool windowed = renderer ? renderer->IsWindowed() : ReadProfileInt("config", "IsWindowed", 0, kConfigFile);
    WriteIntKey("config", "IsWindowed", windowed ? 0 : 1, kConfigFile);
    if (renderer && renderer->HasDevice()) RestoreResources();
    if (debug) LogLine("finished Applying Changes");
}

void ReleaseResources() {
    AppState& app = Registry::Get<AppState>();
    if (app.released) return;
    app.released = true;
    if (SoundManager* sound = Sound()) sound->Stop(kMusicChannel);
    LogLine("Releasing Resources");
    Game& game = Registry::Get<Game>();
    WriteIntKey("pref", "SCREEN_HEIGHT", game.screenHeight, kConfigFile);
    WriteIntKey("pref", "SCREEN_WIDTH", game.screenWidth, kConfigFile);
    WriteIntKey("pref", "ColorDepth", game.colorDepth, kConfigFile);
    WriteIntKey("pref", "Difficulty", Registry::Get<Settings>().Difficulty(), kConfigFile);
    WriteIntKey("pref", "RefuelMode", game.refuelMode, kConfigFile);
    Registry::Get<Settings>().WriteFlags();
    WriteStringKey("pref", "companyname", game.Player().name, kConfigFile);
    if (TextEngine* text = Registry::Find<TextEngine>()) text->Shutdown();
    if (D3DEngine* renderer = Registry::Find<D3DEngine>()) renderer->Release();
    if (InputManager* input = Registry::Find<InputManager>()) input->Release();
    if (SoundManager* sound = Sound()) sound->Release();
    Registry::Get<DebugLog>().Close();
}

void ReportFatalProblem(const std::string& text) {
    // A full-screen display would hide the box: give it back to the desktop first.
    Registry::Get<D3DEngine>().RestoreDisplay();
    AppState& app = Registry::Get<AppState>();
    app.shuttingDown = true;
    ReleaseResources();
    msgbox::Show("CORVANTA: Problem Detected", text, msgbox::Kind::Warning);
    PostQuit(1);
}

void ShowErrorBox(const std::string& text) {
    LogLine(text);
    if (D3DEngine* renderer = Registry::Find<D3DEngine>()) renderer->RestoreDisplay();
    msgbox::Show(" CORVANTA: ERROR", text, msgbox::Kind::Warning);
}

void PostQuit(int code) {
    AppState& app = Registry::Get<AppState>();
    app.running = false;
    app.shuttingDown = true;
    if (code != 0) app.exitCode = code;
}

void OnFocusGained() {
    AppState& app = Registry::Get<AppState>();
    app.active = true;
    LogLine("active app message");
    // The window keeps its size and place and the renderer its textures; only
    // a device that reports them lost is rebuilt (OnDeviceLost). The next pass
    // draws the screen again.
    if (SoundManager* sound = Sound()) sound->PlayLooped(kMusicChannel);
}

void OnDeviceLost(bool texturesLost) {
    LogLine(texturesLost ? "render device reset: rebuilding the display" : "render targets reset");
    // Lost render targets only need the next frame; lost textures need everything reloaded.
    if (texturesLost && Registry::Get<AppState>().running) RestoreResources();
}

void OnFocusLost() {
    Registry::Get<AppState>().active = false;
    if (SoundManager* sound = Sound()) sound->Stop(kMusicChannel);
    LogLine("Deactivate app message");
}
