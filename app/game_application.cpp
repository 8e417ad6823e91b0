#include "app/game_application.hpp"

#include "activities/activity_list.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime.hpp"
#include "engine/scene/director.hpp"
#include "shell/ad_bridge.hpp"
#include "shell/hue_sprite.hpp"
#include "shell/pause_dialog.hpp"
#include "shell/title_scene.hpp"
#include "shell/wallet.hpp"

namespace game {
namespace {

/// However a scene is left, nothing of it may hang over into the next.
void tidyUpAfterScene() {
    wallet::settle();
    Exit_PopUp_Ad_View::endPause();
}

}  // namespace

bool GameApplication::launch() {
    if (!display().open("Quintavell", glAttributes())) return false;
    Device_Resosultion_Height = director().windowSize().y;
    director().setFrameInterval(1.f / 60);
    director().setDesignSize(kDesignSize);
    SpriteWithHue::makeProgram();
    audio::preload("bottom_icon_click.mp3");
    wallet::load();
    fillActivityTable();
    director().onSceneLeft(tidyUpAfterScene);
    director().replaceScene(lodingscreen::createScene());
    Plexmonde::showBannerAdsTop();
    // On a first start the driver takes a second or two to build its programs: the title shows meanwhile. That frame
    // only brings the title in, so the time of the build does not count for it.
    if (display().isOnScreen()) showFrame();
    renderer().compileAhead(director().windowSize());  // the size of clipping nodes' masks
    return true;
}

void GameApplication::enterBackground() { director().stopFrames(); }

void GameApplication::enterForeground() { director().startFrames(); }

GlAttributes GameApplication::glAttributes() const {
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

void GameApplication::GetBannerHeight(Node& layer) {
    if (!audio::isMusicPlaying()) {
        audio::playMusic("new_bg_toch.mp3");
        audio::setMusicVolume(0.1f);
        audio::setEffectsVolume(1.2f);
    }
    if (layer.scaleY() != 1) return;
    layer.setAnchor({0.5f, 0});
    layer.setScale({layer.scale(), 1 - static_cast<float>(Plexmonde::getBannerHeight()) / Device_Resosultion_Height});
}

void viewScale(Node& layer) {
    GameApplication::GetBannerHeight(layer);
    layer.run(forever(sequence(delay(1), call([&layer] { GameApplication::GetBannerHeight(layer); }))));
}

}  // namespace game

void loadApplication(void* /*jniEnvironment*/) {
    static std::unique_ptr<game::GameApplication> application;
    engine::log::debug("main", __func__);
    application = std::make_unique<game::GameApplication>();
}
