#pragma once
#include <string>
#include <vector>

// Message boxes. With a display they are real dialogs; in headless runs and
// tests (the default until the game enables dialogs) they go to stderr and
// return at once, so nothing ever blocks a test or CI.
namespace msgbox {
enum class Kind { Information, Warning, Error };
void EnableDialogs(bool on);
bool DialogsEnabled();
// Runs before every real dialog: a full-screen game gives the display back
// first, or the box would open behind it.
void SetBeforeDialog(void (*hook)());
void Show(const std::string& caption, const std::string& text, Kind kind);
// Buttons left to right; returns the index pressed. Without dialogs the first
// (default) button is taken.
int Choose(const std::string& caption, const std::string& text, const std::vector<std::string>& buttons);
// Hands a URL to the desktop's handler as one argument (never through a shell).
bool OpenUrl(const std::string& url);
}  // namespace msgbox
