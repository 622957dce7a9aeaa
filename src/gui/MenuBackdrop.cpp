/*
 * Draws the menu backdrop. The first Draw with a device calls Load, which reads up to 16 nebula
 * pictures from the backdrop file, keeping those that overlap the screen, and seeds kStars stars
 * from a fixed seed. Each Draw clears the screen and draws the pictures when the nebula setting is
 * on. It then advances a shared drift that moves every star diagonally at its own depth, wrapping
 * round the screen, with colours cycling every 20 frames.
 */
#include "gui/MenuBackdrop.h"

#include <cstdio>
#include <sstream>

#include "engine/D3DEngine.h"
#include "engine/Sprite.h"
#include "engine/Vertex.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "shell/Settings.h"

namespace {
// The star colours of the map, cycled so the field twinkles.
constexpr uint32_t kShades[] = {0xC0698C96u, 0xC0C6C8C6u, 0xC0F5FFF8u, 0xC0D0C3CDu};

// A small generator of its own: the game's generator is never drawn from
// for scenery, so the menu cannot change a game's sequence.
unsigned Next(unsigned& seed) {
    // Returns 15 bits, 0 to 32767, from the updated seed.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFFu;
}
}  // namespace

void MenuBackdrop::Load() {
    loaded_ = true;
    const Game& game = Registry::Get<Game>();
    const float w = static_cast<float>(game.screenWidth), h = static_cast<float>(game.screenHeight);
    // A missing or unreadable file leaves no pictures; the stars are still made.
    if (const auto text = fs_util::ReadWholeFile(kBackdropFile)) {
        std::istringstream in(*text);
        std::string line;
        while (std::getline(in, line) && pictures_.size() < 16) {
            // Only lines starting with '#' hold pictures; commas become spaces so either separator
            // parses.
            if (line.empty() || line[0] != '#') continue;
            for (char& c : line)
                if (c == ',') c = ' ';
            std::istringstream fields(line.substr(1));
            Picture p;
            if (!(fields >> p.texture >> p.x >> p.y >> p.size >> p.angle)) continue;
            // A line that fails to parse, or has a size outside 1 to 4096, is skipped.
            if (p.size <= 0 || p.size > 4096) continue;
            // Only what reaches the first screen shows behind the menu.
            if (p.x + p.size / 2 < 0 || p.y + p.size / 2 < 0 || p.x - p.size / 2 > w || p.y - p.size / 2 > h) continue;
            pictures_.push_back(p);
        }
    }
    // The fixed seed gives the same star field on every Load.
    unsigned seed = 1;
    stars_.resize(kStars);
    for (Star& s : stars_) {
        // The value mod 4096, over 4096, lies in 0 to 4095/4096, so x lands in [0, w).
        s.x = static_cast<float>(Next(seed) % 4096) / 4096.0f * w;
        s.y = static_cast<float>(Next(seed) % 4096) / 4096.0f * h;
        // Depth runs from 0.3 to 1.29 and multiplies the drift.
        s.depth = 0.3f + static_cast<float>(Next(seed) % 100) / 100.0f;
        s.shade = static_cast<int>(Next(seed) % 4);
    }
}

void MenuBackdrop::Draw() {
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    if (!renderer.HasDevice()) return;
    // Loading waits for a device, so the screen size it reads is the one the stars are spread
    // over.
    if (!loaded_) Load();
    const Game& game = Registry::Get<Game>();
    const float w = static_cast<float>(game.screenWidth), h = static_cast<float>(game.screenHeight);
    renderer.ClearScreen();
    if (Registry::Get<Settings>().GetFlag(Settings::kNebulas)) {
        for (const Picture& p : pictures_) {
            renderer.SetTexture(p.texture);
            Sprite s;
            s.width = s.height = p.size;
            s.angle = p.angle;
            s.SetPosition(p.x, p.y);
            s.Draw();
        }
    }
    ++frame_;
    // Drift follows frameFactor so speed stays even across frame rates; the reset at 100000 makes
    // the stars jump once.
    drift_ += 0.15f * game.frameFactor;
    if (drift_ > 100000.0f) drift_ = 0.0f;
    std::vector<Vertex> points(stars_.size());
    for (size_t i = 0; i < stars_.size(); ++i) {
        const Star& s = stars_[i];
        Vertex& v = points[i];
        // Nearer stars drift faster, wrapping round the screen.
        float x = s.x + drift_ * s.depth, y = s.y + drift_ * s.depth;
        // Whole screen widths are taken off: with w 800, x 1000 becomes 200.
        x -= static_cast<float>(static_cast<int>(x / w)) * w;
        y -= static_cast<float>(static_cast<int>(y / h)) * h;
        v.x = x;
        v.y = y;
        // Adding frame_/20 steps every star's colour each 20 frames; adding i staggers neighbours.
        v.diffuse = kShades[(static_cast<unsigned>(s.shade) + frame_ / 20 + i) % 4];
    }
    renderer.DrawPrimitive(D3DEngine::kPointList, points.data(), static_cast<int>(points.size()));
}
