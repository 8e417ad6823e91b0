/*
 * Fits the layer to the view, asks for the ads and subscribes to touches, then passes each touch
 * on to virtual methods of the derived class. The other methods add shared controls, and the
 * rewarded variant pays into the wallet when a reward is reported.
 */
#include "activities/common/activity.hpp"

#include "shell/pause_dialog.hpp"
#include "shell/wallet.hpp"

namespace game {
namespace {

constexpr int kVideoReward = 500;

}  // namespace

Activity::Activity(Banner banner) {
    viewScale(*this);
    Plexmonde::showInterstitialAds();
    if (banner == Banner::Show) Plexmonde::showBannerAdsTop();

    // The pure virtual touchBegan is reached through this handler and not called by the
    // constructor, during which the derived part does not exist yet.
    const auto began = [this](const Touch& touch) {
        touchBegan(toLocal(touch.location));
        return true;
    };
    listenToTouches({.began = began,
                     .moved = [this](const Touch& touch) { touchMoved(toLocal(touch.location), touch); },
                     .ended = [this](const Touch& touch) { touchEnded(toLocal(touch.location)); }});
}

Hand_Indication* Activity::addHints(int z) { return add(std::make_unique<Hand_Indication>(), {0, 0}, {.z = z}); }

coin_panal* Activity::addWalletPanel(int z, Vec2 levelButton, Vec2 moreButton) {
    coin_panal* panel = add(std::make_unique<coin_panal>(), {0, 0}, {.z = z});
    panel->Level_Btn->setPosition(levelButton);
    panel->More_Btn->setPosition(moreButton);
    return panel;
}

coin_panal* Activity::addSmallWalletPanel() {
    coin_panal* panel = addWalletPanel(100, {50, 715}, {125, 715});
    // The x is already the final one, so bringing Next in changes its height alone.
    panel->Next_Btn->setPosition({kSmallNextButton.x, kParked.y});
    for (Sprite* button : {panel->Level_Btn, panel->More_Btn, panel->Next_Btn}) button->setScale(kSmallButtonScale);
    return panel;
}

void Activity::pauseOnAnyKey() {
    listenToKeys([](Key) { Exit_PopUp_Ad_View::pauseGame(); });
}

RewardedActivity::RewardedActivity() { Plexmonde::setPlexmondeRewardListener(this); }

void RewardedActivity::onUserEarnedReward() {
    // The pay comes before the hook, so it does not depend on what an override does.
    wallet::add(kVideoReward);
    rewardGranted();
}

}  // namespace game
