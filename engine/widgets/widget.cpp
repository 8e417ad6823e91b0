/*
 * Decides whether a touch can reach a widget, by testing its own area first and then walking up
 * the parents, starting with the widget itself.
 */
#include "engine/widgets/widget.hpp"

#include "engine/widgets/scroll_view.hpp"

namespace engine {

bool isReachable(const Node& widget, const Rect& area, Vec2 worldPoint) {
    if (!area.contains(widget.toLocal(worldPoint))) return false;
    for (const Node* node = &widget; node; node = node->parent()) {
        if (!node->isVisible()) return false;
        if (dynamic_cast<const ScrollView*>(node) && !node->worldBox().contains(worldPoint)) return false;
    }
    return true;
}

}  // namespace engine
