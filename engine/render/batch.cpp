/*
 * Pictures, covers and strokes become triangles in world units, collected in one vertex array for
 * as long as program, material, texture, mask and window stay the same. Each adding method goes
 * through switchTo before addQuad, because a new state must first draw what was collected under
 * the old one. Drawing happens in flush, which sets uniforms, textures and scissor box and then
 * feeds the vertices. The destructor flushes the rest into whatever framebuffer is bound at that
 * moment, so a batch has to end before another target is bound.
 */
#include "engine/render/batch.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/render/mask.hpp"
#include "engine/render/picture.hpp"

namespace engine {
namespace {

/// Premultiplied. Light is added by a colour that covers nothing, so one blend mode serves all.
std::array<std::uint8_t, 4> vertexColor(Color color, float opacity, bool isAdditive = false) {
    // Red at alpha 0.5 and opacity 0.5 gives 0.25 * 255 = 63.75, so (64, 0, 0, 64). Added as light
    // it is (64, 0, 0, 0), and the blend then keeps all of what lies below.
    const float alpha = std::clamp(color.a, 0.f, 1.f) * opacity;
    const auto byte = [alpha](float factor) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(factor, 0.f, 1.f) * alpha * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(isAdditive ? 0 : 1)};
}

void setUniform(GLint location, float value) { glUniform1f(location, value); }

void setUniform(GLint location, const Material::Matrix3& value) {
    glUniformMatrix3fv(location, 1, GL_FALSE, value.data());
}

void setUniform(GLint location, const Transform& t) {
    // GL reads the nine numbers column by column: x axis, y axis, origin.
    setUniform(location,
               Material::Matrix3{t.xAxis.x, t.xAxis.y, 0, t.yAxis.x, t.yAxis.y, 0, t.origin.x, t.origin.y, 1});
}

}  // namespace

// The first transform takes the view to GL's range of -1 to 1, the second to framebuffer pixels. A
// view 480 units wide on 960 pixels gives 2 pixels per unit.
Batch::Batch(Programs programs, const Rect& view, Vec2 pixels)
    : programs_(programs),
      toScreen_(Transform::about(view.center(), {0, 0}, 2.f / view.size())),
      toPixels_(Transform::about(view.min, {0, 0}, pixels / view.size())) {
    glViewport(0, 0, static_cast<GLsizei>(pixels.x), static_cast<GLsizei>(pixels.y));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The scissor test stays on for the batch's whole life; applyState sets its box before each
    // draw.
    glEnable(GL_SCISSOR_TEST);
}

Batch::~Batch() {
    flush();
    glDisable(GL_SCISSOR_TEST);
}

float Batch::pixelsPerUnit(const Transform& toWorld) const {
    // The determinant is the change in area, so its root is the mean scale of both axes, whatever
    // the turn. Stretching by 4 and 1 counts as 2, and the absolute value admits mirrored
    // transforms.
    return std::sqrt(std::abs((toPixels_ * toWorld).determinant()));
}

void Batch::addPicture(const DrawContext& context, const Mark& mark) {
    const Ink& ink = mark.picture->ink();
    // This must come before levelFor, which needs at least one level, and a picture without ink
    // has none.
    if (ink.patches.empty()) return;
    ShaderProgram* program = mark.material ? mark.material->program : &programs_.picture;
    // Turned patches would show cracks where a corner meets an edge.
    const auto patches = mark.toWorld.isUpright() ? std::span(ink.patches) : std::span(&ink.hull, 1);
    const Rgba color = vertexColor(mark.color, context.opacity, mark.isAdditive);
    for (const Picture::Band& band : mark.picture->levelFor(pixelsPerUnit(mark.toWorld))) {
        const Rect wanted = band.area.overlap(mark.part);
        // Skipping the band before switchTo avoids a flush for a texture that would not be drawn.
        if (!wanted.hasArea()) continue;
        switchTo({program, mark.material, band.texture.get(), context.mask, context.window});
        for (const Rect& patch : patches) {
            const Rect shown = patch.overlap(wanted);
            if (shown.hasArea()) addQuad(shown, mark.toWorld, band.toTexture, {0, 0}, color);
        }
    }
}

void Batch::addCover(const Texture& texture, const Rect& view) {
    switchTo({.program = &programs_.picture, .texture = &texture, .window = view});
    // Here v grows with y, unlike in a picture's bands, since a texture that was drawn into has
    // its bottom row first.
    addQuad(view, {}, Transform::about(view.min, {0, 0}, 1.f / view.size()), {0, 0}, vertexColor(kWhite, 1));
}

