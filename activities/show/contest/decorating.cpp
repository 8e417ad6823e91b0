/*
 * Runs the decorating half of the contest: a tap on an icon opens that category's five thumbnails,
 * and a tap on a thumbnail puts the item on stage, buys it or, when coins are short, opens the
 * popup. Shelves holds the state, and an item's badge pointer tells whether it is still locked.
 * Thumbnails are hidden by scale 0 and badges by visibility. Finishing clears the panel and hands
 * over to the first round behind the curtain.
 */
#include "activities/common/celebration.hpp"
#include "activities/common/purchase.hpp"
#include "activities/common/sounds.hpp"
#include "activities/show/contest/contest.hpp"
#include "shell/wallet.hpp"

namespace game {

using namespace stage;

std::optional<Category> contest::unpickedCategory() const {
    for (int category = 0; category < kCategoryCount; ++category) {
        if (Shelves[category].picked == 0) return static_cast<Category>(category);
    }
    return {};
}

void contest::tapDecorations(Vec2 point) {
    for (int category = 0; category < kCategoryCount; ++category) {
        if (Shelves[category].icon->contains(point)) openCategory(static_cast<Category>(category));
    }
    for (int category = 0; category < kCategoryCount; ++category) {
        for (int index = 0; index < kItemCount; ++index) {
            const Sprite& thumbnail = *Shelves[category].items[index].thumbnail;
            // Closed categories keep their thumbnails at scale 0, so this test leaves only the
            // open category's five to be tapped.
            if (thumbnail.scale() != 0 && thumbnail.contains(point)) pick(static_cast<Category>(category), index + 1);
        }
    }
}

void contest::panelDatahide() {
    for (const Shelf& shelf : Shelves) {
        for (const auto& [thumbnail, badge] : shelf.items) {
            thumbnail->setScale(0);
            if (badge) badge->setVisible(false);
        }
    }
}

void contest::openCategory(Category category) {
    playButtonSound();
    Decoration_Panel->setScale(1);
    panelDatahide();
    for (int number = 1; number <= kItemCount; ++number) {
        const auto& [thumbnail, badge] = Shelves[category].items[number - 1];
        thumbnail->setScale(1);
        // Only an item without a badge can go on stage at the next tap, so only its picture is
        // loaded ahead.
        badge ? badge->setVisible(true) : preloadPicture(format(kDecorations[category].pictures, number));
    }
}

void contest::pick(Category category, int number) {
    const Decoration& decoration = kDecorations[category];
    Shelf& shelf = Shelves[category];
    Item& item = shelf.items[number - 1];
    shelf.picked = number;
    playButtonSound();
    toolEndParticle(*this, shelf.onStage->position());
    if (!item.badge) {
        shelf.onStage->run(repeat(decoration.pulses, throb(0.1f, decoration.pulseScale, 1)));
        shelf.onStage->setPicture(format(decoration.pictures, number));
    } else if (canAffordAnItem()) {
        preloadPicture(format(decoration.pictures, number));
        // Buying does not place the item. With the badge null, the next tap takes the first
        // branch, and panelDatahide and openCategory no longer touch the hidden sprite.
        item.badge->setVisible(false);
        item.badge = nullptr;
        // Locks start after the two free items: item 3 uses kLocks[3 - 1 - 2], the first entry,
        // and item 5 the third.
        Coin_Reduce(kLocks[number - 1 - kFreeDecorations].coinTarget, kCoinsPerPayment);
    } else {
        openPopup();
    }
}

// Unlike the wallet panel's, these coins are paid as they set off.
void contest::Coin_Reduce(Vec2 target, int count) {
    wallet::charge(count * CoinPool::kCoinValue);
    Coins.launch({463, 744}, count, [target](int number) {
        return sequence(delay(static_cast<float>(number) * 0.1f), call([] { wallet::collect(CoinPool::kCoinValue); }),
                        show(), together(moveTo(0.5f, target), playSound(CoinPool::kSound)), hide());
    });
}

void contest::openPopup() {
    Popup_State = Gate::Open;
    // A closing that is still running would otherwise go on against the opening.
    Popup->stopActions();
    Popup->run(popupOpening());
}

void contest::tapPopup(Vec2 point) {
    if (Popup_State != Gate::Open) return;
    // Closing works while the popup is still opening, but watching needs it at full scale.
    if (Close_Button->contains(point)) {
        playButtonSound();
        closePopup();
    } else if (Popup->scale() == 1 && Watch_Button->contains(point)) {
        playButtonSound();
        closePopup();
        Plexmonde::showRewardAds();
    }
}

void contest::closePopup() {
    Popup_State = Gate::Over;
    Popup->stopActions();
    Popup->run(popupClosing());
}

void contest::finishDecorating() {
    Done_State = Gate::Over;
    Done_Button->setScale(0);
    playButtonSound();
    if (Popup_State == Gate::Open) closePopup();  // or the contestants would stand in front of it
    for (const Shelf& shelf : Shelves) {
        shelf.icon->setScale(0);
        shelf.button->setScale(0);
    }
    panelDatahide();
    Decoration_Panel->setScale(0);
    Fades.behindCurtain(1, [this] {
        startRound();
        Hand->handJump({894, 433});
    });
}

}  // namespace game
