#pragma once

// The controls of the activities that have no wallet panel.

#include "app/globals.hpp"
#include "engine/scene/label.hpp"
#include "engine/scene/sprite.hpp"

namespace game {

/// The course of a control, or of a phase of play.
enum class Gate { NotYet = 0, Open = 1, Over = 2 };

[[nodiscard]] TextStyle goldenDigits(float size);

/// Adds the plate at the top of the screen, and returns the label on it that shows the balance.
Label* addWalletPlate(Node& activity);

/// How their popups come and go.
[[nodiscard]] Action popupOpening();
[[nodiscard]] Action popupClosing();

/// More, the level button and Next, in a column on the left. Next is parked until it is offered.
class OwnButtons {
public:
    OwnButtons() = default;
    OwnButtons(Node& activity, const std::string& levelPicture);

    /// Answers a touch that begins on one of them. Next leads to `nextActivity`.
    void tap(Vec2 point, int nextActivity) const;
    void offerNext() const;

private:
    Sprite* More_Button = nullptr;
    Sprite* Level_Button = nullptr;
    Sprite* Next_Button = nullptr;
};

}  // namespace game
