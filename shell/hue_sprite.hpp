#pragma once

#include "app/globals.hpp"
#include "engine/scene/sprite.hpp"

namespace game {

/// A sprite whose colours are turned about the grey axis. Greys stay as they are, and a tint has no effect.
class SpriteWithHue final : public Sprite {
public:
    explicit SpriteWithHue(const std::string& picture);
    /// Makes the program before any such sprite, so that it can be compiled ahead (Renderer::compileAhead).
    static void makeProgram();

    /// A third of a turn takes red to green.
    void setHue(float radians);
    [[nodiscard]] float getHue() const { return hue_; }

private:
    void paint(DrawList& list, const DrawContext& context) override;
    void updateColorMatrix();

    Material& material_;
    float hue_ = 0;
    float displayedOpacity_ = 1;
};

}  // namespace game
