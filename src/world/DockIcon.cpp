#include "world/DockIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/D3DEngine.h"
#include "engine/TextEngine.h"
#include "platform/Registry.h"
#include "shell/Diagnostics.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "shell/StringDatabase.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "ships/ShipView.h"
#include "world/Destination.h"

Ship* DockIcon::ShipOf(const Tag& tag) const {
    ShipManager& ships = Registry::Get<ShipManager>();
    if (!GASSERT(tag.ship >= 0 && tag.ship < ships.Count())) return nullptr;
    return ships.GetShip(tag.ship);
}

void DockIcon::Refresh() {
    if (!GASSERT(planet_ != nullptr)) return;
    ShipManager& ships = Registry::Get<ShipManager>();
    // Tags of ships that are no longer docked go (orbiting ships are re-added below, after the docked ones).
    tags_.erase(std::remove_if(tags_.begin(), tags_.end(),
                               [&](const Tag& t) {
                                   const Ship* s = t.ship >= 0 && t.ship < ships.Count() ? ships.GetShip(t.ship) : nullptr;
                                   return !s || s->state != Ship::kDocked || s->dockedAt != planet_;
                               }),
                tags_.end());
    for (int i = 0; i < ships.Count(); ++i) {
        const Ship* s = ships.GetShip(i);
        if (!s) continue;
        const bool here = (s->state == Ship::kDocked && s->dockedAt == planet_) ||
                          (s->state == Ship::kInOrbit && s->orbiting == planet_);
        if (!here) continue;
        if (std::any_of(tags_.begin(), tags_.end(), [i](const Tag& t) { return t.ship == i; })) continue;
        Tag tag;
        tag.ship = i;
        tag.sprite.axisAligned = true;
        tag.sprite.height = kTagHeight;
        tags_.push_back(tag);
    }
}

uint32_t DockIcon::TagColour(const Ship& ship) {
    const bool mine = ship.IsPlayers();
    if (ship.state == Ship::kDocked) return mine ? kDockedPlayer : kDockedRival;
    return mine ? kOrbitPlayer : kOrbitRival;
}

int DockIcon::NameWidth(const std::string& name) {
    TextEngine* text = Registry::Find<TextEngine>();
    return text && text->Initialised() ? text->DrawnWidth(name) : static_cast<int>(name.size()) * 6;
}

float DockIcon::StackTop(const ShipView& view, bool leftSide, int widest) const {
    const float n = static_cast<float>(tags_.size());
    const float top = static_cast<float>(planet_->y) - n * kTagHeight * 0.5f;
    // Where the stack has to stand on the side of the planet's name, it moves
    // up or down clear of the name instead of covering it.
    if (!planet_->WantsLabel(view, Registry::Get<Settings>().GetFlag(Settings::kLabels))) return top;
    // The name is written in "hyperion", placed by its measured width.
    float labelX = 0.0f, labelY = 0.0f, labelW = static_cast<float>(planet_->name.size()) * 6.0f, placedW = labelW;
    TextEngine* text = Registry::Find<TextEngine>();
    if (text && text->Initialised()) {
        text->SelectFont("hyperion");
        labelW = static_cast<float>(text->DrawnWidth(planet_->name));
        placedW = static_cast<float>(text->TextWidth(planet_->name));
        text->SelectFont("font");
    }
    planet_->LabelPosition(placedW, view, labelX, labelY);
    const float sx = static_cast<float>(planet_->x - view.originX), sy = static_cast<float>(planet_->y - view.originY);
    const float near = planet_->width * 0.5f + kGap, far = near + static_cast<float>(widest) + 4.0f;
    const float stackLeft = leftSide ? sx - far : sx + near, stackRight = leftSide ? sx - near : sx + far;
    const float stackTop = top - static_cast<float>(view.originY), stackBottom = stackTop + n * kTagHeight;
    const float labelBottom = labelY + kLabelHeight;
    const bool overlaps = stackLeft < labelX + labelW && labelX < stackRight && stackTop < labelBottom &&
                          labelY < stackBottom;
    if (!overlaps) return top;
    // A name below the planet's centre pushes the stack up, one above it down.
    const float moved = labelY > sy ? labelY - kLabelGap - n * kTagHeight : labelBottom + kLabelGap;
    return moved + static_cast<float>(view.originY);
}

