/*
 * Owns the open windows in a vector ordered front to back (index 0 is the front) and routes
 * updates, clicks, drags, wheel steps and rules requests to them. The manager is itself the tool
 * bar, built in the constructor. Closing is deferred: RequestClose records a window's serial, and
 * ProcessCloses removes the windows only when clickDepth_ is zero. This lets a window close itself
 * or others while the manager is walking the list. Every walk that may close windows raises
 * clickDepth_ around it and processes the closes afterwards. Closing a modal window recomputes the
 * game's modal flag from the windows that remain.
 */
#include "gui/WindowManager.h"

#include <algorithm>

#include "business/ScreenRequest.h"
#include "engine/D3DEngine.h"
#include "engine/InputManager.h"
#include "engine/TextEngine.h"
#include "gui/GPlanetWindow.h"
#include "gui/GUIManager.h"
#include "gui/GCursor.h"
#include "gui/GMenu.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/Game.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/Destination.h"
#include "world/Destinations.h"
#include "world/GCourseSetter.h"
#include "world/TileEngine.h"

namespace {
struct Box {
    float l, t, r, b;
};
Box BoxOf(const GWindow& w) { return {w.x, w.y, w.x + w.width, w.y + w.height}; }
// The overlapping area of two boxes, or 0 when they only touch or are apart. For example,
// (0,0,100,100) and (50,80,200,300) overlap 50 × 20 = 1000.
float Intersection(const Box& a, const Box& b) {
    const float w = std::min(a.r, b.r) - std::max(a.l, b.l);
    const float h = std::min(a.b, b.b) - std::max(a.t, b.t);
    return (w > 0 && h > 0) ? w * h : 0.0f;
}
// Windows of these kinds are never focused or raised by Activate.
bool NeverActivated(int kind) { return kind == 9 || kind == 10 || kind == 12 || kind == 13; }
bool ModalOpen() { return (Registry::Get<Game>().flags & Game::kModalDialog) != 0; }
}  // namespace

WindowManager::WindowManager() { BuildToolBar(); }

WindowManager::~WindowManager() = default;

bool WindowManager::CanDraw() {
    const D3DEngine* renderer = Registry::Find<D3DEngine>();
    const TextEngine* text = Registry::Find<TextEngine>();
    // Both a renderer with a device and an initialised text engine are needed before anything is
    // drawn.
    return renderer && renderer->HasDevice() && text && text->Initialised();
}

void WindowManager::ReadPointer() {
    const InputManager* input = Registry::Find<InputManager>();
    // Without an input manager the pointer keeps its last values.
    if (!input) return;
    input->CursorPosition(pointer.x, pointer.y);
    pointer.leftHeld = input->LeftButtonHeld();
    pointer.flags = input->CursorFlags();
}

GWindow* WindowManager::GetWindow(int index) const {
    // An out-of-range index gives null.
    if (!GASSERT(index >= 0 && index < Count())) return nullptr;
    return windows_[static_cast<size_t>(index)].get();
}

GWindow& WindowManager::Add(std::unique_ptr<GWindow> window) {
    // Serials only increase, so a stale serial held by a close request or a rules request finds
    // nothing rather than a newer window.
    window->serial = nextSerial_++;
    // New windows go to the front.
    windows_.insert(windows_.begin(), std::move(window));
    return *windows_.front();
}

GWindow& WindowManager::Create() {
    GWindow& w = Add(std::make_unique<GWindow>());
    w.name = "Created in manager";
    return w;
}

GWindow* WindowManager::Open(int kind, int objectId) {
    auto window = std::make_unique<GWindow>();
    GWindow& added = Add(std::move(window));
    // A window whose Init fails is removed at once and null is returned; its serial is used up.
    if (!added.Init(kind, objectId)) {
        Remove(added);
        return nullptr;
    }
    return &added;
}

void WindowManager::BringToFront(GWindow& window) {
    const auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& p) { return p.get() == &window; });
    if (it == windows_.end() || it == windows_.begin()) return;
    // Rotating moves the window to the front and keeps the others in order. For example, [A,B,C,D]
    // with C brought forward becomes [C,A,B,D].
    std::rotate(windows_.begin(), it, it + 1);
}

void WindowManager::Remove(GWindow& window) {
    const auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& p) { return p.get() == &window; });
    if (it != windows_.end()) windows_.erase(it);
}

void WindowManager::RequestClose(GWindow& window) {
    // Repeated requests for the same window are recorded once.
    if (std::find(closing_.begin(), closing_.end(), window.serial) == closing_.end())
        closing_.push_back(window.serial);
    // Outside any walk the close happens at once; inside one it waits for the walk's end.
    if (clickDepth_ == 0) ProcessCloses();
}

