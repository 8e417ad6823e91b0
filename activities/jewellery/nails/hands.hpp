#pragma once

#include <vector>

#include "app/globals.hpp"
#include "engine/scene/sprite.hpp"

namespace game::nails {

/// What the five tools work on. The work is counted in moves of the finger and kept in these nodes' opacities. The
/// activity adds the nodes. A `spot` is an index into `kNailSpots`.
struct Hands {
    using Sprites = std::vector<Sprite*>;

    static constexpr int kCreamed = 250;  // the opacity at which a mask is complete
    static constexpr int kGone = 10;      // the opacity at which a mask or a drop has vanished
    static constexpr int kWet = 180;      // the opacity of a fresh drop
    static constexpr int kFiled = 99;     // the opacity of a target whose nail is smooth

    [[nodiscard]] float percentDry() const;
    /// Marks the nails that are not yet smooth.
    void spinIndicators() const;
    void hideIndicator(int spot) const;
    /// After `wait`, the nail is short and its tip falls off.
    void showCut(int spot, float wait) const;
    void showFiled(int spot) const;

    Sprites pimples;
    Sprites maskHands;
    Sprites waterDrops;
    Sprites cutterNails, filerNails, filedNails;    // as in kNailPoints
    Sprites nailTargets, nailIndicators, cutParts;  // as in kNailSpots
};

}  // namespace game::nails
