#pragma once

#include "app/globals.hpp"
#include "engine/scene/label.hpp"

/// The only way to change `Total_Coin`. Every change is shown at once, and stays within 0 and the largest int.
///
/// Coins take time to fly. So that none is lost on the way, a payment is first booked whole and then made piece by
/// piece, and what is still open when the scene is left is settled there and then. The store holds the balance as it
/// will be once every open payment is made, from the moment that a payment is booked.
namespace game::wallet {

/// Reads the stored balance, or on the first run stores the starting one.
void load();
/// Changes the balance at once.
void add(int amount);

/// Books what the player has earned.
void promise(int amount);
/// Pays a piece of what was promised.
void payOut(int amount);

/// Books what the player has spent.
void charge(int amount);
/// Takes a piece of what was charged.
void collect(int amount);

/// The balance once every open payment is made: what the store holds.
[[nodiscard]] int booked();
/// Tests against the balance less what was charged and not yet taken.
[[nodiscard]] bool canAfford(int price);
void settle();

/// A label that always shows the balance.
class BalanceLabel final : public Label {
public:
    explicit BalanceLabel(const TextStyle& style);
    ~BalanceLabel() override;

    void refresh();
};

}  // namespace game::wallet
