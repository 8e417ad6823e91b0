#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/geometry.hpp"

namespace engine {

class Node;
class Picture;
struct Drawing;
struct Mask;
struct Material;

/// What a node inherits from its ancestors when it is drawn.
struct DrawContext {
    const Node* node = nullptr;
    Transform toWorld{};
    float opacity = 1;
    float globalZ = 0;
    /// The part of the world in which it can be seen.
    Rect window{};
    Mask* mask = nullptr;
};

/// A part of a picture, or a drawing, and where it goes.
struct Mark {
    Picture* picture = nullptr;
    Rect part{};
    Transform toWorld{};
    Color color{};
    bool isAdditive = false;
    const Material* material = nullptr;
    const Drawing* drawing = nullptr;
};

/// All that one frame shows, back to front. Making one needs no GL. It points into the nodes that it was made from.
class DrawList {
public:
    struct Item {
        DrawContext context;
        Mark mark;
    };

    explicit DrawList(const Rect& view) : view_(view) {}

    [[nodiscard]] const Rect& view() const { return view_; }
    [[nodiscard]] DrawContext rootContext() const { return {.window = view_}; }
    /// Leaves out what lies outside the context's window.
    void add(const DrawContext& context, const Mark& mark);
    /// Applies the global z, and drops what lies behind an opaque picture that fills the view.
    void finish();

    [[nodiscard]] const std::vector<Item>& items() const { return items_; }

private:
    [[nodiscard]] bool hidesAllBehind(const Item& item) const;

    Rect view_;
    std::vector<Item> items_;
};

}  // namespace engine
