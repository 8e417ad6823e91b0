#pragma once

#include "activities/common/reward_popup.hpp"
#include "shell/wallet_panel.hpp"

namespace game {

/// Every locked item has one price, and every finished activity pays the same: this many flying coins.
inline constexpr int kCoinsPerPayment = 10;

/// The badge that marks an item as locked for as long as it is visible.
Sprite* addPriceBadge(Node& parent, Vec2 position, const Setup& setup = {});
/// Whether a tap at `point` buys: the badge is there, visible and at its full size.
[[nodiscard]] bool isBadgeHit(const Node& badge, Vec2 point);

/// Counts the purchases that are still being paid for.
[[nodiscard]] bool canAffordAnItem();

/// The purchase rule. With enough coins, hides the badge and flies the price from the wallet to `coinTarget` (by
/// default the badge). Without, opens the popup. Returns whether the item was bought.
bool buyItem(Node& badge, coin_panal& panel, RewardPopup& popup, std::optional<Vec2> coinTarget = {});

}  // namespace game
