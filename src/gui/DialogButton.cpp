#include "gui/DialogButton.h"

#include "business/DialogRequest.h"
#include "gui/DialogBox.h"
#include "platform/Registry.h"
#include "shell/Game.h"

void DialogButton::UpdateState() {
    PlaceOnScreen();
    if (state == kHidden) return;
    if (id == DialogRequest::kJobButton) {
        // Ticked for the job on offer; a job the person is not skilled for cannot be chosen.
        if (!owner_.JobQualifies(param))
            state = kDisabled;
        else
            state = owner_.Request().job == param ? kOn : kOff;
        return;
    }
    state = CursorInside() || forcedHighlight ? kLit : kNormal;
}

bool DialogButton::OnClick(bool forced) {
    if (!forced && (!CursorInside() || state == kDisabled || state == kHidden)) return false;
    pressed = true;
    owner_.Press(*this);
    return true;
}
