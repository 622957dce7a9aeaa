/*
 * Collects typed text for one field at a time. The "active" state is the text-entry flag in the
 * shared Game: Start clears the text and sets the flag, Stop clears the flag, and Active reads it.
 * Pass turns one pass's key events into at most one new character. It tracks the caret in pixels
 * by adding or subtracting each character's width, and reports every change through the callback
 * given to Start.
 */
#include "gui/TextEntry.h"

#include "gui/TextWrap.h"
#include "platform/Registry.h"
#include "shell/Game.h"

char TextEntry::KeyChar(int code) {
    static constexpr char kTop[] = "qwertyuiop";
    static constexpr char kMiddle[] = "asdfghjkl";
    static constexpr char kBottom[] = "zxcvbnm";
    // Scan codes 2 to 10 map to the digits 1 to 9; for example, code 5 gives '1' + 3 = '4'. Code
    // 11 gives '0', and each letter row is indexed from its first code.
    if (code >= 2 && code <= 10) return static_cast<char>('1' + (code - 2));
    if (code == 11) return '0';
    if (code >= 16 && code <= 25) return kTop[code - 16];
    if (code >= 30 && code <= 38) return kMiddle[code - 30];
    if (code >= 44 && code <= 50) return kBottom[code - 44];
    if (code == 57) return ' ';
    return 0;
}

int TextEntry::Width(const std::string& text) const { return measure ? measure(text) : TextWrap::Width(text); }

void TextEntry::Start(size_t capacity, Changed changed) {
    text_.clear();
    capacity_ = capacity;
    cursor_ = 0;
    changed_ = std::move(changed);
    Registry::Get<Game>().flags |= Game::kTextEntry;
    // The callback hears the cleared, empty text at once.
    if (changed_) changed_(text_);
}

void TextEntry::Stop() { Registry::Get<Game>().flags &= ~static_cast<uint32_t>(Game::kTextEntry); }

bool TextEntry::Active() const { return (Registry::Get<Game>().flags & Game::kTextEntry) != 0; }

void TextEntry::Pass(const std::vector<InputManager::KeyEvent>& keys, bool shiftHeld) {
    if (!Active()) return;
    char typed = 0;
    size_t read = 0;
    for (const InputManager::KeyEvent& key : keys) {
        // Only the first kKeyboardBuffer events of a pass are read.
        if (++read > InputManager::kKeyboardBuffer) break;
        if (!key.down) continue;
        if (key.code == kKeyEscape || key.code == kKeyReturn) {
            Stop();
            return;
        }
        // A backspace removes one character and ends the pass, so no character from the same pass
        // is added.
        if (key.code == kKeyBackspace) {
            if (!text_.empty()) {
                const std::string last(1, text_.back());
                text_.pop_back();
                // The caret moves back by the removed character's own width and never goes below
                // 0.
                cursor_ -= Width(last);
                if (cursor_ < 0) cursor_ = 0;
                if (changed_) changed_(text_);
            }
            return;
        }
        // Only the last character key of the pass is kept.
        if (const char c = KeyChar(key.code)) typed = c;
    }
    if (!typed) return;
    // Shift turns a lower-case letter into a capital by subtracting 32 ('a' 97 becomes 'A' 65).
    // Digits and space are unchanged.
    if (shiftHeld && typed >= 'a' && typed <= 'z') typed = static_cast<char>(typed - 32);
    // The width rule of the screen, and the field's own size.
    if (Width(text_) >= kMaxWidth || capacity_ == 0 || text_.size() + 1 >= capacity_) return;
    text_ += typed;
    cursor_ += Width(std::string(1, typed));
    if (changed_) changed_(text_);
}
