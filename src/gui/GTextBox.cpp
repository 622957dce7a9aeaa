/*
 * Opens and draws the tutorial's text box: a fixed-width window sized to the wrapped text,
 * optionally with one default button. OpenTextBox measures the text at 280 pixels wide, the same
 * width DrawContents later wraps it to, adds the margins and the button row, then places the box
 * so it overlaps no other window and activates it. Both measuring and drawing fall back or do
 * nothing when the window manager cannot draw.
 */
#include "gui/GTextBox.h"

#include <memory>

#include "engine/D3DEngine.h"
#include "engine/TextEngine.h"
#include "gui/GButton.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"

namespace {
float WrappedHeight(const std::string& text, float width) {
    // Without drawing, the height is guessed at 12 pixels per 45 characters plus one line: 100
    // characters give 3 lines, 36 pixels.
    if (!WindowManager::CanDraw()) return 12.0f * static_cast<float>(text.size() / 45 + 1);
    return Registry::Get<TextEngine>().WrappedTextHeight(text, width);
}
}  // namespace

GTextBox& GTextBox::OpenTextBox(bool withButton, const std::string& text) {
    WindowManager& windows = Registry::Get<WindowManager>();
    auto& box = static_cast<GTextBox&>(windows.Add(std::make_unique<GTextBox>()));
    box.Reset();
    // All window flags are cleared.
    box.flags = 0;
    box.kind = kTextBox;
    box.draggable = false;
    box.text = text;
    box.width = kWidth;
    box.height = WrappedHeight(text, 280) + 32;
    if (withButton) {
        // The button row adds 32 pixels; the 140-pixel button is centred at x 80 and sits 29
        // pixels above the bottom.
        box.height += 32;
        GButton& next = box.AddButton();
        next.SetUp(0, kNextId, kWidth / 2 - 70, static_cast<int>(box.height) - 29, 140, 21, 0);
        next.isDefault = true;
        next.SetLabel("buttons", 38);
    }
    // The frame is set only after the height is final, then laid out before placing.
    box.SetFrame(box.x, box.y, box.width, box.height);
    box.Layout();
    windows.PlaceWithoutOverlap(box);
    box.Activate();
    return box;
}

void GTextBox::DrawContents() {
    if (!WindowManager::CanDraw()) return;
    Registry::Get<D3DEngine>().FillBlack(clientRect);
    TextEngine& engine = Registry::Get<TextEngine>();
    engine.DrawWrappedText(text, x + 10, y + 12, width - 20, 0xFFC0C0C0u);
    // Text queued by DrawWrappedText is processed in the same call.
    engine.ProcessTextQueue();
}
