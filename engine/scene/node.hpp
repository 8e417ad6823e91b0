#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/actions.hpp"
#include "engine/core/geometry.hpp"
#include "engine/input/touch.hpp"

namespace engine {

class DrawList;
struct DrawContext;

/// How a node starts out, beyond its position. Name only what differs: `{.z = 10, .visible = false}`.
struct Setup {
    int z = 0;
    float scale = 1;
    float rotation = 0;
    std::optional<Vec2> anchor{};
    int opacity = 255;
    bool visible = true;
    int tag = -1;
};

/// A timer that fires first after `delay` (by default one interval), and then `repeats` more times.
struct Timer {
    float interval = 0;
    std::optional<float> delay{};
    unsigned repeats = kForever;
    std::string_view name{};
};

/// A place in the scene's tree. A parent owns its children, and none is ever removed, so a pointer to a node is good
/// for as long as its scene lives. Every property reads back exactly as it was set.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// `position` counts from the lower left corner of this node's rectangle.
    template <class Child>
    Child* add(std::unique_ptr<Child> child, Vec2 position = {0, 0}, const Setup& setup = {}) {
        Child* added = child.get();
        adopt(std::move(child), position, setup);
        return added;
    }
    [[nodiscard]] Node* parent() const { return parent_; }
    [[nodiscard]] const Node& root() const { return parent_ ? parent_->root() : *this; }
    /// Back to front: by z, then in order of adding. Those with a negative z are behind this node.
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    [[nodiscard]] int z() const { return z_; }
    void setZ(int z);
    /// Above 0, the node and its children are drawn over the whole scene. Touches do not heed it.
    void setGlobalZ(float z) { globalZ_ = z; }

    // Place

    [[nodiscard]] Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { change(position_, position); }
    [[nodiscard]] Vec2 size() const { return size_; }
    /// The point of the rectangle, as shares of its size, that stands at the position and is the pivot.
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { change(anchor_, anchor); }
    /// The horizontal scale, which is the scale unless the two were set apart.
    [[nodiscard]] float scale() const { return scale_.x; }
    [[nodiscard]] float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale({scale, scale}); }
    void setScale(Vec2 scale) { change(scale_, scale); }
    /// Degrees, clockwise.
    [[nodiscard]] float rotation() const { return rotation_; }
    void setRotation(float degrees) { change(rotation_, degrees); }
    /// Degrees about the horizontal axis (x) and the vertical axis (y). They shorten height and width by their cosine.
    [[nodiscard]] Vec2 turn() const { return turn_; }
    void setTurn(Vec2 degrees) { change(turn_, degrees); }

    /// The upright hull of the node's own rectangle in its parent's space, whether or not it can be seen.
    [[nodiscard]] Rect box() const { return toParent().apply(Rect{{0, 0}, size_}); }
    [[nodiscard]] Rect worldBox() const { return toWorld().apply(Rect{{0, 0}, size_}); }
    /// Whether the box holds a point of the parent's space.
    [[nodiscard]] bool contains(Vec2 point) const { return box().contains(point); }
    [[nodiscard]] bool overlaps(const Node& other) const { return box().intersects(other.box()); }
    [[nodiscard]] const Transform& toParent() const;
    [[nodiscard]] Transform toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }
    [[nodiscard]] Vec2 toLocal(Vec2 worldPoint) const { return toWorld().inverse().apply(worldPoint); }

    // Looks and marks

    /// The node's own flag. A hidden node hides its children.
    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible) { change(visible_, visible); }
    /// 0 to 255, wrapping around: 256 is 0. It also fades the children.
    [[nodiscard]] int opacity() const { return opacity_; }
    void setOpacity(int opacity) { change(opacity_, static_cast<std::uint8_t>(opacity)); }
    [[nodiscard]] int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Time. It passes for a node, seen or not, while its scene runs and is not paused, from the next frame on.

    /// Runs beside the node's other actions.
    void run(const Action& action);
    /// From `run` until the last action has ended. A bare delay counts; timers and children do not.
    [[nodiscard]] bool isRunningActions() const;
    /// Values stay as they are, and pending calls are dropped. Timers and children go on.
    void stopActions();

    /// Calls once. Every scheduling fires, also while another of the same name is pending.
    void after(float seconds, std::function<void()> callback, std::string_view name = {});
    void schedule(const Timer& timer, std::function<void()> callback);
    /// Drops this node's timers of that name, if there are any.
    void unschedule(std::string_view name);

    // Input. A node has at most one listener of each kind.

    void listenToTouches(TouchListener listener);
    /// An empty function switches listening off.
    void listenToKeys(KeyListener listener);
    [[nodiscard]] const std::shared_ptr<const TouchListener>& touchListener() const { return touchListener_; }
    [[nodiscard]] const std::shared_ptr<const KeyListener>& keyListener() const { return keyListener_; }

    // Drawing

    /// Adds what can be seen of this node and its children. `outer` is the parent's context.
    void draw(DrawList& list, const DrawContext& outer);
    void drawEvenIfHidden(DrawList& list, const DrawContext& outer);

protected:
    void setSize(Vec2 size) { change(size_, size); }
    /// Makes the position that of the lower left corner, leaving the anchor as the pivot alone.
    void placeByCorner() { change(isPlacedByCorner_, true); }

    /// Adds the node's own looks.
    virtual void paint(DrawList& /*list*/, const DrawContext& /*context*/) {}
    /// Where in its own space `paint` may draw. Call `areaChanged` when that changes other than through the size.
    [[nodiscard]] virtual Rect paintedArea() const { return Rect::nowhere(); }
    void areaChanged();
    /// May narrow what is seen of the children.
    virtual void confine(DrawContext& /*context*/) {}

private:
    template <class Value>
    void change(Value& property, Value value) {
        if (property == value) return;
        property = value;
        toParent_.reset();
        areaChanged();
    }
    void adopt(std::unique_ptr<Node> child, Vec2 position, const Setup& setup);
    void insert(std::unique_ptr<Node> child);
    /// All that the node and its children may draw, in the parent's space. One test of it skips a parked subtree.
    [[nodiscard]] const Rect& extent() const;

    mutable std::optional<Rect> extent_;
    mutable std::optional<Transform> toParent_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    int z_ = 0;
    std::size_t arrival_ = 0;
    float globalZ_ = 0;
    Vec2 position_{0, 0};
    Vec2 size_{0, 0};
    Vec2 anchor_{0.5f, 0.5f};
    Vec2 scale_{1, 1};
    Vec2 turn_{0, 0};
    float rotation_ = 0;
    int tag_ = -1;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool isPlacedByCorner_ = false;
    bool hasUsedTime_ = false;
    std::string name_;
    std::shared_ptr<const TouchListener> touchListener_;
    std::shared_ptr<const KeyListener> keyListener_;
};

}  // namespace engine
