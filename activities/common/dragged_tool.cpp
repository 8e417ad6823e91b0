/*
 * Swaps a tool between its icon and the finger, with the sprite and the icon running separate
 * actions.
 */
#include "activities/common/dragged_tool.hpp"

#include "activities/common/nodes.hpp"

namespace game {

void DraggedTool::take(Vec2 from) {
    home = from;
    sprite->stopActions();
    sprite->setPosition(from);
    sprite->setVisible(true);
    if (!icon) return;
    // The icon's delayed return from sendHome must be cancelled too, or it would reappear during
    // the drag.
    icon->stopActions();
    icon->setVisible(false);
}

void DraggedTool::sendHome(const Action& afterwards, Ease ease) const {
    sprite->run(sequence(ease(moveTo(kFlightSeconds, home)), hide(), afterwards));
    if (icon) icon->run(sequence(delay(kFlightSeconds), show()));
}

Sprite* addProbe(Node& parent, Vec2 position) { return addSprite(parent, "CloseNormal.png", position, kHidden); }

}  // namespace game
