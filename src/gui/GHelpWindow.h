#pragma once
#include "gui/GWindow.h"

// The help window (kind 6): topic links on the left, the current topic's
// title and paragraphs on the right.
class GHelpWindow : public GWindow {
public:
    void DrawContents() override;
};
