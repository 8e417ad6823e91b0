#pragma once

#include "engine/engine.hpp"
#include "shell/coin_pool.hpp"

namespace game {

/// The wallet panel over an activity: the balance, its flying coins, and the level, More and Next buttons.
/// It answers the back key too. It never swallows a touch, so the activity gets them all.
class coin_panal final : public Layer {
public:
    coin_panal();

    /// Flies coins from the centre of the screen; each adds 10 as it lands. See CoinPool for `wait`.
    void Coin_Plus(Vec2 target, int count, float wait = 0) { coins_.Coin_Plus(target, count, wait); }
    /// Flies coins out of the wallet; each takes 10 as it lands. The caller has tested the balance.
    void Coin_Reduce(Vec2 target, int count);

    // Each activity places these itself, and brings Next on screen when it ends. A moving button ignores taps.
    Sprite* const Next_Btn;
    Sprite* const Level_Btn;
    Sprite* const More_Btn;
    Sprite* const Coin_Icon;
    /// Follows the balance by itself.
    Label* const Coin_Label;

private:
    void tap(Vec2 point);
    void EnabledKeyBack();
    void Replace_Level();
    static void Replace_Next();

    Node* Key_Guard;
    CoinPool coins_;
};

}  // namespace game
