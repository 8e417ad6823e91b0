/*
 * Sells single items for coins. A visible badge stands for the lock, so hiding it is what unlocks
 * an item; a refused purchase leaves the badge and the coins as they are.
 */
#include "activities/common/purchase.hpp"

#include "activities/common/nodes.hpp"
#include "shell/wallet.hpp"

namespace game {

Sprite* addPriceBadge(Node& parent, Vec2 position, const Setup& setup) {
    return addSprite(parent, "Coin_For_thumb.png", position, setup);
}

Label* addPriceLabel(Node& parent, Vec2 position, const Setup& setup) {
    const TextStyle style{.font = "Optima.ttc", .size = 25, .color = rgb(253, 254, 20), .bold = true};
    return addLabel(parent, std::to_string(kPrice), style, position, setup);
}

bool isBadgeTapped(const Node& badge, Vec2 point) { return badge.isVisible() && isTappedAtFullSize(badge, point); }

bool canAffordAnItem() { return wallet::canAfford(kPrice); }

bool buyItem(Node& badge, coin_panal& panel, RewardPopup& popup, std::optional<Vec2> coinTarget) {
    if (!canAffordAnItem()) {
        popup.open();
        return false;
    }
    badge.setVisible(false);
    // The badge is hidden, not removed, so its position can still be the target.
    panel.Coin_Reduce(coinTarget.value_or(badge.position()), kCoinsPerPayment);
    return true;
}

void buyUnderLock(Node& badge, coin_panal& panel, RewardPopup& popup, TouchLock& lock) {
    audio::play("button_touch.mp3");
    lock.set();
    // No timer starts after a refusal: it would free the lock while the popup may still be open.
    if (buyItem(badge, panel, popup)) lock.releaseAfter(kPurchaseSeconds);
}

}  // namespace game
