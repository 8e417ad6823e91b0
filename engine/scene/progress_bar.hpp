#pragma once

#include "engine/scene/sprite.hpp"

namespace engine {

/// A picture that is cropped to a percentage. Its box is always the whole picture's.
class ProgressBar final : public Sprite {
public:
    /// The bar grows away from `midpoint`, given as shares of the picture and clamped to it. `changeRate` is 1 for
    /// an axis along which it grows and 0 for one along which it is always whole. It starts at 0 %.
    ProgressBar(const std::string& picture, Vec2 midpoint, Vec2 changeRate);

    /// Clamped to 0..100.
    void setPercentage(float percentage);
    [[nodiscard]] float percentage() const { return percentage_; }

private:
    [[nodiscard]] Rect shownPart() const override;

    Vec2 midpoint_;
    Vec2 changeRate_;
    float percentage_ = 0;
};

}  // namespace engine
