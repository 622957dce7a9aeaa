#pragma once
#include <string>

#include "engine/AnchoredSprite.h"

class GWindow;

// The bar along a window's top: a tinted strip with the title (red when the
// window has the focus, blue otherwise), or the dialog style with a shaded
// bar and a shadowed title. Its sprite is also the drag handle.
class GWindowTitleBar {
public:
    enum Style { kNormal, kDialog };
    static constexpr int kNormalHeight = 14;
    static constexpr int kDialogHeight = 21;
    static constexpr size_t kTitleCapacity = 128;
    static constexpr uint32_t kFocusedTint = 0xFFC82020;
    static constexpr uint32_t kUnfocusedTint = 0xFF2020C8;
    static constexpr uint32_t kTextColour = 0xFFC0C0C0;

    GWindowTitleBar(GWindow& owner, Style style);

    // Follows the window's place and size.
    void Place();
    void Draw();
    bool HitTest(float px, float py) const;

    std::string title;
    Style style;
    float height;
    float width = 0.0f;
    AnchoredSprite sprite;

private:
    GWindow& owner_;
};
