#pragma once
#include <string>
#include <vector>

#include "gui/GMenuBase.h"

// The load screen (screen 2): the saved games in savegames/, one entry each,
// the chosen one lit; delete and back. Each entry keeps its file's full name,
// so a long name that its label cuts short still names its own file.
class GMenuLoad : public GMenuBase {
public:
    static constexpr int kMostEntries = 11;
    static constexpr int kEntryId = 33;
    static constexpr int kDeleteId = 82;

    void Build() override;
    void Activate() override;

    // The saved games (file names without ".sav"), in listing order.
    static std::vector<std::string> ListSaves();
    void Choose(int entry);
    const std::string& Chosen() const { return chosen_; }
    // No saved game chosen (after one is deleted).
    void Forget() { chosen_.clear(); }
    const std::vector<std::string>& Saves() const { return saves_; }

protected:
    void DrawPictures() override;

private:
    std::vector<std::string> saves_;
    std::string chosen_;
};
