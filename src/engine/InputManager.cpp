/*
 * Buffers window-system events as they arrive and turns them into calls on the hooks the shell
 * installs. Feed updates key state at once and queues key and mouse events up to 256 of each.
 * ReadKeyboardEvents, ReadMouse and PollScrollKeys then drain at most 32 key and 16 mouse events
 * per call. Every entry point does nothing until Initialise sets the flag, and Release clears it
 * again. Game questions, cursor and screen size come from hooks when set; otherwise the manager's
 * own cursor and an 800 x 600 screen are used.
 */
#include "engine/InputManager.h"

#include <algorithm>

#include "engine/EngineLog.h"
#include "engine/KeyCodes.h"
#include "platform/Events.h"

namespace {
constexpr int kLeftButton = 1;
constexpr int kRightButton = 3;
}  // namespace

bool InputManager::Initialise() {
    keys_.fill(0);
    keyQueue_.clear();
    mouseQueue_.clear();
    leftHeld_ = leftDownFlag_ = doubleClick_ = false;
    cursorFlags_ = 0;
    // The first press of the run is never the second half of a double-click.
    doubleClickTimer_.Restart();
    // Presetting the elapsed time to the full double-click window sends the first LeftPress down
    // its restart branch.
    doubleClickTimer_.SetElapsed(kDoubleClickMs);
    initialised_ = true;
    return true;
}

void InputManager::Release() {
    keys_.fill(0);
    keyQueue_.clear();
    mouseQueue_.clear();
    leftHeld_ = false;
    initialised_ = false;
}

void InputManager::Feed(const PlatformEvent& e) {
    if (!initialised_) return;
    switch (e.type) {
    case PlatformEvent::kKeyDown:
    case PlatformEvent::kKeyUp: {
        // Auto-repeat is not a change of state; the game never saw repeats.
        if (e.repeat) return;
        const int code = keycodes::FromScancode(e.scancode);
        if (code == 0) return;
        const bool down = e.type == PlatformEvent::kKeyDown;
        // Left Alt is read from keys_ before this event updates it, so Alt+Return only counts when
        // Alt's own down event arrived earlier.
        KeyEvent k{code, down, (keys_[keycodes::kLeftAlt] & 0x80) != 0};
        // The held table is updated even when the queue is full, so KeyHeld stays right while
        // events are being dropped.
        keys_[static_cast<size_t>(code)] = down ? 0x80 : 0;
        // Once 256 events wait, newer ones are dropped and the oldest are kept.
        if (keyQueue_.size() < kBufferLimit) keyQueue_.push_back(k);
        break;
    }
    case PlatformEvent::kMouseMove: {
        // Positions are absolute: consecutive moves collapse into the last one.
        if (!mouseQueue_.empty() && mouseQueue_.back().kind == MouseEvent::kMove) {
            mouseQueue_.back().x = e.x;
            mouseQueue_.back().y = e.y;
        } else if (mouseQueue_.size() < kBufferLimit) {
            mouseQueue_.push_back({MouseEvent::kMove, e.x, e.y, 0, 0});
        }
        break;
    }
    case PlatformEvent::kMouseDown:
    case PlatformEvent::kMouseUp:
        // Only the left and right buttons are tracked, and leftHeld_ follows the device even when
        // the queue is full.
        if (e.button != kLeftButton && e.button != kRightButton) return;
        if (e.button == kLeftButton) leftHeld_ = e.type == PlatformEvent::kMouseDown;
        if (mouseQueue_.size() < kBufferLimit)
            mouseQueue_.push_back({e.type == PlatformEvent::kMouseDown ? MouseEvent::kDown : MouseEvent::kUp, e.x,
                                   e.y, e.button, 0});
        break;
    case PlatformEvent::kMouseWheel:
        if (e.wheel != 0 && mouseQueue_.size() < kBufferLimit)
            mouseQueue_.push_back({MouseEvent::kWheel, 0, 0, 0, e.wheel});
        break;
    default:
        break;
    }
}

std::vector<InputManager::KeyEvent> InputManager::FetchKeyboardEvents() {
    // At most 32 events are taken from the front. For example, with 40 queued, 32 are returned and
    // 8 wait for the next call.
    const size_t n = std::min(kKeyboardBuffer, keyQueue_.size());
    std::vector<KeyEvent> out(keyQueue_.begin(), keyQueue_.begin() + static_cast<long>(n));
    keyQueue_.erase(keyQueue_.begin(), keyQueue_.begin() + static_cast<long>(n));
    return out;
}

void InputManager::ReadKeyboardEvents() {
    if (!initialised_) return;
    for (const KeyEvent& key : FetchKeyboardEvents()) {
        // Only presses act; releases have already updated keys_ in Feed.
        if (!key.down) continue;
        if (InMenu()) {
            // The menu takes one key a pass; the rest of the buffer is dropped.
            if (key.leftAltHeld && key.code == keycodes::kReturn) {
                if (hooks.toggleWindowed) hooks.toggleWindowed();
            } else if (hooks.menuKey) {
                hooks.menuKey(key.code);
            }
            return;
        }
        // Stopping here drops only the rest of this batch of up to 32 events. Events beyond the
        // batch stay queued.
        if (!GameKey(key)) return;
    }
}