void WindowManager::ProcessCloses() {
    std::vector<int> closing;
    // Swapping empties the pending list before the closes are carried out.
    closing.swap(closing_);
    bool modalClosed = false;
    for (int serial : closing) {
        // A window closed twice, or gone meanwhile, is ignored.
        GWindow* w = FindBySerial(serial);
        if (!w) continue;
        w->open = false;
        // A dialog of subtype 20 counts as modal even without the kModal flag.
        if ((w->flags & GWindow::kModal) || (w->kind == kDialog && w->dialogType == 20)) modalClosed = true;
        Remove(*w);
    }
    // The game stays modal while another modal window is still open.
    if (modalClosed) {
        const bool modalLeft =
            std::any_of(windows_.begin(), windows_.end(), [](const auto& w) { return (w->flags & GWindow::kModal) != 0; });
        uint32_t& flags = Registry::Get<Game>().flags;
        // The modal flag stays set if any window with kModal remains and is cleared otherwise.
        flags = modalLeft ? (flags | Game::kModalDialog) : (flags & ~static_cast<uint32_t>(Game::kModalDialog));
    }
}

bool WindowManager::Contains(const GWindow* window) const {
    return std::any_of(windows_.begin(), windows_.end(), [&](const auto& p) { return p.get() == window; });
}

GWindow* WindowManager::FindByKind(int k) const {
    for (const auto& w : windows_)
        if (w->kind == k) return w.get();
    return nullptr;
}

GWindow* WindowManager::FindByName(std::string_view n) const {
    for (const auto& w : windows_)
        if (w->name == n) return w.get();
    return nullptr;
}

GWindow* WindowManager::FindBySerial(int s) const {
    for (const auto& w : windows_)
        if (w->serial == s) return w.get();
    return nullptr;
}

void WindowManager::CloseAllOfKind(int k) {
    ++clickDepth_;
    // Iterating the list directly is possible here because the raised depth keeps RequestClose
    // from removing windows mid-loop.
    for (const auto& w : windows_)
        if (w->kind == k) RequestClose(*w);
    --clickDepth_;
    if (clickDepth_ == 0) ProcessCloses();
}

void WindowManager::CloseMapWindows() {
    ++clickDepth_;
    for (const auto& w : windows_)
        if (w->IsMapWindow()) RequestClose(*w);
    --clickDepth_;
    if (clickDepth_ == 0) ProcessCloses();
}

void WindowManager::LayoutAll() {
    Layout();
    for (const auto& w : windows_) w->Layout();
}

void WindowManager::UpdateAll() {
    ProcessCloses();
    // Once the left button is released, every drag ends.
    if (!pointer.leftHeld)
        for (const auto& w : windows_) w->dragging = false;
    DragTo(pointer.x, pointer.y);
    bubble_.clear();
    // Windows may close or open others while they update: walk a snapshot and
    // leave the removals until the walk is over.
    std::vector<GWindow*> order;
    // The snapshot runs back to front, so the front window updates last.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) order.push_back(it->get());
    ++clickDepth_;
    for (GWindow* w : order)
        if (!w->IsAlwaysOnTop()) w->Update();
    ToolBar::Update();
    for (GWindow* w : order)
        if (w->IsAlwaysOnTop()) w->Update();
    --clickDepth_;
    ProcessCloses();
}

void WindowManager::UpdateDialogs(int subtype) {
    std::vector<GWindow*> order;
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if ((*it)->kind == kDialog && (*it)->dialogType == subtype) order.push_back(it->get());
    ++clickDepth_;
    for (GWindow* w : order) w->Update();
    --clickDepth_;
    ProcessCloses();
}

void WindowManager::UpdateAndCloseDialogs() {
    std::vector<GWindow*> order;
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) order.push_back(it->get());
    ++clickDepth_;
    for (GWindow* w : order) {
        w->Update();
        // Dialogs of subtypes 1 and 2 are closed right after their single update here.
        if (w->kind == kDialog && (w->dialogType == 1 || w->dialogType == 2)) RequestClose(*w);
    }
    --clickDepth_;
    ProcessCloses();
}

