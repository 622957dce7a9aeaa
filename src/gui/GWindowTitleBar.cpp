#include "gui/GWindowTitleBar.h"

#include "engine/D3DEngine.h"
#include "engine/TextEngine.h"
#include "gui/GWindow.h"
#include "platform/Registry.h"

GWindowTitleBar::GWindowTitleBar(GWindow& owner, Style s)
    : title(owner.name.substr(0, kTitleCapacity - 1)),
      style(s),
      height(s == kDialog ? kDialogHeight : kNormalHeight),
      owner_(owner) {
    sprite.axisAligned = true;
    Place();
}

void GWindowTitleBar::Place() {
    width = owner_.width;
    sprite.width = width;
    sprite.height = height;
    sprite.anchorX = owner_.x + width / 2;
    sprite.anchorY = owner_.y + 4 + height / 2;
    sprite.PlaceRelative(0.0f, 0.0f);
}

bool GWindowTitleBar::HitTest(float px, float py) const { return sprite.HitTest(px, py); }

void GWindowTitleBar::Draw() {
    Place();
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    TextEngine& text = Registry::Get<TextEngine>();
    renderer.SetTexture("gui");
    if (style == kNormal) {
        sprite.SetUV(0.0f, 0.95703125f, 0.69921875f, 0.99609375f);
        sprite.SetColour(owner_.focused ? kFocusedTint : kUnfocusedTint);
        sprite.Draw();
        // 4 pixels further in than the frame's corner allows for: at x + 8 the
        // first letter sat on the frame's light left edge, in the frame's own
        // colour, and a narrow one ("I") vanished.
        text.AddQueueString(title, owner_.x + 12, owner_.y + 5, kTextColour);
    } else {
        sprite.SetUV(0.0234375f, 0.2890625f, 0.0244375f, 0.37109375f);
        sprite.SetColour(0xFFFFFFFFu);
        sprite.Draw();
        text.DrawTextShadowed(owner_.name, owner_.x + 8, owner_.y + 8, kTextColour);
    }
}
