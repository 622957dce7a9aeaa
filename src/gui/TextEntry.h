#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/InputManager.h"

// Typing a name (a saved game, a ship): while the game's text-entry flag is
// set, each pass's key presses go here instead of to the shortcuts. Letters,
// digits and space can be typed; the text stops growing at 188 pixels or at
// its field's capacity, whichever comes first. Return or Escape ends typing
// and keeps the text.
class TextEntry {
public:
    static constexpr int kMaxWidth = 188;
    static constexpr int kKeyEscape = 1, kKeyBackspace = 14, kKeyReturn = 28;
    static constexpr int kKeyLeftShift = 42, kKeyRightShift = 54;

    using Changed = std::function<void(const std::string& text)>;
    using Measure = std::function<int(const std::string& text)>;

    // The character a key gives (keyboard scan code), or 0 for none.
    static char KeyChar(int code);

    // Starts with an empty text for a field of `capacity` bytes (terminator
    // included); `changed` hears every change.
    void Start(size_t capacity, Changed changed = nullptr);
    void Stop();
    bool Active() const;
    // One pass of key events; `shiftHeld` when either shift key is down.
    void Pass(const std::vector<InputManager::KeyEvent>& keys, bool shiftHeld);
    const std::string& Text() const { return text_; }
    // The caret's offset from the start of the text, in pixels.
    int CursorX() const { return cursor_; }

    // Text widths; the current font unless a test sets its own.
    Measure measure;

private:
    int Width(const std::string& text) const;

    std::string text_;
    size_t capacity_ = 0;
    int cursor_ = 0;
    Changed changed_;
};
