/*
 * Clips through the draw context alone: the stencil is a member, not a child, so it is never drawn
 * itself.
 */
#include "engine/scene/clip_node.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/mask.hpp"
#include "engine/scene/director.hpp"

namespace engine {

ClipNode::ClipNode() : mask_(std::make_unique<Mask>(Mask{&stencil_.drawing(), director().windowSize()})) {}

ClipNode::~ClipNode() = default;

void ClipNode::confine(DrawContext& context) {
    mask_->toWorld = context.toWorld;
    context.mask = mask_.get();
    const Rect painted = stencil_.drawing().hull.overlap({{0, 0}, mask_->size});
    // An undrawn stencil leaves no window, which makes `drawEvenIfHidden` return before it reaches
    // the children.
    context.window = painted.hasArea() ? context.window.overlap(context.toWorld.apply(painted)) : Rect::nowhere();
}

}  // namespace engine
