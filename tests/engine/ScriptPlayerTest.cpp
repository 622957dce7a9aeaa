/*
 * Checks that scripts turn into the right passes, and that running them takes screenshots and
 * pushes events in the right order. Describe flattens one pass into a compact string. Plan turns a
 * script into one string per pass, so each expected table reads as the sequence of frames the
 * script drives. Other tests cover parse errors tagged with file and line, the screen check of
 * positions, a missing file, and the callback order of RunPass. A ScriptPlayer is reused by
 * calling Parse again, and a later Parse replaces the passes of the earlier one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ScriptPlayer.h"

namespace {
// One pass in a compact spelling: "M x,y" move, "D1 x,y"/"U3 x,y" buttons,
// "K+name"/"K-name" keys with "[mods]", "T c" text, "W n" wheel, "S file"
// screenshots, "Q" quit.
std::string Describe(const ScriptPlayer::Pass& p) {
    std::string out;
    // Joins items with one space and none before the first, so a pass with nothing in it gives "".
    auto add = [&](const std::string& s) { out += (out.empty() ? "" : " ") + s; };
    // Screenshots are written before the events, matching RunPass, which takes a pass's
    // screenshots before pushing its events.
    for (const auto& s : p.screenshots) add("S " + s.file);
    for (const PlatformEvent& e : p.events) {
        const std::string xy = std::to_string(e.x) + "," + std::to_string(e.y);
        switch (e.type) {
        case PlatformEvent::kMouseMove: add("M " + xy); break;
        case PlatformEvent::kMouseDown: add("D" + std::to_string(e.button) + " " + xy); break;
        case PlatformEvent::kMouseUp: add("U" + std::to_string(e.button) + " " + xy); break;
        case PlatformEvent::kMouseWheel: add("W " + std::to_string(e.wheel)); break;
        case PlatformEvent::kTextInput: add("T " + e.text); break;
        case PlatformEvent::kKeyDown:
        case PlatformEvent::kKeyUp: {
            // The scancode name comes from SDL, so expected strings use SDL's spelling, such as
            // "Left Ctrl" and "Return".
            std::string k = std::string("K") + (e.type == PlatformEvent::kKeyDown ? "+" : "-") +
                            SDL_GetScancodeName(static_cast<SDL_Scancode>(e.scancode));
            // Modifiers appear as the raw integer mask and only when nonzero, so a key pressed
            // alone shows no brackets.
            if (e.modifiers) k += "[" + std::to_string(e.modifiers) + "]";
            add(k);
            break;
        }
        // An event type with no case shows as "?", so it fails any comparison with a table.
        default: add("?"); break;
        }
    }
    if (p.quit) add("Q");
    return out;
}

std::vector<std::string> Plan(const std::string& text) {
    ScriptPlayer s;
    std::string error;
    // ASSERT macros cannot be used in a function that returns a value, so a parse failure is
    // reported with the parser's message and the plan is still built.
    EXPECT_TRUE(s.Parse("t.txt", text, error)) << error;
    std::vector<std::string> out;
    for (const auto& p : s.Passes()) {
        out.push_back(Describe(p));
        // A pass with repeat n adds n - 1 empty strings, one per extra frame. "wait 3" is one
        // empty pass with repeat 3, giving {"", "", ""}, while "wait 0" adds no pass at all.
        for (int i = 1; i < p.repeat; ++i) out.push_back("");
    }
    return out;
}

using Passes = std::vector<std::string>;
}  // namespace

TEST(ScriptPlayerTest, EachActionIsAPass) {
    // In the tables, left is button 1 and right is button 3, and every button action starts with a
    // move to its point. A modified key takes two passes: the modifiers go down first, then the
    // next pass presses and releases the key and lifts the modifiers in reverse order. "type"
    // spends one pass per character, plus a pass that holds shift before a shifted one.
    const struct {
        const char* text;
        Passes passes;
    } cases[] = {
        {"move 10 20", {"M 10,20"}},
        {"press left 1 2", {"M 1,2 D1 1,2"}},
        {"release right 3 4", {"M 3,4 U3 3,4"}},
        {"click left 5 6", {"M 5,6 D1 5,6 U1 5,6"}},
        {"CLICK Right 5 6", {"M 5,6 D3 5,6 U3 5,6"}},
        {"double-click 7 8", {"M 7,8 D1 7,8 U1 7,8 D1 7,8 U1 7,8"}},
        {"double-click left 7 8", {"M 7,8 D1 7,8 U1 7,8 D1 7,8 U1 7,8"}},
        {"wait 3", {"", "", ""}},
        {"wait 0", {}},
        {"wheel -2", {"W -2"}},
        {"key F12", {"K+F12 K-F12"}},
        {"key return", {"K+Return K-Return"}},
        {"key esc", {"K+Escape K-Escape"}},
        {"key ctrl+s", {"K+Left Ctrl", "K+S[64] K-S[64] K-Left Ctrl"}},
        {"key alt+return", {"K+Left Alt", "K+Return[256] K-Return[256] K-Left Alt"}},
        {"key ctrl+shift+f1", {"K+Left Ctrl K+Left Shift[64]", "K+F1[65] K-F1[65] K-Left Shift[64] K-Left Ctrl"}},
        {"keydown up\nkeyup up", {"K+Up", "K-Up"}},
        {"type a B", {"K+A T a K-A", "K+Space T   K-Space", "K+Left Shift", "K+B[1] T B K-B[1] K-Left Shift"}},
        {"type 0!", {"K+0 T 0 K-0", "K+Left Shift", "K+1[1] T ! K-1[1] K-Left Shift"}},
        {"quit", {"Q"}},
        // Screenshots ride on the next pass, so they show the frame the last action made.
        {"click left 1 1\nscreenshot a.png\nscreenshot b c.png\nmove 2 2",
         {"M 1,1 D1 1,1 U1 1,1", "S a.png S b c.png M 2,2"}},
        {"move 1 1\nscreenshot end.png", {"M 1,1", "S end.png"}},
        {"# a comment\n\n   move 1 1   # trailing words\n\t# more", {"M 1,1"}},
        {"move 1 1\r\nmove 2 2\r\n", {"M 1,1", "M 2,2"}},
    };
    // Streaming the script text names the failing case.
    for (const auto& c : cases) EXPECT_EQ(Plan(c.text), c.passes) << c.text;
}

// Every error has the form "file:line: message", with the file name as it was passed to Parse.
TEST(ScriptPlayerTest, ErrorsNameTheFileAndLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"move 1 1\njump 3", "s.txt:2: unknown verb 'jump'"},
        {"wait", "s.txt:1: missing number"},
        {"wait -1", "s.txt:1: wait needs a count of passes of 0 or more"},
        {"wait 2x", "s.txt:1: '2x' is not a number"},
        {"wait 20000000", "s.txt:1: wait of more than 10000000 passes"},
        {"move 5", "s.txt:1: missing numbers (expected 2)"},
        {"move 5 6 7", "s.txt:1: unexpected '7'"},
        {"click 5 6", "s.txt:1: unknown button '5' (left or right)"},
        {"press middle 5 6", "s.txt:1: unknown button 'middle' (left or right)"},
        {"release", "s.txt:1: missing button (left or right)"},
        {"double-click 1", "s.txt:1: missing numbers (expected 2)"},
        {"key", "s.txt:1: missing key name"},
        {"key jump", "s.txt:1: unknown key 'jump'"},
        {"key ctrl+", "s.txt:1: unknown key 'ctrl+'"},
        {"key meta+s", "s.txt:1: unknown modifier 'meta' (ctrl, shift or alt)"},
        {"key F13", "s.txt:1: unknown key 'F13'"},
        {"key a b", "s.txt:1: unexpected 'b'"},
        {"type", "s.txt:1: missing text"},
        {"type caf\xc3\xa9", "s.txt:1: cannot type '\xc3\xa9' (only characters of a US keyboard)"},
        {"wheel 0", "s.txt:1: wheel needs a step other than 0"},
        {"screenshot", "s.txt:1: missing file name"},
        {"quit now", "s.txt:1: unexpected 'now'"},
    };
    for (const auto& c : cases) {
        ScriptPlayer s;
        std::string error;
        EXPECT_FALSE(s.Parse("s.txt", c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
        // A failed parse leaves nothing loaded and no passes, so a half-parsed script cannot be
        // run.
        EXPECT_FALSE(s.Loaded());
        EXPECT_TRUE(s.Passes().empty());
    }
}

TEST(ScriptPlayerTest, PositionsMustLieOnTheScreen) {
    ScriptPlayer s;
    std::string error;
    // Positions pass parsing whatever their value and are checked later against a given screen
    // size.
    ASSERT_TRUE(s.Parse("s.txt", "move 0 0\nclick left 799 599\npress right 800 10\n", error));
    // Valid coordinates run from 0 to width - 1 and from 0 to height - 1. 799 fits an 800-wide
    // screen but 800 does not, so the third script line is reported.
    EXPECT_FALSE(s.CheckPositions(800, 600, error));
    EXPECT_EQ(error, "s.txt:3: position (800, 10) is off the 800 x 600 screen");
    // The same script fits a 1024 x 768 screen, so the check depends only on the size it is given.
    EXPECT_TRUE(s.CheckPositions(1024, 768, error));
    // Negative coordinates are off the screen too.
    ASSERT_TRUE(s.Parse("s.txt", "move -1 5", error));
    EXPECT_FALSE(s.CheckPositions(800, 600, error));
    EXPECT_EQ(error, "s.txt:1: position (-1, 5) is off the 800 x 600 screen");
}

TEST(ScriptPlayerTest, MissingFile) {
    ScriptPlayer s;
    std::string error;
    // A file that cannot be opened reports the path alone, with no line number.
    EXPECT_FALSE(s.Load("/nonexistent/script.txt", error));
    EXPECT_EQ(error, "/nonexistent/script.txt: cannot open the script");
}

TEST(ScriptPlayerTest, RunPassPushesInOrderAndTakesScreenshotsFirst) {
    ScriptPlayer s;
    std::string error;
    // These five script lines give three passes: the move, then the two screenshots riding on the
    // single pass of "wait 1", then the quit.
    ASSERT_TRUE(s.Parse("s.txt", "move 3 4\nscreenshot one.png\nscreenshot bad.png\nwait 1\nquit\n", error));
    std::vector<std::string> log;
    auto shot = [&](const std::string& f) {
        log.push_back("shot " + f);
        // Returning false for bad.png makes that screenshot fail to write.
        return f != "bad.png";
    };
    auto push = [&](const PlatformEvent& e) {
        log.push_back("event " + std::to_string(e.type));
        return true;
    };
    int passes = 0;
    while (!s.Finished()) {
        std::string err;
        s.RunPass(shot, push, err);
        // Only the second pass reports an error, naming the script line of the failed screenshot.
        // The run still goes on to the quit.
        if (passes == 1) EXPECT_EQ(err, "s.txt:3: could not write screenshot bad.png");
        else EXPECT_EQ(err, "");
        ++passes;
    }
    EXPECT_EQ(passes, 3);
    // The longest wait is one record, not one per pass.
    ASSERT_TRUE(s.Parse("s.txt", "wait 10000000\nquit\n", error));
    ASSERT_EQ(s.Passes().size(), 2u);
    EXPECT_EQ(s.Passes()[0].repeat, 10000000);
    EXPECT_TRUE(s.Passes()[0].events.empty());
    EXPECT_TRUE(s.Passes()[1].quit);
    // A long wait runs pass by pass: exactly its passes with no input, then the quit.
    ASSERT_TRUE(s.Parse("s.txt", "wait 100000\nquit\n", error));
    int pushed = 0;
    long count = 0;
    long quitPass = -1;
    auto counter = [&](const PlatformEvent& e) {
        if (e.type == PlatformEvent::kQuit) quitPass = count;
        // Counts each push and always returns true.
        return ++pushed > 0;
    };
    while (!s.Finished()) {
        std::string err;
        s.RunPass(shot, counter, err);
        ++count;
    }
    EXPECT_EQ(count, 100001);
    EXPECT_EQ(pushed, 1);
    EXPECT_EQ(quitPass, 100000);
    // The log holds only the first run, because the later runs push to counter and their scripts
    // have no screenshots.
    EXPECT_EQ(log, (std::vector<std::string>{"event " + std::to_string(PlatformEvent::kMouseMove), "shot one.png",
                                             "shot bad.png", "event " + std::to_string(PlatformEvent::kQuit)}));
}
