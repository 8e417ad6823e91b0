#pragma once

// The state that outlives a scene. Every layer of the game may include this; it includes nothing of the game.

#include "engine/core/geometry.hpp"

namespace engine {
class Node;
}

namespace game {

using namespace engine;

inline constexpr Vec2 kDesignSize{1024, 768};
inline constexpr Vec2 kScreenCenter{512, 384};
/// Nodes that are out of play wait at one of these two points.
inline constexpr Vec2 kParked{2000, 2000};
inline constexpr Vec2 kFarAway{10000, 10000};

/// The balance. Change it through shell/wallet.hpp, which stores it.
inline int Total_Coin = 0;
/// The number of the current activity, 1 to 13.
inline int LEVELNO = 0;
/// 1 while the pause dialog is open.
inline int open_check = 0;
/// The praise voice that was played last, 1 to 10.
inline int app_cnt = 0;
/// The hue that was chosen last in the garment studio, in radians. The next visit starts with it.
inline float hair_value = 0;
/// The height of the device frame at start-up, in pixels.
inline float Device_Resosultion_Height = 0;

/// Now and every second from now on: keeps the music playing, and squashes `layer` under the top banner as soon as
/// there is one. It runs as an action of the layer.
void viewScale(Node& layer);

}  // namespace game
