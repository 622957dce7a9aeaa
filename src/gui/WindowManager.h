#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/ToolBar.h"

struct ScreenRequest;

// The open windows, front first. Updates and draws them back to front in
// three groups (ordinary windows, the tool bar, then help, text boxes and
// dialogs, which stay on top), routes presses to the front-most window under
// the cursor, moves the focus, drags windows by their title bars, places new
// windows where they cover others least and closes windows when it is safe.
// The manager is itself the tool bar of the map screen.
class WindowManager : public ToolBar {
public:
    // The cursor as the windows see it this frame.
    struct Pointer {
        int x = 0, y = 0;
        bool leftHeld = false;
        int flags = 0;  // the input manager's cursor flags (8: held long enough to repeat)
    };

    WindowManager();
    ~WindowManager() override;

    // Whether there is a renderer and a text engine to draw with (not in rules tests).
    static bool CanDraw();
    // Takes the cursor and button state from the input manager.
    void ReadPointer();

    int Count() const { return static_cast<int>(windows_.size()); }
    // Null (and an assertion) for an index not below the count.
    GWindow* GetWindow(int index) const;
    GWindow& Add(std::unique_ptr<GWindow> window);
    GWindow& Create();
    // A new window of one of the kinds the base window sets up by itself; null for any other kind.
    GWindow* Open(int kind, int objectId = -1);
    void BringToFront(GWindow& window);
    // Takes the window out of the list and deletes it at once.
    void Remove(GWindow& window);
    // Closes the window at the next safe point (after the click or frame in progress).
    void RequestClose(GWindow& window);
    void ProcessCloses();
    bool Contains(const GWindow* window) const;

    GWindow* FindByKind(int kind) const;
    GWindow* FindByName(std::string_view name) const;
    GWindow* FindBySerial(int serial) const;
    void CloseAllOfKind(int kind);
    void CloseMapWindows();

    void LayoutAll();
    void UpdateAll();
    void UpdateDialogs(int subtype);
    void UpdateAndCloseDialogs();

    // A left press: the front-most window under the point takes it; true when something did.
    bool ClickAt(int px, int py, bool doubleClick = false);
    // A left release: the front-most window under the point stops dragging; false when none is there.
    bool EndDragAt(int px, int py);
    // Dragged windows follow the cursor, held inside the screen.
    void DragTo(int px, int py);
    // The wheel scrolls the front-most window under the cursor.
    void Wheel(int step);
    // Return: the default button of the front text box or dialog.
    bool TriggerDefault();

    void Activate(GWindow& window);
    void PlaceWithoutOverlap(GWindow& window);
    void PlaceNear(GWindow& window, float px, float py);
    float OverlapArea(const GWindow& window) const;

    // A button under the cursor shows its help this frame.
    void ShowBubble(const std::string& text, int px, int py);
    const std::string& Bubble() const { return bubble_; }

    // A screen change the rules asked for that concerns windows.
    void Apply(const ScreenRequest& request);

    bool CourseSetting() const { return courseSetting && courseSetting(); }

    Pointer pointer;
    // While the tutorial runs it decides which commands may be used.
    std::function<bool(int id)> tutorialPermits;
    std::function<bool()> courseSetting;

private:
    std::vector<std::unique_ptr<GWindow>> windows_;
    std::vector<int> closing_;
    int nextSerial_ = 1;
    int clickDepth_ = 0;
    std::string bubble_;
};
