/*
 * Implements the common button: setup with its help text, per-frame state, drawing for each style,
 * and click handling. SetUp stores the geometry and looks up the bubble text by id in a fixed
 * table. UpdateState places the screen rectangle from the owning window's position each frame,
 * then sets on or off from settings or game state for toggle ids, and lit or normal from the
 * cursor. Draw picks pictures by style and state, then offers the bubble. OnClick checks the tab,
 * cursor, state and tutorial before handing the button to the command table.
 */
#include "gui/GButton.h"

#include <cstdio>

#include "business/Company.h"
#include "engine/D3DEngine.h"
#include "engine/FormatThousands.h"
#include "engine/Sprite.h"
#include "engine/TextEngine.h"
#include "gui/CommandTable.h"
#include "gui/GWindow.h"
#include "gui/GuiAtlas.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "shell/StringDatabase.h"

namespace {
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kLabelColour = 0xFF000000u;
constexpr uint32_t kLabelDisabled = 0xFF202020u;
constexpr uint32_t kLightText = 0xFFC0C0C0u;
constexpr uint32_t kDarkText = 0xFF101010u;
constexpr uint32_t kDisabledTint = 0xFFA4A4A4u;
constexpr uint32_t kCheckDisabledTint = 0xFF404040u;
// Tool-bar icons of commands that cannot be used yet are drawn dimmed.
constexpr uint32_t kIconDisabledTint = 0xFF606060u;

// Maps button ids to entries of the "bubble" string section. Several ids share one entry, such as
// 67 to 69 (all 28) and 89 and 90 (both 40).
struct BubbleRow {
    int id, entry;
};
constexpr BubbleRow kBubbles[] = {
    {1, 76},  {7, 5},   {8, 46},  {9, 3},   {12, 0},  {13, 1},  {14, 2},  {15, 47}, {16, 48}, {21, 36},
    {23, 17}, {24, 16}, {27, 62}, {30, 37}, {35, 20}, {37, 14}, {39, 12}, {40, 24}, {41, 23}, {42, 85},
    {50, 44}, {51, 18}, {53, 38}, {57, 26}, {58, 15}, {59, 33}, {60, 7},  {61, 27}, {62, 21}, {63, 35},
    {64, 30}, {65, 31}, {66, 4},  {67, 28}, {68, 28}, {69, 28}, {71, 32}, {72, 9},  {73, 25}, {74, 11},
    {75, 6},  {80, 52}, {81, 34}, {82, 53}, {83, 51}, {84, 50}, {85, 49}, {86, 43}, {87, 42}, {88, 41},
    {89, 40}, {90, 40}, {91, 39}, {92, 54}, {93, 55}, {94, 79}, {95, 80}, {96, 84}, {97, 86}, {99, 88},
    {100, 89}, {101, 91}, {102, 92}, {103, 93},
    // Ids without an entry of their own borrow the nearest one: the menu links
    // (31, 34) speak as the other menu links do, buying a ship (56) as the shipyard's.
    {31, 36}, {34, 38}, {56, 33},
};

// The tool-bar picture of an id (style 10).
const char* IconOf(int id) {
    // Any id without its own icon falls back to the help picture.
    switch (id) {
    case 23: return "icon_finance";
    case 24: return "icon_help";
    case 51: return "icon_menu";
    case 86: return "icon_close_windows";
    case 87: return "icon_arrange";
    case 94: return "icon_briefing";
    default: return "icon_help";
    }
}

}  // namespace

// A linear scan; the first match wins. -1 means no entry, and SetUp then stores empty bubble text,
// so ShowBubble shows nothing.
int GButton::BubbleEntry(int buttonId) {
    for (const BubbleRow& r : kBubbles)
        if (r.id == buttonId) return r.entry;
    return -1;
}

// The style is set before PlaceOnScreen, because style 10 forces a 34 by 34 size when the
// rectangle is placed.
void GButton::SetUp(int startState, int newId, int newX, int newY, int newWidth, int newHeight, int newStyle) {
    state = startState;
    id = newId;
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    style = newStyle;
    const int entry = BubbleEntry(id);
    SetBubbleText(entry >= 0 ? Registry::Get<StringDatabase>().GetString("bubble", entry) : std::string());
    PlaceOnScreen();
}

