// Regions of the "gui" atlas (256 x 256), in texture pixels: left, top,
// right, bottom (right/bottom exclusive). The fixed ones are the regions the
// game's code cuts by hard-coded texture coordinates; the others are the
// pieces whose place the atlas chooses, listed here for the widget code.
#pragma once

namespace art::gui {

// One named rectangle of the atlas. Width and height follow as x1 - x0 and y1 - y0. For "pause"
// that is 41 - 18 = 23 and 78 - 57 = 21, matching the 23 x 21 in its note, so moving one corner
// also changes the size the note states.
struct Region {
    // Every entry in kRegions has a different name. A lit state repeats its plain state's name
    // with a "_lit" suffix.
    const char* name;
    // These are floats so fixed regions can keep fractional edges, such as 197.12 for pointer and
    // mark_good. Every free region uses whole pixels. An edge of 256, as in course_cursor and
    // scroll_down, is the atlas's right border because right is exclusive.
    float x0, y0, x1, y1;
    bool fixed;       // cut by fixed coordinates in the game code
    const char* note; // how it is drawn
};

// Fixed entries come first, then free ones. Lit states sit at a constant offset from their plain
// state: arrow buttons 23 rows lower (102 to 125), speed buttons 22 rows lower (57 to 79),
// tool-bar icons 34 rows lower (158 to 192), close 14 rows lower. Button caps, picture buttons and
// message toggles have their lit state beside them. Nothing here checks for overlap, and the
// packing is tight: icon_briefing ends at x 204 and bar_expense starts at 205 on the same rows. A
// moved region must be compared by hand with its neighbours.
inline constexpr Region kRegions[] = {
    // Fixed regions.
    {"course_cursor", 225, 117, 256, 148, true, "white reticle, tinted green/red"},
    {"pointer", 197.12f, 118.016f, 225, 146, true, "arrow, tip at the top-left corner"},
    {"caret", 184, 84, 190, 94, true, "white text caret, tinted grey"},
    {"mark_good", 197.12f, 96.64f, 216, 116, true, "passenger score: good"},
    {"mark_bad", 218.368f, 96.64f, 238, 116, true, "passenger score: bad"},
    {"bar_income", 213, 158, 218, 188, true, "finance bar, income"},
    {"bar_expense", 205, 158, 210, 188, true, "finance bar, expense"},
    {"strip", 0, 245, 179, 255, true, "window background strip and title bar (white, tinted)"},
    {"dialog_bar", 6, 74, 6.256f, 95, true, "dialog title gradient (one column)"},
    {"frame_corner", 60.51f, 0, 84.48f, 28, true, "top-left corner (top-right samples from x 60)"},
    {"frame_top", 32.56f, 0, 58, 28, true, "top edge, stretched horizontally"},
    {"frame_left", 90, 0, 118, 28, true, "left edge, stretched vertically; also the divider"},
    // Free regions chosen by this atlas.
    {"toolbar", 4, 30, 12, 62, false, "tool-bar bar; uniform across, stretch horizontally"},
    {"button_cap", 30, 30, 46, 52, false, "three-piece button left cap (right cap = mirrored)"},
    {"button_mid", 48, 30, 52, 52, false, "three-piece button middle (uniform, stretch)"},
    {"button_cap_lit", 56, 30, 72, 52, false, "lit left cap"},
    {"button_mid_lit", 74, 30, 78, 52, false, "lit middle"},
    {"list_row", 84, 30, 148, 42, false, "list-row bar (light; dark text on it)"},
    {"list_row_lit", 84, 44, 148, 56, false, "lit list-row bar"},
    {"bar_white", 150, 30, 182, 38, false, "white bar for tinted strips (attributes, facts)"},
    {"scroll_thumb", 18, 32, 28, 44, false, "scroll thumb; uniform down, stretch vertically"},
    {"pause", 18, 57, 41, 78, false, "pause button, 23 x 21"},
    {"speed1", 42, 57, 59, 78, false, "speed 1 button, 17 x 21"},
    {"speed2", 60, 57, 89, 78, false, "speed 2 button, 29 x 21"},
    {"speed3", 90, 57, 130, 78, false, "speed 3 button, 40 x 21"},
    {"pause_lit", 18, 79, 41, 100, false, "lit pause"},
    {"speed1_lit", 42, 79, 59, 100, false, "lit speed 1"},
    {"speed2_lit", 60, 79, 89, 100, false, "lit speed 2"},
    {"speed3_lit", 90, 79, 130, 100, false, "lit speed 3"},
    {"check_empty", 121, 1, 143, 23, false, "check box, empty"},
    {"check_ticked", 144, 1, 166, 23, false, "check box, ticked"},
    {"close", 168, 1, 180, 13, false, "close button"},
    {"close_lit", 168, 15, 180, 27, false, "lit close button"},
    {"picture_button", 182, 1, 207, 23, false, "generic 25 x 22 picture button (styles 7, 8, 18)"},
    {"picture_button_lit", 208, 1, 233, 23, false, "lit picture button"},
    {"scroll_up", 235, 1, 245, 22, false, "scroll bar up arrow"},
    {"scroll_down", 246, 1, 256, 22, false, "scroll bar down arrow"},
    {"arrow_up", 14, 102, 35, 123, false, "arrow button up"},
    {"arrow_down", 37, 102, 58, 123, false, "arrow button down"},
    {"arrow_left", 60, 102, 81, 123, false, "arrow button left"},
    {"arrow_right", 83, 102, 104, 123, false, "arrow button right"},
    {"arrow_up_lit", 14, 125, 35, 146, false, "lit up"},
    {"arrow_down_lit", 37, 125, 58, 146, false, "lit down"},
    {"arrow_left_lit", 60, 125, 81, 146, false, "lit left"},
    {"arrow_right_lit", 83, 125, 104, 146, false, "lit right"},
    {"msg_maximised", 106, 102, 150, 122, false, "message-screen toggle shown while maximised"},
    {"msg_maximised_lit", 151, 102, 195, 122, false, "lit"},
    {"msg_minimised", 106, 124, 150, 144, false, "message-screen toggle shown while minimised"},
    {"msg_minimised_lit", 151, 124, 195, 144, false, "lit"},
    {"icon_finance", 0, 158, 34, 192, false, "tool-bar icon, id 23"},
    {"icon_help", 34, 158, 68, 192, false, "tool-bar icon, id 24"},
    {"icon_menu", 68, 158, 102, 192, false, "tool-bar icon, id 51"},
    {"icon_close_windows", 102, 158, 136, 192, false, "tool-bar icon, id 86"},
    {"icon_arrange", 136, 158, 170, 192, false, "tool-bar icon, id 87"},
    {"icon_briefing", 170, 158, 204, 192, false, "tool-bar icon, id 94"},
    {"icon_finance_lit", 0, 192, 34, 226, false, "lit"},
    {"icon_help_lit", 34, 192, 68, 226, false, "lit"},
    {"icon_menu_lit", 68, 192, 102, 226, false, "lit"},
    {"icon_close_windows_lit", 102, 192, 136, 226, false, "lit"},
    {"icon_arrange_lit", 136, 192, 170, 226, false, "lit"},
    {"icon_briefing_lit", 170, 192, 204, 226, false, "lit"},
};

} // namespace art::gui