bool InputManager::GameKey(const KeyEvent& key) {
    // The dialog question is asked once per key and shared by every case below.
    const bool dialog = Ask(hooks.dialogOpen);
    switch (key.code) {
    case keycodes::kEscape:
        if (Ask(hooks.tutorialRunning)) {
            if (hooks.tutorialEscape) hooks.tutorialEscape();
            if (hooks.countPlaytest) hooks.countPlaytest(3);
        } else if (Ask(hooks.courseSetting)) {
            if (hooks.cancelCourseSetting) hooks.cancelCourseSetting();
        } else if (!dialog && hooks.openDialog) {
            hooks.openDialog(0);
        }
        break;
    case keycodes::k1:
    case keycodes::k2:
    case keycodes::k3:
        // The codes of keys 1 to 3 are 2 to 4, so the speed passed is 1 to 3.
        if (hooks.setGameSpeed) hooks.setGameSpeed(key.code - 1);
        break;
    case keycodes::kW:
        if (hooks.arrangeMapWindows) hooks.arrangeMapWindows();
        break;
    case keycodes::kR:
        if (hooks.toggleShowRoute) hooks.toggleShowRoute();
        break;
    case keycodes::kO:
        if (!dialog) {
            Sound(4);
            if (hooks.enterMenu) hooks.enterMenu(4);
        }
        break;
    case keycodes::kP:
        if (hooks.togglePause) hooks.togglePause();
        break;
    case keycodes::kReturn:
        if (key.leftAltHeld) {
            if (hooks.toggleWindowed) hooks.toggleWindowed();
        } else if (hooks.triggerDefault) {
            hooks.triggerDefault();
        }
        break;
    case keycodes::kS:
        if (!dialog && !Ask(hooks.financeWindowOpen)) {
            Sound(4);
            if (hooks.openFinanceWindow) hooks.openFinanceWindow();
        }
        break;
    case keycodes::kD:
        if (hooks.dockWaitingShip) hooks.dockWaitingShip();
        break;
    case keycodes::kC:
        if (hooks.closeMapWindows) hooks.closeMapWindows();
        break;
    case keycodes::kB:
        if (Ask(hooks.briefingAvailable) && hooks.openDialog) hooks.openDialog(18);
        break;
    case keycodes::kN:
        if (hooks.selectNextShip) hooks.selectNextShip();
        break;
    case keycodes::kM:
        // The tutorial keeps the player in the game, and the rest of the buffer goes.
        if (Ask(hooks.tutorialRunning)) return false;
        if (!dialog) {
            Sound(4);
            if (hooks.enterMenu) hooks.enterMenu(0);
        }
        break;
    case keycodes::kF1:
        if (hooks.openHelp) hooks.openHelp();
        break;
    default:
        break;
    }
    return true;
}

void InputManager::ReadMouse() {
    if (!initialised_) return;
    if (Ask(hooks.inputDebug)) engine_log::DebugLog("Getting mouse data");
    // Only the events queued now, up to 16, are handled; later ones wait for the next call.
    const size_t n = std::min(kMouseBuffer, mouseQueue_.size());
    bool moved = false;
    int targetX = 0, targetY = 0;
    for (size_t i = 0; i < n; ++i) {
        const MouseEvent ev = mouseQueue_.front();
        mouseQueue_.pop_front();
        // A button acts where it was pressed: movement before it lands first.
        if (moved && (ev.kind == MouseEvent::kDown || ev.kind == MouseEvent::kUp)) {
            MoveCursorTo(targetX, targetY);
            moved = false;
        }
        switch (ev.kind) {
        case MouseEvent::kMove:
            moved = true;
            targetX = ev.x;
            targetY = ev.y;
            break;
        case MouseEvent::kWheel:
            // The sign is inverted and the size dropped: any negative wheel step gives 1, and any
            // positive one gives -1.
            if (hooks.scrollGui) hooks.scrollGui(ev.wheel < 0 ? 1 : -1);
            break;
        case MouseEvent::kDown:
            if (ev.button == kLeftButton) LeftPress();
            else RightPress();
            break;
        case MouseEvent::kUp:
            if (ev.button == kLeftButton) LeftRelease();
            else if (hooks.rightRelease) hooks.rightRelease();
            break;
        }
    }
    // The hold time runs while the button is down, so the scroll arrows repeat
    // after a fifth of a second of holding.
    if (leftHeld_) {
        doubleClickTimer_.Update();
        // The time runs from the timer's last restart in LeftPress. A double-click's second press
        // does not restart it.
        if (doubleClickTimer_.Elapsed() >= kHeldMs) SetCursorFlags(kHeld, true);
    }
    // Movement after the last button event is applied once, to its final position.
    if (moved) MoveCursorTo(targetX, targetY);
    // While the left button is held outside the menu, the minimap gets the cursor position on
    // every call.
    if (leftHeld_ && !InMenu() && hooks.minimapFollow) {
        int x = 0, y = 0;
        CursorPosition(x, y);
        hooks.minimapFollow(x, y);
    }
}

