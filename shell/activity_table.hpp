#pragma once

#include <memory>

#include "app/globals.hpp"
#include "engine/scene/layer.hpp"

namespace game {

inline constexpr int kActivityCount = 13;

using SceneFactory = std::unique_ptr<Scene> (*)();

/// The shell knows the activities only by their numbers; the application enters them at start-up.
void enterActivity(int number, SceneFactory createScene);

/// Replaces the running scene with activity `LEVELNO`. Any other number opens nothing.
void openCurrentActivity();

}  // namespace game
