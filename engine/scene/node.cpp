/*
 * Keeps the tree sorted back to front and draws it. The transform and the extent are cached: const
 * getters fill them on demand, and changes of a property empty them. Drawing goes down the tree,
 * carrying transform, opacity and window along in the context, and skips subtrees whose extent
 * misses the window. Actions and timers are kept in the director's timelines under the node, so
 * the destructor has to withdraw them.
 */
#include "engine/scene/node.hpp"

#include <algorithm>

#include "engine/render/draw_list.hpp"
#include "engine/scene/director.hpp"

namespace engine {

Node::~Node() {
    // Only `run` and `schedule` set the flag, so other nodes are spared the search through both
    // timelines.
    if (!hasUsedTime_) return;
    director().actions().forget(*this);
    director().timers().forget(*this);
}

void Node::adopt(std::unique_ptr<Node> child, Vec2 position, const Setup& setup) {
    child->position_ = position;
    child->z_ = setup.z;
    // Multiplies the scale that the child already has: 2 with a setup of 0.5 gives 1. Position, z
    // and rotation are overwritten instead.
    child->scale_ *= setup.scale;
    child->rotation_ = setup.rotation;
    child->anchor_ = setup.anchor.value_or(child->anchor_);
    child->setOpacity(setup.opacity);
    child->visible_ = setup.visible;
    child->tag_ = setup.tag;
    // The fields above were set without `change`, so the caches must be emptied by hand.
    child->toParent_.reset();
    child->extent_.reset();
    child->parent_ = this;
    // Numbers stay unique because children are never removed. They settle the order among equal z.
    child->arrival_ = children_.size();
    insert(std::move(child));
    areaChanged();
}

void Node::insert(std::unique_ptr<Node> child) {
    const auto order = [](const std::unique_ptr<Node>& node) { return std::pair(node->z_, node->arrival_); };
    const auto place = std::ranges::upper_bound(children_, order(child), {}, order);
    children_.insert(place, std::move(child));
}

// Takes the node out and sorts it in again. The pointer must be moved out before the erase, which
// would otherwise destroy the node. `arrival_` stays, so a node that returns to its old z also
// returns to its old place among its siblings.
void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_->insert(std::move(self));
}

const Transform& Node::toParent() const {
    if (!toParent_) {
        const Vec2 pivot = anchor_ * size_;
        // The axes cross over: a turn of 60 degrees about x halves the height, and one about y
        // halves the width.
        const Vec2 shortening{cosineOfDegrees(turn_.y), cosineOfDegrees(turn_.x)};
        // The pivot is what lands on the given point. Placed by its corner at x = 10, a node 100
        // wide with anchor 0.5 has its pivot at 60, so its unscaled left edge is at 10.
        toParent_ =
            Transform::about(pivot, isPlacedByCorner_ ? position_ + pivot : position_, scale_ * shortening, rotation_);
    }
    return *toParent_;
}

void Node::run(const Action& action) {
    hasUsedTime_ = true;
    director().actions().add(*this, action);
}

bool Node::isRunningActions() const { return hasUsedTime_ && director().actions().has(*this); }

void Node::stopActions() { director().actions().stop(*this); }

void Node::after(float seconds, std::function<void()> callback, std::string_view name) {
    schedule({.delay = seconds, .repeats = 0, .name = name}, std::move(callback));
}

void Node::schedule(const Timer& timer, std::function<void()> callback) {
    hasUsedTime_ = true;
    const Action fire = call(std::move(callback));
    const Action again = repeat(timer.repeats, sequence(delay(timer.interval), fire));
    director().timers().add(*this, sequence(delay(timer.delay.value_or(timer.interval)), fire, again), timer.name);
}

void Node::unschedule(std::string_view name) { director().timers().stop(*this, name); }

void Node::listenToTouches(TouchListener listener) {
    touchListener_ = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::listenToKeys(KeyListener listener) {
    keyListener_ = listener ? std::make_shared<const KeyListener>(std::move(listener)) : nullptr;
}

void Node::areaChanged() {
    // Ancestors include this extent in theirs. Those of the children are in this node's space and
    // stay valid.
    for (Node* node = this; node; node = node->parent_) node->extent_.reset();
}

const Rect& Node::extent() const {
    if (extent_) return *extent_;
    if (!visible_ || opacity_ == 0 || toParent().isFlat()) return extent_.emplace(Rect::nowhere());
    Rect area = paintedArea();
    for (const auto& child : children_) area = area.hull(child->extent());
    return extent_.emplace(toParent().apply(area).overlap(Rect::everywhere()));
}

void Node::draw(DrawList& list, const DrawContext& outer) {
    if (extent().hasArea() && outer.toWorld.apply(extent()).intersects(outer.window)) drawEvenIfHidden(list, outer);
}

void Node::drawEvenIfHidden(DrawList& list, const DrawContext& outer) {
    DrawContext context = outer;
    context.node = this;
    context.toWorld = outer.toWorld * toParent();
    context.opacity *= static_cast<float>(opacity_) / 255;
    context.globalZ = std::max(outer.globalZ, globalZ_);
    confine(context);
    if (!context.window.hasArea()) return;

    // Bringing the window into this node's space once lets each child be tested by its cached
    // extent, without a transform of its own.
    const Rect seen = context.toWorld.inverse().apply(context.window);
    const auto drawChild = [&](const std::unique_ptr<Node>& child) {
        if (child->extent().intersects(seen)) child->drawEvenIfHidden(list, context);
    };
    // Needs the children sorted by z. Those below 0 are drawn before the node's own looks, the
    // others after.
    const auto inFront = std::ranges::partition_point(children_, [](const auto& child) { return child->z_ < 0; });
    std::for_each(children_.begin(), inFront, drawChild);
    paint(list, context);
    std::for_each(inFront, children_.end(), drawChild);
}

}  // namespace engine
