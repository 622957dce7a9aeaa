#pragma once
#include "gui/GButton.h"

class DialogBox;

// A button of a dialog box: a press is the player's answer, handed to the
// dialog (which runs the operation the question offered for it) instead of
// the command table. Job choices and the wage spinner of the hiring dialogs
// are dialog buttons too; they change the terms and leave the dialog open.
class DialogButton : public GButton {
public:
    explicit DialogButton(DialogBox& owner) : owner_(owner) {}

    void UpdateState() override;
    bool OnClick(bool forced) override;

private:
    DialogBox& owner_;
};
