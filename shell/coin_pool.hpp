#pragma once

#include <array>

#include "app/globals.hpp"
#include "engine/scene/sprite.hpp"

namespace game {

/// The sprites of flying coins. A flight of n coins uses the first n; a flight that is still under way goes on.
class CoinPool {
public:
    static constexpr int kCoinValue = 10;
    static constexpr const char* kSound = "QX_Coin Collect.mp3";

    CoinPool(Node& parent, Vec2 parking);

    /// Pays the player, coin by coin, from the centre of the screen. All of it is owed from this call on, even if the
    /// flight is to `wait` some seconds first.
    void Coin_Plus(Vec2 target, int count, float wait = 0);
    /// Takes from the player, coin by coin.
    void Coin_Reduce(Vec2 start, Vec2 target, int count);

    /// Hides coins 1 to `count` at `start`, and runs `flightOf` its number on each.
    void launch(Vec2 start, int count, const std::function<Action(int number)>& flightOf);

private:
    std::array<Sprite*, 50> Fly_Coins{};
};

}  // namespace game
