/*
 * Renders the text to a picture when it is set, so that painting only adds that picture to the
 * list.
 */
#include "engine/scene/label.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/typesetter.hpp"

namespace engine {

Label::Label(const std::string& text, TextStyle style) : style_(std::move(style)) { setText(text); }

void Label::setText(const std::string& text) {
    // Without the test for a picture, a label made with an empty text would return here and never
    // get one.
    if (picture_ && text == text_) return;
    text_ = text;
    picture_ = std::make_shared<Picture>(typesetter().render(text, style_));
    setSize(picture_->size());
}

void Label::paint(DrawList& list, const DrawContext& context) {
    list.add(context, {.picture = picture_.get(), .part = paintedArea(), .toWorld = context.toWorld});
}

}  // namespace engine
