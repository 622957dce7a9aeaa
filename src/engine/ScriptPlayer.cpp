/*
 * Turns a line-based test script into passes of platform events, commands, screenshots and quit
 * requests, and plays one pass per RunPass call. Parse reads each line's verb and arguments and
 * appends one or more Pass records. It keeps every mouse position so that CheckPositions can
 * reject any that fall off the screen once the size is known. Screenshot lines wait in a pending
 * list and attach to the next pass created, or to a final pass of their own. A failed parse clears
 * the passes and positions and leaves loaded_ false.
 */
#include "engine/ScriptPlayer.h"

#include <algorithm>

#include <SDL.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/KeyCodes.h"

namespace {
constexpr int kLeft = 1;
constexpr int kRight = 3;
// Upper bound on a single wait's count of passes.
constexpr size_t kMaxWait = 10000000;

struct Modifier {
    const char* name;
    SDL_Scancode scancode;
    uint16_t mod;
};
// Each name gives the key to press and the modifier bit it adds; plain ctrl, shift and alt mean
// the left-hand keys.
constexpr Modifier kModifiers[] = {
    {"ctrl", SDL_SCANCODE_LCTRL, KMOD_LCTRL},    {"lctrl", SDL_SCANCODE_LCTRL, KMOD_LCTRL},
    {"rctrl", SDL_SCANCODE_RCTRL, KMOD_RCTRL},   {"shift", SDL_SCANCODE_LSHIFT, KMOD_LSHIFT},
    {"lshift", SDL_SCANCODE_LSHIFT, KMOD_LSHIFT}, {"rshift", SDL_SCANCODE_RSHIFT, KMOD_RSHIFT},
    {"alt", SDL_SCANCODE_LALT, KMOD_LALT},       {"lalt", SDL_SCANCODE_LALT, KMOD_LALT},
    {"ralt", SDL_SCANCODE_RALT, KMOD_RALT},
};

struct Alias {
    const char* name;
    SDL_Scancode scancode;
};
constexpr Alias kAliases[] = {
    {"enter", SDL_SCANCODE_RETURN}, {"esc", SDL_SCANCODE_ESCAPE},   {"del", SDL_SCANCODE_DELETE},
    {"pgup", SDL_SCANCODE_PAGEUP},  {"pgdn", SDL_SCANCODE_PAGEDOWN}, {"kpenter", SDL_SCANCODE_KP_ENTER},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // Bytes go through unsigned char, because std::tolower is undefined for negative values other
    // than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const Modifier* FindModifier(const std::string& name) {
    const std::string l = Lower(name);
    for (const Modifier& m : kModifiers)
        if (l == m.name) return &m;
    return nullptr;
}

// A key the game can see, by SDL's name ("Return", "F12", "A", "Up"), an alias
// or a modifier's name; SDL_SCANCODE_UNKNOWN otherwise.
SDL_Scancode FindKey(const std::string& name) {
    const std::string l = Lower(name);
    SDL_Scancode sc = SDL_SCANCODE_UNKNOWN;
    // Aliases are checked first and modifier names may override them. SDL's own lookup runs only
    // when neither matched, and it receives the name in its original case.
    for (const Alias& a : kAliases)
        if (l == a.name) sc = a.scancode;
    if (const Modifier* m = FindModifier(name)) sc = m->scancode;
    if (sc == SDL_SCANCODE_UNKNOWN && !name.empty()) sc = SDL_GetScancodeFromName(name.c_str());
    // Keys without a DirectInput code are refused, since the input manager would drop them.
    if (keycodes::FromScancode(sc) == 0) return SDL_SCANCODE_UNKNOWN;
    return sc;
}

// The key and shift state that type a character on a US keyboard.
bool CharKey(char c, SDL_Scancode& sc, bool& shift) {
    // kPlain and kShifted run parallel to kPunct, so one index names one key; ';' and ':' both sit
    // at index 5 and give SDL_SCANCODE_SEMICOLON.
    static constexpr std::string_view kPlain = "-=[]\\;'`,./";
    static constexpr std::string_view kShifted = "_+{}|:\"~<>?";
    static constexpr SDL_Scancode kPunct[] = {
        SDL_SCANCODE_MINUS,     SDL_SCANCODE_EQUALS,     SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_RIGHTBRACKET,
        SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_SEMICOLON,  SDL_SCANCODE_APOSTROPHE,  SDL_SCANCODE_GRAVE,
        SDL_SCANCODE_COMMA,     SDL_SCANCODE_PERIOD,     SDL_SCANCODE_SLASH};
    static constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";
    shift = false;
    if (c >= 'a' && c <= 'z') {
        sc = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'a'));
    } else if (c >= 'A' && c <= 'Z') {
        sc = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'A'));
        shift = true;
    } else if (c >= '1' && c <= '9') {
        sc = static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (c - '1'));
    } else if (c == '0') {
        sc = SDL_SCANCODE_0;
    } else if (c == ' ') {
        sc = SDL_SCANCODE_SPACE;
    } else if (size_t i = kPlain.find(c); i != std::string_view::npos) {
        sc = kPunct[i];
    } else if (size_t j = kShifted.find(c); j != std::string_view::npos) {
        sc = kPunct[j];
        shift = true;
    } else if (size_t k = kShiftedDigits.find(c); k != std::string_view::npos) {
        // The index is the digit under the symbol: ')' at 0 is shift+0, '!' at 1 is shift+1, and
        // '(' at 9 is shift+9.
        sc = k == 0 ? SDL_SCANCODE_0 : static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (k - 1));
        shift = true;
    } else {
        return false;
    }
    return true;
}

