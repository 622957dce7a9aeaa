#pragma once
#include <string>
#include <vector>

// The star background behind the menu screens: the nebulae of the menu's
// backdrop file that fall on the first screen, and a field of twinkling
// stars drifting slowly across. It stands in until the map view draws the
// menu background itself (GMenu::drawBackground).
class MenuBackdrop {
public:
    static constexpr const char* kBackdropFile = ".\\data\\maps\\bk1.dat";
    static constexpr int kStars = 256;

    void Draw();

private:
    struct Picture {
        std::string texture;
        float x = 0, y = 0, size = 0, angle = 0;
    };
    struct Star {
        float x = 0, y = 0, depth = 1;
        int shade = 0;
    };
    void Load();

    bool loaded_ = false;
    std::vector<Picture> pictures_;
    std::vector<Star> stars_;
    float drift_ = 0.0f;
    unsigned frame_ = 0;
};
