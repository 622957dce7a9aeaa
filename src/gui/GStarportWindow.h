#pragma once
#include <array>
#include <memory>

#include "gui/GWindow.h"

class GTradeListTab;
class GUIManager;

// The starport of the trading view's planet: the bar, the passengers and the
// cargo waiting, and where the port is good enough the modules for sale and
// the shipyard. One list page per tab with its panel and button.
class GStarportWindow : public GWindow {
public:
    enum Tab { kBar = 0, kPassengers = 1, kCargo = 2, kForSale = 3, kShipyard = 4, kTabCount = 5 };
    static constexpr int kWidth = 520 + 215;
    static constexpr int kHeight = 281;
    static constexpr int kCloseCommand = 50;

    // Opens the window for the manager's current planet (it must have one).
    static GStarportWindow& Open(GUIManager& view);
    // How many tabs a port of this class offers: 3, 4 with a module market (class 2 or better), 5 with a shipyard.
    static int TabsForClass(int starportClass);

    explicit GStarportWindow(GUIManager& view);
    ~GStarportWindow() override;

    void Update() override;
    void DrawContents() override;
    bool OnClick() override;

    GTradeListTab* Page(int tab) const;

private:
    GUIManager& view_;
    std::array<std::unique_ptr<GTradeListTab>, kTabCount> pages_;
};
