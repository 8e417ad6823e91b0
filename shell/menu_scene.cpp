/*
 * Builds the main menu and routes its input. The constructor places the pictures and starts their
 * motions, lets placeIconAd decide whether the SDK's icon ad is shown, and has addGirl dress the
 * skeleton. From then on a touch goes through tap, which tests it against play_ and more_ and
 * opens the chooser or the list of other apps.
 */
#include "shell/menu_scene.hpp"

#include <array>

#include "engine/scene/director.hpp"
#include "shell/ad_bridge.hpp"
#include "shell/chooser_scene.hpp"
#include "shell/motions.hpp"
#include "shell/wardrobe_slots.hpp"

namespace game {
namespace {

constexpr int kLowestBannerForIconAd = 21;  // pixels

constexpr std::array kOutfit{"Top_1", "Goggles_1", "r_Pent_1", "l_pent_1", "l_Shoes_9", "r_Shoes_9"};

// The jump has no offset, so it ends where it began, and its negative height makes it a dip. Two
// calls, to 0.9 and back to 1, make a loop of 4 seconds.
Action dipWhileScalingTo(float scale) { return together(scaleTo(2, scale), jumpBy(2, {0, 0}, -10)); }

}  // namespace

mainScreen::mainScreen() {
    addSprite(*this, "M_BG.png", kScreenCenter);
    more_ = addSprite(*this, "More_button_ui.png", {-500, 706});
    // pulse() runs forever, so it has to be the last step of the sequence.
    more_->run(sequence(delay(2), moveTo(1, {54, 706}), pulse()));
    placeIconAd();

    play_ = addSprite(*this, "Play_Button.png", {630, -500});
    const Action wobble = sequence(elasticIn(scaleTo(1, 0.9f)), elasticOut(scaleTo(1, 1)), delay(0.5f));
    play_->run(sequence(delay(1), moveTo(1, {630, 385}), forever(wobble)));

    Sprite* headline = addSprite(*this, "Text.png", {1700, 590});
    headline->run(sequence(moveTo(1, {632, 590}), forever(sequence(dipWhileScalingTo(0.9f), dipWhileScalingTo(1)))));
    addGirl();

    listenToTouches({.began = [this](const Touch& touch) {
        tap(toLocal(touch.location));
        return true;
    }});
    listenToKeys([](Key) { director().quit(); });
    viewScale(*this);
}

void mainScreen::placeIconAd() {
    // This returns before the frame picture is added, so that no empty frame stands there without
    // an ad.
    if (!Plexmonde::isIconADLoaded() || Plexmonde::getBannerHeight() < kLowestBannerForIconAd) {
        Plexmonde::hideIconAd();
        return;
    }
    addSprite(*this, "Ad_icon.png", {940, 96}, {.z = 100});
    // The SDK draws outside our layer, so the squash under the banner has to be worked in here.
    constexpr Vec2 kSpot{940, 106};
    // With a banner a tenth as high as the device, the drop is 10.6 and the ad goes to a height of
    // 95.4.
    const float drop = kSpot.y * static_cast<float>(Plexmonde::getBannerHeight()) / Device_Resosultion_Height;
    Plexmonde::showIconAd(kSpot.x, kSpot.y - drop, 100, 100);
}

void mainScreen::addGirl() {
    Skeleton* girl = addSkeleton(*this, "dress_up.json", "dress_up.atlas", {171, 32}, {.scale = 0.9f});
    girl->setTimeScale(0.8f);
    girl->play(1, "hy", true);
    // Hiding comes first, because it clears the whole wardrobe; done after the loop, it would take
    // the outfit off again.
    hideWardrobe(*girl);
    for (const char* slot : kOutfit) girl->setSlotAlpha(slot, 1);
}

void mainScreen::tap(Vec2 point) const {
    if (play_->contains(point)) {
        audio::play("bottom_icon_click.mp3");
        director().replaceScene(level_screen::createScene());
    }
    if (more_->contains(point)) {
        audio::play("genral_click.mp3");
        Plexmonde::showMoreApps();
    }
}

}  // namespace game
