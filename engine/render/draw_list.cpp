/*
 * Collects the marks that can be seen in their windows, then orders them and drops hidden ones.
 * All calls to add come first, then finish.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>

#include "engine/render/picture.hpp"

namespace engine {

void DrawList::add(const DrawContext& context, const Mark& mark) {
    if (mark.color.a > 0 && mark.part.hasArea() && mark.toWorld.apply(mark.part).overlap(context.window).hasArea()) {
        items_.push_back({context, mark});
    }
}

void DrawList::finish() {
    const auto globalZ = [](const Item& item) { return item.context.globalZ; };
    // Marks of equal z keep the order in which they were added. The search below needs this final
    // order: from the back of the list it finds the frontmost backdrop, which itself stays.
    if (!std::ranges::is_sorted(items_, {}, globalZ)) std::ranges::stable_sort(items_, {}, globalZ);
    const auto backdrop = std::find_if(items_.rbegin(), items_.rend(), [&](auto& i) { return hidesAllBehind(i); });
    if (backdrop != items_.rend()) items_.erase(items_.begin(), std::prev(backdrop.base()));
}

bool DrawList::hidesAllBehind(const Item& item) const {
    const auto& [context, mark] = item;
    const bool isPlain = !context.mask && !mark.material && !mark.isAdditive && mark.toWorld.isUpright();
    return isPlain && mark.picture && mark.picture->isOpaque() && context.opacity * mark.color.a >= 1 &&
           mark.toWorld.apply(mark.part).overlap(context.window).covers(view_);
}

}  // namespace engine
