#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/KeyCodes.h"
#include "gui/GButton.h"
#include "gui/GCursor.h"
#include "gui/GMenu.h"
#include "gui/GMenuLoad.h"
#include "gui/GMenuMain.h"
#include "gui/GMenuNewGame.h"
#include "gui/GMenuOptions.h"
#include "gui/GMenuSave.h"
#include "shell/IniKeys.h"
#include "world/SaveName.h"
#include "GuiFixture.h"

namespace {
class MenuTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Registry::Get<Game>().screenMode = Game::kMainMenu;
        Menu().Init();
    }
    GMenu& Menu() { return Registry::Get<GMenu>(); }
    std::vector<int> Ids(const GMenuBase& screen) {
        std::vector<int> ids;
        for (size_t i = 0; i < screen.Buttons().Count(); ++i) ids.push_back(screen.Buttons().At(i).id);
        return ids;
    }
    // A press of the left button at (x, y) on the menu.
    void ClickAt(int x, int y) {
        GCursor& cursor = Registry::Get<GCursor>();
        cursor.x = x;
        cursor.y = y;
        Manager().pointer.x = x;
        Manager().pointer.y = y;
        Menu().Current().Update();
        const GButtonSet& set = Menu().Current().Buttons();
        for (size_t i = 0; i < set.Count(); ++i) const_cast<GButton&>(set.At(i)).UpdateState();
        Menu().Click();
    }
};

// Resume and save are offered only while a game runs; the rest follow them 26 pixels apart.
TEST_F(MenuTest, MainMenuButtonsWithAndWithoutAGame) {
    Game& game = Registry::Get<Game>();
    struct Case {
        bool running;
        std::vector<int> ids;
        int loadY;
    } cases[] = {
        {false, {81, 31, 21, 53, 30}, 300 + 90},
        {true, {81, 63, 34, 31, 21, 53, 30}, 300 + 142},
    };
    for (const Case& c : cases) {
        game.simulationRunning = c.running;
        Menu().MainScreen().Activate();
        EXPECT_EQ(Ids(Menu().MainScreen()), c.ids) << c.running;
        const GButton* load = Menu().MainScreen().FindButton(31);
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(load->rect.top, c.loadY);
        EXPECT_EQ(load->rect.left, 300);
        EXPECT_EQ(Menu().MainScreen().FindButton(30)->rect.top, c.loadY + 3 * 26);
    }
}

TEST_F(MenuTest, EscapeQuitsFromTheMainMenuAndGoesBackFromTheOthers) {
    int quits = 0;
    Menu().quit = [&quits] { ++quits; };
    for (int screen : {GMenu::kNewGame, GMenu::kLoad, GMenu::kOptions}) {
        Menu().Open(screen);
        Menu().Key(keycodes::kEscape);
        EXPECT_EQ(Menu().Number(), GMenu::kMain) << screen;
    }
    EXPECT_EQ(quits, 0);
    Menu().Key(keycodes::kEscape);
    EXPECT_EQ(quits, 1);
    // On the save screen Escape first ends the typing and keeps the name.
    Menu().Open(GMenu::kSave);
    Menu().Key(keycodes::kA);
    Menu().Key(keycodes::kEscape);
    EXPECT_EQ(Menu().Number(), GMenu::kSave);
    EXPECT_EQ(Menu().SaveScreen().Name(), "a");
    EXPECT_FALSE(Menu().SaveScreen().Typing());
    Menu().Key(keycodes::kEscape);
    EXPECT_EQ(Menu().Number(), GMenu::kMain);
}

