// The ship on the galaxy map: sprite, name label, selection marker, route line
// and the tow beam.
#include <algorithm>
#include <cmath>

#include "business/ScreenQueue.h"
#include "business/ScreenRequest.h"
#include "engine/D3DEngine.h"
#include "engine/TextEngine.h"
#include "platform/Registry.h"
#include "shell/Settings.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "ships/ShipView.h"
#include "world/Destination.h"

namespace {
// The course tint and course label colour replace the normal ones while the player is choosing a
// course (view.courseSelection).
constexpr uint32_t kCourseTint = 0x80C0C0C0;
constexpr uint32_t kLabelColour = 0xFFC0C0C0;
constexpr uint32_t kLabelColourCourse = 0x80C0C0C0;
// Route colours tell the player's ships from rival ones among the collected route lines.
constexpr uint32_t kPlayerRoute = 0x80FF8080;
constexpr uint32_t kRivalRoute = 0x8080FF80;
constexpr float kBeamHalfWidth = 10.0f;
}  // namespace

void Ship::Draw(const ShipView& view) {
    // Docked, orbiting and shipyard ships are not drawn on the map, and their screenRect is only
    // refreshed below for ships that are drawn.
    if (state == kDocked || state == kInOrbit || state == kInShipyard) return;
    D3DEngine* engine = Registry::Find<D3DEngine>();
    if (!engine || !engine->HasDevice()) return;

    // Map coordinates become screen coordinates by subtracting the scroll origin.
    const float sx = static_cast<float>(x - view.originX);
    const float sy = static_cast<float>(y - view.originY);
    const int half = width / 2;
    // A box of the object's width around the centre, used below for the hover test.
    screenRect = {static_cast<int32_t>(sx) - half, static_cast<int32_t>(sy) - half, static_cast<int32_t>(sx) + half,
                  static_cast<int32_t>(sy) + half};

    // Sheets of four hulls, two by two, nose up.
    const int frame = std::clamp(bitmap < 4 ? bitmap : bitmap - 4, 0, 3);
    // Bitmaps 0..3 come from the "ships" sheet and 4 and up from "ships2"; because the frame is
    // clamped, bitmap 9 shows frame 3 of the second sheet.
    engine->SetTexture(bitmap < 4 ? "ships" : "ships2");
    sprite.width = sprite.height = static_cast<float>(kSpriteSize);
    sprite.axisAligned = false;
    // Without a target the sprite keeps whatever angle it last had.
    if (target) sprite.angle = static_cast<float>(BearingToTarget());
    sprite.SetFrame(4, frame);
    // White leaves the sprite's own colours unchanged.
    sprite.SetColour(view.courseSelection ? kCourseTint : 0xFFFFFFFFu);
    sprite.SetPosition(sx, sy);
    sprite.Draw();

    const Settings& settings = Registry::Get<Settings>();
    // The comparisons are strict, so a mouse exactly on the box edge does not count as hovering.
    const bool hover = view.mouseX > screenRect.left && view.mouseX < screenRect.right &&
                       view.mouseY > screenRect.top && view.mouseY < screenRect.bottom;
    TextEngine* text = Registry::Find<TextEngine>();
    if (text && text->Initialised() && (hover || selected || settings.GetFlag(Settings::kLabels))) {
        const float dy = 0.75f * static_cast<float>(height);
        const float dx = 0.75f * static_cast<float>(width);
        // The label is placed towards the screen centre: below the ship in the upper half and
        // above it in the lower half, to its right in the left half, and to its left in the right
        // half, with its text width subtracted so it ends short of the ship.
        const float ly = sy < view.screenHeight / 2 ? sy + dy : sy - dy;
        const float lx = sx < view.screenWidth / 2 ? sx + dx : sx - dx - static_cast<float>(text->TextWidth(name));
        text->AddQueueString(name, lx, ly, view.courseSelection ? kLabelColourCourse : kLabelColour);
    }

    if (selected) DrawSelectionMarker(view.originX, view.originY);

    // Lines are only queued here for ships in transit, and only when the view is collecting routes
    // this frame.
    if (settings.GetFlag(Settings::kShowRoute) && state == kInTransit && target && view.routes) {
        view.routes->push_back({sx, sy, static_cast<float>(target->x - view.originX),
                                static_cast<float>(target->y - view.originY), IsPlayers() ? kPlayerRoute : kRivalRoute});
    }

    // The beam runs from the ship to its target, in screen coordinates.
    if (state == kTowed && target)
        DrawTowBeam(sx, sy, static_cast<float>(target->x - view.originX), static_cast<float>(target->y - view.originY));
}

