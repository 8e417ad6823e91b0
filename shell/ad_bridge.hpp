#pragma once

namespace game {

/// Hears, on the engine's thread, what became of a reward video.
class PlexmondeRewardListener {
public:
    PlexmondeRewardListener() = default;
    PlexmondeRewardListener(const PlexmondeRewardListener&) = delete;
    PlexmondeRewardListener& operator=(const PlexmondeRewardListener&) = delete;
    /// Takes itself out of the bridge, if it is still there.
    virtual ~PlexmondeRewardListener();

    virtual void onRewardAdLoaded() {}
    virtual void onRewardAdFailedToLoad() {}
    virtual void onUserEarnedReward() = 0;
};

/// The bridge to the ad SDK on the Java side. A call that the SDK lacks does nothing, and answers false or 0.
class Plexmonde {
public:
    enum class rectangleBannerPostion { Center = 4 };

    Plexmonde() = delete;

    [[nodiscard]] static bool isIconADLoaded();
    [[nodiscard]] static bool isOverlayADLoaded();
    /// In device pixels.
    [[nodiscard]] static int getBannerHeight();

    static void ShowOverlayAD();
    static void showMoreApps();
    static void showRewardAds();
    static void showInterstitialAds();
    static void showBannerAdsTop();
    static void showBannerAdsBottom();
    static void hideBannerAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    /// A rectangle about (x, y), in design units.
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();

    /// There is one slot, which does not own the listener. An event that finds it empty is dropped.
    static void setPlexmondeRewardListener(PlexmondeRewardListener* listener);
    static void removePlexmondeRewardListener();
};

}  // namespace game

// The SDK's callbacks. Any thread may call them; both arguments, the JNI environment and the caller, are ignored.
extern "C" {
void Java_com_sdk_plexmonde_PlexmondeRewardedAdmob_PlexmondeOnRewardADLoaded(void*, void*);
void Java_com_sdk_plexmonde_PlexmondeRewardedAdmob_PlexmondeOnRewardAdFailedToLoad(void*, void*);
void Java_com_sdk_plexmonde_PlexmondeRewardedAdmob_PlexmondeOnUserEarnedReward(void*, void*);
}
