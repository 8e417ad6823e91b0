#pragma once

#include "activities/common/nodes.hpp"
#include "app/globals.hpp"
#include "engine/actions/actions.hpp"
#include "engine/scene/sprite.hpp"

namespace game {

/// Makes a character that is a plain picture blink. `closedEyes` is cut like that picture and holds only the lids.
/// They run their own actions, so the character's can be stopped freely.
inline Sprite* addBlink(Sprite& character, const std::string& closedEyes) {
    constexpr float kShutSeconds = 0.14f;
    const auto blinkAfter = [](float seconds) { return sequence(delay(seconds), show(), delay(kShutSeconds), hide()); };
    Sprite* lids = addSprite(character, closedEyes, character.size() / 2.f, kHidden);
    lids->run(forever(sequence(blinkAfter(2.4f), blinkAfter(3.8f))));
    return lids;
}

}  // namespace game
