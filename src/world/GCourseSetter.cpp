/*
 * Draws and tracks the reticle used while the player plots a ship's course. The first call to
 * Update or Draw runs Create, which sets up the reticle sprite, measures and places the label, and
 * starts the blink stopwatch. Update then compares the reticle's world position with the ship's
 * range to choose the colour and the blink state, and it moves the smoothed cross-hair point. Draw
 * only renders the state that Update leaves behind. Confirm hands the clicked map point to the
 * ship. The ship is found again on every call from shipIndex, so no Ship pointer is kept between
 * calls.
 */
#include "world/GCourseSetter.h"

#include <cmath>

#include "engine/D3DEngine.h"
#include "engine/TextEngine.h"
#include "platform/Registry.h"
#include "shell/Diagnostics.h"
#include "shell/Game.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/TileEngine.h"

// Called from Update or Draw, whichever comes first, so the mouse position passed in becomes the
// starting point of the reticle.
void GCourseSetter::Create(int mouseX, int mouseY) {
    created_ = true;
    cursor_.width = cursor_.height = 32.0f;
    cursor_.axisAligned = true;
    cursor_.SetUVPixels(256.0f, 225.0f, 117.0f, 256.0f, 148.0f);
    colour = kInRange;
    blink = false;
    blinkWatch_.Restart();
    const Game& game = Registry::Get<Game>();
    float width = 0.0f;
    // The label is measured at size 18, the size Draw uses for it, and the engine is then set back
    // to 12. Without a text engine the width stays 0, and the label's left edge sits at the screen
    // centre.
    if (TextEngine* text = Registry::Find<TextEngine>(); text && text->Initialised()) {
        text->SetSize(18.0f);
        width = static_cast<float>(text->TextWidth(kLabel));
        text->SetSize(12.0f);
    }
    labelX = static_cast<float>(game.screenWidth / 2) - 0.5f * width;
    labelY = static_cast<float>(game.screenHeight - 150);
    // The lagging point starts on the cursor, so the cross-hair does not sweep in from the origin
    // on the first frame.
    cursorX = lagX = static_cast<float>(mouseX + kCursorOffset);
    cursorY = lagY = static_cast<float>(mouseY + kCursorOffset);
}

Ship* GCourseSetter::CourseShip() const {
    ShipManager& ships = Registry::Get<ShipManager>();
    // With the default index of -1, or an index outside the fleet, this returns nullptr, and every
    // caller then skips its ship-related work.
    if (!GASSERT(shipIndex >= 0 && shipIndex < ships.Count())) return nullptr;
    return ships.GetShip(shipIndex);
}

void GCourseSetter::Update(int mouseX, int mouseY) {
    if (!created_) Create(mouseX, mouseY);
    const TileEngine& map = Registry::Get<TileEngine>();
    blinkWatch_.Update();
    if (const Ship* ship = CourseShip()) {
        // The reticle point in world coordinates is the map scroll plus the mouse position plus
        // the reticle offset, measured against the ship's world position.
        const double dx = map.ScrollX() + mouseX + kCursorOffset - ship->x;
        const double dy = map.ScrollY() + mouseY + kCursorOffset - ship->y;
        if (std::sqrt(dx * dx + dy * dy) >= ship->range) {
            colour = kOutOfRange;
            // While the point is out of range, the label state flips at most once per kBlinkMs.
            // Going back into range clears blink, which hides the label.
            if (blinkWatch_.Elapsed() > kBlinkMs) {
                blink = !blink;
                blinkWatch_.Restart();
            }
        } else {
            colour = kInRange;
            blink = false;
        }
    }
    cursorX = static_cast<float>(mouseX + kCursorOffset);
    cursorY = static_cast<float>(mouseY + kCursorOffset);
    cursor_.SetPosition(cursorX, cursorY);
    // Each call closes 1/30 of the gap. For example, with the cursor at 100 and lagX at 40, lagX
    // moves by 2 to 42.
    lagX += (cursorX - lagX) * kLag;
    lagY += (cursorY - lagY) * kLag;
}

void GCourseSetter::Draw(int mouseX, int mouseY) {
    if (!created_) Create(mouseX, mouseY);
    D3DEngine* renderer = Registry::Find<D3DEngine>();
    if (!renderer || !renderer->HasDevice()) return;
    const Game& game = Registry::Get<Game>();
    const TileEngine& map = Registry::Get<TileEngine>();
    const int lx = static_cast<int>(lagX), ly = static_cast<int>(lagY);
    // The cross-hair lines span the whole screen and pass through the lagging point, not through
    // the reticle itself.
    renderer->DrawLine(0, ly, game.screenWidth, ly, kCrossHair);
    renderer->DrawLine(lx, 0, lx, game.screenHeight, kCrossHair);
    renderer->SetTexture("gui");
    cursor_.SetColour(colour);
    cursor_.SetPosition(cursorX, cursorY);
    cursor_.DrawUnculled();
    if (const Ship* ship = CourseShip()) {
        // Subtracting the scroll turns the ship's world position into screen coordinates, so the
        // line runs from the ship to the reticle in the range colour.
        renderer->DrawLine(static_cast<int>(ship->x - map.ScrollX()), static_cast<int>(ship->y - map.ScrollY()),
                           static_cast<int>(cursorX), static_cast<int>(cursorY), colour);
    }
    TextEngine* text = Registry::Find<TextEngine>();
    if (blink && text && text->Initialised()) {
        text->SetSize(18.0f);
        text->AddQueueString(kLabel, labelX, labelY, colour);
        text->ProcessTextQueue();
        text->SetSize(12.0f);
    }
}

// With no valid ship, course mode is set to 0 and false is returned. Otherwise the ship's
// PlotCourse result is returned for the clicked world point.
bool GCourseSetter::Confirm(int mouseX, int mouseY) {
    Ship* ship = CourseShip();
    if (!ship) {
        Registry::Get<TileEngine>().SetCourseMode(0);
        return false;
    }
    const TileEngine& map = Registry::Get<TileEngine>();
    return ship->PlotCourse(map.ScrollX() + mouseX + kPlotOffset, map.ScrollY() + mouseY + kPlotOffset);
}
