#include "shell/pause_dialog.hpp"

#include <climits>

#include "engine/scene/director.hpp"
#include "shell/ad_bridge.hpp"
#include "shell/chooser_scene.hpp"

namespace game {

void Exit_PopUp_Ad_View::pauseGame() {
    if (open_check != 0) return;
    audio::pauseAllEffects();
    audio::pauseMusic();
    director().pause();
    // A finger that is already down lets go of what it drags, so that nothing goes on under the dialog.
    director().input().releaseAny();
    // An activity's popups have a high z and its hint hand a global one; the dialog must top both.
    Node* dialog = director().scene()->content()->add(std::make_unique<Exit_PopUp_Ad_View>(), {0, 0}, {.z = INT_MAX});
    dialog->setGlobalZ(std::numeric_limits<float>::max());
}

void Exit_PopUp_Ad_View::endPause() {
    if (open_check == 0) return;
    open_check = 0;
    audio::resumeAllEffects();
    audio::resumeMusic();
    director().resume();
}

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
    Plexmonde::hideIconAd();
    Plexmonde::hideBannerAds();
    Plexmonde::showRectangleBanner(Plexmonde::rectangleBannerPostion::Center);
    open_check = 1;

    addSprite(*this, "BG.png", kScreenCenter);
    addSprite(*this, "Panel_exit_pop.png", {473, 123});
    addButton(*this, "Yes_button.png", {950, 600})->on(Button::Phase::Began, leave);
    addButton(*this, "No_button.png", {950, 450})->on(Button::Phase::Began, [this] { playOn(); });
    addButton(*this, "More_button_ui.png", {950, 300})->on(Button::Phase::Began, Plexmonde::showMoreApps);
    // Under a banner the backdrop is squashed with the scene, so its box alone would not keep out every touch.
    listenToTouches({.began = [this](const Touch&) { return isVisible(); }, .swallows = true});
}

void Exit_PopUp_Ad_View::leave() {
    audio::stopAllEffects();
    endPause();
    Plexmonde::showBannerAdsTop();
    Plexmonde::hideRectangleBanner();
    Plexmonde::removePlexmondeRewardListener();
    director().replaceScene(level_screen::createScene());
}

void Exit_PopUp_Ad_View::playOn() {
    endPause();
    Plexmonde::hideRectangleBanner();
    Plexmonde::showBannerAdsTop();
    setVisible(false);
}

}  // namespace game
