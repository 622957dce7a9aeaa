/*
 * Runs the options screen. Build reads the renderer's display modes, keeps the 4:3 ones plus 1280
 * x 1024, and lays out the flag boxes and volume buttons. Activate copies the mode in use into the
 * choice, and clicks on the list pick a row. Deactivate passes the choice to GMenu's applyDisplay
 * hook only when it differs from the current setting. The window flag comes from the live device
 * when there is one, and from the config file otherwise.
 */
#include "gui/GMenuOptions.h"

#include <cstdio>

#include "engine/D3DEngine.h"
#include "engine/Sprite.h"
#include "engine/TextEngine.h"
#include "gui/GButton.h"
#include "gui/GMenu.h"
#include "gui/GMenuButton.h"
#include "gui/GuiAtlas.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"
#include "shell/StringDatabase.h"

namespace {
constexpr uint32_t kText = 0xFFC0C0C0u;

bool CurrentWindowed() {
    // Without a device, the saved setting is used; a missing key reads as 0, meaning not windowed.
    if (const D3DEngine* renderer = Registry::Find<D3DEngine>(); renderer && renderer->HasDevice())
        return renderer->IsWindowed();
    return ReadProfileInt("config", "IsWindowed", 0, kConfigFile) != 0;
}
}  // namespace

std::vector<VideoMode> GMenuOptions::FilterModes(const std::vector<VideoMode>& all) {
    std::vector<VideoMode> kept;
    for (const VideoMode& m : all)
        if ((m.width == 1280 && m.height == 1024) || m.width / 4 == m.height / 3) kept.push_back(m);
    return kept;
}

void GMenuOptions::SetOfferedModes(const std::vector<VideoMode>& all) { modes_ = FilterModes(all); }

void GMenuOptions::TakeCurrent() {
    const Game& game = Registry::Get<Game>();
    chosen_.width = static_cast<uint32_t>(game.screenWidth);
    chosen_.height = static_cast<uint32_t>(game.screenHeight);
    chosen_.bitsPerPixel = static_cast<uint32_t>(game.colorDepth);
    chosenWindowed_ = CurrentWindowed();
}

void GMenuOptions::Build() {
    StartBuild();
    // Without a renderer, `modes_` keeps what it last held, such as a list given by
    // SetOfferedModes.
    if (const D3DEngine* renderer = Registry::Find<D3DEngine>()) {
        std::vector<VideoMode> all;
        for (int i = 0; i < renderer->VideoModeCount(); ++i)
            if (const VideoMode* m = renderer->GetVideoMode(i)) all.push_back(*m);
        modes_ = FilterModes(all);
    }
    // The choice is taken after the list is read so that the fallback below can use it.
    TakeCurrent();
    // A display that offers nothing suitable still shows the mode in use.
    if (modes_.empty()) modes_.push_back(chosen_);

    AddButton(62, 15, ScreenWidth() - 280, ScreenHeight() - 100, 200, 21).SetLabel("buttons", 43);
    struct Box {
        int id, label, dx, dy;
    };
    // Each entry gives a box's id, label and offset from the centre. There is one column at -250
    // and one at 0, with rows 40 apart.
    static constexpr Box kBoxes[] = {
        {64, 27, -250, -60}, {8, 44, -250, -20}, {66, 29, -250, 20}, {92, 68, -250, 60}, {71, 31, 0, -60},
        {95, 32, 0, -20},    {96, 70, 0, 20},    {102, 78, 0, 60},   {103, 79, 0, 100},
    };
    Game& game = Registry::Get<Game>();
    for (const Box& b : kBoxes) {
        GMenuButton& box = AddToggle(b.id, 16, cx_ + b.dx, cy_ + b.dy, 21, 21);
        box.SetLabel("buttons", b.label);
        // Only these two boxes get `isOn`; the others keep whatever state the base button gives
        // them.
        if (b.id == 92) box.isOn = [this] { return chosenWindowed_; };
        if (b.id == 96) box.isOn = [&game] { return game.bubbleHelpEnabled != 0; };
    }
    AddButton(16, 13, cx_ - 150, cy_ + 135, 21, 21);
    AddButton(15, 14, cx_ + 150, cy_ + 135, 21, 21);
    AddButton(100, 13, cx_ - 150, cy_ + 170, 21, 21);
    AddButton(99, 14, cx_ + 150, cy_ + 170, 21, 21);
}

