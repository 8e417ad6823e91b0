#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/shader_program.hpp"
#include "engine/render/stroke.hpp"

namespace engine {

class Texture;

/// Draws into the bound framebuffer, with one GL call for each run of quads that share their state.
class Batch {
public:
    struct Programs {
        ShaderProgram& picture;
        ShaderProgram& stroke;
    };

    /// `view` is the part of the world that fills the framebuffer's `pixels`.
    Batch(Programs programs, const Rect& view, Vec2 pixels);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    /// Draws what is left.
    ~Batch();

    void addPicture(const DrawContext& context, const Mark& mark);
    /// Stretches a texture that was drawn into over the view.
    void addCover(const Texture& texture, const Rect& view);
    void addStrokes(const DrawContext& context, std::span<const Stroke> strokes);
    /// Draws a clear pixel in that state, which has the driver make ready what it needs for it.
    void addBlank(ShaderProgram& program, const Texture& texture, const Mask* mask);

private:
    using Rgba = std::array<std::uint8_t, 4>;
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        Vec2 shape;
        Rgba color;
    };
    struct State {
        ShaderProgram* program = nullptr;
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        const Mask* mask = nullptr;
        Rect window{};

        bool operator==(const State&) const = default;
    };

    [[nodiscard]] float pixelsPerUnit(const Transform& toWorld) const;
    void switchTo(const State& state);
    void addQuad(const Rect& rect, const Transform& toWorld, const Transform& toTexture, Vec2 shape, Rgba color);
    void applyState(unsigned program) const;
    void flush();

    Programs programs_;
    Transform toScreen_;
    Transform toPixels_;
    State state_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
