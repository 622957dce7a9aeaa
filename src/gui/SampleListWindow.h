#pragma once
#include <memory>

#include "gui/BaseWindowTab.h"
#include "gui/GWindow.h"

// A plain list window with every common widget: two tabs, a long scrolling
// list, check boxes, a number with arrows and a default button. Scripted
// checks and screenshots of the window framework open it; it reads no game
// data, so it is harmless wherever it appears.
class SampleListWindow : public GWindow {
public:
    static constexpr int kMaxEntries = 100000;

    // Opens one through the window manager, placed beside the others.
    static SampleListWindow& Open(int entries);

    explicit SampleListWindow(int entries);
    void DrawContents() override;
    bool OnClick() override;
    void Update() override;

    int Entries() const { return entries_; }
    int FirstRow() const;
    int selected = -1;
    int number = 5;

private:
    int entries_;
    std::unique_ptr<BaseWindowTab> list_;
};