void Batch::addStrokes(const DrawContext& context, std::span<const Stroke> strokes) {
    switchTo({.program = &programs_.stroke, .mask = context.mask, .window = context.window});
    const float density = pixelsPerUnit(context.toWorld);
    const Transform toOwnPixels = Transform::about({0, 0}, {0, 0}, {density, density});
    for (const Stroke& stroke : strokes) {
        const float length = distance(stroke.from, stroke.to);
        // A stroke without length has no direction; any axis will do for a dot, and this avoids
        // dividing by zero.
        const Vec2 along = length > 0 ? (stroke.to - stroke.from) / length : Vec2{1, 0};
        const Transform lying{along, {-along.y, along.x}, (stroke.from + stroke.to) / 2.f};
        // Leaves one unit beyond the radius on every side: length 10 and radius 3 give a quad of
        // 18 by 8.
        const float width = 2 * stroke.radius + 2;
        addQuad(Rect::around({0, 0}, {length + width, width}), context.toWorld * lying, toOwnPixels,
                Vec2{length / 2, stroke.radius} * density, vertexColor(stroke.color, context.opacity));
    }
}

void Batch::addBlank(ShaderProgram& program, const Texture& texture, const Mask* mask) {
    // The framebuffer's first pixel, taken back to world units, so that the scissor box comes out
    // as 1 by 1.
    const Rect window = toPixels_.inverse().apply(Rect{{0, 0}, {1, 1}});
    switchTo({.program = &program, .texture = &texture, .mask = mask, .window = window});
    addQuad(window, {}, {}, {0, 0}, {0, 0, 0, 0});
}

void Batch::switchTo(const State& state) {
    if (state == state_) return;
    // The flush reads state_, so it has to run before the new state replaces it.
    flush();
    state_ = state;
}

void Batch::addQuad(const Rect& rect, const Transform& toWorld, const Transform& toTexture, Vec2 shape, Rgba color) {
    const Vec2 topLeft{rect.min.x, rect.max.y};
    const Vec2 bottomRight{rect.max.x, rect.min.y};
    for (const Vec2 corner : {rect.min, bottomRight, topLeft, topLeft, bottomRight, rect.max}) {
        vertices_.push_back({toWorld.apply(corner), toTexture.apply(corner), shape, color});
    }
}

void Batch::applyState(unsigned program) const {
    // GL gives -1 for a name that the program lacks and ignores values set there, so programs need
    // not use every uniform.
    const auto uniform = [program](const char* name) { return glGetUniformLocation(program, name); };
    glUseProgram(program);
    setUniform(uniform("u_toScreen"), toScreen_);
    if (const Mask* mask = state_.mask) {
        setUniform(uniform("u_toMask"), Transform::about({0, 0}, {0, 0}, 1.f / mask->size) * mask->toWorld.inverse());
        glUniform1i(uniform("u_mask"), 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, mask->target->id());
        // The picture's texture below binds to the active unit, which must be 0 again.
        glActiveTexture(GL_TEXTURE0);
    }
    if (state_.texture) glBindTexture(GL_TEXTURE_2D, state_.texture->id());
    if (state_.material) {
        for (const auto& [name, value] : state_.material->uniforms) {
            std::visit([location = uniform(name.c_str())](const auto& held) { setUniform(location, held); }, value);
        }
    }
    const Rect window = toPixels_.apply(state_.window);
    // Both corners are rounded before they are subtracted, so windows that share an edge neither
    // overlap nor leave a gap: 10.4 to 20.6 becomes 10 to 21, a size of 11.
    const glm::ivec2 corner = glm::round(window.min);
    const glm::ivec2 size = glm::ivec2(glm::round(window.max)) - corner;
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Batch::flush() {
    if (vertices_.empty()) return;
    // With a program id of 0 nothing is drawn, but the vertices are still dropped.
    if (const unsigned program = state_.program->id(state_.mask != nullptr)) {
        applyState(program);
        const auto feed = [](GLuint attribute, GLint count, GLenum type, const void* first) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
        };
        // The attributes point into the vector itself, so it must not change before glDrawArrays.
        // Only the colour bytes are normalized, 255 arriving as 1.
        const Vertex& first = vertices_.front();
        feed(ShaderProgram::kPosition, 2, GL_FLOAT, &first.position);
        feed(ShaderProgram::kTexCoord, 2, GL_FLOAT, &first.texCoord);
        feed(ShaderProgram::kShape, 2, GL_FLOAT, &first.shape);
        feed(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, &first.color);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    }
    vertices_.clear();
}

}  // namespace engine
