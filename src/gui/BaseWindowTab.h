#pragma once
#include <array>

#include "engine/Rect.h"
#include "gui/GScrollBar.h"

class GWindow;

// A scrolling list page of a window: 20 rows 12 pixels apart below the tab
// buttons, and a scroll bar. The tab classes draw the rows and take their clicks.
class BaseWindowTab {
public:
    static constexpr int kRows = 20;
    static constexpr int kRowSpacing = 12;

    struct Row {
        float x = 0.0f, y = 0.0f, width = 0.0f;
    };

    explicit BaseWindowTab(GWindow& owner, float rowWidth = 300.0f);
    virtual ~BaseWindowTab() = default;

    virtual void Layout();
    virtual void Draw() {}
    // A press in the tab's rectangle; false when unused.
    virtual bool Click(int /*x*/, int /*y*/) { return false; }

    // The row under a screen point, or -1.
    int RowAt(int px, int py) const;

    GWindow& window;
    float rowWidth;
    std::array<Row, kRows> rows{};
    GScrollBar scrollBar;
    Rect rect;
    float originX = 0.0f, originY = 0.0f;
};