bool WindowManager::ClickAt(int px, int py, bool doubleClick) {
    pointer.x = px;
    pointer.y = py;
    GWindow* target = nullptr;
    // Clicks go first to always-on-top windows, then to the tool bar's buttons unless a modal
    // window is open, and then to the frontmost ordinary window under the point. The first taker
    // ends the search.
    for (const auto& w : windows_)
        if (w->IsAlwaysOnTop() && w->Contains(px, py)) {
            target = w.get();
            break;
        }
    bool taken = false;
    ++clickDepth_;
    if (target) {
        target->HandleClick(px, py, doubleClick);
        taken = true;
    } else if (!ModalOpen() && buttons.Click()) {
        // The tool bar is drawn above the ordinary windows, so its buttons come first.
        taken = true;
    } else {
        for (const auto& w : windows_)
            if (!w->IsAlwaysOnTop() && w->Contains(px, py)) {
                w->HandleClick(px, py, doubleClick);
                taken = true;
                break;
            }
    }
    --clickDepth_;
    if (clickDepth_ == 0) ProcessCloses();
    return taken;
}

bool WindowManager::EndDragAt(int px, int py) {
    pointer.leftHeld = false;
    for (const auto& w : windows_) {
        if (!w->Contains(px, py)) continue;
        // While a modal window is open, a non-dialog window under the point keeps its drag, yet
        // the release still counts as taken.
        if (!(ModalOpen() && w->kind != kDialog)) w->dragging = false;
        return true;
    }
    return false;
}

void WindowManager::DragTo(int px, int py) {
    const Game& game = Registry::Get<Game>();
    for (const auto& w : windows_) {
        if (!w->dragging) continue;
        float nx = static_cast<float>(w->dragOffsetX + px);
        float ny = static_cast<float>(w->dragOffsetY + py);
        // The window is kept fully on screen. For example, on a 1024-pixel screen a 300-wide
        // window asked to go to x 900 stops at 724.
        nx = std::max(0.0f, std::min(nx, static_cast<float>(game.screenWidth) - w->width));
        ny = std::max(0.0f, std::min(ny, static_cast<float>(game.screenHeight) - w->height));
        w->x = nx;
        w->y = ny;
        w->Layout();
    }
}

void WindowManager::Wheel(int step) {
    // Pass 0 looks at always-on-top windows and pass 1 at the rest; only the first window under
    // the pointer scrolls.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& w : windows_)
            if (w->IsAlwaysOnTop() == (pass == 0) && w->Contains(pointer.x, pointer.y)) {
                w->Scroll(step);
                return;
            }
}

bool WindowManager::TriggerDefault() {
    if (windows_.empty()) return false;
    GWindow& front = *windows_.front();
    // Only a text box or dialog at the front gets its default button pressed, taken from the
    // window's current tab.
    if (front.kind != kTextBox && front.kind != kDialog) return false;
    ++clickDepth_;
    const bool taken = front.buttons.TriggerDefault(front.currentTab);
    --clickDepth_;
    if (clickDepth_ == 0) ProcessCloses();
    return taken;
}

void WindowManager::Activate(GWindow& window) {
    if (NeverActivated(window.kind) || !window.interactive) return;
    // While a modal window is open, only dialogs can take the focus.
    if (ModalOpen() && window.kind != kDialog) return;
    for (const auto& w : windows_) w->focused = false;
    BringToFront(window);
    window.focused = true;
    window.OnActivated();
}

void WindowManager::PlaceWithoutOverlap(GWindow& window) {
    const Game& game = Registry::Get<Game>();
    // Only map windows count as obstacles here.
    const auto overlaps = [&]() {
        const Box me = BoxOf(window);
        for (const auto& w : windows_)
            if (w.get() != &window && w->IsMapWindow() && Intersection(me, BoxOf(*w)) > 0) return true;
        return false;
    };
    if (overlaps()) {
        const int spanX = static_cast<int>(static_cast<float>(game.screenWidth) - window.width);
        // The vertical range keeps clear of the bottom 125 pixels of the screen.
        const int spanY = static_cast<int>(static_cast<float>(game.screenHeight) - window.height - 125);
        // A window as wide or tall as the screen has nowhere else to go.
        if (spanX > 0 && spanY > 0) {
            const float oldX = window.x, oldY = window.y;
            bool found = false;
            // Up to 8 random spots are tried. If none is clear, the window returns to where it
            // was.
            for (int i = 0; i < 8 && !found; ++i) {
                window.x = static_cast<float>(crand::Next() % spanX);
                window.y = static_cast<float>(crand::Next() % spanY);
                found = !overlaps();
            }
            if (!found) {
                window.x = oldX;
                window.y = oldY;
            }
        }
    }
    window.Layout();
}

float WindowManager::OverlapArea(const GWindow& window) const {
    const Box me = BoxOf(window);
    float area = 0.0f;
    for (const auto& w : windows_)
        if (w.get() != &window) area += Intersection(me, BoxOf(*w));
    return area;
}

