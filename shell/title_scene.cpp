/*
 * Runs the title as a chain in which each step starts the next. The logo's sequence ends in
 * progressbar_fill_start, whose timer calls progress_done to reveal the picture, and the tick that
 * finds it complete slides both buttons in. Until then the buttons wait at negative heights, below
 * the scene. A touch goes through tap, which tests it against the buttons wherever they are at
 * that moment.
 */
#include "shell/title_scene.hpp"

#include "engine/scene/director.hpp"
#include "shell/ad_bridge.hpp"
#include "shell/menu_scene.hpp"
#include "shell/motions.hpp"

namespace game {
namespace {

constexpr const char* kRevealTimer = "progress_done";
constexpr const char* kTapSound = "particals sound 2_FINAL.mp3";

}  // namespace

lodingscreen::lodingscreen() {
    addSprite(*this, kBackdrop, kScreenCenter);
    picture_ = add(std::make_unique<ProgressBar>("Loading_Screen_Portrait_Pic.png", Vec2{1, 0}, Vec2{0, 1}), {1, 319},
                   {.anchor = Vec2{0, 0.5f}, .visible = false});
    Sprite* title = addSprite(*this, "Loading_Screen_Portrait_Tittle.png", {763, 446});
    moreGames_ = addSprite(*this, "Loading_Screen_More_Games_Button.png", {900, -120});
    moreGames_->run(pulse(1.02f, 1));
    play_ = addSprite(*this, "Loading_Screen_play_button.png", {674, -200});

    constexpr Vec2 kEdgeOn{0, 1};
    title->setScale(kEdgeOn);
    // After a wait of 1 second the width goes to 1, back to 0 and to 1 again, half a second each,
    // so the reveal starts 2.5 seconds in.
    title->run(sequence(delay(1), scaleTo(0.5f, 1), scaleTo(0.5f, kEdgeOn), scaleTo(0.5f, 1),
                        call([this] { progressbar_fill_start(); })));

    listenToTouches({.began = [this](const Touch& touch) {
        tap(touch.location);
        return true;
    }});
}

void lodingscreen::progressbar_fill_start() {
    schedule({.interval = 0.1f, .name = kRevealTimer}, [this] { progress_done(); });
}

void lodingscreen::progress_done() {
    picture_->setVisible(true);
    // From 0, fifty ticks of 2 reach 100, and the next tick takes the other path: about 5 seconds
    // in all. The timer has to be stopped there, or every later tick would start the slides again.
    if (picture_->percentage() < 100) {
        picture_->setPercentage(picture_->percentage() + 2);
        return;
    }
    unschedule(kRevealTimer);
    moreGames_->run(backOut(moveTo(1, {900, 136})));
    play_->run(backOut(moveTo(1, {674, 136})));
}

void lodingscreen::tap(Vec2 point) const {
    if (play_->contains(point)) {
        Plexmonde::ShowOverlayAD();
        audio::play(kTapSound);
        director().replaceScene(mainScreen::createScene());
    }
    if (moreGames_->contains(point)) {
        audio::play(kTapSound);
        Plexmonde::showMoreApps();
    }
}

}  // namespace game
