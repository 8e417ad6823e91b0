package com.sdk.plexmonde;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the ad SDK's bridge class: it notes each call, and gives the answer that the test has set. */
public final class PlexmondeToravin {
    public static final List<String> calls = new ArrayList<>();
    public static String answer;
    public static boolean fails;

    private static String note(String call) {
        calls.add(call);
        if (fails) throw new IllegalStateException("the SDK has failed");
        return answer;
    }

    public static String isIconLoaded() { return note("isIconLoaded"); }
    public static String isAlertLoaded() { return note("isAlertLoaded"); }
    public static String bannerHeight() { return note("bannerHeight"); }
    public static void ShowAlertAD() { note("ShowAlertAD"); }
    public static void moreApps() { note("moreApps"); }
    public static void RewardVideoAD() { note("RewardVideoAD"); }
    public static void bannerAdTop() { note("bannerAdTop"); }
    public static void bannerAdBottom() { note("bannerAdBottom"); }
    public static void hideBanner() { note("hideBanner"); }
    public static void interstitialAd() { note("interstitialAd"); }
    public static void showRectangleBanner(int position) { note("showRectangleBanner " + position); }
    public static void rectangleBannerHide() { note("rectangleBannerHide"); }

    public static void showIconAd(int left, int top, int width, int height) {
        note("showIconAd " + left + " " + top + " " + width + " " + height);
    }
}
