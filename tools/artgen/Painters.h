// Every texture painter. Each returns a finished picture; all are
// deterministic (fixed seeds, no clocks).
#pragma once

#include "Image.h"

#include <string>
#include <vector>

namespace art {

Image paintGui();
Image paintGraphics();
Image paintPlanets();
Image paintShips(int page); // 0 = "ships", 1 = "ships2"
Image paintLensFlare();
Image paintAtmosphere();
Image paintForceField();
Image paintModules(int page); // 0, 1, 2 = "modules", "modules2", "modules3"
Image paintPeople(int page);  // 0, 1 = "people1", "people2"
Image paintLogo();
Image paintNebula(int index);

// Backdrop textures the backdrop files name.
inline const std::vector<std::string>& nebulaNames()
{
    static const std::vector<std::string> names{"nebula1", "nebula2", "nebula3", "nebula4"};
    return names;
}

// Checks the "gui" region table for overlaps; returns problems found.
std::vector<std::string> checkGuiLayout();
// Checks the painted atlas against the fixed regions the game cuts.
std::vector<std::string> verifyGui(const Image& gui);

} // namespace art
