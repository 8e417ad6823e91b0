/*
 * Fills a bar between two activities and then opens the one that LEVELNO names. The constructor
 * swaps the banner and icon ads for a rectangle in the centre, builds the picture and starts one
 * named timer. Each tick goes to progress_done, which steps the bar until it is full, then stops
 * the timer, puts the top banner back and opens the activity. An activity comes in through
 * leaveFor, which must set LEVELNO before that last tick reads it.
 */
#include "shell/loading_scene.hpp"

#include "engine/scene/director.hpp"
#include "shell/activity_table.hpp"
#include "shell/ad_bridge.hpp"
#include "shell/motions.hpp"

namespace game {
namespace {

constexpr const char* kFillTimer = "progress_done";
constexpr float kWaitBeforeFilling = 0.5f;

}  // namespace

void LoadingScreen::leaveFor(int activity) {
    Plexmonde::removePlexmondeRewardListener();
    LEVELNO = activity;
    director().replaceScene(createScene());
}

LoadingScreen::LoadingScreen() : bar_(*this) {
    Plexmonde::hideBannerAds();
    Plexmonde::hideIconAd();
    Plexmonde::showRectangleBanner(Plexmonde::rectangleBannerPostion::Center);

    addSprite(*this, "Bg_load.png", kScreenCenter, {.z = -1});
    bar_.frame().setPosition({-500, LoadingBar::kPlace.y});
    bar_.frame().run(sequence(delay(kWaitBeforeFilling), elasticInOut(moveTo(0.2f, LoadingBar::kPlace))));
    addSprite(*this, "loading_anim_1.png", {512, 67})
        ->run(forever(
            animate(0.3f, {"loading_anim_1.png", "loading_anim_2.png", "loading_anim_3.png", "loading_anim_4.png"})));
    more_ = addSprite(*this, "More_button_ui.png", {58, 65}, {.z = 8});
    more_->run(pulse());

    constexpr float kStep = LoadingBar::kSecondsPerStep;
    schedule({.interval = kStep, .delay = kWaitBeforeFilling + kStep, .name = kFillTimer}, [this] { progress_done(); });
    const auto began = [this](const Touch& touch) {
        tap(toLocal(touch.location));
        return true;
    };
    listenToTouches({.began = began, .swallows = true});
}

void LoadingScreen::progress_done() {
    // The tick that makes the bar full returns here too, so the full bar stays for one more
    // interval before the scene changes.
    if (!bar_.isFull()) {
        bar_.step();
        return;
    }
    unschedule(kFillTimer);
    // With 0 there is nothing to open: the timer is already stopped, and the scene stays as it is,
    // rectangle banner included.
    if (LEVELNO == 0) return;
    Plexmonde::hideRectangleBanner();
    Plexmonde::showBannerAdsTop();
    openCurrentActivity();
}

void LoadingScreen::tap(Vec2 point) const {
    if (!more_->contains(point)) return;
    audio::stopAllEffects();
    audio::play("button_touch.mp3");
    more_->run(nudge());
    Plexmonde::showMoreApps();
}

}  // namespace game
