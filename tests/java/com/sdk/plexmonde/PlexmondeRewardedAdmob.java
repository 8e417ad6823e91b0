package com.sdk.plexmonde;

/** Stands in for the ad SDK's class that reports on reward videos. */
public final class PlexmondeRewardedAdmob {
    public static native void PlexmondeOnRewardADLoaded();
    public static native void PlexmondeOnRewardAdFailedToLoad();
    public static native void PlexmondeOnUserEarnedReward();
}
