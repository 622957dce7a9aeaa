/*
 * Collects a save name typed key by key. Activate clears the name and shows the caret. Key turns
 * key codes into characters, and Type appends each one that passes SaveName's rules and fits the
 * box. Return ends typing and presses the save button. While typing is off, keys fall back to the
 * base screen, so Escape leaves for the main menu.
 */
#include "gui/GMenuSave.h"

#include "engine/InputManager.h"
#include "engine/KeyCodes.h"
#include "engine/TextEngine.h"
#include "gui/CommandTable.h"
#include "gui/GButton.h"
#include "gui/GCursor.h"
#include "gui/GMenu.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/StringDatabase.h"
#include "world/SaveName.h"

namespace {
constexpr const char* kNotYet = "Saving games is not ready in this build yet.";
// The name must fit its box.
constexpr int kMostWidth = 188;

bool ShiftHeld() {
    const InputManager* input = Registry::Find<InputManager>();
    return input && (input->KeyHeld(keycodes::kLeftShift) || input->KeyHeld(keycodes::kRightShift));
}
}  // namespace

// Maps DirectInput codes by keyboard row: 2 to 11 give the digits, so 11 is '0'. Letters come from
// three ranges and turn upper case with shift, so code 30 with shift gives 'A'. Digits ignore
// shift.
char GMenuSave::KeyChar(int code, bool shift) {
    static constexpr const char* kDigits = "1234567890";
    static constexpr const char* kTop = "qwertyuiop";
    static constexpr const char* kMiddle = "asdfghjkl";
    static constexpr const char* kBottom = "zxcvbnm";
    char c = 0;
    if (code >= 2 && code <= 11) return kDigits[code - 2];
    if (code >= 16 && code <= 25) c = kTop[code - 16];
    else if (code >= 30 && code <= 38) c = kMiddle[code - 30];
    else if (code >= 44 && code <= 50) c = kBottom[code - 44];
    else if (code == 12) return shift ? '_' : '-';
    else if (code == keycodes::kSpace) return ' ';
    else return 0;
    return shift ? static_cast<char>(c - 'a' + 'A') : c;
}

void GMenuSave::Build() {
    StartBuild();
    AddButton(62, 15, ScreenWidth() - 280, ScreenHeight() - 100, 200, 21).SetLabel("buttons", 43);
    GButton& save = AddButton(kSaveId, 15, (ScreenWidth() - 200) / 2, 410, 200, 21);
    save.SetLabel("buttons", 22);
    if (CommandTable::IsWaiting(kSaveId)) save.SetBubbleText(kNotYet);
    AddButton(kNameId, 9, (ScreenWidth() - 200) / 2, 380, 200, 21);
    // Refills the name box so a rebuild shows the name typed so far.
    ShowName();
}

void GMenuSave::Activate() {
    name_.clear();
    ShowName();
    typing_ = true;
    shiftPressed_ = false;
    GCursor& cursor = Registry::Get<GCursor>();
    // The caret starts 8 pixels into the name box, 5 below its top at 380.
    cursor.x = (ScreenWidth() - 200) / 2 + 8;
    cursor.y = 385;
    cursor.SetCaret(true);
}

void GMenuSave::Deactivate() { EndTyping(); }

void GMenuSave::EndTyping() {
    typing_ = false;
    Registry::Get<GCursor>().SetCaret(false);
}

void GMenuSave::ShowName() {
    if (GButton* box = FindButton(kNameId)) box->SetLabelText(name_);
}

void GMenuSave::Type(char c) {
    if (!SaveName::CanAppend(name_, c)) return;
    // The width test runs only when text can be measured; a character that would bring the name to
    // 188 pixels or more is refused.
    if (WindowManager::CanDraw() && Registry::Get<TextEngine>().TextWidth(name_ + c) >= kMostWidth) return;
    name_ += c;
    ShowName();
}

void GMenuSave::Key(int code) {
    if (!typing_) {
        GMenuBase::Key(code);
        return;
    }
    // The menu sees one key press a pass, so a shift pressed just before a
    // letter counts even when it is let go in the letter's pass.
    const bool shift = shiftPressed_ || ShiftHeld();
    // Records only whether this pass's key was a shift, for use by the next key alone.
    shiftPressed_ = code == keycodes::kLeftShift || code == keycodes::kRightShift;
    if (shiftPressed_) return;
    if (code == keycodes::kEscape) {
        // Escape keeps what was typed.
        EndTyping();
    } else if (code == keycodes::kReturn || code == keycodes::kNumpadEnter) {
        EndTyping();
        // Typing ends first, then the save button is pressed as if clicked.
        if (GButton* save = FindButton(kSaveId)) save->OnClick(true);
    } else if (code == keycodes::kBackspace) {
        // Backspace on an empty name only refreshes the box.
        if (!name_.empty()) name_.pop_back();
        ShowName();
    } else if (const char c = KeyChar(code, shift)) {
        Type(c);
    }
}

void GMenuSave::DrawPictures() {
    DrawCentredText(Registry::Get<StringDatabase>().GetString("messages", 39), 300, 0xFFC0C0C0u);
    DrawCentredText("Type a name: letters, digits, spaces, - and _", 350, 0xFF909090u);
    Registry::Get<TextEngine>().ProcessTextQueue();
}
