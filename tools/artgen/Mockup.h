// Review aid: draws a window and widgets from the "gui" atlas the way the
// game's window code cuts and stretches them, for the contact sheet.
#pragma once

#include "Image.h"

namespace art {

Image guiMockup(const Image& gui);

// The map as the game draws it: nebula, sun with flare, planets at their map
// sizes, a selection marker and ships at 30 and 14 pixels, bilinear, no mipmaps.
Image mapMockup(const Image& nebula, const Image& lensflare, const Image& planets, const Image& ships, const Image& ships2);

} // namespace art
