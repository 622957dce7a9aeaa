#pragma once
#include <string>

#include "gui/GWindow.h"

// The tutorial's text box (kind 7): a borderless black panel of wrapped text,
// with an optional button that moves the tutorial on (Return presses it too).
class GTextBox : public GWindow {
public:
    static constexpr int kWidth = 300;
    static constexpr int kNextId = 83;

    static GTextBox& OpenTextBox(bool withButton, const std::string& text);
    void DrawContents() override;
};
