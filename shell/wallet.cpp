/*
 * Keeps the coin balance and the payments still on their way, and stores what the balance will be
 * once they are made. Total_Coin is what the labels show, while promised and charged hold what is
 * booked but not yet moved. promise and charge change only the booking; payOut and collect move a
 * piece of it into Total_Coin; settle moves all the rest at once.
 */
#include "shell/wallet.hpp"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/store/store.hpp"

namespace game::wallet {
namespace {

constexpr const char* kStartedKey = "OnceCoinboolset";
constexpr const char* kBalanceKey = "TotalGameCoin";
constexpr int kStartingBalance = 500;
constexpr float kWidestNumber = 112;  // what the plates have room for

// Each payOut or collect needs an earlier booking that covers it. Otherwise these leave zero on
// the wrong side, and settle turns the difference into coins.
int promised = 0;
int charged = 0;
std::vector<BalanceLabel*> labels;

// The sum arrives as a long long, so that one beyond INT_MAX is cut to it instead of overflowing.
int withinLimits(long long balance) { return static_cast<int>(std::clamp<long long>(balance, 0, INT_MAX)); }

/// The file holds what the balance will be, so that a payment still on its way survives a kill.
void storeBooked() {
    store().setInt(kBalanceKey, booked());
    store().flush();
}

void setBalance(long long balance) {
    Total_Coin = withinLimits(balance);
    for (BalanceLabel* label : labels) label->refresh();
    storeBooked();
}

}  // namespace

void load() {
    if (const std::string& problem = store().folderProblem(); !problem.empty()) {
        log::error(format("The data folder \"%s\" %s, so the coins of this run will not be kept.",
                          store().folder().c_str(), problem.c_str()));
    }
    store().requireKinds({{kStartedKey, Store::Kind::Bool}, {kBalanceKey, Store::Kind::Number}});
    // A flag of its own marks the first run, so a player who has spent everything is not given the
    // starting coins again.
    if (store().getBool(kStartedKey)) {
        Total_Coin = std::max(0, store().getInt(kBalanceKey));
        log::debug(format("Total_Coin=%d", Total_Coin));
    } else {
        store().setBool(kStartedKey, true);
        setBalance(kStartingBalance);
        log::debug(format("energy_store=%d", Total_Coin));
    }
}

void add(int amount) { setBalance(static_cast<long long>(Total_Coin) + amount); }

void promise(int amount) {
    promised += amount;
    storeBooked();
}

void payOut(int amount) {
    // The booking shrinks before add stores the total. With 100 coins and 50 promised, paying out
    // 10 stores 110 + 40 = 150; the other order would store 160.
    promised -= amount;
    add(amount);
}

void charge(int amount) {
    charged += amount;
    storeBooked();
}

void collect(int amount) {
    charged -= amount;
    add(-amount);
}

int booked() { return withinLimits(static_cast<long long>(Total_Coin) + promised - charged); }

// Charged coins count as gone and promised ones do not count yet: with 190 coins and 100 charged,
// a price of 100 is refused.
bool canAfford(int price) { return Total_Coin - charged >= price; }

void settle() {
    if (promised != 0 || charged != 0) {
        // Both bookings are zeroed before add runs, so the stored total does not count them twice.
        add(std::exchange(promised, 0) - std::exchange(charged, 0));
    } else {
        store().flush();  // a write that failed may work now
    }
}

BalanceLabel::BalanceLabel(const TextStyle& style) : Label("", style) {
    labels.push_back(this);
    refresh();
}

// The list holds bare pointers, so a label must leave it here, or the next setBalance would
// refresh a dead one.
BalanceLabel::~BalanceLabel() { std::erase(labels, this); }

void BalanceLabel::refresh() {
    setText(format("%d", Total_Coin));
    setScale(size().x > kWidestNumber ? kWidestNumber / size().x : 1);
}

}  // namespace game::wallet
