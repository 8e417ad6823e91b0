#pragma once

#include <optional>
#include <span>
#include <vector>

#include "app/globals.hpp"
#include "engine/scene/sprite.hpp"

namespace game {

enum class Edit { Cancel, Enlarge, Shrink, Rotate, Delete };

/// The frame around a placed ornament, with a button for each edit. What an edit does is up to the activity.
class EditFrame final : public Sprite {
public:
    /// What one press of Rotate turns, in every activity.
    static constexpr float kDegreesPerTurn = 10;

    struct ButtonLayout {
        Edit edit;
        const char* picture;
        Vec2 position;  // from the frame's lower left corner
    };

    /// Adds a frame that is closed.
    static EditFrame* addTo(Node& activity, const std::string& picture, std::span<const ButtonLayout> buttons, int z);
    EditFrame(const std::string& picture, std::span<const ButtonLayout> buttons);

    void openAt(Vec2 point);
    void close();
    [[nodiscard]] bool isOpen() const { return isVisible(); }

    /// The first button, in the order given, under a point of the activity. A closed frame has none.
    [[nodiscard]] std::optional<Edit> editAt(Vec2 point) const;
    [[nodiscard]] Sprite& button(Edit edit) const;

private:
    std::vector<std::pair<Edit, Sprite*>> buttons_;
};

}  // namespace game
