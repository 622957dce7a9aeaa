/*
 * Moves and draws the software cursor once per input pass. Move applies the pass's summed movement
 * and advances the help bubble. It also blinks the caret, turns vertical motion into whole-row
 * scrolls of a dragged list, and opens the idle menu screen after twenty seconds without movement.
 * EndPass calls Move(0, 0) when no movement arrived, so the timers still run. SetFlags drops the
 * drag state whenever the scroll-drag bit ends up off. Draw picks a sprite by mode, then draws the
 * bubble and an optional frame-rate line.
 */
#include "gui/GCursor.h"

#include <algorithm>
#include <cstdio>

#include "engine/D3DEngine.h"
#include "engine/Sprite.h"
#include "engine/TextEngine.h"
#include "gui/GMenu.h"
#include "gui/GWindow.h"
#include "gui/WindowManager.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "shell/Game.h"

namespace {
double Now() { return clock_source::NowMs(); }
bool InMenu() { return Registry::Get<Game>().screenMode == Game::kMainMenu; }

// A zero or negative configured delay becomes 0.0, so the bubble advances with no wait.
double BubbleDelay() {
    const int delay = Registry::Get<Game>().bubbleHelpDelay;
    return delay > 0 ? delay : 0.0;
}
}  // namespace

void GCursor::Move(int dx, int dy) {
    movedThisPass_ = true;
    const double now = Now();
    if (bubbleActive) bubble.Advance(now, BubbleDelay());
    // In caret mode the movement is dropped and neither the clamping nor the idle check runs; the
    // mode flips between shown and hidden once more than 200 ms have passed since the last flip.
    if (mode == kCaretShown || mode == kCaretHidden) {
        // The caret stays where typing began and blinks.
        if (now - lastBlinkMs > kBlinkMs) {
            mode = mode == kCaretShown ? kCaretHidden : kCaretShown;
            lastBlinkMs = now;
        }
        return;
    }
    const Game& game = Registry::Get<Game>();
    if (dx != 0 || dy != 0) {
        lastMoveMs = now;
        if (InMenu()) Registry::Get<GMenu>().MouseMove();
        bubble.Reset(now);
        bubbleActive = false;
        x += dx;
        y += dy;
        if (WindowManager* windows = Registry::Find<WindowManager>()) windows->DragTo(x, y);
        // Each pixel of vertical movement adds dragScale to the accumulator, and every full 12
        // taken out scrolls one row: with scale 0.5 and dy 50 the accumulator reaches 25, two rows
        // scroll down and 1 carries to the next pass.
        if ((flags & kScrollDrag) && dragWindow != 0) {
            dragAccumulator += static_cast<float>(dy) * dragScale;
            GWindow* list = Registry::Get<WindowManager>().FindBySerial(dragWindow);
            while (list && dragAccumulator > 12.0f) {
                list->Scroll(1);
                dragAccumulator -= 12.0f;
            }
            while (list && dragAccumulator < -12.0f) {
                list->Scroll(-1);
                dragAccumulator += 12.0f;
            }
        }
    }
    // DragTo and the scroll drag saw the unclamped position; a negative screen size clamps to 0.
    x = std::clamp(x, 0, std::max(0, game.screenWidth));
    y = std::clamp(y, 0, std::max(0, game.screenHeight));
    // lastMoveMs changes only on real movement, so passes without movement let the idle time grow;
    // the idle screen is not reopened while it is already shown.
    if (InMenu() && now - lastMoveMs > kIdleMs) {
        GMenu& menu = Registry::Get<GMenu>();
        if (menu.Number() != kMenuIdleScreen) menu.Open(kMenuIdleScreen);
    }
}

void GCursor::EndPass() {
    if (!movedThisPass_) Move(0, 0);
    movedThisPass_ = false;
}

void GCursor::SetCaret(bool on) {
    mode = on ? kCaretShown : kPointer;
    lastBlinkMs = Now();
}

void GCursor::SetFlags(int mask, bool on) {
    flags = on ? (flags | mask) : (flags & ~mask);
    if (!(flags & kScrollDrag)) {
        dragWindow = 0;
        dragAccumulator = 0.0f;
    }
}

void GCursor::StartScrollDrag(int windowSerial, float rowsPerPixel) {
    dragWindow = windowSerial;
    dragScale = rowsPerPixel;
    dragAccumulator = 0.0f;
    SetFlags(kScrollDrag, true);
}

void GCursor::ResetTimer() {
    lastMoveMs = lastBlinkMs = Now();
    bubble.Reset(lastMoveMs);
    bubbleActive = false;
}

void GCursor::ShowBubble(int atX, int atY, const std::string& text) {
    const Game& game = Registry::Get<Game>();
    if (!game.bubbleHelpEnabled || text.empty()) return;
    bubble.Show(atX, atY, text, game.screenWidth, game.screenHeight);
    bubbleActive = true;
}

void GCursor::Draw() {
    if (!WindowManager::CanDraw()) return;
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.SetTexture("gui");
    const WindowManager* windows = Registry::Find<WindowManager>();
    // While a course is plotted the course setter draws its own reticle.
    if (!(windows && windows->CourseSetting() && !InMenu())) {
        Sprite s;
        s.axisAligned = true;
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        // kCaretHidden matches neither branch and draws nothing, which makes the blink.
        if (mode == kCaretShown) {
            s.width = 14;
            s.height = 13;
            s.SetPosition(fx + 7.0f, fy + 6.5f);
            s.SetUV(0.71875f, 0.328125f, 0.7421875f, 0.3671875f);
            s.SetColour(0xFFC0C0C0u);
            s.Draw();
        } else if (mode == kPointer) {
            s.width = 30;
            s.height = 30;
            s.SetPosition(fx + 15.0f, fy + 15.0f);
            s.SetUV(0.77f, 0.461f, 0.87890625f, 0.5703125f);
            s.Draw();
        }
    }
    if (bubbleActive) bubble.Draw();
    if (showFps) {
        const Game& game = Registry::Get<Game>();
        char fps[32];
        std::snprintf(fps, sizeof fps, "FPS: %d", game.framesPerSecond);
        TextEngine& text = Registry::Get<TextEngine>();
        // The readout is anchored 99 pixels left of the right screen edge.
        text.AddQueueString(fps, static_cast<float>(game.screenWidth - 99), 22.0f, 0xFF8080FFu);
        text.ProcessTextQueue();
    }
}
