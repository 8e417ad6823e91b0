/*
 * Passes ad requests to static-looking names on the Java side and brings the SDK's reward events
 * back. Requests go out through tell and ask, which pick the Java method by its name as text.
 * Events come in through the exported functions at the end, which do no more than post a delivery
 * to the one listener slot.
 */
#include "shell/ad_bridge.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "app/globals.hpp"
#include "engine/core/mailbox.hpp"
#include "engine/java/java_host.hpp"
#include "engine/scene/director.hpp"

namespace game {
namespace {

constexpr const char* kSdkClass = "com/sdk/plexmonde/PlexmondeToravin";

PlexmondeRewardListener* plexmondeRewardListener = nullptr;

void tell(const char* method, std::initializer_list<int> arguments = {}) {
    java().callVoid(kSdkClass, method, arguments);
}

std::string ask(const char* method) { return java().callString(kSdkClass, method); }

/// The listener is looked up at delivery, so that a scene that has left by then is not called.
void deliver(void (PlexmondeRewardListener::*event)()) {
    // Only the pointer to the member function is captured, so nothing in the queue refers to a
    // listener.
    post([event] {
        if (plexmondeRewardListener) (plexmondeRewardListener->*event)();
    });
}

}  // namespace

PlexmondeRewardListener::~PlexmondeRewardListener() {
    // The check matters when a new scene has set its listener before the old one is destroyed: the
    // newcomer stays in the slot.
    if (plexmondeRewardListener == this) plexmondeRewardListener = nullptr;
}

bool Plexmonde::isIconADLoaded() { return ask("isIconLoaded") == "YES"; }

bool Plexmonde::isOverlayADLoaded() { return ask("isAlertLoaded") == "YES"; }

int Plexmonde::getBannerHeight() {
    // Text without a leading number gives 0. The clamp comes before the cast because a long may be
    // wider than an int.
    return static_cast<int>(std::clamp<long>(std::strtol(ask("bannerHeight").c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

void Plexmonde::ShowOverlayAD() { tell("ShowAlertAD"); }

void Plexmonde::showMoreApps() { tell("moreApps"); }

void Plexmonde::showRewardAds() { tell("RewardVideoAD"); }

void Plexmonde::showInterstitialAds() { tell("interstitialAd"); }

void Plexmonde::showBannerAdsTop() { tell("bannerAdTop"); }

void Plexmonde::showBannerAdsBottom() { tell("bannerAdBottom"); }

void Plexmonde::hideBannerAds() { tell("hideBanner"); }

void Plexmonde::showRectangleBanner(rectangleBannerPostion position) {
    tell("showRectangleBanner", {static_cast<int>(position)});
}

void Plexmonde::hideRectangleBanner() { tell("rectangleBannerHide"); }

void Plexmonde::showIconAd(float x, float y, float width, float height) {
    const PixelRect pixels = director().toPixels(Rect::around({x, y}, {width, height}));
    tell("showIconAd", {pixels.left, pixels.top, pixels.width, pixels.height});
}

// Hiding is a request for an icon of zero size, through the same Java method as showing.
void Plexmonde::hideIconAd() { showIconAd(0, 0, 0, 0); }

void Plexmonde::setPlexmondeRewardListener(PlexmondeRewardListener* listener) { plexmondeRewardListener = listener; }

void Plexmonde::removePlexmondeRewardListener() { plexmondeRewardListener = nullptr; }

}  // namespace game

// JNI finds these functions by name, which spells out the Java package, class and method, so a
// rename here must be matched there.
void Java_com_sdk_plexmonde_PlexmondeRewardedAdmob_PlexmondeOnRewardADLoaded(void*, void*) {
    game::deliver(&game::PlexmondeRewardListener::onRewardAdLoaded);
}

void Java_com_sdk_plexmonde_PlexmondeRewardedAdmob_PlexmondeOnRewardAdFailedToLoad(void*, void*) {
    game::deliver(&game::PlexmondeRewardListener::onRewardAdFailedToLoad);
}

void Java_com_sdk_plexmonde_PlexmondeRewardedAdmob_PlexmondeOnUserEarnedReward(void*, void*) {
    game::deliver(&game::PlexmondeRewardListener::onUserEarnedReward);
}
