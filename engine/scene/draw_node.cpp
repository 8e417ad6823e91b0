/*
 * Collects strokes and a hull around them, which serves as the painted area, so each change must
 * call `areaChanged`.
 */
#include "engine/scene/draw_node.hpp"

#include "engine/render/draw_list.hpp"

namespace engine {

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    drawing_.strokes.push_back({from, to, radius, color});
    const Vec2 tip{2 * radius + 2, 2 * radius + 2};  // with room for the soft edge
    drawing_.hull = drawing_.hull.hull(Rect::around(from, tip)).hull(Rect::around(to, tip));
    areaChanged();
}

void DrawNode::clear() {
    // Strokes and hull start over, but the edition counts on, which tells the cleared drawing from
    // the earlier one.
    drawing_ = {.edition = drawing_.edition + 1};
    areaChanged();
}

void DrawNode::paint(DrawList& list, const DrawContext& context) {
    list.add(context, {.part = drawing_.hull, .toWorld = context.toWorld, .drawing = &drawing_});
}

}  // namespace engine
