#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/InputManager.h"

// Typing a number (a wage, an amount): while the game's number-entry flag is
// set, digit keys append to the value, Backspace drops its last digit, and
// Return or Escape ends typing. A digit that would take the value above its
// maximum is ignored, so the value never overflows.
class NumberEntry {
public:
    static constexpr int kBackspaceStep = 8;
    using Changed = std::function<void(int value)>;
    using Measure = std::function<int(char digit)>;

    // Starts from `value` (brought into 0..maximum).
    void Start(int value, int maximum = INT32_MAX, Changed changed = nullptr);
    void Stop();
    bool Active() const;
    void Pass(const std::vector<InputManager::KeyEvent>& keys);
    int Value() const { return value_; }
    int CursorX() const { return cursor_; }

    // Digit widths; the current font unless a test sets its own.
    Measure measure;

private:
    int value_ = 0;
    int maximum_ = INT32_MAX;
    int cursor_ = 0;
    Changed changed_;
};
