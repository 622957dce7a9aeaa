#pragma once
#include <array>
#include <memory>

#include "gui/GWindow.h"

class BaseWindowTab;
class GUIManager;

// The trading view's ship: passengers, cargo, crew, modules, repairs and
// configuration, one page each with its side panel and buttons.
class GShipDetailWindow : public GWindow {
public:
    enum Tab { kPassengers = 0, kCargo = 1, kCrew = 2, kModules = 3, kRepairs = 4, kConfig = 5, kTabCount = 6 };
    static constexpr int kWidth = 520 + 215;
    static constexpr int kHeight = 275;
    static constexpr int kCloseCommand = 50;
    static constexpr int kRepairCommand = 61;

    // Opens the window for the manager's current ship (it must have one).
    static GShipDetailWindow& Open(GUIManager& view);

    explicit GShipDetailWindow(GUIManager& view);
    ~GShipDetailWindow() override;

    void Update() override;
    void DrawContents() override;
    bool OnClick() override;

    BaseWindowTab* Page(int tab) const;

private:
    GUIManager& view_;
    std::array<std::unique_ptr<BaseWindowTab>, kTabCount> pages_;
};