void WindowManager::PlaceNear(GWindow& window, float px, float py) {
    const Game& game = Registry::Get<Game>();
    const float sw = static_cast<float>(game.screenWidth), sh = static_cast<float>(game.screenHeight);
    // The window opens away from the nearer screen edge. For example, on a 1024-pixel screen a
    // point at x 800 with a 300-wide window gives x 500.
    window.x = px >= sw / 2 ? px - window.width : px;
    window.y = py >= sh / 2 ? py - window.height : py;
    window.Layout();
    // Beyond 900 square pixels of overlap with any windows, ten random offsets within −200..199 of
    // the first spot are tried, and the one with the least overlap is kept.
    if (OverlapArea(window) > 900.0f) {
        const float baseX = window.x, baseY = window.y;
        float bestX = baseX, bestY = baseY, best = -1.0f;
        for (int i = 0; i < 10; ++i) {
            const float dx = static_cast<float>(crand::Next() % 400 - 200);
            const float dy = static_cast<float>(crand::Next() % 400 - 200);
            window.x = baseX + dx;
            window.y = baseY + dy;
            const float area = OverlapArea(window);
            if (best < 0.0f || area < best) {
                best = area;
                bestX = window.x;
                bestY = window.y;
            }
        }
        window.x = bestX;
        window.y = bestY;
    }
    // Finally the window is clamped inside the screen and below the tool bar. A window wider than
    // the screen ends with the right clamp winning, at a negative x.
    window.x = std::max(0.0f, window.x);
    window.x = std::min(window.x, sw - window.width);
    window.y = std::max(kBarHeight, window.y);
    window.y = std::min(window.y, sh - window.height);
    window.Layout();
}

void WindowManager::ShowBubble(const std::string& text, int px, int py) {
    // UpdateAll clears this text each pass.
    bubble_ = text;
    // The cursor lays the bubble out, fades it in and draws it last.
    Registry::Get<GCursor>().ShowBubble(px, py, text);
}

void WindowManager::Apply(const ScreenRequest& request) {
    if (request.kind == ScreenRequest::kCloseWindow) {
        // The window is found by serial, so a request for a window already closed does nothing.
        if (GWindow* w = FindBySerial(request.window)) RequestClose(*w);
    } else if (request.kind == ScreenRequest::kSelectWindowTab) {
        LogLine("tab change message activated");
    } else if (request.kind == ScreenRequest::kPrepareMenu) {
        // The level ended: the main menu is built again, without resume and save.
        if (GMenu* menu = Registry::Find<GMenu>()) menu->Enter(GMenu::kMain);
    } else {
        ApplyToMap(request);
    }
}

void WindowManager::ApplyToMap(const ScreenRequest& request) {
    TileEngine& map = Registry::Get<TileEngine>();
    ShipManager& ships = Registry::Get<ShipManager>();
    // A ship index out of range gives null, and requests that need a ship then do nothing.
    const Ship* ship = request.ship >= 0 && request.ship < ships.Count() ? ships.GetShip(request.ship) : nullptr;
    switch (request.kind) {
    case ScreenRequest::kEnterCourseSelection:
        if (!ship) break;
        // The course setter is given the ship before the map enters course mode 1.
        Registry::Get<GCourseSetter>().shipIndex = request.ship;
        map.SetCourseMode(1);
        break;
    case ScreenRequest::kLeaveCourseSelection: map.SetCourseMode(0); break;
    case ScreenRequest::kCentreMapOnShip:
        if (ship) map.CentreOn(ship->x, ship->y);
        break;
    case ScreenRequest::kCentreMapOnPlanet:
        if (const Destination* planet = Registry::Get<Destinations>().Find(request.planet))
            map.CentreOn(planet->x, planet->y);
        break;
    case ScreenRequest::kOpenPlanetWindow:
        // A planet index with no destination opens nothing.
        if (Registry::Get<Destinations>().Find(request.planet)) GPlanetWindow::Open(request.planet);
        break;
    case ScreenRequest::kOpenShipWindow:
        // A docked ship of the player's opens straight into the trading view;
        // any other ship of the player's shows its detail window.
        if (ship && ship->IsPlayers()) {
            if (ship->dockedAt)
                Registry::Get<GUIManager>().OpenTradingView(request.ship, ship->dockedAt->id);
            else
                Registry::Get<GUIManager>().OpenShipDetail(request.ship);
        }
        break;
    default: break;
    }
    // The trading view follows its ship and planet.
    Registry::Get<GUIManager>().Apply(request);
}
