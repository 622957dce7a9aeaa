#include "gui/GuiAtlas.h"

#include <iterator>

#include "engine/Sprite.h"

namespace {
// One row per picture the widgets draw. The window frame, title strip and
// dialog bar use fixed texture coordinates in GWindowFrame / GWindowTitleBar;
// they are listed here too so the painter and the code agree on them.
constexpr GuiAtlas::Region kRegions[] = {
    // fixed pieces
    {"strip", 0, 245, 179, 255},            // background strip and normal title bar (white, tinted)
    {"dialog_bar", 6, 74, 6.256f, 95},      // dialog title gradient, one column
    {"frame_corner", 60.51f, 0, 84.48f, 28},
    {"frame_top", 32.56f, 0, 58, 28},
    {"frame_left", 90, 0, 118, 28},
    // tool bar
    {"toolbar", 4, 30, 12, 62},             // uniform across, stretched to the screen width
    // three-piece button (styles 0, 15): cap, stretched middle, mirrored cap
    {"button_cap", 30, 30, 46, 52},
    {"button_mid", 48, 30, 52, 52},
    {"button_cap_lit", 56, 30, 72, 52},
    {"button_mid_lit", 74, 30, 78, 52},
    // list rows and bars
    {"list_row", 84, 30, 148, 42},
    {"list_row_lit", 84, 44, 148, 56},
    {"bar_white", 150, 30, 182, 38},
    // scroll bar
    {"scroll_thumb", 18, 32, 28, 44},
    {"scroll_up", 235, 1, 245, 22},
    {"scroll_down", 246, 1, 256, 22},
    // pause and speeds (styles 3 to 6)
    {"pause", 18, 57, 41, 78},
    {"speed1", 42, 57, 59, 78},
    {"speed2", 60, 57, 89, 78},
    {"speed3", 90, 57, 130, 78},
    {"pause_lit", 18, 79, 41, 100},
    {"speed1_lit", 42, 79, 59, 100},
    {"speed2_lit", 60, 79, 89, 100},
    {"speed3_lit", 90, 79, 130, 100},
    // check box (16), close button (19), picture buttons (7, 8, 18)
    {"check_empty", 121, 1, 143, 23},
    {"check_ticked", 144, 1, 166, 23},
    {"close", 168, 1, 180, 13},
    {"close_lit", 168, 15, 180, 27},
    {"picture_button", 182, 1, 207, 23},
    {"picture_button_lit", 208, 1, 233, 23},
    // arrow buttons (13 down/left, 14 up/right)
    {"arrow_up", 14, 102, 35, 123},
    {"arrow_down", 37, 102, 58, 123},
    {"arrow_left", 60, 102, 81, 123},
    {"arrow_right", 83, 102, 104, 123},
    {"arrow_up_lit", 14, 125, 35, 146},
    {"arrow_down_lit", 37, 125, 58, 146},
    {"arrow_left_lit", 60, 125, 81, 146},
    {"arrow_right_lit", 83, 125, 104, 146},
    // message-screen size toggle (17)
    {"msg_maximised", 106, 102, 150, 122},
    {"msg_maximised_lit", 151, 102, 195, 122},
    {"msg_minimised", 106, 124, 150, 144},
    {"msg_minimised_lit", 151, 124, 195, 144},
    // tool-bar icons (10)
    {"icon_finance", 0, 158, 34, 192},
    {"icon_help", 34, 158, 68, 192},
    {"icon_menu", 68, 158, 102, 192},
    {"icon_close_windows", 102, 158, 136, 192},
    {"icon_arrange", 136, 158, 170, 192},
    {"icon_briefing", 170, 158, 204, 192},
    {"icon_finance_lit", 0, 192, 34, 226},
    {"icon_help_lit", 34, 192, 68, 226},
    {"icon_menu_lit", 68, 192, 102, 226},
    {"icon_close_windows_lit", 102, 192, 136, 226},
    {"icon_arrange_lit", 136, 192, 170, 226},
    {"icon_briefing_lit", 170, 192, 204, 226},
};
}  // namespace

const GuiAtlas::Region* GuiAtlas::Begin() { return std::begin(kRegions); }
const GuiAtlas::Region* GuiAtlas::End() { return std::end(kRegions); }

const GuiAtlas::Region* GuiAtlas::Find(std::string_view name) {
    for (const Region& r : kRegions)
        if (r.name == name) return &r;
    return nullptr;
}

void GuiAtlas::Cut(Sprite& sprite, std::string_view name) {
    if (const Region* r = Find(name)) sprite.SetUVPixels(kSize, r->x0, r->y0, r->x1, r->y1);
}
