/*
 * Keeps a vertical scroll bar's position in rows and lays out its arrow and thumb sprites from the
 * owning window's geometry. Measure turns the entry and visible counts into track, thumb and
 * travel lengths, so it is rerun after counts, position or window change. Press starts an arrow
 * hold or a thumb drag from the shared pointer, and Update carries that mode on each frame, then
 * remeasures and draws. Nothing is laid out until Attach sets the window.
 */
#include "gui/GScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/D3DEngine.h"
#include "gui/GWindow.h"
#include "gui/GuiAtlas.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"

// The sprites are cut from the atlas before Measure sizes and places them.
void GScrollBar::Attach(GWindow& owner, float x, float y) {
    window = &owner;
    xOffset = x;
    yOffset = y;
    for (Sprite* s : {&up, &down, &thumb}) s->axisAligned = true;
    GuiAtlas::Cut(up, "scroll_up");
    GuiAtlas::Cut(down, "scroll_down");
    GuiAtlas::Cut(thumb, "scroll_thumb");
    Measure();
}

// Negative counts become 0, and the position is pulled back inside the new range, so a shrinking
// list does not leave it past the end.
void GScrollBar::SetCounts(int newEntries, int newVisible) {
    entries = std::max(0, newEntries);
    visible = std::max(0, newVisible);
    Measure();
    position = std::clamp(position, 0.0f, std::max(0.0f, maximum));
}

void GScrollBar::ScrollUp(float amount) { position = std::max(0.0f, position - amount); }

void GScrollBar::ScrollDown(float amount) {
    // A list shorter than its rows (maximum below 0) does not move.
    position = std::clamp(position + amount, 0.0f, std::max(0.0f, maximum));
}

void GScrollBar::Step(int direction) {
    if (direction < 0)
        ScrollUp(1);
    else
        ScrollDown(1);
}

// Example: 18 visible of 36 entries gives fraction 0.5; a 300-high window with yOffset 30 gives a
// track of 223, a thumb of 111.5, maximum 18, and at position 9 a thumb offset of 55.75.
void GScrollBar::Measure() {
    if (!window) return;
    // With no entries the thumb fills the track.
    const float fraction = entries > 0 ? std::min(1.0f, static_cast<float>(visible) / static_cast<float>(entries)) : 1.0f;
    trackLength = std::max(0.0f, window->height - 42 - yOffset - 5);
    thumbLength = fraction * trackLength;
    maximum = static_cast<float>(entries - visible);
    const float travel = (1.0f - fraction) * trackLength;
    // Guards the division when the list fits in its rows or the thumb fills the track.
    thumbOffset = (travel == 0.0f || maximum <= 0.0f) ? 0.0f : position / maximum * travel;
    const float cx = window->x + xOffset + 5;
    up.width = down.width = thumb.width = kArrowWidth;
    up.height = down.height = kArrowHeight;
    thumb.height = thumbLength;
    up.SetPosition(cx, window->y + yOffset + 10.5f);
    down.SetPosition(cx, window->y + window->height - 5 - 10.5f);
    // The thumb's centre starts below the up arrow (21 pixels), half its length down, plus its
    // offset.
    thumb.SetPosition(cx, window->y + yOffset + 21 + thumbLength / 2 + thumbOffset);
}

// Remeasures first so hit tests use the window's current place. The arrows are tested before the
// thumb, so they win where they overlap.
bool GScrollBar::Press() {
    if (!window) return false;
    Measure();
    const WindowManager::Pointer& p = Registry::Get<WindowManager>().pointer;
    const float px = static_cast<float>(p.x), py = static_cast<float>(p.y);
    if (up.HitTest(px, py)) {
        ScrollUp(1);
        mode = kUpHeld;
        holdTimer_.Restart();
        return true;
    }
    if (down.HitTest(px, py)) {
        ScrollDown(1);
        mode = kDownHeld;
        holdTimer_.Restart();
        return true;
    }
    if (thumbLength > 0 && thumb.HitTest(px, py)) {
        mode = kThumbDrag;
        lastY = py;
        remainder = 0;
        return true;
    }
    return false;
}

void GScrollBar::Update() {
    if (!window) return;
    const WindowManager::Pointer& p = Registry::Get<WindowManager>().pointer;
    if (mode == kUpHeld || mode == kDownHeld) {
        holdTimer_.Update();
        if (!p.leftHeld) {
            mode = kIdle;
        } else if (holdTimer_.Elapsed() > kHoldMs) {
            if (mode == kUpHeld) ScrollUp(0.2f);
            else ScrollDown(0.2f);
        }
    } else if (mode == kThumbDrag) {
        if (!p.leftHeld) {
            mode = kIdle;
        } else if (trackLength > 0) {
            const float py = static_cast<float>(p.y);
            // Pointer motion is scaled to row pixels over the whole list: with 36 entries and a
            // 223-pixel track, 10 pixels gives about 19.4, so one row scrolls and 7.4 carries
            // over.
            remainder += (py - lastY) * static_cast<float>(entries) * kRowPixels / trackLength;
            lastY = py;
            while (remainder >= kRowPixels) {
                const float rows = std::trunc(remainder / kRowPixels);
                ScrollDown(rows);
                remainder -= rows * kRowPixels;
            }
            while (remainder <= -kRowPixels) {
                const float rows = std::trunc(-remainder / kRowPixels);
                ScrollUp(rows);
                remainder += rows * kRowPixels;
            }
        }
    }
    // Remeasures after the mode handling so the thumb drawn matches the position just changed.
    Measure();
    if (!WindowManager::CanDraw()) return;
    Registry::Get<D3DEngine>().SetTexture("gui");
    up.Draw();
    down.Draw();
    if (thumbLength > 0) thumb.Draw();
}
