/*
 * Number typing. Start clamps the value and raises Game's number-entry flag, and Active and Pass
 * read that same flag. Pass reads the frame's key events, up to kKeyboardBuffer of them. Return or
 * Escape ends entry and Backspace drops a digit, each at once. Otherwise the last digit key in the
 * batch is appended if the result stays within the maximum. A `changed_` callback sees each new
 * value.
 */
#include "gui/NumberEntry.h"

#include <algorithm>
#include <string>

#include "gui/TextEntry.h"
#include "gui/TextWrap.h"
#include "platform/Registry.h"
#include "shell/Game.h"

void NumberEntry::Start(int value, int maximum, Changed changed) {
    // A negative maximum becomes 0, so only 0 can be entered.
    maximum_ = std::max(0, maximum);
    value_ = std::clamp(value, 0, maximum_);
    cursor_ = 0;
    changed_ = std::move(changed);
    Registry::Get<Game>().flags |= Game::kNumberEntry;
}

void NumberEntry::Stop() { Registry::Get<Game>().flags &= ~static_cast<uint32_t>(Game::kNumberEntry); }

bool NumberEntry::Active() const { return (Registry::Get<Game>().flags & Game::kNumberEntry) != 0; }

void NumberEntry::Pass(const std::vector<InputManager::KeyEvent>& keys) {
    if (!Active()) return;
    int digit = -1;
    size_t read = 0;
    for (const InputManager::KeyEvent& key : keys) {
        if (++read > InputManager::kKeyboardBuffer) break;
        if (!key.down) continue;
        if (key.code == TextEntry::kKeyEscape || key.code == TextEntry::kKeyReturn) {
            Stop();
            return;
        }
        if (key.code == TextEntry::kKeyBackspace) {
            value_ /= 10;
            // Backspace moves the cursor back a fixed 8 pixels, never below 0, and ends this
            // batch.
            cursor_ = std::max(0, cursor_ - kBackspaceStep);
            if (changed_) changed_(value_);
            return;
        }
        // Key codes 2 to 10 are digits 1 to 9 and code 11 is 0; a later digit key in the batch
        // replaces an earlier one.
        if (key.code >= 2 && key.code <= 11) digit = key.code == 11 ? 0 : key.code - 1;
    }
    if (digit < 0) return;
    // value * 10 + digit, only while it stays within the maximum.
    if (digit > maximum_ || value_ > (maximum_ - digit) / 10) return;
    value_ = value_ * 10 + digit;
    const char c = static_cast<char>('0' + digit);
    // The cursor advances by the digit's width from `measure`, or from the font when none is set.
    cursor_ += measure ? measure(c) : TextWrap::Width(std::string(1, c));
    if (changed_) changed_(value_);
}