TEST_F(MenuTest, ModeListKeepsFourByThreeAnd1280By1024) {
    struct Case {
        std::vector<VideoMode> offered;
        std::vector<std::pair<uint32_t, uint32_t>> kept;
    } cases[] = {
        {{{1024, 768, 32, 60}, {1280, 1024, 32, 60}, {1280, 720, 32, 60}}, {{1024, 768}, {1280, 1024}}},
        {{{800, 600, 16, 0}, {1920, 1080, 32, 0}, {1600, 1200, 32, 0}}, {{800, 600}, {1600, 1200}}},
        {{{1366, 768, 32, 0}, {1280, 800, 32, 0}}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<VideoMode> kept = GMenuOptions::FilterModes(c.offered);
        std::vector<std::pair<uint32_t, uint32_t>> sizes;
        for (const VideoMode& m : kept) sizes.emplace_back(m.width, m.height);
        EXPECT_EQ(sizes, c.kept);
    }
    // A display with nothing suitable still lists the mode in use; clicks past the list do nothing.
    GMenuOptions& options = Menu().OptionsScreen();
    options.Build();
    ASSERT_EQ(options.Modes().size(), 1u);
    EXPECT_EQ(options.Modes()[0].width, 800u);
    options.SetOfferedModes({{1024, 768, 32, 0}, {1280, 1024, 32, 0}});
    options.ChooseRow(2);
    options.ChooseRow(-1);
    EXPECT_EQ(options.Chosen().width, 800u);
    options.ChooseRow(1);
    EXPECT_EQ(options.Chosen().height, 1024u);
}

TEST_F(MenuTest, LeavingOptionsWithoutChangesTouchesNothing) {
    int applied = 0;
    int width = 0;
    bool windowed = false;
    Menu().applyDisplay = [&](int w, int, int, bool win) {
        ++applied;
        width = w;
        windowed = win;
    };
    Menu().Open(GMenu::kOptions);
    Menu().Open(GMenu::kMain);
    EXPECT_EQ(applied, 0);
    EXPECT_FALSE(fs_util::FileExists(kConfigFile));

    Menu().Open(GMenu::kOptions);
    Menu().OptionsScreen().ToggleWindowed();
    Menu().OptionsScreen().ToggleWindowed();
    Menu().Open(GMenu::kMain);
    EXPECT_EQ(applied, 0);

    Menu().Open(GMenu::kOptions);
    Menu().OptionsScreen().SetOfferedModes({{1024, 768, 32, 0}});
    Menu().OptionsScreen().ChooseRow(0);
    Menu().OptionsScreen().ToggleWindowed();
    Menu().Open(GMenu::kMain);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(width, 1024);
    EXPECT_TRUE(windowed);
}

// Sound volume 25 leaves each channel at its own attenuation, 0 silences it;
// music runs from -10000 to 0 in steps of 400. Changes are kept in range and saved.
TEST_F(MenuTest, VolumeArithmetic) {
    struct Case {
        int attenuation, volume, channel;
    } cases[] = {{0, 25, 0}, {1500, 25, -1500}, {1500, 0, -10000}, {0, 0, -10000}, {2000, 10, -6800}};
    for (const Case& c : cases) EXPECT_EQ(Game::EffectChannelVolume(c.attenuation, c.volume), c.channel);
    EXPECT_EQ(Game::MusicChannelVolume(25), 0);
    EXPECT_EQ(Game::MusicChannelVolume(0), -10000);
    EXPECT_EQ(Game::MusicChannelVolume(20), -2000);

    Game& game = Registry::Get<Game>();
    WriteFile("data/config.muf", "[config]\nmusicvolume=90\nsoundvolume=-4\n");
    game.ReadVolumes();
    EXPECT_EQ(game.musicVolume, 25);
    EXPECT_EQ(game.soundVolume, 0);
    // The options screen's arrows: music down twice, sound up once.
    Menu().Open(GMenu::kOptions);
    for (int id : {16, 16, 99}) {
        GButton* arrow = Menu().Current().FindButton(id);
        ASSERT_NE(arrow, nullptr) << id;
        arrow->OnClick(true);
    }
    EXPECT_EQ(game.musicVolume, 23);
    EXPECT_EQ(game.soundVolume, 1);
    EXPECT_EQ(ReadIntKey("config", "musicvolume", kConfigFile), 23);
    EXPECT_EQ(ReadIntKey("config", "soundvolume", kConfigFile), 1);
}

// The scenario list reads at most 20 files and shows at most 9; hovering
// previews a briefing without touching the game's level; a long name keeps
// its whole file name.
TEST_F(MenuTest, ScenarioListAndBriefing) {
    const std::string longName(200, 'L');
    WriteFile("data/maps/" + longName + ".scn", "[Header]\nBriefing1=The long way round.\n");
    WriteFile("data/maps/Alpha.scn", "[Header]\nBriefing1=First line.\nBriefing2=" + std::string(600, 'b') + "\n");
    for (int i = 0; i < 498; ++i) WriteFile("data/maps/z" + std::to_string(1000 + i) + "%s.scn", "[Header]\n");
    Game& game = Registry::Get<Game>();
    game.scenarioPath = "data/maps/Running.scn";
    Menu().Open(GMenu::kNewGame);
    GMenuNewGame& screen = Menu().NewGameScreen();
    EXPECT_EQ(screen.Scenarios().size(), 20u);
    int buttons = 0;
    for (int id : Ids(screen)) buttons += id == GMenuNewGame::kScenarioId;
    EXPECT_EQ(buttons, 9);
    ASSERT_EQ(screen.Scenarios()[0], "Alpha");
    EXPECT_EQ(screen.Scenarios()[1], longName);

    // The cursor rests on the first scenario button.
    const GButton* first = screen.FindButton(GMenuNewGame::kScenarioId);
    ASSERT_NE(first, nullptr);
    Manager().pointer.x = first->rect.left + 5;
    Manager().pointer.y = first->rect.top + 5;
    screen.Update();
    EXPECT_EQ(screen.Previewed(), 0);
    EXPECT_EQ(screen.Briefing()[0], "First line.");
    EXPECT_EQ(screen.Briefing()[1].size(), GMenuNewGame::kLineCapacity - 1);
    EXPECT_EQ(screen.Briefing()[2], "");
    EXPECT_EQ(game.scenarioPath, "data/maps/Running.scn");

    // Starting the long-named scenario uses its whole name.
    bool started = false;
    Menu().startLevel = [&started] { started = true; };
    GButton* second = nullptr;
    for (size_t i = 0; i < screen.Buttons().Count(); ++i)
        if (screen.Buttons().At(i).id == GMenuNewGame::kScenarioId && screen.Buttons().At(i).param == 1)
            second = &screen.Buttons().At(i);
    ASSERT_NE(second, nullptr);
    EXPECT_LT(second->Label().size(), longName.size());
    second->OnClick(true);
    EXPECT_TRUE(started);
    EXPECT_EQ(game.scenarioPath, ".\\data\\maps\\" + longName + ".scn");
}

// Only characters that are safe in a file name get into a saved game's name.
TEST_F(MenuTest, SaveNames) {
    struct Case {
        std::string name;
        bool valid;
    } cases[] = {
        {"My line", true},    {"run_2-b", true},   {"", false},        {"   ", false},     {"..", false},
        {"a/b", false},       {"a\\b", false},     {"c:x", false},     {"CON", false},     {"com7", false},
        {"lpt1", false},      {"COM10", true},     {"name.", false},   {".hidden", false}, {"-rf", false},
        {"tab\there", false}, {std::string(63, 'a'), true},          {std::string(64, 'a'), false},
        {"caf\xc3\xa9", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveName::IsValid(c.name), c.valid) << c.name;
        EXPECT_EQ(SaveName::PathFor(c.name).empty(), !c.valid) << c.name;
    }
    EXPECT_EQ(SaveName::Clean("trip. . "), "trip");

    // Typing on the save screen: capitals with shift, '_' and '-', nothing unsafe, at most 63 characters.
    Menu().Open(GMenu::kSave);
    GMenuSave& save = Menu().SaveScreen();
    EXPECT_TRUE(save.Typing());
    EXPECT_EQ(Registry::Get<GCursor>().mode, GCursor::kCaretShown);
    EXPECT_EQ(GMenuSave::KeyChar(keycodes::kA, true), 'A');
    EXPECT_EQ(GMenuSave::KeyChar(12, true), '_');
    EXPECT_EQ(GMenuSave::KeyChar(0x35, false), 0);  // the slash key types nothing
    for (int code : std::vector<int>{keycodes::kSpace, keycodes::kR, keycodes::k1, 12, 0x35, 0x34, keycodes::kQ})
        Menu().Key(code);
    EXPECT_EQ(save.Name(), "r1-q");
    // A shift pressed in the pass before a letter makes it a capital.
    Menu().Key(keycodes::kLeftShift);
    Menu().Key(keycodes::kB);
    Menu().Key(keycodes::kB);
    EXPECT_EQ(save.Name(), "r1-qBb");
    Menu().Key(keycodes::kBackspace);
    Menu().Key(keycodes::kBackspace);
    Menu().Key(keycodes::kBackspace);
    EXPECT_EQ(save.Name(), "r1-");
    for (int i = 0; i < 100; ++i) save.Type('x');
    EXPECT_EQ(save.Name().size(), SaveName::kCapacity - 1);
    EXPECT_EQ(save.FindButton(GMenuSave::kNameId)->Label(), save.Name());
    Menu().Open(GMenu::kMain);
    EXPECT_EQ(Registry::Get<GCursor>().mode, GCursor::kPointer);
}

TEST_F(MenuTest, LoadScreenListsSavedGames) {
    const std::string longName(90, 'n');
    WriteFile("savegames/" + longName + ".sav", "x");
    WriteFile("savegames/" + longName.substr(0, 63) + ".sav", "x");
    WriteFile("savegames/early.sav", "x");
    WriteFile("savegames/notes.txt", "x");
    for (int i = 0; i < 20; ++i) WriteFile("savegames/s" + std::to_string(10 + i) + ".sav", "x");
    Menu().Open(GMenu::kLoad);
    GMenuLoad& load = Menu().LoadScreen();
    ASSERT_EQ(load.Saves().size(), static_cast<size_t>(GMenuLoad::kMostEntries));
    EXPECT_EQ(load.Chosen(), "early");
    // A name longer than a typed one could be is not offered: loading or
    // deleting it by a cut label would reach another file.
    load.Choose(1);
    EXPECT_EQ(load.Chosen(), longName.substr(0, 63));
    load.Choose(2);
    EXPECT_EQ(load.Chosen(), "s10");
    load.Choose(99);
    EXPECT_EQ(load.Chosen(), "s10");
    GButton* del = load.FindButton(GMenuLoad::kDeleteId);
    ASSERT_NE(del, nullptr);
    del->UpdateState();
    EXPECT_NE(del->state, GButton::kDisabled);
}

// A press that changes the screen is finished before the old screen's buttons go.
TEST_F(MenuTest, ButtonsChangeTheScreenSafely) {
    Menu().Open(GMenu::kOptions);
    const GButton* back = Menu().Current().FindButton(62);
    ASSERT_NE(back, nullptr);
    ClickAt(back->rect.left + 4, back->rect.top + 4);
    EXPECT_EQ(Menu().Number(), GMenu::kMain);
    const GButton* options = Menu().Current().FindButton(53);
    ASSERT_NE(options, nullptr);
    ClickAt(options->rect.left + 4, options->rect.top + 4);
    EXPECT_EQ(Menu().Number(), GMenu::kOptions);
    // The windowed box ticks and clears itself.
    GButton* windowed = Menu().Current().FindButton(92);
    ASSERT_NE(windowed, nullptr);
    const bool before = Menu().OptionsScreen().ChosenWindowed();
    ClickAt(windowed->rect.left + 4, windowed->rect.top + 4);
    EXPECT_NE(Menu().OptionsScreen().ChosenWindowed(), before);
    windowed->UpdateState();
    EXPECT_EQ(windowed->state, before ? GButton::kOff : GButton::kOn);
}
}  // namespace
