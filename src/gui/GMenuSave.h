#pragma once
#include <string>

#include "gui/GMenuBase.h"

// The save screen (screen 3): a box the player types the saved game's name
// into (with the text caret), the save button and back. Keys go to the name
// while the caret shows; Escape or Return ends the typing.
class GMenuSave : public GMenuBase {
public:
    static constexpr int kNameId = 22;
    static constexpr int kSaveId = 35;

    void Build() override;
    void Activate() override;
    void Deactivate() override;
    void Key(int code) override;

    // The character a key types (letters by the shift keys), or 0.
    static char KeyChar(int code, bool shift);
    // Adds the character when the name may take it.
    void Type(char c);
    const std::string& Name() const { return name_; }
    bool Typing() const { return typing_; }

protected:
    void DrawPictures() override;

private:
    void ShowName();
    void EndTyping();
    std::string name_;
    bool typing_ = false;
    bool shiftPressed_ = false;
};
