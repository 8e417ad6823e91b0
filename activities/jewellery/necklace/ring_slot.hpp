#pragma once

#include "activities/jewellery/necklace/catalogue.hpp"
#include "activities/jewellery/necklace/designs.hpp"

namespace game::necklace {

/// A place on the necklace. It shows an empty ring, or the gem or pearl that was dropped into it.
class RingSlot final : public Sprite {
public:
    static constexpr const char* kEmptyPicture = "Common_Ring.png";

    RingSlot() : Sprite(kEmptyPicture) {}

    /// Becomes that slot of a design, empty.
    void layOut(const Slot& slot, Vec2 offset);
    void park();
    /// Without the design's offset.
    [[nodiscard]] Vec2 slotPos() const { return {slot_.x, slot_.y}; }

    /// Only a gem fills a slot and can be edited. A pearl gives way to the next item.
    [[nodiscard]] bool holdsGem() const { return holdsGem_; }
    [[nodiscard]] bool takesItemAt(Vec2 point) const;
    void put(const Item& item);
    void clear();

    void zoomIn();
    void zoomOut();

private:
    Slot slot_{};
    bool holdsGem_ = false;
};

}  // namespace game::necklace
