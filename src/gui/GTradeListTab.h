#pragma once
#include "gui/BaseWindowTab.h"

class GUIManager;

// A list page of the trading view's windows: a header, rows 12 pixels apart
// from the scroll position with the selected one lit, a scroll bar beside the
// separators at 498 and 510, and a side panel at x + 510. A click on a row
// selects its entry; a second click on it within 250 ms is a double click.
class GTradeListTab : public BaseWindowTab {
public:
    static constexpr int kListWidth = 480;
    static constexpr float kPanelOffset = 510.0f;
    static constexpr float kPanelWidth = 215.0f;
    static constexpr double kDoubleClickMs = 250.0;
    static constexpr int kClickSound = 4;

    GTradeListTab(GWindow& owner, GUIManager& view, int headerLines, int visibleRows);

    void Draw() override;
    bool Click(int px, int py) override;

    virtual int Entries() const = 0;
    virtual int SelectedIndex() const = 0;
    virtual void DrawHeader(float x, float y) = 0;
    virtual void DrawRow(int index, float x, float y) = 0;
    virtual void DrawPanel(float x, float y) = 0;
    virtual void Select(int index, bool doubleClick) = 0;

    int FirstRow() const { return scrollBar.Row(); }
    int VisibleRows() const { return visibleRows_; }
    // The entry drawn at screen row k (from the scroll position), or -1.
    int EntryAtRow(int k) const;
    float RowTop(int k) const;

    GUIManager& view;

private:
    int headerLines_;
    int visibleRows_;
    int lastClicked_ = -1;
    double lastClickMs_ = -1e9;
};
