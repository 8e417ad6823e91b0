#include "activities/common/purchase.hpp"

#include "shell/wallet.hpp"

namespace game {

Sprite* addPriceBadge(Node& parent, Vec2 position, const Setup& setup) {
    return addSprite(parent, "Coin_For_thumb.png", position, setup);
}

bool isBadgeHit(const Node& badge, Vec2 point) {
    return badge.isVisible() && badge.scale() == 1 && badge.contains(point);
}

bool canAffordAnItem() { return wallet::canAfford(kCoinsPerPayment * CoinPool::kCoinValue); }

bool buyItem(Node& badge, coin_panal& panel, RewardPopup& popup, std::optional<Vec2> coinTarget) {
    if (!canAffordAnItem()) {
        popup.open();
        return false;
    }
    badge.setVisible(false);
    panel.Coin_Reduce(coinTarget.value_or(badge.position()), kCoinsPerPayment);
    return true;
}

}  // namespace game
