#pragma once
#include <vector>

#include "engine/VideoMode.h"
#include "gui/GMenuBase.h"

// The options screen (screen 4): the display modes to choose from, run in a
// window, the display flags, and the music and sound volumes. A changed mode
// is applied when the screen is left; leaving without a change touches nothing.
class GMenuOptions : public GMenuBase {
public:
    static constexpr int kRowHeight = 12;
    static constexpr int kListTop = 32;
    static constexpr int kListWidth = 300;

    void Build() override;
    void Activate() override;
    void Deactivate() override;
    void Click() override;

    // The modes offered: 1280 x 1024, and every mode of 4:3 shape, in the renderer's order.
    static std::vector<VideoMode> FilterModes(const std::vector<VideoMode>& all);
    // Picks a row of the mode list; rows past the end are ignored.
    void ChooseRow(int row);
    // Applies a chosen mode or window setting that differs from the current one.
    void Apply();
    void ToggleWindowed() { chosenWindowed_ = !chosenWindowed_; }
    bool ChosenWindowed() const { return chosenWindowed_; }
    const VideoMode& Chosen() const { return chosen_; }
    const std::vector<VideoMode>& Modes() const { return modes_; }
    // The renderer's modes are read when the screen is built; tests give their own.
    void SetOfferedModes(const std::vector<VideoMode>& all);

protected:
    void DrawPictures() override;

private:
    void TakeCurrent();
    int ListLeft() const { return (ScreenWidth() - kListWidth) / 2; }
    std::vector<VideoMode> modes_;
    VideoMode chosen_;
    bool chosenWindowed_ = false;
};
