// The native half of BridgeTest.java: it plays the host that runs the game's frames.

#include <jni.h>

#include "engine/application.hpp"
#include "engine/java/java_host.hpp"
#include "engine/runtime.hpp"
#include "engine/scene/director.hpp"
#include "shell/ad_bridge.hpp"
#include "tools/headless/temporary_folder.hpp"

namespace {

using game::Plexmonde;

// Owns the engine for one launch and also listens for rewards. Its clock stands still at 0, so the
// frames depend on no real time.
struct Host final : game::PlexmondeRewardListener {
    explicit Host(const char* assetFolder)
        : runtime({.assetFolder = assetFolder, .writableFolder = folder.path(), .frameSize = {1920, 1080}, .clock = [] {
                       return 0.0;
                   }}) {}

    void onRewardAdLoaded() override { events += "loaded "; }
    void onRewardAdFailedToLoad() override { events += "failed "; }
    void onUserEarnedReward() override { events += "earned "; }

    // Declared before the runtime, which is given its path: the folder is made first and removed
    // last.
    game::TemporaryFolder folder;
    engine::Runtime runtime;
    // One word for each callback, in order of arrival, with a space after it.
    std::string events;
};

// Made by launch and dropped by shutDown. Reading the events goes through it, so that is allowed
// only between the two.
std::unique_ptr<Host> host;

}  // namespace

extern "C" {

/// Keeps the virtual machine from finding the game's function of this name through this library, and running it twice.
JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) { return JNI_VERSION_1_6; }

JNIEXPORT void Java_BridgeTest_launch(JNIEnv* env, jclass, jstring assetFolder) {
    // The virtual machine lends these characters until they are released, so the host is built in
    // between.
    const char* path = env->GetStringUTFChars(assetFolder, nullptr);
    host = std::make_unique<Host>(path);
    env->ReleaseStringUTFChars(assetFolder, path);
    engine::Application::current().launch();
    Plexmonde::setPlexmondeRewardListener(host.get());
}

/// Often enough that the checker would complain of local references that are not freed.
JNIEXPORT void Java_BridgeTest_callEverything(JNIEnv*, jclass) {
    for (int round = 0; round < 100; ++round) {
        // Only the call matters here, and std::ignore drops the answer on purpose.
        std::ignore = Plexmonde::isIconADLoaded();
        std::ignore = Plexmonde::isOverlayADLoaded();
        std::ignore = Plexmonde::getBannerHeight();
        Plexmonde::ShowOverlayAD();
        Plexmonde::showMoreApps();
        Plexmonde::showRewardAds();
        Plexmonde::showBannerAdsTop();
        Plexmonde::showBannerAdsBottom();
        Plexmonde::hideBannerAds();
        Plexmonde::showInterstitialAds();
        Plexmonde::showRectangleBanner(Plexmonde::rectangleBannerPostion::Center);
        Plexmonde::hideRectangleBanner();
        Plexmonde::showIconAd(940, 106, 100, 100);
        Plexmonde::hideIconAd();
    }
}

JNIEXPORT void Java_BridgeTest_callWhatIsMissing(JNIEnv*, jclass) {
    // Three lookups that miss in different ways: an unknown method, moreApps asked for as a method
    // that returns a string, and an unknown class. A Java exception left pending by one of them
    // would be thrown in the Java caller on return.
    engine::java().callVoid("com/sdk/plexmonde/PlexmondeToravin", "noSuchMethod", {});
    engine::java().callString("com/sdk/plexmonde/PlexmondeToravin", "moreApps");
    engine::java().callVoid("no/such/Class", "moreApps", {});
}

JNIEXPORT jboolean Java_BridgeTest_isIconLoaded(JNIEnv*, jclass) { return Plexmonde::isIconADLoaded(); }

JNIEXPORT jint Java_BridgeTest_bannerHeight(JNIEnv*, jclass) { return Plexmonde::getBannerHeight(); }

JNIEXPORT jstring Java_BridgeTest_eventsAfterFrames(JNIEnv* env, jclass, jint frames) {
    // The events are not cleared by reading, so a later call returns the earlier words as well.
    // With 0 frames it only reads.
    for (; frames > 0; --frames) engine::director().tick();
    return env->NewStringUTF(host->events.c_str());
}

JNIEXPORT void Java_BridgeTest_shutDown(JNIEnv*, jclass) { host.reset(); }
}
