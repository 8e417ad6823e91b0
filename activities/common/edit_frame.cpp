/*
 * Keeps the edit buttons as children of a frame sprite, paired with the edit each stands for. An
 * activity opens the frame at an ornament, asks editAt which button a touch hit, and carries out
 * the edit itself.
 */
#include "activities/common/edit_frame.hpp"

#include <algorithm>

namespace game {

EditFrame* EditFrame::addTo(Node& activity, const std::string& picture, std::span<const ButtonLayout> buttons, int z) {
    return activity.add(std::make_unique<EditFrame>(picture, buttons), kParked, {.z = z, .visible = false});
}

EditFrame::EditFrame(const std::string& picture, std::span<const ButtonLayout> buttons) : Sprite(picture) {
    for (const ButtonLayout& layout : buttons) {
        buttons_.emplace_back(layout.edit, addSprite(*this, layout.picture, layout.position));
    }
}

void EditFrame::openAt(Vec2 point) {
    setPosition(point);
    setVisible(true);
}

void EditFrame::close() {
    setPosition(kParked);
    setVisible(false);
}

std::optional<Edit> EditFrame::editAt(Vec2 point) const {
    if (!isOpen()) return std::nullopt;
    // The buttons are placed in the frame's own space, so the point is converted first; this also
    // accounts for the frame being moved or scaled.
    const Vec2 inFrame = toParent().inverse().apply(point);
    for (const auto& [edit, sprite] : buttons_) {
        if (sprite->contains(inFrame)) return edit;
    }
    return std::nullopt;
}

Sprite& EditFrame::button(Edit edit) const {
    // The edit must be among the layouts given at construction, since the search result is used
    // unchecked.
    return *std::ranges::find(buttons_, edit, &std::pair<Edit, Sprite*>::first)->second;
}

}  // namespace game