void GButton::SetLabel(std::string_view section, int entry) {
    SetLabelText(Registry::Get<StringDatabase>().GetString(section, entry));
}

// Both texts keep at most their capacity minus one characters; longer strings are cut, not
// rejected.
void GButton::SetLabelText(std::string_view text) { label_ = std::string(text.substr(0, kLabelCapacity - 1)); }

void GButton::SetBubbleText(std::string_view text) { bubble_ = std::string(text.substr(0, kBubbleCapacity - 1)); }

// A button with no window counts as being on the current tab.
bool GButton::OnCurrentTab() const { return tab == kAllTabs || !window || tab == window->currentTab; }

// Left and top are inclusive, while right and bottom are exclusive. For example, a button 10 wide
// at x = 0 takes pointer x values 0 to 9.
bool GButton::CursorInside() const {
    const WindowManager::Pointer& p = Registry::Get<WindowManager>().pointer;
    return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
}

void GButton::PlaceOnScreen() {
    if (style == 10) width = height = 34;
    // An owned button's x and y are relative to its window: a window at x = 100 and a button at x
    // = 15 give a left edge of 115.
    const int left = window ? static_cast<int>(window->x) + x : x;
    const int top = window ? static_cast<int>(window->y) + y : y;
    rect = {left, top, left + width, top + height};
}

void GButton::UpdateState() {
    const WindowManager::Pointer& pointer = Registry::Get<WindowManager>().pointer;
    // A release clears pressed before the tab check, so buttons on hidden tabs are released too.
    if (pressed && !pointer.leftHeld) pressed = false;
    // Buttons off the current tab keep their old rectangle and state.
    if (!OnCurrentTab()) return;
    PlaceOnScreen();
    if (state == kHidden) return;
    const Game& game = Registry::Get<Game>();
    const Settings& settings = Registry::Get<Settings>();
    const auto choose = [this](bool on) { state = on ? kOn : kOff; };
    switch (id) {
    case 8: case 64: case 66: case 71: case 95: case 97: case 102: case 103: {
        // Id 103 has no case of its own, so it keeps this default auto-dock flag.
        int flag = Settings::kAutoDock;
        switch (id) {
        case 8: flag = Settings::kShowRoute; break;
        case 64: flag = Settings::kLabels; break;
        case 66: flag = Settings::kGreeblys; break;
        case 71: flag = Settings::kTabSynch; break;
        case 95: flag = Settings::kNebulas; break;
        case 97: flag = Settings::kAddressBook; break;
        case 102: flag = Settings::kPauseOnDock; break;
        default: break;
        }
        choose(settings.GetFlag(flag));
        break;
    }
    // Ids 67, 68 and 69 stand for refuel modes 1, 2 and 3.
    case 67: case 68: case 69: choose(game.refuelMode == id - 66); break;
    case 3: choose(settings.Difficulty() == param); break;
    case 17: case 19:
        // While that pointer flag is set and the cursor is over the button, the window scrolls on
        // every frame: id 17 by -1, id 19 by +1.
        if ((pointer.flags & 8) && CursorInside() && window) window->Scroll(id == 17 ? -1 : 1);
        break;
    case 18:
        // A tab is lit only when it is the window's current tab. The early return keeps hover from
        // lighting it.
        state = window && param == window->currentTab ? kLit : kNormal;
        return;
    case 55: {
        Game& g = Registry::Get<Game>();
        // The cash label is rebuilt on every frame, so it follows spending at once.
        SetLabelText("CR: " + FormatThousands(g.Player().cash) + " ");
        break;
    }
    default:
        // Commands whose operation is not built yet cannot be pressed.
        if (CommandTable::IsWaiting(id)) {
            state = kDisabled;
            return;
        }
        break;
    }
    // An off toggle falls through and becomes normal or lit by hover, while an on toggle stays
    // kOn. Checkboxes (style 16) keep on or off, so they draw ticked or empty.
    if (state == kDisabled || state == kOn || style == 16) return;
    state = (CursorInside() || forcedHighlight) ? kLit : kNormal;
}

