#pragma once

#include "activities/common/reward_popup.hpp"
#include "activities/common/touch_lock.hpp"
#include "shell/wallet_panel.hpp"

namespace game {

/// Every locked item has one price, and every finished activity pays the same: this many flying coins.
inline constexpr int kCoinsPerPayment = 10;
inline constexpr int kPrice = kCoinsPerPayment * CoinPool::kCoinValue;

/// So many items at the start of a family have no price.
inline constexpr int kFreeItems = 3;
/// How long a purchase keeps touches out.
inline constexpr float kPurchaseSeconds = 0.8f;

/// The badge that marks an item as locked for as long as it is visible.
Sprite* addPriceBadge(Node& parent, Vec2 position, const Setup& setup = {});
/// The price in digits, for a badge that does not show it.
Label* addPriceLabel(Node& parent, Vec2 position, const Setup& setup = {});
/// Whether a tap at `point` buys: the badge is there, visible and at its full size.
[[nodiscard]] bool isBadgeTapped(const Node& badge, Vec2 point);

/// Counts the purchases that are still being paid for.
[[nodiscard]] bool canAffordAnItem();

/// The purchase rule. With enough coins, hides the badge and flies the price from the wallet to `coinTarget` (by
/// default the badge). Without, opens the popup. Returns whether the item was bought.
bool buyItem(Node& badge, coin_panal& panel, RewardPopup& popup, std::optional<Vec2> coinTarget = {});
/// The same with a tap's sound, under a lock that a purchase frees in time and the popup must free otherwise.
void buyUnderLock(Node& badge, coin_panal& panel, RewardPopup& popup, TouchLock& lock);

}  // namespace game
