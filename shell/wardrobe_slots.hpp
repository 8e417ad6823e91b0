#pragma once

#include "app/globals.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace game {

/// Hides all that the girl of "dress_up.json" can wear. She keeps her plain base clothes.
void hideWardrobe(Skeleton& girl);

}  // namespace game
