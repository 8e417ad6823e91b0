/*
 * Only the part handed to the sprite's `paint` changes with the percentage, so size and extent
 * stay as they are.
 */
#include "engine/scene/progress_bar.hpp"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {

ProgressBar::ProgressBar(const std::string& picture, Vec2 midpoint, Vec2 changeRate)
    : Sprite(picture), midpoint_(glm::clamp(midpoint, 0.f, 1.f)), changeRate_(changeRate) {}

void ProgressBar::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

// At 25 % with midpoint 0.5 and rate 1, the share is 0.25 and the corner 0.375: of 200 pixels, 75
// to 125 are shown.
Rect ProgressBar::shownPart() const {
    const Vec2 share = 1.f - changeRate_ * (1 - percentage_ / 100);
    const Vec2 corner = midpoint_ * (1.f - share);
    return {corner * size(), (corner + share) * size()};
}

}  // namespace engine
