/*
 * Offers the scenarios found in data/maps as buttons and shows the briefing of the one under the
 * cursor. Build lists the files and lays out the buttons. Update watches the cursor each pass and
 * reads a briefing only when the hovered scenario changes, and DrawPictures draws that briefing in
 * a panel. Activate clears the briefing so each visit starts empty.
 */
#include "gui/GMenuNewGame.h"

#include <algorithm>

#include "engine/D3DEngine.h"
#include "engine/Sprite.h"
#include "engine/TextEngine.h"
#include "gui/GButton.h"
#include "gui/GMenuButton.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"

namespace {
constexpr const char* kMaps = ".\\data\\maps";
constexpr float kPanelWidth = 400.0f, kPanelHeight = 360.0f;
}  // namespace

std::vector<std::string> GMenuNewGame::ListScenarios() {
    std::vector<std::string> names = fs_util::ListFiles(kMaps, "*.scn");
    // At most twenty names are kept before the suffix is cut, so removing empty names below can
    // leave fewer.
    if (names.size() > static_cast<size_t>(kMostFilesRead)) names.resize(kMostFilesRead);
    // Drops the last four characters, the ".scn"; a shorter name becomes empty.
    for (std::string& n : names) n.resize(n.size() >= 4 ? n.size() - 4 : 0);
    // A file called just ".scn" names nothing.
    names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
    return names;
}

void GMenuNewGame::Build() {
    StartBuild();
    Game& game = Registry::Get<Game>();
    const int xs[] = {cx_ - 300, cx_ - 150, cx_, cx_ + 150, cx_ + 300};
    for (int i = 0; i < 5; ++i) {
        // All five difficulty buttons share one id and are told apart by `param` 0 to 4, spaced
        // 150 pixels apart around the centre.
        GButton& level = AddButton(3, 16, xs[i], 500, 21, 21);
        level.param = i;
        level.SetLabel("difficulty", i);
    }
    AddButton(62, 15, ScreenWidth() - 280, ScreenHeight() - 31, 200, 21).SetLabel("buttons", 43);
    scenarios_ = ListScenarios();
    // Only nine of the up to twenty listed scenarios get buttons. Rows step 24 from y = 88, so the
    // ninth sits at 280, above the button at 308.
    const int shown = std::min(static_cast<int>(scenarios_.size()), kMostButtons);
    for (int k = 0; k < shown; ++k) {
        GButton& b = AddButton(kScenarioId, 15, cx_ - 390, 88 + 24 * k, 220, 21);
        b.param = k;
        b.SetLabelText(scenarios_[static_cast<size_t>(k)]);
    }
    AddButton(93, 15, cx_ - 390, 308, 220, 21).SetLabel("buttons", 69);
    GMenuButton& mode = AddToggle(91, 16, cx_ - 390, 336, 24, 24);
    mode.SetLabel("buttons", 0);
    // The box is lit exactly while the game type is mission.
    mode.isOn = [&game] { return game.gameType == Game::kMission; };
}

void GMenuNewGame::Activate() {
    for (std::string& line : briefing_) line.clear();
    // Setting -1 makes the first hovered scenario always read its briefing.
    previewed_ = -1;
    Build();
}

void GMenuNewGame::ReadBriefing(std::string_view scenarioPath) {
    for (std::string& line : briefing_) line.clear();
    for (int i = 1; i <= 6; ++i) {
        std::string line = ReadStringKey("Header", "Briefing" + std::to_string(i), scenarioPath, kLineCapacity);
        // A missing key reads as one space.
        if (line == " ") line.clear();
        // Only entries 0 to 5 are filled; the last two of the eight stay empty.
        briefing_[static_cast<size_t>(i - 1)] = std::move(line);
    }
}

void GMenuNewGame::Update() {
    GMenuBase::Update();
    const GButtonSet& set = Buttons();
    for (size_t i = 0; i < set.Count(); ++i) {
        const GButton& b = set.At(i);
        if (b.id != kScenarioId || b.state == GButton::kDisabled || !b.CursorInside()) continue;
        // Reading only when the hovered scenario changes keeps the file from being read every
        // pass. Moving off all buttons keeps the last briefing.
        if (b.param != previewed_ && b.param >= 0 && b.param < static_cast<int>(scenarios_.size())) {
            previewed_ = b.param;
            ReadBriefing(std::string(kMaps) + "\\" + scenarios_[static_cast<size_t>(b.param)] + ".scn");
        }
        break;
    }
}

void GMenuNewGame::DrawPictures() {
    DrawPlanet(2, 128, static_cast<float>(cx_ + 350), static_cast<float>(cy_ - 210));
    DrawPlanet(6, 155, static_cast<float>(cx_ - 200), static_cast<float>(cy_ + 280));
    DrawLensFlare(100, 100, 65);
    DrawLensFlare(420, 155, 32);
    DrawLensFlare(600, 500, 21);

    D3DEngine& renderer = Registry::Get<D3DEngine>();
    Sprite panel;
    panel.axisAligned = true;
    panel.width = kPanelWidth;
    panel.height = kPanelHeight;
    panel.SetPosition(static_cast<float>(cx_ + 180), 244.0f);
    renderer.FillSpriteBounds(panel, 0x604040FFu);
    renderer.DrawSpriteOutline(panel, 0xC0FFFFFFu);
    // The text area starts half the panel's size back from its position: left at cx_ - 20, top at
    // 64.
    const float left = static_cast<float>(cx_ + 180) - kPanelWidth / 2;
    const float top = 244.0f - kPanelHeight / 2;
    TextEngine& text = Registry::Get<TextEngine>();
    float y = top + 10;
    for (const std::string& line : briefing_) {
        if (line.empty()) continue;
        // Empty lines take no space; each line wraps within 380 pixels, and the next starts 12
        // below where it ended.
        y = text.DrawWrappedText(line, left + 10, y, kPanelWidth - 20, 0xFFC0C0C0u) + 12;
    }
    text.ProcessTextQueue();
}