void InputManager::LeftPress() {
    leftDownFlag_ = true;
    bool handled = false;
    // In course-setting mode the press only routes the ship. The double-click timing below still
    // runs, but the map and menu handlers are skipped.
    if (Ask(hooks.courseSetting)) {
        if (hooks.plotCourse) hooks.plotCourse();
        if (Ask(hooks.tutorialRunning) && hooks.tutorialClick) hooks.tutorialClick();
        handled = true;
    }
    doubleClickTimer_.Update();
    // A press within 250 ms of the last restart is a double-click and does not restart the timer.
    // Presses at 0, 100 and 200 ms therefore make the second and third both count as
    // double-clicks.
    if (doubleClickTimer_.Elapsed() < kDoubleClickMs) {
        doubleClick_ = true;
    } else {
        doubleClickTimer_.Restart();
        doubleClick_ = false;
    }
    if (handled) return;
    if (InMenu()) {
        if (hooks.menuLeftPress) hooks.menuLeftPress();
    } else if (hooks.mapLeftPress) {
        hooks.mapLeftPress();
    }
}

void InputManager::LeftRelease() {
    leftDownFlag_ = false;
    // Both the held and the scroll-drag bits clear on every release.
    SetCursorFlags(kHeld | kScrollDrag, false);
    int x = 0, y = 0;
    CursorPosition(x, y);
    // When the hook is unset, the release counts as outside every window.
    const bool overWindow = hooks.endDragAt && hooks.endDragAt(x, y);
    if (!overWindow && !InMenu() && hooks.cursorToPointer) hooks.cursorToPointer();
}

void InputManager::RightPress() {
    if (hooks.mapRightClick) hooks.mapRightClick();
}

void InputManager::PollScrollKeys() {
    // Arrow keys never scroll the map while the menu is up.
    if (!initialised_ || InMenu()) return;
    int x = 0, y = 0, w = 0, h = 0;
    CursorPosition(x, y);
    ScreenSize(w, h);
    // On an 800 x 600 screen, x must lie in 10..790 and y in 10..590 for the arrows to scroll.
    if (x < kEdgeMargin || x > w - kEdgeMargin || y < kEdgeMargin || y > h - kEdgeMargin) return;
    int dx = 0, dy = 0;
    // Opposite arrows cancel. With Up and Down both held, dy is 0, and if no other arrow is held
    // no scroll call is made.
    if (KeyHeld(keycodes::kUp)) dy -= kScrollStep;
    if (KeyHeld(keycodes::kDown)) dy += kScrollStep;
    if (KeyHeld(keycodes::kRight)) dx += kScrollStep;
    if (KeyHeld(keycodes::kLeft)) dx -= kScrollStep;
    if ((dx != 0 || dy != 0) && hooks.scrollMap) hooks.scrollMap(dx, dy);
}

bool InputManager::KeyHeld(int code) const {
    // Codes outside the 256-entry table read as not held.
    if (code < 0 || code > 255) return false;
    return (keys_[static_cast<size_t>(code)] & 0x80) != 0;
}

void InputManager::CursorPosition(int& x, int& y) const {
    if (hooks.cursorPosition) {
        hooks.cursorPosition(x, y);
    } else {
        x = ownX_;
        y = ownY_;
    }
}

void InputManager::MoveCursorTo(int x, int y) {
    int cx = 0, cy = 0;
    CursorPosition(cx, cy);
    // The cursor hook takes relative moves, so the absolute target becomes a delta from the
    // current position.
    const int dx = x - cx, dy = y - cy;
    if (dx == 0 && dy == 0) return;
    if (hooks.moveCursor) {
        hooks.moveCursor(dx, dy);
        return;
    }
    int w = 0, h = 0;
    ScreenSize(w, h);
    // The own cursor is clamped to 0..w and 0..h, edges included; std::max keeps the upper bound
    // from going below 0.
    ownX_ = std::clamp(ownX_ + dx, 0, std::max(0, w));
    ownY_ = std::clamp(ownY_ + dy, 0, std::max(0, h));
}

void InputManager::SetCursorFlags(int mask, bool on) {
    // The local copy is kept even when a hook forwards the change, because CursorFlags reads it.
    cursorFlags_ = on ? (cursorFlags_ | mask) : (cursorFlags_ & ~mask);
    if (hooks.setCursorFlags) hooks.setCursorFlags(mask, on);
}

void InputManager::ScreenSize(int& w, int& h) const {
    // The defaults stand when the hook is unset or leaves the values unchanged.
    w = 800;
    h = 600;
    if (hooks.screenSize) hooks.screenSize(w, h);
}
