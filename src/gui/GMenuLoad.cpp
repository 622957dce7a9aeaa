/*
 * Lists the saved games and offers one toggle per file, up to eleven. Activate rebuilds the list
 * and chooses the first entry, and Choose moves the choice by entry index. Each entry asks
 * `chosen_` for its lit state every pass, so the light follows the choice without a rebuild.
 */
#include "gui/GMenuLoad.h"

#include <algorithm>

#include "engine/TextEngine.h"
#include "gui/CommandTable.h"
#include "gui/GButton.h"
#include "gui/GMenuButton.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "shell/StringDatabase.h"
#include "world/GSaveGamemanager.h"

namespace {
constexpr const char* kNotYet = "Loading and deleting saved games are not ready in this build yet.";
}

std::vector<std::string> GMenuLoad::ListSaves() {
    // Only files the game could have written: a name that could not be typed is not offered.
    std::vector<std::string> names = Registry::Get<GSaveGamemanager>().ListSaves();
    // Entries past the eleventh are dropped here, so Build needs no cap of its own.
    if (names.size() > static_cast<size_t>(kMostEntries)) names.resize(kMostEntries);
    return names;
}

void GMenuLoad::Build() {
    StartBuild();
    AddButton(62, 15, ScreenWidth() - 280, ScreenHeight() - 100, 200, 21).SetLabel("buttons", 43);
    GButton& del = AddButton(kDeleteId, 15, ScreenWidth() - 280, ScreenHeight() - 200, 200, 21);
    del.SetLabel("buttons", 50);
    if (CommandTable::IsWaiting(kDeleteId)) del.SetBubbleText(kNotYet);
    saves_ = ListSaves();
    for (int k = 0; k < static_cast<int>(saves_.size()); ++k) {
        // Rows step down 25 pixels from 180; the eleventh, k = 10, sits at 430.
        GMenuButton& entry = AddToggle(kEntryId, 9, (ScreenWidth() - 200) / 2, 180 + 25 * k, 200, 21);
        entry.param = k;
        entry.SetLabelText(saves_[static_cast<size_t>(k)]);
        if (CommandTable::IsWaiting(kDeleteId)) entry.SetBubbleText(kNotYet);
        // The bounds check keeps a stale entry from reading past a shorter list. Comparing names
        // lets the light follow `chosen_` rather than an index.
        entry.isOn = [this, k] { return k < static_cast<int>(saves_.size()) && saves_[static_cast<size_t>(k)] == chosen_; };
    }
}

void GMenuLoad::Activate() {
    Build();
    // Build runs first so the choice comes from the fresh list; with no saves, nothing is chosen.
    chosen_ = saves_.empty() ? std::string() : saves_.front();
}

void GMenuLoad::Choose(int entry) {
    if (entry >= 0 && entry < static_cast<int>(saves_.size())) chosen_ = saves_[static_cast<size_t>(entry)];
}

void GMenuLoad::DrawPictures() {
    DrawPlanet(5, 123, static_cast<float>(cx_ + 400), static_cast<float>(cy_ - 120));
    DrawPlanet(4, 102, static_cast<float>(cx_ - 170), static_cast<float>(cy_ + 120));
    DrawMainFlares();
    DrawCentredText(Registry::Get<StringDatabase>().GetString("messages", 38), 100, 0xFFC0C0C0u);
    // The notice takes the place of the first entry row.
    if (saves_.empty()) DrawCentredText("No saved games yet.", 180, 0xFF909090u);
    Registry::Get<TextEngine>().ProcessTextQueue();
}
