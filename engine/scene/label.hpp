/*
 * Declares a node that shows text as a ready-made picture whose size becomes the node's own.
 */
#pragma once

#include "engine/render/text_style.hpp"
#include "engine/scene/node.hpp"

namespace engine {

class Picture;

/// One line of text, anchored at its centre. Leading blanks count.
class Label : public Node {
public:
    Label(const std::string& text, TextStyle style);

    // Renders anew only if the text differs. The size may change with it, and the label then grows
    // or shrinks about its anchor.
    void setText(const std::string& text);
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    void paint(DrawList& list, const DrawContext& context) override;
    [[nodiscard]] Rect paintedArea() const override { return {{0, 0}, size()}; }

    // Fixed at construction; every later text is rendered in it.
    TextStyle style_;
    std::string text_;
    std::shared_ptr<Picture> picture_;
};

inline Label* addLabel(Node& parent, const std::string& text, const TextStyle& style, Vec2 position,
                       const Setup& setup = {}) {
    return parent.add(std::make_unique<Label>(text, style), position, setup);
}

}  // namespace engine
