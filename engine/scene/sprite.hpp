#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace engine {

class Picture;
struct Material;

/// A picture, anchored at its centre. A file that cannot be loaded gives an empty sprite, and a line in the log.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture);
    ~Sprite() override;

    /// Takes the new picture's size and keeps everything else.
    void setPicture(const std::string& picture);
    [[nodiscard]] const std::string& picture() const;

    /// Multiplies the picture; children keep their own.
    void setColor(Color color) { color_ = color; }
    [[nodiscard]] Color color() const { return color_; }

    /// Flips mirror the picture only, not the box or the children.
    void setFlippedX(bool flipped) { mirror_.x = flipped ? -1 : 1; }
    void setFlippedY(bool flipped) { mirror_.y = flipped ? -1 : 1; }

protected:
    /// Draws with the cached program of that key, which is made from `source` on first use (see ShaderProgram).
    /// Returns the sprite's own uniforms.
    Material& useProgram(const std::string& key, const char* source);

    void paint(DrawList& list, const DrawContext& context) override;
    [[nodiscard]] Rect paintedArea() const override { return {{0, 0}, size()}; }
    /// The part of the picture that is shown.
    [[nodiscard]] virtual Rect shownPart() const { return paintedArea(); }

private:
    std::shared_ptr<Picture> picture_;
    std::unique_ptr<Material> material_;
    Color color_;
    Vec2 mirror_{1, 1};
};

inline Sprite* addSprite(Node& parent, const std::string& picture, Vec2 position, const Setup& setup = {}) {
    return parent.add(std::make_unique<Sprite>(picture), position, setup);
}

/// Has a picture decoded in the background and kept for this scene, so that showing it later costs no long frame.
/// Worth it for large pictures that are set in the middle of play; those that a sprite already has need no call.
/// A scene's build is too early: the change of scene releases whatever no node holds.
void preloadPicture(const std::string& picture);
/// Of the pictures that a scene's build asks for, the largest are decoded first. This one goes before them all, for a
/// sprite that comes into view before they do.
void decodeFirst(const Sprite& sprite);

}  // namespace engine