PlatformEvent KeyEvent(bool down, SDL_Scancode sc, uint16_t mod) {
    PlatformEvent e;
    e.type = down ? PlatformEvent::kKeyDown : PlatformEvent::kKeyUp;
    e.scancode = sc;
    e.modifiers = mod;
    return e;
}

PlatformEvent MouseEvent(PlatformEvent::Type type, int x, int y, int button) {
    PlatformEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    // Button events carry a single click, and moves carry none.
    e.clicks = type == PlatformEvent::kMouseMove ? 0 : 1;
    return e;
}

bool ToInt(const std::string& s, long& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // The whole string must parse, so "12x" fails. The ±100,000,000 bound keeps the later casts to
    // int from changing the value.
    if (errno != 0 || *end != '\0' || v < -100000000 || v > 100000000) return false;
    out = v;
    return true;
}

// The line without its comment: '#' at the start or after a blank.
std::string StripComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        // A '#' inside a word is kept, so "shot#1.png" survives.
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    }
    return line;
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
}  // namespace

bool ScriptPlayer::Load(const std::string& path, std::string& error) {
    // A folder opens as a stream on some systems and would read as an empty script.
    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    // Both checks are needed: the stream can open on a folder, and the file check alone does not
    // confirm the file can be read.
    if (!std::filesystem::is_regular_file(path, ec) || !in) {
        error = path + ": cannot open the script";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(path, text.str(), error);
}

bool ScriptPlayer::Parse(const std::string& name, const std::string& text, std::string& error) {
    // All state is reset first, so a failed parse leaves nothing from an earlier script.
    name_ = name;
    passes_.clear();
    positions_.clear();
    next_ = 0;
    repeated_ = 0;
    loaded_ = false;
    std::vector<Shot> pendingShots;

    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        ++lineNo;
        const std::string line = Trim(StripComment(raw));
        if (line.empty()) continue;
        // Every error reports "name:line: message", clears what was built and returns false,
        // leaving loaded_ false.
        auto fail = [&](const std::string& message) {
            error = name + ":" + std::to_string(lineNo) + ": " + message;
            passes_.clear();
            positions_.clear();
            return false;
        };

        std::istringstream words(line);
        std::string verb;
        words >> verb;
        std::string rest;
        // rest keeps the remainder exactly as written, so type, screenshot and fault get text with
        // its inner spaces intact.
        std::getline(words, rest);
        rest = Trim(rest);
        std::vector<std::string> args;
        {
            std::istringstream a(rest);
            for (std::string w; a >> w;) args.push_back(w);
        }
        const std::string lverb = Lower(verb);

        auto newPass = [&]() -> Pass& {
            Pass p;
            p.line = lineNo;
            // Pending screenshots move onto the new pass. A screenshot line therefore takes effect
            // at the start of the next pass the script creates.
            p.screenshots.swap(pendingShots);
            passes_.push_back(std::move(p));
            return passes_.back();
        };
        // Reads numbers from args[first..]; exactly `count` of them.
        auto numbers = [&](size_t first, size_t count, std::vector<long>& out, std::string& why) {
            // "move 10" fails with "missing numbers (expected 2)", and "move 1 2 3" fails with
            // "unexpected '3'".
            if (args.size() < first + count) {
                why = count == 1 ? "missing number" : "missing numbers (expected " + std::to_string(count) + ")";
                return false;
            }
            if (args.size() > first + count) {
                why = "unexpected '" + args[first + count] + "'";
                return false;
            }
            for (size_t i = first; i < first + count; ++i) {
                long v = 0;
                if (!ToInt(args[i], v)) {
                    why = "'" + args[i] + "' is not a number";
                    return false;
                }
                out.push_back(v);
            }
            return true;
        };
        auto button = [&](int& out, std::string& why) {
            if (args.empty()) {
                why = "missing button (left or right)";
                return false;
            }
            const std::string b = Lower(args[0]);
            if (b == "left") out = kLeft;
            else if (b == "right") out = kRight;
            else {
                why = "unknown button '" + args[0] + "' (left or right)";
                return false;
            }
            return true;
        };

        std::string why;
        if (lverb == "wait") {
            std::vector<long> n;
            if (!numbers(0, 1, n, why)) return fail(why);
            if (n[0] < 0) return fail("wait needs a count of passes of 0 or more");
            if (static_cast<size_t>(n[0]) > kMaxWait) return fail("wait of more than 10000000 passes");
            // One record stands for the whole wait.
            if (n[0] > 0) newPass().repeat = static_cast<int>(n[0]);
        } else if (lverb == "move") {
            std::vector<long> p;
            if (!numbers(0, 2, p, why)) return fail(why);
            const int x = static_cast<int>(p[0]), y = static_cast<int>(p[1]);
            // Positions are kept for CheckPositions, since the screen size is not known while
            // parsing.
            positions_.push_back({lineNo, x, y});
            newPass().events.push_back(MouseEvent(PlatformEvent::kMouseMove, x, y, 0));
        } else if (lverb == "press" || lverb == "release" || lverb == "click") {
            int b = 0;
            std::vector<long> p;
            if (!button(b, why) || !numbers(1, 2, p, why)) return fail(why);
            const int x = static_cast<int>(p[0]), y = static_cast<int>(p[1]);
            positions_.push_back({lineNo, x, y});
            Pass& pass = newPass();
            // The move comes first so that the button acts where it is pressed.
            pass.events.push_back(MouseEvent(PlatformEvent::kMouseMove, x, y, 0));
            // press gives move+down, release gives move+up, and click gives move+down+up, all in
            // one pass.
            if (lverb != "release") pass.events.push_back(MouseEvent(PlatformEvent::kMouseDown, x, y, b));
            if (lverb != "press") pass.events.push_back(MouseEvent(PlatformEvent::kMouseUp, x, y, b));
        } else if (lverb == "double-click") {
            // "double-click X Y", or "double-click left X Y" for symmetry with click.
            const size_t first = (!args.empty() && Lower(args[0]) == "left") ? 1 : 0;
            std::vector<long> p;
            if (!numbers(first, 2, p, why)) return fail(why);
            const int x = static_cast<int>(p[0]), y = static_cast<int>(p[1]);
            positions_.push_back({lineNo, x, y});
            Pass& pass = newPass();
            pass.events.push_back(MouseEvent(PlatformEvent::kMouseMove, x, y, 0));
            // Both clicks share one pass, so they reach the input manager in the same read and
            // fall inside its double-click window.
            for (int i = 0; i < 2; ++i) {
                pass.events.push_back(MouseEvent(PlatformEvent::kMouseDown, x, y, kLeft));
                pass.events.push_back(MouseEvent(PlatformEvent::kMouseUp, x, y, kLeft));
            }
        } else if (lverb == "wheel") {
            std::vector<long> n;
            if (!numbers(0, 1, n, why)) return fail(why);
            // A zero step is refused because the input manager would never queue it.
            if (n[0] == 0) return fail("wheel needs a step other than 0");
            PlatformEvent e;
            e.type = PlatformEvent::kMouseWheel;
            e.wheel = static_cast<int>(n[0]);
            newPass().events.push_back(e);
        } else if (lverb == "key") {
            if (args.empty()) return fail("missing key name");
            if (args.size() > 1) return fail("unexpected '" + args[1] + "'");
            // "ctrl+s", "alt+return", "F12".
            std::vector<std::string> parts;
            std::istringstream split(args[0]);
            for (std::string part; std::getline(split, part, '+');) parts.push_back(part);
            // getline drops a trailing empty field, so "ctrl+" would give just ["ctrl"]. Adding ""
            // makes the key name empty, and FindKey then refuses it.
            if (args[0].back() == '+') parts.push_back("");
            std::vector<const Modifier*> mods;
            // Every part but the last must be a modifier.
            for (size_t i = 0; i + 1 < parts.size(); ++i) {
                const Modifier* m = FindModifier(parts[i]);
                if (!m) return fail("unknown modifier '" + parts[i] + "' (ctrl, shift or alt)");
                mods.push_back(m);
            }
            const SDL_Scancode sc = FindKey(parts.back());
            if (sc == SDL_SCANCODE_UNKNOWN) return fail("unknown key '" + args[0] + "'");
            uint16_t modBits = 0;
            if (!mods.empty()) {
                // Modifiers go down a pass early, as a player's fingers do: the
                // menu takes only the first key of a pass.
                Pass& first = newPass();
                for (const Modifier* m : mods) {
                    first.events.push_back(KeyEvent(true, m->scancode, modBits));
                    // Each modifier's down event carries the bits of those already down. For
                    // ctrl+shift+s, ctrl goes down with 0, shift with LCTRL, and s with
                    // LCTRL|LSHIFT.
                    modBits = static_cast<uint16_t>(modBits | m->mod);
                }
            }
            Pass& pass = newPass();
            pass.events.push_back(KeyEvent(true, sc, modBits));
            pass.events.push_back(KeyEvent(false, sc, modBits));
            // Modifiers are released in reverse order, and each up event carries the bits still
            // held.
            for (auto it = mods.rbegin(); it != mods.rend(); ++it) {
                modBits = static_cast<uint16_t>(modBits & ~(*it)->mod);
                pass.events.push_back(KeyEvent(false, (*it)->scancode, modBits));
            }
        } else if (lverb == "keydown" || lverb == "keyup") {
            if (args.empty()) return fail("missing key name");
            if (args.size() > 1) return fail("unexpected '" + args[1] + "'");
            const SDL_Scancode sc = FindKey(args[0]);
            if (sc == SDL_SCANCODE_UNKNOWN) return fail("unknown key '" + args[0] + "'");
            // Single key events carry no modifier bits.
            newPass().events.push_back(KeyEvent(lverb == "keydown", sc, 0));
        } else if (lverb == "type") {
            if (rest.empty()) return fail("missing text");
            // Each character gets its own pass, plus an earlier one for Shift when needed; "Ab"
            // becomes three passes.
            for (size_t i = 0; i < rest.size(); ++i) {
                const char c = rest[i];
                SDL_Scancode sc = SDL_SCANCODE_UNKNOWN;
                bool shift = false;
                if (!CharKey(c, sc, shift)) {
                    // Name the whole character, not one byte of its UTF-8 spelling.
                    size_t end = i + 1;
                    while (end < rest.size() && (static_cast<unsigned char>(rest[end]) & 0xC0) == 0x80) ++end;
                    return fail("cannot type '" + rest.substr(i, end - i) + "' (only characters of a US keyboard)");
                }
                if (shift) newPass().events.push_back(KeyEvent(true, SDL_SCANCODE_LSHIFT, 0));
                const uint16_t mod = shift ? KMOD_LSHIFT : 0;
                Pass& pass = newPass();
                pass.events.push_back(KeyEvent(true, sc, mod));
                PlatformEvent text;
                text.type = PlatformEvent::kTextInput;
                // The text event sits between the key's down and up events.
                text.text = std::string(1, c);
                pass.events.push_back(text);
                pass.events.push_back(KeyEvent(false, sc, mod));
                if (shift) pass.events.push_back(KeyEvent(false, SDL_SCANCODE_LSHIFT, 0));
            }
        } else if (lverb == "screenshot") {
            if (rest.empty()) return fail("missing file name");
            // The file name is the raw rest of the line, so it may contain spaces.
            pendingShots.push_back({lineNo, rest});
        } else if (lverb == "sample-window") {
            // "sample-window N" or "sample-window N X Y".
            std::vector<long> n;
            // Two or more arguments select the three-number form, so exactly two fail as missing a
            // number.
            if (!numbers(0, args.size() >= 2 ? 3 : 1, n, why)) return fail(why);
            if (n[0] < 0) return fail("sample-window needs a count of entries of 0 or more");
            std::string command = "sample-window";
            // Each number is clamped into -1..100000 before the command string is built.
            for (long v : n) command += " " + std::to_string(std::clamp(v, -1L, 100000L));
            newPass().commands.push_back(command);
        } else if (lverb == "course") {
            if (!args.empty()) return fail("unexpected '" + args[0] + "'");
            newPass().commands.push_back("course");
        } else if (lverb == "dialog") {
            // "dialog TYPE": a sample question of that dialog type.
            std::vector<long> n;
            if (!numbers(0, 1, n, why)) return fail(why);
            // The dialog type is clamped into -1..100.
            newPass().commands.push_back("dialog " + std::to_string(std::clamp(n[0], -1L, 100L)));
        } else if (lverb == "fault") {
            // "fault NAME": the fault's name is the rest of the line.
            if (rest.empty()) return fail("missing fault name");
            newPass().commands.push_back("fault " + rest);
        } else if (lverb == "quit") {
            if (!args.empty()) return fail("unexpected '" + args[0] + "'");
            newPass().quit = true;
        } else {
            return fail("unknown verb '" + verb + "'");
        }
    }
    // Screenshots after the last verb get a pass of their own so they still run.
    if (!pendingShots.empty()) {
        Pass p;
        p.line = lineNo;
        p.screenshots.swap(pendingShots);
        passes_.push_back(std::move(p));
    }
    loaded_ = true;
    return true;
}

