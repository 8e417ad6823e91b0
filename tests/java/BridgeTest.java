import com.sdk.plexmonde.PlexmondeRewardedAdmob;
import com.sdk.plexmonde.PlexmondeToravin;
import java.util.List;

/** Loads the game into a real virtual machine and checks both directions of the ad bridge. */
public final class BridgeTest {
    // In bridge_driver.cpp.
    private static native void launch(String assetFolder);
    private static native void callEverything();
    private static native void callWhatIsMissing();
    private static native boolean isIconLoaded();
    private static native int bannerHeight();
    private static native String eventsAfterFrames(int frames);
    private static native void shutDown();

    private static void expect(Object expected, Object actual) {
        if (!expected.equals(actual)) throw new AssertionError("expected " + expected + " but got " + actual);
    }

    private static void everyCallReachesItsMethod() {
        callEverything();
        expect(List.of("bannerAdTop", "isIconLoaded", "isAlertLoaded", "bannerHeight", "ShowAlertAD", "moreApps",
                       "RewardVideoAD", "bannerAdTop", "bannerAdBottom", "hideBanner", "interstitialAd",
                       "showRectangleBanner 4", "rectangleBannerHide", "showIconAd 1668 860 187 140",
                       "showIconAd 0 1080 0 0"),
               PlexmondeToravin.calls.subList(0, 15));
    }

    private static void answersAreReadStrictly() {
        Object[][] cases = {{"YES", true, 0}, {"yes", false, 0}, {"YES ", false, 0}, {"", false, 0}, {null, false, 0},
                            {"150", false, 150}, {" \t+150px", false, 150}, {"x150", false, 0},
                            {"99999999999999999999", false, Integer.MAX_VALUE}};
        for (Object[] row : cases) {
            PlexmondeToravin.answer = (String) row[0];
            expect(row[1], isIconLoaded());
            expect(row[2], bannerHeight());
        }
    }

    /** An exception left pending would be thrown when the native method returns. */
    private static void failuresLeaveNoException() {
        callWhatIsMissing();
        PlexmondeToravin.fails = true;
        callEverything();
        expect(0, bannerHeight());
        PlexmondeToravin.fails = false;
    }

    private static void rewardsFromAnotherThreadWaitForTheNextFrame() throws InterruptedException {
        Thread sdk = new Thread(() -> {
            PlexmondeRewardedAdmob.PlexmondeOnRewardADLoaded();
            PlexmondeRewardedAdmob.PlexmondeOnRewardAdFailedToLoad();
            PlexmondeRewardedAdmob.PlexmondeOnUserEarnedReward();
        });
        sdk.start();
        sdk.join();
        expect("", eventsAfterFrames(0));
        expect("loaded failed earned ", eventsAfterFrames(1));
    }

    /** Takes the game's library, the driver's library and the asset folder. */
    public static void main(String[] arguments) throws InterruptedException {
        System.load(arguments[0]);
        System.load(arguments[1]);
        launch(arguments[2]);
        try {
            everyCallReachesItsMethod();
            answersAreReadStrictly();
            failuresLeaveNoException();
            rewardsFromAnotherThreadWaitForTheNextFrame();
        } finally {
            shutDown();
        }
    }
}
