/*
 * Shows dialogs through SDL and always echoes caption and text to stderr first. Module flags set
 * at start-up decide whether a real dialog appears and which hook runs just before it.
 */
#include "platform/MessageBox.h"

#include <SDL.h>
#include <cstdio>

namespace msgbox {
namespace {
bool g_dialogs = false;
void (*g_beforeDialog)() = nullptr;

void BeforeDialog() {
    if (g_beforeDialog) g_beforeDialog();
}

Uint32 Flags(Kind kind) {
    switch (kind) {
    case Kind::Information: return SDL_MESSAGEBOX_INFORMATION;
    case Kind::Warning: return SDL_MESSAGEBOX_WARNING;
    case Kind::Error: return SDL_MESSAGEBOX_ERROR;
    }
    // Reached only for a Kind value outside the three named ones.
    return SDL_MESSAGEBOX_INFORMATION;
}
}  // namespace

void EnableDialogs(bool on) { g_dialogs = on; }
void SetBeforeDialog(void (*hook)()) { g_beforeDialog = hook; }
bool DialogsEnabled() { return g_dialogs; }

void Show(const std::string& caption, const std::string& text, Kind kind) {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    if (!g_dialogs) return;
    BeforeDialog();
    SDL_ShowSimpleMessageBox(Flags(kind), caption.c_str(), text.c_str(), nullptr);
}

int Choose(const std::string& caption, const std::string& text, const std::vector<std::string>& buttons) {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    // With dialogs off or no buttons, index 0 is returned and nothing is shown.
    if (!g_dialogs || buttons.empty()) return 0;
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t i = 0; i < buttons.size(); ++i) {
        SDL_MessageBoxButtonData b{};
        // Button ids equal their indices, so the id pressed is the index returned.
        b.buttonid = static_cast<int>(i);
        // The strings in buttons live until Choose returns, so these pointers stay valid for the
        // dialog.
        b.text = buttons[i].c_str();
        if (i == 0) b.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        data.push_back(b);
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.title = caption.c_str();
    box.message = text.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    int pressed = 0;
    BeforeDialog();
    // A failed dialog or a negative button id gives 0, the default button.
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) return 0;
    return pressed;
}

// SDL_OpenURL returns 0 on success.
bool OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }
}  // namespace msgbox