void GButton::DrawPicture(std::string_view region, float left, float top, float w, float h, unsigned colour) {
    Sprite s;
    s.axisAligned = true;
    s.width = w;
    s.height = h;
    // The sprite position is its centre, so the top-left corner is shifted by half the width and
    // height.
    s.SetPosition(left - 0.5f + w / 2, top - 0.5f + h / 2);
    GuiAtlas::Cut(s, region);
    s.SetColour(colour);
    s.Draw();
}

void GButton::DrawThreePiece() {
    const bool lit = state == kLit;
    const uint32_t tint = state == kDisabled ? kDisabledTint : kWhite;
    const float l = static_cast<float>(rect.left), t = static_cast<float>(rect.top);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The caps are at most 16 pixels and never more than half the width. For example, a 20-pixel
    // button gets two 10-pixel caps and no middle.
    const float cap = std::min(16.0f, w / 2);
    DrawPicture(lit ? "button_cap_lit" : "button_cap", l, t, cap, h, tint);
    DrawPicture(lit ? "button_mid_lit" : "button_mid", l + cap, t, w - 2 * cap, h, tint);
    // The right cap is the left cap picture mirrored.
    Sprite right;
    right.axisAligned = true;
    right.width = cap;
    right.height = h;
    right.SetPosition(l + w - cap - 0.5f + cap / 2, t - 0.5f + h / 2);
    GuiAtlas::Cut(right, lit ? "button_cap_lit" : "button_cap");
    right.FlipHorizontal();
    right.SetColour(tint);
    right.Draw();
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    if (isDefault) {
        // The default button gets a dark outline inset 3 pixels (4 at the bottom).
        renderer.DrawRectOutline({rect.left + 3, rect.top + 3, rect.right - 3, rect.bottom - 4}, 0x80000000u);
        renderer.SetTexture("gui");
    }
    TextEngine& text = Registry::Get<TextEngine>();
    const uint32_t colour = state == kDisabled ? kLabelDisabled : kLabelColour;
    if (id == 54) {
        char day[32];
        // The day is the hour of the year divided by 24, so hour 50 shows "[Day:2]". This label
        // sits at a fixed offset instead of being centred.
        std::snprintf(day, sizeof day, "[Day:%d]", Registry::Get<GDate>().HourOfYear() / 24);
        text.AddQueueString(day, l + 122, t + 4, kDarkText);
        text.AddQueueString(label_, l + 16, t + 4, colour);
        return;
    }
    // Integer centring: a 100-pixel button with a 41-pixel label puts the text 29 pixels in.
    const float labelX = l + static_cast<float>((width - text.TextWidth(label_)) / 2);
    // Labels sit 4 pixels down; a 16-pixel tab centres its text instead.
    const float labelY = t + (height < 20 ? (h - 12) / 2 : 4);
    text.AddQueueString(label_, labelX, labelY, colour);
}

void GButton::ShowBubble() {
    if (bubble_.empty() || !CursorInside()) return;
    if (!Registry::Get<Game>().bubbleHelpEnabled) return;
    Registry::Get<WindowManager>().ShowBubble(bubble_, rect.right, rect.top);
}