// The list is not rebuilt here; it stays as the last Build left it.
void GMenuOptions::Activate() { TakeCurrent(); }

void GMenuOptions::Deactivate() { Apply(); }

void GMenuOptions::Apply() {
    const Game& game = Registry::Get<Game>();
    // When nothing differs, nothing is applied and nothing is logged.
    if (static_cast<int>(chosen_.width) == game.screenWidth && static_cast<int>(chosen_.height) == game.screenHeight &&
        static_cast<int>(chosen_.bitsPerPixel) == game.colorDepth && chosenWindowed_ == CurrentWindowed())
        return;
    const bool debug = Registry::Get<DebugLog>().Has(DebugLog::kSystem);
    if (debug) LogLine("ChangeVideoMode");
    GMenu& menu = Registry::Get<GMenu>();
    // With no hook set, the chosen values stay unapplied.
    if (menu.applyDisplay)
        menu.applyDisplay(static_cast<int>(chosen_.width), static_cast<int>(chosen_.height),
                          static_cast<int>(chosen_.bitsPerPixel), chosenWindowed_);
    if (debug) LogLine("finished Applying Changes");
}

void GMenuOptions::ChooseRow(int row) {
    if (row < 0 || row >= static_cast<int>(modes_.size())) return;
    // The whole mode is copied, depth included; the window choice is left as it is.
    chosen_ = modes_[static_cast<size_t>(row)];
}

void GMenuOptions::Click() {
    // A button that handles the press takes the click before the list is tested.
    if (window_.buttons.Click()) return;
    const WindowManager::Pointer& p = Registry::Get<WindowManager>().pointer;
    const int left = ListLeft();
    if (p.x < left || p.x >= left + kListWidth || p.y < kListTop) return;
    // Rows are 12 pixels tall from y = 32, so y = 57 gives 25 / 12 = 2, the third row. Clicks
    // below the last row are ignored by ChooseRow.
    ChooseRow((p.y - kListTop) / kRowHeight);
}

void GMenuOptions::DrawPictures() {
    DrawPlanet(2, 111, static_cast<float>(cx_ + 310), static_cast<float>(cy_ - 20));
    DrawPlanet(7, 122, static_cast<float>(cx_ - 270), static_cast<float>(cy_ + 290));
    DrawMainFlares();
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    TextEngine& text = Registry::Get<TextEngine>();
    const int left = ListLeft();
    renderer.SetTexture("gui");
    for (size_t i = 0; i < modes_.size(); ++i) {
        const VideoMode& m = modes_[i];
        // Only size and depth are compared, so the lit row does not reflect the window choice.
        const bool lit = m.width == chosen_.width && m.height == chosen_.height && m.bitsPerPixel == chosen_.bitsPerPixel;
        const float top = static_cast<float>(kListTop + kRowHeight * static_cast<int>(i));
        Sprite row;
        row.axisAligned = true;
        row.width = kListWidth;
        row.height = kRowHeight;
        row.SetPosition(static_cast<float>(left) + kListWidth / 2.0f, top + kRowHeight / 2.0f);
        GuiAtlas::Cut(row, lit ? "list_row_lit" : "list_row");
        row.Draw();
        char line[64];
        std::snprintf(line, sizeof line, "WIDTH: %u HEIGHT: %u %u Bit", m.width, m.height, m.bitsPerPixel);
        text.AddQueueString(line, static_cast<float>(left + 20), top + 1, 0xFF101010u);
    }
    // The outline encloses every row: five modes end at 32 + 12 × 5 = 92.
    const int bottom = kListTop + kRowHeight * static_cast<int>(modes_.size());
    renderer.DrawRectOutline({left, kListTop, left + kListWidth, bottom}, 0x8000FF00u);
    const Game& game = Registry::Get<Game>();
    StringDatabase& strings = Registry::Get<StringDatabase>();
    char volume[160];
    // Volumes show as four times their value in percent, so 25 reads 100%.
    std::snprintf(volume, sizeof volume, "%s :%d%%", strings.GetString("messages", 94).c_str(), game.musicVolume * 4);
    text.AddQueueString(volume, static_cast<float>(cx_ - 60), static_cast<float>(cy_ + 140), kText);
    std::snprintf(volume, sizeof volume, "%s :%d%%", strings.GetString("messages", 126).c_str(), game.soundVolume * 4);
    text.AddQueueString(volume, static_cast<float>(cx_ - 60), static_cast<float>(cy_ + 175), kText);
    text.ProcessTextQueue();
}
