#include "engine/render/renderer.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <deque>
#include <thread>
#include <utility>

#include "engine/platform/display.hpp"
#include "engine/render/mask.hpp"
#include "engine/render/picture_cache.hpp"

namespace engine {
namespace {

constexpr const char* kPictureShader = "vec4 shade() { return texture2D(u_texture, v_texCoord) * v_color; }";

// In pixels: v_texCoord is the offset from the stroke's middle, v_shape its half length and its radius.
constexpr const char* kStrokeShader = R"(
vec4 shade() {
    float fromAxis = length(vec2(max(abs(v_texCoord.x) - v_shape.x, 0.0), v_texCoord.y));
    return v_color * clamp(v_shape.y - fromAxis + 0.5, 0.0, 1.0);
})";

/// A small side of the same kind as `side`, as the driver tells textures apart.
int sideOfKind(int side) { return std::has_single_bit(static_cast<unsigned>(side)) ? 2 : 3; }

void clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void decodeSideBySide(const std::vector<Picture*>& pictures) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < pictures.size(); index = next++) pictures[index]->pending()->decode();
    };
    const std::size_t threadCount = std::min<std::size_t>(pictures.size(), std::thread::hardware_concurrency());
    std::vector<std::jthread> others;
    while (others.size() + 1 < threadCount) others.emplace_back(work);
    work();
}

/// The driver lays out the vertices of a draw in one way until the arrays that they come from have moved a few times,
/// and in another from then on. It builds each program's vertex stage for the layout in use, so a program that met
/// the first layout would be built again in play. A program of its own takes the arrays through those moves.
void settleVertexLayout(Batch::Programs programs, const Texture& texture) {
    constexpr int kMoves = 5;  // the driver changes over after four
    ShaderProgram mover("mover", "vec4 shade() { return v_color; }");
    std::deque<Batch> batches;  // alive together, so that each one's vertices lie at an address of their own
    for (int move = 0; move < kMoves; ++move) {
        batches.emplace_back(programs, Rect{{0, 0}, {1, 1}}, Vec2{1, 1}).addBlank(mover, texture, nullptr);
    }
}

}  // namespace

ShaderProgram& Renderer::program(const std::string& key, const char* source) {
    return programs_.try_emplace(key, key, source).first->second;
}

Batch::Programs Renderer::ownPrograms() {
    return {program("picture", kPictureShader), program("stroke", kStrokeShader)};
}

void Renderer::compileAhead(glm::ivec2 maskSize) {
    if (!display().makeReady()) return;
    const auto targetLike = [](glm::ivec2 pixels) {
        auto target = std::make_unique<RenderTarget>(sideOfKind(pixels.x), sideOfKind(pixels.y));
        target->bind();
        clear({0, 0, 0, 0});
        return target;
    };
    // Pictures, and the still scenery, which the driver tells apart from them.
    const std::array<Texture, 4> pictures{Texture(2, 2), Texture(2, 3), Texture(3, 2), Texture(3, 3)};
    const std::unique_ptr<RenderTarget> scenery = targetLike(display().frameSize());
    const std::array<const Texture*, 5> textures{&pictures[0], &pictures[1], &pictures[2], &pictures[3], scenery.get()};
    const Mask mask{.drawing = nullptr, .size = {1, 1}, .target = targetLike(maskSize)};
    const RenderTarget offscreen(1, 1);
    settleVertexLayout(ownPrograms(), pictures[0]);
    for (const bool isOnScreen : {true, false}) {
        if (isOnScreen) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        } else {
            offscreen.bind();
        }
        Batch batch(ownPrograms(), {{0, 0}, {1, 1}}, {1, 1});
        for (auto& [key, program] : programs_) {
            for (const Texture* texture : textures) {
                batch.addBlank(program, *texture, nullptr);
                batch.addBlank(program, *texture, &mask);
            }
        }
    }
    finish();
}

void Renderer::drawToScreen(const DrawList& list) {
    if (!display().makeReady()) return;
    prepare(list);
    const Vec2 pixels = display().frameSize();
    const std::size_t sceneryCount = updateScenery(list, pixels);
    finishOffscreenDrawing();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    clear(kBlack);
    if (sceneryCount > 0) Batch(ownPrograms(), list.view(), pixels).addCover(*sceneryTarget_, list.view());
    draw(std::span(list.items()).subspan(sceneryCount), list.view(), pixels);
    pictures().workAhead();
}

Bitmap Renderer::capture(const DrawList& list, int width, int height, Color background) {
    if (width <= 0 || height <= 0 || !display().makeReady()) return {};
    prepare(list);
    finishOffscreenDrawing();
    const RenderTarget target(width, height);
    clear(background);
    draw(list.items(), list.view(), {width, height});
    return target.read();
}

void Renderer::finish() { glFinish(); }

void Renderer::finishOffscreenDrawing() {
    if (std::exchange(hasOffscreenDrawing_, false)) finish();
}

void Renderer::prepare(const DrawList& list) {
    std::vector<Picture*> missing;
    for (const auto& [context, mark] : list.items()) {
        if (context.mask) catchUp(*context.mask);
        if (mark.picture && mark.picture->pending() && std::ranges::count(missing, mark.picture) == 0) {
            missing.push_back(mark.picture);
        }
    }
    decodeSideBySide(missing);
    for (Picture* picture : missing) picture->upload();
}

void Renderer::catchUp(Mask& mask) {
    const Drawing& drawing = *mask.drawing;
    if (mask.paintedEdition == drawing.edition && mask.paintedStrokes == drawing.strokes.size()) return;
    finishOffscreenDrawing();
    hasOffscreenDrawing_ = true;
    const glm::ivec2 pixels = mask.size;
    if (!mask.target) mask.target = std::make_unique<RenderTarget>(pixels.x, pixels.y);
    mask.target->bind();
    if (std::exchange(mask.paintedEdition, drawing.edition) != drawing.edition) {
        mask.paintedStrokes = 0;
        clear({0, 0, 0, 0});
    }
    const Rect area{{0, 0}, mask.size};
    const std::size_t firstNew = std::exchange(mask.paintedStrokes, drawing.strokes.size());
    Batch(ownPrograms(), area, mask.size).addStrokes({.window = area}, std::span(drawing.strokes).subspan(firstNew));
}

std::size_t Renderer::updateScenery(const DrawList& list, Vec2 pixels) {
    finishOffscreenDrawing();
    const glm::ivec2 size = pixels;
    if (!sceneryTarget_ || sceneryTarget_->width() != size.x || sceneryTarget_->height() != size.y) {
        sceneryTarget_ = std::make_unique<RenderTarget>(size.x, size.y);
        scenery_.forget();
    }
    const Scenery::Plan plan = scenery_.planFor(list);
    if (plan.needsDrawing) {
        hasOffscreenDrawing_ = true;
        sceneryTarget_->bind();
        clear(kBlack);
        draw(std::span(list.items()).first(plan.count), list.view(), pixels);
    }
    return plan.count;
}

void Renderer::draw(std::span<const DrawList::Item> items, const Rect& view, Vec2 pixels) {
    Batch batch(ownPrograms(), view, pixels);
    for (const auto& [context, mark] : items) {
        if (mark.drawing) {
            batch.addStrokes(context, mark.drawing->strokes);
        } else {
            batch.addPicture(context, mark);
        }
    }
}

}  // namespace engine
