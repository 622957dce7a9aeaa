// Dock tags beside the planets, and the course setter: tag order and
// colours, tag clicks, the range colours and blink, confirming and cancelling
// a course.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/DrawScreen.h"
#include "engine/InputManager.h"
#include "gui/FinanceWindow.h"
#include "gui/WindowManager.h"
#include "business/ScreenQueue.h"
#include "business/ScreenRequest.h"
#include "ships/ShipFixture.h"
#include "ships/ShipManager.h"
#include "ships/ShipView.h"
#include "shell/Settings.h"
#include "world/Destination.h"
#include "world/DockIcon.h"
#include "world/GCourseSetter.h"
#include "world/TileEngine.h"

class DockIconTest : public ShipFixture {
protected:
    // Planet 1 at (400, 300) holds three ships: the player's Alpha and Gamma and the rival Beta.
    void SetUp() override {
        ShipFixture::SetUp();
        Game& game = Registry::Get<Game>();
        game.screenWidth = 800;
        game.screenHeight = 600;
        game.screenMode = Game::kInGame;
        LoadPlanets(Planet(1, 400, 300) + Planet(2, 1400, 300) +
                        "[ship1]\nowner=0\nname=Alpha\ndocked=1\nmodules=1,5,3\n"
                        "[ship2]\nowner=1\nname=Beta\ndocked=1\nmodules=1,5\n"
                        "[ship3]\nowner=0\nname=Gamma\ndocked=1\nmodules=1,5\n"
                        "[shiptotal]\nnumships=3\n",
                    2);
        Registry::Get<ShipManager>().LoadFromScenario(ScenarioFile(kScenario));
        Registry::Get<TileEngine>().LoadMapSize();
        Registry::Get<ScreenQueue>().Clear();
    }
    Ship& ShipNo(int i) { return *Registry::Get<ShipManager>().GetShip(i); }
    ShipView View(int mx = -1000, int my = -1000) { return Registry::Get<TileEngine>().View(mx, my); }
    std::vector<int> TagShips(const DockIcon& icon) {
        std::vector<int> ids;
        for (const auto& t : icon.Tags()) ids.push_back(t.ship);
        return ids;
    }
    bool Requested(ScreenRequest::Kind kind, int ship) {
        const auto& r = Registry::Get<ScreenQueue>().Pending().screen;
        return std::any_of(r.begin(), r.end(), [&](const ScreenRequest& q) { return q.kind == kind && q.ship == ship; });
    }
};