void GButton::Draw() {
    if (state == kHidden || !OnCurrentTab()) return;
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    TextEngine& text = Registry::Get<TextEngine>();
    const Game& game = Registry::Get<Game>();
    const float l = static_cast<float>(rect.left), t = static_cast<float>(rect.top);
    const bool lit = state == kLit;
    renderer.SetTexture("gui");
    switch (style) {
    case 0:
    case 15:
        DrawThreePiece();
        break;
    case 1:
        text.AddQueueString(label_, l, t + 4, lit ? 0xFF8080FFu : kLightText);
        break;
    case 3: case 4: case 5: case 6: {
        static constexpr const char* kNames[] = {"pause", "speed1", "speed2", "speed3"};
        static constexpr const char* kLitNames[] = {"pause_lit", "speed1_lit", "speed2_lit", "speed3_lit"};
        static constexpr float kWidths[] = {23, 17, 29, 40};
        // The index runs 0 to 3 into the tables. Pause looks lit while the game is paused, and
        // each speed button looks lit while the game runs at its speed.
        const int i = style - 3;
        bool on = lit;
        if (style == 3) on = on || game.IsPaused();
        else on = on || (!game.IsPaused() && Registry::Get<GDate>().GetSpeed() == i);
        DrawPicture(on ? kLitNames[i] : kNames[i], l, t, kWidths[i], 21, kWhite);
        break;
    }
    case 7: case 8:
        DrawPicture(lit ? "picture_button_lit" : "picture_button", l, t, 25, 22,
                    state == kDisabled ? kDisabledTint : kWhite);
        break;
    case 9:
        // The fill is always 201 by 21, whatever the button's size.
        renderer.FillRect({rect.left, rect.top, rect.left + 201, rect.top + 21}, lit ? 0xC8800C0Cu : 0xC80C800Cu);
        renderer.SetTexture("gui");
        text.AddQueueString(label_, l + 5, t + 4, kLightText);
        break;
    case 10: {
        // Icons draw with point filtering, which is switched back to linear afterwards.
        renderer.SetPointFiltering();
        const std::string region = std::string(IconOf(id)) + (lit ? "_lit" : "");
        Sprite s;
        s.axisAligned = true;
        s.width = s.height = 34;
        s.SetPosition(l + 17, t + 17.5f);
        GuiAtlas::Cut(s, region);
        s.SetColour(state == kDisabled ? kIconDisabledTint : kWhite);
        s.Draw();
        renderer.SetLinearFiltering();
        break;
    }
    case 13: case 14: {
        const float side = static_cast<float>(width);
        const char* region = style == 13 ? (lit ? "arrow_down_lit" : "arrow_down") : (lit ? "arrow_up_lit" : "arrow_up");
        DrawPicture(region, l, t, side, side, state == kDisabled ? kDisabledTint : kWhite);
        break;
    }
    case 16:
        DrawPicture(state == kOn ? "check_ticked" : "check_empty", l, t, 22, 22,
                    state == kDisabled ? kCheckDisabledTint : kWhite);
        text.AddQueueString(label_, static_cast<float>(rect.right) + 20, t + 4,
                            state == kDisabled ? kDarkText : kLightText);
        break;
    case 17: {
        // A null target counts as minimised.
        const bool maximised = target && *target != 0;
        std::string region = maximised ? "msg_maximised" : "msg_minimised";
        if (lit) region += "_lit";
        DrawPicture(region, l, t, 44, 20, state == kDisabled ? kDisabledTint : kWhite);
        break;
    }
    case 18:
        // This style draws only on the main menu screen.
        if (game.screenMode == Game::kMainMenu) DrawPicture("picture_button", l, t, 25, 22, kWhite);
        break;
    case 19:
        DrawPicture(lit ? "close_lit" : "close", l, t, 12, 12, kWhite);
        break;
    default:
        break;
    }
    // Every drawn button offers its bubble, but ShowBubble acts only under the cursor with bubble
    // help enabled.
    ShowBubble();
}

bool GButton::OnClick(bool forced) {
    // The log line comes before any check, so every click test is recorded.
    if (Registry::Get<DebugLog>().Has(DebugLog::kInput)) LogLine("button " + label_ + " click test");
    if (!OnCurrentTab()) return false;
    if (!forced && (!CursorInside() || state == kDisabled || state == kHidden)) return false;
    WindowManager& manager = Registry::Get<WindowManager>();
    // During the tutorial, a permit function can veto any id, even on a forced click. Forced
    // clicks skip only the cursor and state checks.
    if (Registry::Get<Game>().tutorialRunning && manager.tutorialPermits && !manager.tutorialPermits(id)) return false;
    pressed = true;
    // Pressed is set before the command runs, and UpdateState clears it once the left button is
    // released.
    CommandTable::Run(*this);
    return true;
}
