#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnchoredSprite.h"

class Destination;
class Ship;
class ShipView;

// The stack of name tags beside a planet, one per ship docked at it or in
// orbit around it (such ships are not drawn on the map). Left click on a tag
// opens the ship's window, right click starts plotting its course.
class DockIcon {
public:
    static constexpr int kTagHeight = 16;
    static constexpr int kBubbleEntry = 90;
    static constexpr uint32_t kDockedPlayer = 0xC8202080, kDockedRival = 0x80202080;
    static constexpr uint32_t kOrbitPlayer = 0xC8802020, kOrbitRival = 0x80802020;
    static constexpr uint32_t kOutline = 0xFFC0C0C0;
    static constexpr uint32_t kNamePlayer = 0xFFC0C0C0, kNameRival = 0x80C0C0C0;
    // Gap between the planet's edge and its tags, so a tag never covers the planet.
    static constexpr int kGap = 4;
    // The planet's name label, as far as a tag stack keeps clear of it.
    static constexpr float kLabelHeight = 14.0f;
    static constexpr float kLabelGap = 2.0f;

    struct Tag {
        int ship = -1;  // fleet index: a ship sold or a fleet reloaded is looked up, never dangling
        AnchoredSprite sprite;
    };

    DockIcon() = default;
    explicit DockIcon(Destination* owner) : planet_(owner) {}

    // Drops tags of ships no longer docked, then appends tags, in fleet order,
    // for ships docked here or orbiting here that have none.
    void Refresh();
    // Refresh, then the tags stacked beside the planet.
    void Draw(const ShipView& view);
    bool OnLeftClick(const ShipView& view);
    bool OnRightClick(const ShipView& view);

    const std::vector<Tag>& Tags() const { return tags_; }
    // Map point of tag i's centre (valid after a Draw).
    float TagX(size_t i) const { return i < tags_.size() ? tags_[i].sprite.anchorX : 0.0f; }
    float TagY(size_t i) const { return i < tags_.size() ? tags_[i].sprite.anchorY : 0.0f; }
    // Colour of a ship's tag by its state and owner.
    static uint32_t TagColour(const Ship& ship);
    // The tag's bubble text when the cursor was over one in the last Draw, else empty.
    const std::string& HoverBubble() const { return hover_; }
    // While the tutorial runs it says whether action 3 (a tag click) is allowed.
    static bool TutorialAllowsTags();

private:
    Ship* ShipOf(const Tag& tag) const;
    const Tag* HitTag(const ShipView& view);
    // The map y of the stack's top edge.
    float StackTop(const ShipView& view, bool leftSide, int widest) const;
    // A name's width as the text engine draws it (6 pixels a letter without one).
    static int NameWidth(const std::string& name);

    Destination* planet_ = nullptr;
    std::vector<Tag> tags_;
    std::string hover_;
};
