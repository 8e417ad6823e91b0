/*
 * Flies coins one after another and settles the wallet as they land. The whole sum is announced
 * first, by promise or charge, and each landing then settles one coin's worth: 5 coins promise 50
 * and pay out 10 five times.
 */
#include "shell/coin_pool.hpp"

#include "engine/engine.hpp"
#include "shell/wallet.hpp"

namespace game {
namespace {

constexpr float kFlightSeconds = 0.15f;

// A coin leaves just as the one before it lands: number 3 starts at 0.45 s and lands at 0.6 s.
Action flight(int number, Vec2 target, void (*landed)()) {
    return sequence(delay(static_cast<float>(number) * kFlightSeconds), show(),
                    together(moveTo(kFlightSeconds, target), playSound(CoinPool::kSound)), call(landed), hide());
}

void Coin_value_plus() { wallet::payOut(CoinPool::kCoinValue); }

void Coin_value_minus() {
    wallet::collect(CoinPool::kCoinValue);
    log::debug(format("Total_Coin---%d", Total_Coin));
}

}  // namespace

CoinPool::CoinPool(Node& parent, Vec2 parking) {
    for (Sprite*& coin : Fly_Coins)
        coin = addSprite(parent, "Coins_ani01rest.png", parking, {.z = 100, .visible = false});
}

void CoinPool::Coin_Plus(Vec2 target, int count, float wait) {
    wallet::promise(count * kCoinValue);
    launch(kScreenCenter, count,
           [=](int number) { return sequence(delay(wait), flight(number, target, Coin_value_plus)); });
}

void CoinPool::Coin_Reduce(Vec2 start, Vec2 target, int count) {
    wallet::charge(count * kCoinValue);
    launch(start, count, [=](int number) { return flight(number, target, Coin_value_minus); });
}

void CoinPool::launch(Vec2 start, int count, const std::function<Action(int)>& flightOf) {
    for (int number = 1; number <= count; ++number) {
        // The count may be at most 50, the size of the pool; beyond that at() throws.
        Sprite& coin = *Fly_Coins.at(number - 1);
        coin.setPosition(start);
        coin.setVisible(false);
        coin.run(flightOf(number));
    }
}

}  // namespace game
