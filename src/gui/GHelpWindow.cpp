/*
 * Hands its drawing to the registered help system's DrawHelp.
 */
#include "gui/GHelpWindow.h"

#include "gui/GHelp.h"
#include "platform/Registry.h"

void GHelpWindow::DrawContents() { Registry::Get<GHelp>().DrawHelp(*this); }