bool ScriptPlayer::CheckPositions(int width, int height, std::string& error) const {
    for (const Position& p : positions_) {
        if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) {
            error = name_ + ":" + std::to_string(p.line) + ": position (" + std::to_string(p.x) + ", " +
                    std::to_string(p.y) + ") is off the " + std::to_string(width) + " x " + std::to_string(height) +
                    " screen";
            return false;
        }
    }
    return true;
}

void ScriptPlayer::RunPass(const ScreenshotFn& screenshot, const PushFn& push, std::string& error) {
    if (Finished()) return;
    const Pass& pass = passes_[next_];
    // Only the first of a wait's passes carries anything.
    const bool first = repeated_ == 0;
    // A pass with repeat 3 takes three calls: repeated_ goes to 1, then 2, then 3 advances next_.
    // A repeat of 0 or 1 advances on the first call.
    if (++repeated_ >= pass.repeat) {
        ++next_;
        repeated_ = 0;
    }
    // Later calls of a wait only count down.
    if (!first) return;
    for (const Shot& shot : pass.screenshots) {
        // A missing callback counts as a failed write. Each failure adds one line to error, and
        // the pass still runs.
        if (!screenshot || !screenshot(shot.file)) {
            if (!error.empty()) error += "\n";
            error += name_ + ":" + std::to_string(shot.line) + ": could not write screenshot " + shot.file;
        }
    }
    // Events are pushed before commands, and the quit event always comes last.
    for (const PlatformEvent& e : pass.events) push(e);
    if (onCommand)
        for (const std::string& c : pass.commands) onCommand(c);
    if (pass.quit) {
        PlatformEvent q;
        q.type = PlatformEvent::kQuit;
        push(q);
    }
}