TEST_F(DockIconTest, TagsStackAroundThePlanetInFleetOrder) {
    ASSERT_GE(Registry::Get<ShipManager>().Count(), 3);
    DockIcon& icon = PlanetAt(0).dockIcon;
    icon.Draw(View());
    ASSERT_EQ(TagShips(icon), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(icon.TagY(0), 284);
    EXPECT_FLOAT_EQ(icon.TagY(1), 300);
    EXPECT_FLOAT_EQ(icon.TagY(2), 316);
    // Beside the planet, never over it: the planet is 42 pixels wide.
    for (size_t i = 0; i < 3; ++i) {
        const auto& s = icon.Tags()[i].sprite;
        EXPECT_TRUE(s.anchorX + s.width / 2 <= 400 - 21 || s.anchorX - s.width / 2 >= 400 + 21) << i;
    }

    // Alpha leaves for orbit: its tag is rebuilt after the docked ones; back
    // docked, it keeps its place at the end.
    ShipNo(0).SetState(Ship::kInOrbit);
    ShipNo(0).orbiting = &PlanetAt(0);
    ShipNo(0).dockedAt = nullptr;
    icon.Draw(View());
    EXPECT_EQ(TagShips(icon), (std::vector<int>{1, 2, 0}));
    ShipNo(0).SetState(Ship::kDocked);
    ShipNo(0).dockedAt = &PlanetAt(0);
    ShipNo(0).orbiting = nullptr;
    icon.Draw(View());
    EXPECT_EQ(TagShips(icon), (std::vector<int>{1, 2, 0}));

    // A ship that flies off loses its tag; the others close up.
    ShipNo(1).SetState(Ship::kInTransit);
    icon.Draw(View());
    EXPECT_EQ(TagShips(icon), (std::vector<int>{2, 0}));
    EXPECT_FLOAT_EQ(icon.TagY(0), 292);
    EXPECT_TRUE(PlanetAt(1).dockIcon.Tags().empty());
}

TEST_F(DockIconTest, TagColoursByStateAndOwner) {
    struct Case {
        int ship, state;
        uint32_t colour;
    } cases[] = {{0, Ship::kDocked, 0xC8202080}, {1, Ship::kDocked, 0x80202080},
                 {0, Ship::kInOrbit, 0xC8802020}, {1, Ship::kInOrbit, 0x80802020}};
    for (const Case& c : cases) {
        ShipNo(c.ship).SetState(c.state);
        EXPECT_EQ(DockIcon::TagColour(ShipNo(c.ship)), c.colour) << c.ship << " " << c.state;
    }
}

TEST_F(DockIconTest, TagClicksOpenTheWindowOrStartACourse) {
    DockIcon& icon = PlanetAt(0).dockIcon;
    icon.Draw(View());
    const auto& gamma = icon.Tags()[2].sprite;
    const int gx = static_cast<int>(gamma.screenX), gy = static_cast<int>(gamma.screenY);
    EXPECT_FALSE(icon.OnLeftClick(View(5, 5)));
    EXPECT_TRUE(icon.OnLeftClick(View(gx, gy)));
    EXPECT_TRUE(Requested(ScreenRequest::kOpenShipWindow, 2));
    EXPECT_TRUE(ShipNo(2).selected);

    EXPECT_TRUE(icon.OnRightClick(View(gx, gy)));
    EXPECT_TRUE(Requested(ScreenRequest::kEnterCourseSelection, 2));
    // A rival's tag takes the press but starts no course.
    const auto& beta = icon.Tags()[1].sprite;
    Registry::Get<ScreenQueue>().Clear();
    EXPECT_TRUE(icon.OnRightClick(View(static_cast<int>(beta.screenX), static_cast<int>(beta.screenY))));
    EXPECT_FALSE(Requested(ScreenRequest::kEnterCourseSelection, 1));
}

TEST_F(DockIconTest, TheCourseSetterShowsTheRangeAndBlinks) {
    Ship& alpha = ShipNo(0);
    alpha.x = 200;
    alpha.y = 200;
    alpha.range = 100;
    GCourseSetter& setter = Registry::Get<GCourseSetter>();
    setter.shipIndex = 0;
    struct Case {
        int mx, my;
        uint32_t colour;
    } cases[] = {{283, 184, GCourseSetter::kInRange}, {284, 184, GCourseSetter::kOutOfRange},
                 {184, 284, GCourseSetter::kOutOfRange}, {150, 150, GCourseSetter::kInRange}};
    for (const Case& c : cases) {
        setter.Update(c.mx, c.my);
        EXPECT_EQ(setter.colour, c.colour) << c.mx << "," << c.my;
    }
    // Out of range the label blinks every half second; back in range it stops.
    setter.Update(284, 184);
    EXPECT_FALSE(setter.blink);
    clock.Advance(501);
    setter.Update(284, 184);
    EXPECT_TRUE(setter.blink);
    clock.Advance(300);
    setter.Update(284, 184);
    EXPECT_TRUE(setter.blink);
    clock.Advance(300);
    setter.Update(284, 184);
    EXPECT_FALSE(setter.blink);
    clock.Advance(501);
    setter.Update(284, 184);
    EXPECT_TRUE(setter.blink);
    setter.Update(210, 190);
    EXPECT_FALSE(setter.blink);
    EXPECT_EQ(setter.colour, GCourseSetter::kInRange);
    // The cross-hair lags behind the cursor by a thirtieth of the gap a pass.
    const float lag = setter.lagX;
    setter.Update(510, 190);
    EXPECT_FLOAT_EQ(setter.cursorX, 526);
    EXPECT_NEAR(setter.lagX - lag, (526 - lag) * GCourseSetter::kLag, 1e-3);
}

TEST_F(DockIconTest, ALeftPressPlotsTheCourseAndARightClickCancels) {
    TileEngine& map = Registry::Get<TileEngine>();
    GCourseSetter& setter = Registry::Get<GCourseSetter>();
    setter.shipIndex = 0;
    map.SetCourseMode(1);
    EXPECT_TRUE(MapOnRightClick());
    EXPECT_EQ(map.IsCourseMode(), 0) << "a right click only ends the plotting";
    EXPECT_EQ(ShipNo(0).state, Ship::kDocked);

    // In orbit, so the crew's departure checks do not apply.
    ShipNo(0).SetState(Ship::kInOrbit);
    ShipNo(0).orbiting = &PlanetAt(0);
    ShipNo(0).dockedAt = nullptr;
    // The press lands near planet 2, off the first screen: the scroll counts.
    map.Scroll(700, 0);
    EXPECT_TRUE(setter.Confirm(1400 - 700 - 15, 300 - 15));
    EXPECT_EQ(ShipNo(0).state, Ship::kInTransit);
    EXPECT_EQ(ShipNo(0).target, &PlanetAt(1));
    EXPECT_TRUE(Requested(ScreenRequest::kLeaveCourseSelection, -1));
}

// At the screen's right edge the stack flips to the side of the planet's name
// and moves clear of it, in either half of the screen, and still beside the planet.
TEST_F(DockIconTest, AFlippedStackKeepsClearOfThePlanetsName) {
    Registry::Get<Settings>().SetFlag(Settings::kLabels, true);
    Destination& planet = PlanetAt(1);
    for (int i = 0; i < 3; ++i) ShipNo(i).dockedAt = &planet;
    const float w = static_cast<float>(planet.width);
    for (const int scrollY : {0, 150}) {  // planet in the lower half of the screen, then the upper
        ASSERT_TRUE(Registry::Get<TileEngine>().SetScroll(1400 - 770, scrollY));
        const ShipView view = View();
        planet.dockIcon.Draw(view);
        ASSERT_EQ(planet.dockIcon.Tags().size(), 3u);
        // The name as the map writes it without a font: 6 pixels a letter, 14 high.
        const float nameW = static_cast<float>(planet.name.size()) * 6.0f;
        float lx = 0, ly = 0;
        planet.LabelPosition(nameW, view, lx, ly);
        const float sx = 1400.0f - static_cast<float>(view.originX);
        for (const auto& tag : planet.dockIcon.Tags()) {
            const auto& s = tag.sprite;
            const float left = s.anchorX - s.width / 2 - static_cast<float>(view.originX);
            const float right = left + s.width;
            const float top = s.anchorY - s.height / 2 - static_cast<float>(view.originY);
            const float bottom = top + s.height;
            EXPECT_LE(right, sx - w / 2) << "left of the planet, scroll y " << scrollY;
            const bool apart = right <= lx || left >= lx + nameW || bottom <= ly || top >= ly + 14.0f;
            EXPECT_TRUE(apart) << "tag at y " << top << " covers the name at y " << ly << ", scroll y " << scrollY;
        }
    }
}

// The tag under the cursor explains itself through the bubble help, unless a
// window lies over it.
TEST_F(DockIconTest, TheTagUnderTheCursorShowsItsBubble) {
    std::string strings = "[bubble]\n";
    for (int i = 0; i <= DockIcon::kBubbleEntry; ++i) strings += std::to_string(i) + "=Tip " + std::to_string(i) + "\n";
    WriteFile("data/strings.muf", strings);
    Registry::Get<Game>().bubbleHelpEnabled = 1;
    DockIcon& icon = PlanetAt(0).dockIcon;
    const ShipView view = View();
    icon.Draw(view);
    ASSERT_FALSE(icon.Tags().empty());
    const int tx = static_cast<int>(icon.TagX(1) - view.originX), ty = static_cast<int>(icon.TagY(1) - view.originY);
    int cx = tx, cy = ty;
    Registry::Get<InputManager>().hooks.cursorPosition = [&](int& x, int& y) { x = cx, y = cy; };
    WindowManager& windows = Registry::Get<WindowManager>();
    DrawScreen();
    EXPECT_EQ(windows.Bubble(), "Tip " + std::to_string(DockIcon::kBubbleEntry));

    cx = tx + 200;  // off the tags
    DrawScreen();
    EXPECT_EQ(windows.Bubble(), "");

    cx = tx;
    FinanceWindow& over = FinanceWindow::Open(windows);
    over.x = static_cast<float>(tx - 20);
    over.y = static_cast<float>(ty - 20);
    DrawScreen();
    EXPECT_EQ(windows.Bubble(), "") << "a window over the tag takes the pointer";
    Registry::Get<InputManager>().hooks.cursorPosition = nullptr;
}
