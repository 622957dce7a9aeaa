/*
 * Lays out, times and draws the help bubble beside the cursor. Show measures the text and places
 * the box. Reset clears the text and restarts the timer. Advance moves from waiting through fading
 * in to shown. Draw paints the box, outline and text with alphas scaled by the fade. Advance
 * counts from timerStart, so it depends on Reset having set that timer.
 */
#include "gui/GBubble.h"

#include "engine/D3DEngine.h"
#include "engine/TextEngine.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"

namespace {
// Measured with the body font when there is one; rules tests have no fonts,
// so an average glyph stands in.
void Measure(const std::string& text, int& w, int& h) {
    if (WindowManager::CanDraw()) {
        TextEngine& engine = Registry::Get<TextEngine>();
        w = engine.WrappedTextWidth(text, static_cast<float>(GBubble::kWrapWidth));
        h = static_cast<int>(engine.WrappedTextHeight(text, static_cast<float>(GBubble::kWrapWidth)));
        return;
    }
    // Without fonts each character counts as 6 pixels and a line holds 33 of them. For example, 10
    // characters measure 60 by 12, and 50 characters measure 200 by 24.
    const int chars = static_cast<int>(text.size());
    const int perLine = GBubble::kWrapWidth / 6;
    w = chars >= perLine ? GBubble::kWrapWidth : chars * 6;
    h = 12 * (chars / perLine + 1);
}

uint32_t Faded(float fade, int most, uint32_t rgb) {
    const auto alpha = static_cast<uint32_t>(fade * static_cast<float>(most));
    return (alpha << 24) | rgb;
}
}  // namespace

void GBubble::Show(int x, int y, const std::string& newText, int screenWidth, int screenHeight) {
    // The text is cut to 127 characters before the comparison, so the same long text shown again
    // also changes nothing.
    const std::string bounded = newText.substr(0, kTextCapacity - 1);
    if (bounded == text) return;
    text = bounded;
    anchorX = x;
    anchorY = y;
    Measure(text, textWidth, textHeight);
    // Below and right of the point in the upper-left of the screen, above and
    // left of it elsewhere, so the bubble never runs off an edge.
    top = y < screenHeight / 2 ? y + 20 : y - textHeight - 2;
    left = x < screenWidth / 2 ? x + 10 : x - textWidth - 2;
    // The box adds the margin on every side, plus the 2 extra pixels on the right that Draw gives
    // the wrapped text.
    box = {left - kMargin, top - kMargin, left + textWidth + 2 + kMargin, top + textHeight + kMargin};
}

void GBubble::Reset(double nowMs) {
    text.clear();
    state = kWaiting;
    fade = 0.0f;
    timerStart = nowMs;
}

void GBubble::Advance(double nowMs, double delayMs) {
    const double timer = nowMs - timerStart;
    // The fade rises by 0.01 per millisecond past the delay. With a 500 ms delay, it is 0.5 at 550
    // ms and full at 600 ms. Once the bubble is shown, only Reset changes the state again.
    if (state == kWaiting && timer > delayMs) state = kFadingIn;
    if (state == kFadingIn) {
        fade = static_cast<float>((timer - delayMs) * 0.01);
        if (fade > 1.0f) {
            fade = 1.0f;
            state = kShown;
        }
    }
}

void GBubble::Draw() const {
    // Nothing draws while waiting or with empty text, or without a renderer.
    if (!Visible() || !WindowManager::CanDraw()) return;
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    TextEngine& engine = Registry::Get<TextEngine>();
    renderer.FillRect(box, Faded(fade, 210, 0x4040C8u));
    renderer.DrawRectOutline(box, Faded(fade, 160, 0xFFFFFFu));
    renderer.SetTexture("gui");
    engine.DrawWrappedText(text, static_cast<float>(left), static_cast<float>(top), static_cast<float>(textWidth + 2),
                           Faded(fade, 255, 0xC0C0C0u));
    engine.ProcessTextQueue();
}
