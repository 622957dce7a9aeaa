#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ScriptShots.h"

using namespace script_shots;

namespace {
bool Dark(uint32_t p) { return Red(p) < 16 && Green(p) < 16 && Blue(p) < 16; }

bool Differs(const ImageData& a, const ImageData& b, int l, int t, int r, int btm) {
    return CountDiffering(a, b, l, t, r, btm) > 0;
}

// Pixels of light text or pictures in the rectangle.
int Light(const ImageData& image, int l, int t, int r, int btm) {
    return CountWhere(image, l, t, r, btm, [](uint32_t p) { return Red(p) > 150 && Green(p) > 150 && Blue(p) > 150; });
}

// The menu tour from a cold start, on a copy of the game root (it changes a
// volume in the configuration). The pictures show each screen as the player
// sees it.
TEST(MenuScriptTest, MenuTourFromAColdStart) {
    namespace fs = std::filesystem;
    const ScriptRun run = ScriptRun::PlayOnCopy("menu", "--fixed-step 12", "menu.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    const fs::path& dir = run.dir;

    const auto shot = [&run](const char* name) { return run.Image(std::string("menu-shots/") + name); };
    const ImageData menu = shot("01-main-menu.png"), bubble = shot("02-main-menu-bubble.png");
    const ImageData briefing = shot("03-new-game-briefing.png"), map = shot("04-map-tool-bar.png");
    const ImageData help = shot("05-help.png"), inGame = shot("07-menu-in-game.png");
    const ImageData options = shot("08-options.png"), louder = shot("09-options-louder.png");
    const ImageData save = shot("11-save.png"), resumed = shot("12-resumed.png");
    for (const ImageData* image : {&menu, &bubble, &briefing, &map, &help, &inGame, &options, &louder, &save, &resumed})
        ASSERT_EQ(image->width, 1024);

    // The logo and the buttons of the main menu.
    EXPECT_GT(Light(menu, 300, 170, 740, 250), 2000);
    EXPECT_FALSE(Dark(Pixel(menu, 512, 510)));
    // Resting on NEW GAME lights it and fades its bubble in above it.
    EXPECT_TRUE(Differs(menu, bubble, 412, 470, 612, 500));
    // The briefing panel fills with the scenario's text.
    EXPECT_GT(Light(briefing, 502, 74, 882, 150), 300);
    EXPECT_GT(Blue(Pixel(briefing, 600, 410)), Red(Pixel(briefing, 600, 410)));
    // The game: the tool bar across the top, help in its window.
    EXPECT_FALSE(Dark(Pixel(map, 512, 2)));
    EXPECT_FALSE(Dark(Pixel(help, 400, 450)));
    // Back at the menu during a game, resume and save come first: seven buttons down to y 625.
    EXPECT_TRUE(Differs(menu, inGame, 412, 600, 612, 622));
    // The sound volume went up by two steps.
    EXPECT_TRUE(Differs(options, louder, 452, 556, 600, 574));
    // The typed name sits in its box.
    EXPECT_GT(Light(save, 414, 382, 610, 398), 20);
    EXPECT_GT(Red(Pixel(save, 600, 395)), Blue(Pixel(save, 600, 395)) + 40);
    // Resume: the game again.
    EXPECT_FALSE(Dark(Pixel(resumed, 512, 2)));

    std::ifstream config(dir / "root/data/config.muf");
    std::stringstream text;
    text << config.rdbuf();
    EXPECT_NE(text.str().find("soundvolume=22"), std::string::npos);
    run.Clean();
}
}  // namespace

namespace {
// A scripted save under a typed name and its load from the load screen, on a
// copy of the game root. The pictures show the save screen with the name, the
// map after saving, the load screen listing the save and the loaded game.
TEST(MenuScriptTest, SaveUnderATypedNameAndLoadItBack) {
    namespace fs = std::filesystem;
    const ScriptRun run = ScriptRun::PlayOnCopy("saves", "--fixed-step 12", "saves.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    const fs::path& dir = run.dir;
    const std::string& output = run.output;

    EXPECT_TRUE(fs::is_regular_file(dir / "root/savegames/Voyage 1.sav")) << output;
    const auto shot = [&run](const char* name) { return run.Image(std::string("saves-shots/") + name); };
    const ImageData named = shot("02-save-named.png"), saved = shot("03-saved-back-on-map.png");
    const ImageData list = shot("04-load-list.png"), loaded = shot("05-loaded.png");
    for (const ImageData* image : {&named, &saved, &list, &loaded}) ASSERT_EQ(image->width, 1024);
    // The typed name sits in its box.
    EXPECT_GT(Light(named, 414, 382, 610, 398), 20);
    // Saving returns to the map (its tool bar across the top), and so does loading.
    EXPECT_FALSE(Dark(Pixel(saved, 512, 2)));
    EXPECT_FALSE(Dark(Pixel(loaded, 512, 2)));
    // The load screen lists the save: its label in the first entry.
    EXPECT_GT(Light(list, 414, 182, 610, 198), 20);
    run.Clean();
}
}  // namespace
