/*
 * Draws one frame and routes map clicks. MapCursor supplies the cursor for both. DrawScreen issues
 * the map, queued routes, planets, ships, queued text, dock icons, windows, the dock-tag bubble
 * and the course setter, in that order, but only in the in-game mode. The outline is drawn in
 * every mode. The click handlers return true once something takes the click: windows come first
 * for left clicks, and a course-setting cancel comes first for right clicks.
 */
#include "app/DrawScreen.h"

#include <string>

#include "engine/D3DEngine.h"
#include "engine/InputManager.h"
#include "engine/TextEngine.h"
#include "gui/GWindow.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "ships/ShipView.h"
#include "world/Destinations.h"
#include "world/GCourseSetter.h"
#include "world/TileEngine.h"

namespace {
constexpr uint32_t kScreenOutline = 0xFFC0C0C0;
}

// The -1000 default stays when no InputManager is registered, which puts the cursor off the
// screen.
void MapCursor(int& x, int& y) {
    x = y = -1000;
    if (const InputManager* input = Registry::Find<InputManager>()) input->CursorPosition(x, y);
}

namespace {
void ShowDockTagBubble(const ShipView& view) {
    // The tag under the cursor explains itself through the bubble help, unless
    // a window lies over it.
    WindowManager& windows = Registry::Get<WindowManager>();
    // Any window that contains the pointer suppresses the bubble.
    for (int i = 0; i < windows.Count(); ++i)
        if (const GWindow* w = windows.GetWindow(i); w && w->Contains(view.mouseX, view.mouseY)) return;
    Destinations& planets = Registry::Get<Destinations>();
    // Planets are tried in index order, and the first non-empty hover text is the only bubble
    // shown.
    for (int i = 0; i < planets.Count(); ++i) {
        const std::string& text = planets.Find(i)->dockIcon.HoverBubble();
        if (!text.empty()) {
            windows.ShowBubble(text, view.mouseX, view.mouseY);
            return;
        }
    }
}
}  // namespace

void DrawScreen() {
    DebugLog& log = Registry::Get<DebugLog>();
    // The start and end lines go to the log only when the system category is enabled.
    const bool debug = log.Has(DebugLog::kSystem);
    if (debug) LogLine("Start DrawScreen()");
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.BeginRender();
    Game& game = Registry::Get<Game>();
    int mx = 0, my = 0;
    MapCursor(mx, my);
    WindowManager& windows = Registry::Get<WindowManager>();
    // The pointer is read before UpdateAll, so the windows see this frame's position.
    windows.ReadPointer();
    if (game.screenMode == Game::kInGame) {
        TextEngine* text = Registry::Find<TextEngine>();
        // The text engine is optional. Without it, or before it is initialised, font selection and
        // the text queue are skipped.
        const bool haveText = text && text->Initialised();
        if (haveText) text->SelectFont("hyperion");
        TileEngine& map = Registry::Get<TileEngine>();
        map.Draw();
        map.RenderRouteQueue();
        // One view built from the cursor is shared by planets and ships for this frame.
        const ShipView view = map.View(mx, my);
        Destinations& planets = Registry::Get<Destinations>();
        planets.DrawAll(view);
        Registry::Get<ShipManager>().DrawAll(view);
        if (haveText) {
            // Queued text is processed with "hyperion" selected. The font then switches to "font"
            // for the dock icons and windows that follow.
            text->ProcessTextQueue();
            text->SelectFont("font");
        }
        for (int i = 0; i < planets.Count(); ++i) planets.Find(i)->dockIcon.Draw(view);
        renderer.SetTexture("gui");
        windows.UpdateAll();
        // After the windows, which start each frame's bubble afresh.
        ShowDockTagBubble(view);
        // The course setter is drawn only while the map is in course mode.
        if (map.IsCourseMode()) Registry::Get<GCourseSetter>().Draw(mx, my);
    }
    // The edges are inclusive, so an 800 by 600 screen is outlined from (0,0) to (799,599).
    renderer.DrawRectOutline(Rect{0, 0, game.screenWidth - 1, game.screenHeight - 1}, kScreenOutline);
    if (debug) LogLine("End DrawScreen()");
}

bool MapOnLeftClick() {
    WindowManager& windows = Registry::Get<WindowManager>();
    windows.ReadPointer();
    InputManager* input = Registry::Find<InputManager>();
    // Windows get the click first, along with whether it was a double click.
    if (windows.ClickAt(windows.pointer.x, windows.pointer.y, input && input->DoubleClick())) return true;
    // A click that no window took clears the focus of every window.
    for (int i = 0; i < windows.Count(); ++i)
        if (GWindow* w = windows.GetWindow(i)) w->focused = false;
    const Game& game = Registry::Get<Game>();
    // While a modal dialog is up, the map ignores the click.
    if (game.flags & Game::kModalDialog) return false;
    int mx = 0, my = 0;
    MapCursor(mx, my);
    const ShipView view = Registry::Get<TileEngine>().View(mx, my);
    Destinations& planets = Registry::Get<Destinations>();
    for (int i = 0; i < planets.Count(); ++i)
        if (planets.Find(i)->OnClick(view)) return true;
    // A running tutorial still lets planets take clicks but stops the ships from taking them.
    if (game.tutorialRunning) return false;
    ShipManager& ships = Registry::Get<ShipManager>();
    for (int i = 0; i < ships.Count(); ++i)
        if (Ship* s = ships.GetShip(i); s && s->OnLeftClick(view)) return true;
    return false;
}

bool MapOnRightClick() {
    const Game& game = Registry::Get<Game>();
    // Right clicks are ignored during text entry and outside the in-game mode.
    if (game.flags & Game::kTextEntry) return false;
    if (game.screenMode != Game::kInGame) return false;
    TileEngine& map = Registry::Get<TileEngine>();
    // In course mode, a right click only leaves course mode and counts as handled.
    if (map.IsCourseMode()) {
        map.SetCourseMode(0);
        return true;
    }
    int mx = 0, my = 0;
    MapCursor(mx, my);
    const ShipView view = map.View(mx, my);
    // Ships are tried before the dock icons, so a ship's right click wins when both would take it.
    ShipManager& ships = Registry::Get<ShipManager>();
    for (int i = 0; i < ships.Count(); ++i)
        if (Ship* s = ships.GetShip(i); s && s->OnRightClick(view)) return true;
    Destinations& planets = Registry::Get<Destinations>();
    for (int i = 0; i < planets.Count(); ++i)
        if (planets.Find(i)->dockIcon.OnRightClick(view)) return true;
    return false;
}
