#pragma once
#include <string>
#include <string_view>

#include "engine/Rect.h"

class GWindow;

// Every clickable thing of the interface: a command id, a look (style), a
// rectangle relative to its window, a label and a state. What a click does is
// the id's row of the command table; the style only decides the look.
class GButton {
public:
    enum State { kNormal = 0, kHidden = 1, kDisabled = 2, kOn = 3, kOff = 4, kLit = 5 };
    static constexpr int kAllTabs = -1;
    static constexpr size_t kLabelCapacity = 64;
    static constexpr size_t kBubbleCapacity = 128;

    GButton() = default;
    virtual ~GButton() = default;
    GButton(const GButton&) = delete;
    GButton& operator=(const GButton&) = delete;

    // Stores the values and looks up the bubble-help text of the id.
    void SetUp(int startState, int newId, int newX, int newY, int newWidth, int newHeight, int newStyle);
    // Label from the string database.
    void SetLabel(std::string_view section, int entry);
    void SetLabelText(std::string_view text);
    void SetBubbleText(std::string_view text);
    const std::string& Label() const { return label_; }
    const std::string& BubbleText() const { return bubble_; }

    virtual void Draw();
    // The per-frame state rules.
    virtual void UpdateState();
    // True when the press is taken; `forced` skips the cursor and disabled tests (Return).
    virtual bool OnClick(bool forced);

    // On the owning window's current tab (or on every tab).
    bool OnCurrentTab() const;
    bool CursorInside() const;
    // The screen rectangle from the window's position.
    void PlaceOnScreen();

    // The "bubble" entry shown for an id, or -1 when it has none.
    static int BubbleEntry(int id);

    int id = 0;
    int style = 0;
    int state = kNormal;
    int x = 0, y = 0, width = 0, height = 0;
    Rect rect;
    int tab = kAllTabs;
    int param = 0;
    int* target = nullptr;  // the number the button edits (ids 76, 77)
    GWindow* window = nullptr;
    bool pressed = false;
    bool isDefault = false;
    bool forcedHighlight = false;

protected:
    void DrawThreePiece();
    void DrawPicture(std::string_view region, float left, float top, float w, float h, unsigned colour);
    void ShowBubble();

private:
    std::string label_;
    std::string bubble_;
};
