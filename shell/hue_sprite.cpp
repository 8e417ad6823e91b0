/*
 * Draws a sprite through a shader that multiplies its colours by a matrix made from hue and
 * opacity. setHue rebuilds the matrix at once, while a change of opacity is noticed only in paint.
 */
#include "shell/hue_sprite.hpp"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader_program.hpp"

namespace game {
namespace {

constexpr const char* kProgram = "hue_program";
constexpr const char* kShader = R"(
uniform mat3 u_hue;
uniform float u_alpha;
vec4 shade() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float alpha = texel.a * u_alpha;
    return vec4(clamp(u_hue * texel.rgb, 0.0, alpha), alpha);
})";

/// The rotation about the axis from black to white, times `opacity`.
Material::Matrix3 hueMatrix(float angle, float opacity) {
    // Each row sums to `opacity`, which keeps greys grey. At a third of a turn shared and twist
    // are both 0.5, so own and previous are 0 and next is 1: red goes to green.
    const float shared = (1 - std::cos(angle)) / 3;
    const float twist = std::sin(angle) * std::numbers::inv_sqrt3_v<float>;
    const float own = (shared + std::cos(angle)) * opacity;
    const float next = (shared + twist) * opacity;
    const float previous = (shared - twist) * opacity;
    return {own, next, previous, previous, own, next, next, previous, own};
}

}  // namespace

SpriteWithHue::SpriteWithHue(const std::string& picture) : Sprite(picture), material_(useProgram(kProgram, kShader)) {
    // Needed here, since a first paint at opacity 1 sees no change and would leave the uniforms
    // unset.
    updateColorMatrix();
}

void SpriteWithHue::makeProgram() { static_cast<void>(renderer().program(kProgram, kShader)); }

void SpriteWithHue::setHue(float radians) {
    hue_ = radians;
    updateColorMatrix();
}

void SpriteWithHue::paint(DrawList& list, const DrawContext& context) {
    // Comes before Sprite::paint, so that the new opacity already applies to this frame.
    if (std::exchange(displayedOpacity_, context.opacity) != context.opacity) updateColorMatrix();
    Sprite::paint(list, context);
}

void SpriteWithHue::updateColorMatrix() {
    material_.uniforms["u_hue"] = hueMatrix(hue_, displayedOpacity_);
    material_.uniforms["u_alpha"] = displayedOpacity_;
}

}  // namespace game