void DockIcon::Draw(const ShipView& view) {
    hover_.clear();
    Refresh();
    if (tags_.empty() || !planet_) return;
    D3DEngine* renderer = Registry::Find<D3DEngine>();
    TextEngine* text = Registry::Find<TextEngine>();
    const bool canDraw = renderer && renderer->HasDevice() && text && text->Initialised();
    if (text && text->Initialised()) text->SelectFont("font");
    // The stack stands beside the planet, on the side away from its name label
    // (which is right of planets in the left half of the screen).
    const float sx = static_cast<float>(planet_->x - view.originX);
    bool leftSide = sx < view.screenWidth * 0.5f;
    // ...unless the stack would leave the screen there.
    int widest = 0;
    for (const Tag& tag : tags_)
        if (const Ship* ship = ShipOf(tag)) widest = std::max(widest, NameWidth(ship->name));
    const float reach = planet_->width * 0.5f + kGap + widest + 4;
    if (leftSide && sx - reach < 0.0f) leftSide = false;
    else if (!leftSide && sx + reach > static_cast<float>(view.screenWidth)) leftSide = true;
    float y = StackTop(view, leftSide, widest) + kTagHeight * 0.5f;
    for (Tag& tag : tags_) {
        const Ship* ship = ShipOf(tag);
        if (!ship) continue;
        // The box holds the name as drawn (the Part's TextWidth falls a few pixels short).
        const int tw = NameWidth(ship->name);
        const float half = (tw + 4) * 0.5f;
        const float offset = planet_->width * 0.5f + kGap + half;
        const float x = static_cast<float>(planet_->x) + (leftSide ? -offset : offset);
        AnchoredSprite& s = tag.sprite;
        s.anchorX = std::trunc(x);
        s.anchorY = std::trunc(y);
        s.width = static_cast<float>(tw + 4);
        s.height = kTagHeight;
        s.SetColour(TagColour(*ship));
        s.PlaceRelative(static_cast<float>(view.originX), static_cast<float>(view.originY));
        if (s.HitTest(static_cast<float>(view.mouseX), static_cast<float>(view.mouseY)))
            hover_ = Registry::Get<StringDatabase>().GetString("bubble", kBubbleEntry);
        if (canDraw) {
            renderer->SetTextureDirect(nullptr);
            s.Draw();
            renderer->DrawSpriteOutline(s, kOutline);
            // Text at the box's left edge + 2, from the truncated anchor the box uses.
            text->AddQueueString(ship->name, static_cast<float>(s.anchorX - (tw + 4) * 0.5f - view.originX + 2),
                                 static_cast<float>(y - kTagHeight * 0.5f - view.originY + 2),
                                 ship->IsPlayers() ? kNamePlayer : kNameRival);
            text->ProcessTextQueue();
        }
        y += kTagHeight;
    }
}

bool DockIcon::TutorialAllowsTags() {
    // LATER(tutorial): its step decides whether action 3 is allowed.
    return !Registry::Get<Game>().tutorialRunning;
}

const DockIcon::Tag* DockIcon::HitTag(const ShipView& view) {
    for (const Tag& tag : tags_)
        if (tag.sprite.HitTest(static_cast<float>(view.mouseX), static_cast<float>(view.mouseY))) return &tag;
    return nullptr;
}

bool DockIcon::OnLeftClick(const ShipView& view) {
    if (!TutorialAllowsTags()) return false;
    const Tag* tag = HitTag(view);
    if (!tag) return false;
    if (Ship* ship = ShipOf(*tag)) ship->OpenWindow();
    return true;
}

bool DockIcon::OnRightClick(const ShipView& view) {
    const Tag* tag = HitTag(view);
    if (!tag) return false;
    if (Ship* ship = ShipOf(*tag)) ship->BeginCourseSelection();
    return true;
}
