#pragma once

#include "app/globals.hpp"
#include "engine/scene/sprite.hpp"

namespace game {

/// The hint hand of the activities that have no hint layer. It shows one hint at a time; add it hidden.
class PointingHand final : public Sprite {
public:
    explicit PointingHand(const std::string& picture = "Pointing_hand.png") : Sprite(picture) {}

    /// Pulses at `point`.
    void handJump(Vec2 point);
    /// After `wait`, goes from one point to the other again and again, staying `rest` seconds each time.
    void handoneway(Vec2 from, Vec2 to, float wait, float rest);
    /// From the first hiding on, it is drawn over the whole scene.
    void handHide();
};

}  // namespace game