void Ship::DrawTowBeam(float sx, float sy, float tx, float ty) {
    D3DEngine& engine = Registry::Get<D3DEngine>();
    // The counters advance once per drawn frame, wrapping at 100, and they do so before the length
    // test, so the scroll keeps moving even on frames when the beam is too short to draw.
    beamUp_ = (beamUp_ + 1) % 100;
    beamDown_ = (beamDown_ + 1) % 100;
    const float dx = tx - sx, dy = ty - sy;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Under one pixel, the normal below would divide by almost zero.
    if (length < 1.0f) return;
    // Across the beam, half its width.
    const float nx = -dy / length * kBeamHalfWidth, ny = dx / length * kBeamHalfWidth;

    engine.SetTexture("forcefield");
    engine.SetAdditiveBlending();
    // Each layer shows the texture once along the beam, rolled by its offset.
    // The device does not wrap texture coordinates, so a layer is two quads
    // split where the picture wraps.
    const float offsets[2] = {beamUp_ * 0.01f, 1.0f - beamDown_ * 0.01f};
    const uint32_t colour = 0xC0FFFFFF;
    for (float offset : offsets) {
        const float split = 1.0f - offset;  // fraction of the beam where v reaches 1
        // Each piece is {start, end} along the beam followed by {v at start, v at end}: with an
        // offset of 0.3, the first quad covers 0..0.7 with v 0.3..1 and the second covers 0.7..1
        // with v 0..0.3.
        const float pieces[2][4] = {{0.0f, split, offset, 1.0f}, {split, 1.0f, 0.0f, offset}};
        for (const auto& p : pieces) {
            // An offset of 0 or 1 leaves one piece of zero length, and that piece is skipped
            // rather than drawn as a degenerate quad.
            if (p[1] - p[0] <= 0.0f) continue;
            const float ax = sx + dx * p[0], ay = sy + dy * p[0];
            const float bx = sx + dx * p[1], by = sy + dy * p[1];
            Vertex v[4];
            // The vertices alternate between the two sides of the beam so the triangle strip
            // covers it, with u running across the beam and v along it.
            v[0].x = ax - nx, v[0].y = ay - ny, v[0].u = 0.0f, v[0].v = p[2];
            v[1].x = ax + nx, v[1].y = ay + ny, v[1].u = 1.0f, v[1].v = p[2];
            v[2].x = bx - nx, v[2].y = by - ny, v[2].u = 0.0f, v[2].v = p[3];
            v[3].x = bx + nx, v[3].y = by + ny, v[3].u = 1.0f, v[3].v = p[3];
            for (Vertex& vert : v) vert.diffuse = colour;
            engine.DrawPrimitive(D3DEngine::kTriangleStrip, v, 4);
        }
    }
    // Blending is set back to alpha so that later sprites are not drawn additively.
    engine.SetAlphaBlending();
}

bool Ship::OpenWindow() {
    if (!active || state == kInShipyard) return false;
    // The ship is selected before the request is queued, so the window opens on the only selected
    // ship.
    Registry::Get<ShipManager>().Select(id);
    // LATER(tutorial): tell the tutorial a ship was selected.
    ScreenRequest open;
    open.kind = ScreenRequest::kOpenShipWindow;
    open.ship = id;
    Registry::Get<ScreenQueue>().Request(open);
    return true;
}

bool Ship::OnLeftClick(const ShipView& view) {
    if (!active || state == kDocked || state == kInOrbit || state == kInShipyard) return false;
    const double dx = view.mouseX - (x - view.originX), dy = view.mouseY - (y - view.originY);
    // The test is a circle around the ship's centre, unlike the right click's box.
    if (std::sqrt(dx * dx + dy * dy) > kSpriteSize / 2) return false;
    return OpenWindow();
}

bool Ship::OnRightClick(const ShipView& view) {
    if (!active || state == kDocked || state == kInOrbit || state == kInShipyard) return false;
    const double dx = view.mouseX - (x - view.originX), dy = view.mouseY - (y - view.originY);
    // The test is a box reaching half the object's width and height each way.
    if (std::fabs(dx) > width / 2 || std::fabs(dy) > height / 2) return false;
    return BeginCourseSelection();
}
