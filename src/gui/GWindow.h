#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Rect.h"
#include "gui/GButtonSet.h"
#include "gui/GWindowFrame.h"
#include "gui/GWindowTitleBar.h"

class GButton;
class GScrollBar;

// The base of every window: a frame, an optional title bar, buttons, tabs, a
// scrolling list position and a kind. A new window is a small class that adds
// its buttons in Init (or its constructor) and draws its contents in
// DrawContents; the window manager does the rest.
class GWindow : public GWindowFrame {
public:
    enum Kind {
        kPlanet = 0, kShip = 1, kMessageScreen = 3, kMinimap = 4, kStarport = 5, kHelp = 6, kTextBox = 7,
        kFinance = 8, kShipDetail = 10, kDialog = 11, kMapWindow = 14,
    };
    // kModal: while such a window is open only dialogs take input (the game's modal flag).
    enum Flags { kCloseButton = 1, kTitleBar = 2, kDefaultFlag = 8, kDialogTitle = 16, kModal = 32 };
    static constexpr size_t kNameCapacity = 60;
    static constexpr size_t kTabNameCapacity = 12;
    static constexpr int kMaxTabs = 8;
    static constexpr int kCloseId = 29;

    GWindow();
    ~GWindow() override;
    GWindow(const GWindow&) = delete;
    GWindow& operator=(const GWindow&) = delete;

    // ---- virtual operations
    // Per frame: contents, frame, title, then the buttons.
    virtual void Update();
    virtual void Hover() {}
    // Clamps the scroll and the position, rebuilds the rectangles, lays out the buttons.
    virtual void Layout();
    // A press the buttons did not take; false when unused.
    virtual bool OnClick() { return false; }
    // Sets the window up as a window of that kind; false for a kind it cannot be.
    virtual bool Init(int newKind, int objectId);
    virtual void DrawContents();
    // A planet or ship window selects its object.
    virtual void OnActivated() {}

    void Reset();
    GButton& AddButton();
    GButton& AddButton(std::unique_ptr<GButton> button);
    // One tab button per tab name along the top of the window.
    void MakeTabs(int count);
    void SetTabName(int index, std::string_view text);
    const std::string& TabName(int index) const { return tabNames_[static_cast<size_t>(index)]; }
    void SetName(std::string_view text);
    void FillBackground();
    void DrawDivider(float offset, float top);
    // One row up (step < 0) or down (step > 0) within 0..maxScroll.
    void Scroll(int step);
    void SetListSize(int entries, int visibleRows);
    void Activate();
    // Asks the manager to remove the window when it is safe.
    void Close();
    // Title bar, close button, activation, layout and placement after the kind's set-up.
    void Finish();
    // Every button and the title bar at the window's current place.
    void PlaceFrame();

    bool Contains(int px, int py) const;
    bool InTitleBar(int px, int py) const;
    bool IsMapWindow() const { return kind == kPlanet || kind == kShip || kind == kMapWindow; }
    bool IsAlwaysOnTop() const { return kind == kHelp || kind == kTextBox || kind == kDialog; }
    // Handed a left press inside the window (Algorithms of the manager).
    void HandleClick(int px, int py, bool doubleClick);

    int kind = -1;
    int dialogType = 0;
    int flags = kCloseButton | kTitleBar | kDefaultFlag;
    Rect screenRect;
    Rect clientRect;
    std::string name = "default";
    std::string text;
    int tabCount = 0;
    int currentTab = 0;
    int listEntries = 0;
    int visibleRows = 0;
    int maxScroll = 0;
    int scrollPosition = 0;
    int objectId = -1;
    int personA = -1, personB = -1;
    bool open = true;
    bool focused = false;
    bool draggable = true;
    bool interactive = true;
    bool dragging = false;
    int dragOffsetX = 0, dragOffsetY = 0;
    int serial = 0;  // the number rules use to name the window
    std::unique_ptr<GWindowTitleBar> titleBar;
    GButtonSet buttons;
    // A scroll bar the wheel and the list arrows move as well (owned by the window or its tab).
    GScrollBar* scrollBar = nullptr;

private:
    std::array<std::string, kMaxTabs> tabNames_;
};
