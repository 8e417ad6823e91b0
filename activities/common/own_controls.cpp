/*
 * Supplies the wallet plate, popup motions and side buttons for activities that do without the
 * wallet panel. OwnButtons creates its three sprites once, and the activity forwards the start of
 * each touch to tap.
 */
#include "activities/common/own_controls.hpp"

#include "activities/common/sounds.hpp"
#include "shell/ad_bridge.hpp"
#include "shell/loading_scene.hpp"
#include "shell/pause_dialog.hpp"
#include "shell/wallet.hpp"

namespace game {

TextStyle goldenDigits(float size) {
    return {.font = "vestrano_gogono_cocoa_mochi.ttf", .size = size, .color = rgb(252, 196, 50)};
}

Label* addWalletPlate(Node& activity) {
    addSprite(activity, "Coin_panel.png", {512, 740});
    return activity.add(std::make_unique<wallet::BalanceLabel>(goldenDigits(27)), {525, 744});
}

Action popupOpening() { return sequence(playSound("popup_open.mp3"), scaleTo(0.2f, 1)); }

Action popupClosing() { return sequence(playSound("popup_close.mp3"), scaleTo(0.2f, 0)); }

// Next starts at the height of its final place but at x -200, left of the column, where a touch on
// the column does not meet it.
OwnButtons::OwnButtons(Node& activity, const std::string& levelPicture)
    : More_Button(addSprite(activity, "More_button.png", {54, 692})),
      Level_Button(addSprite(activity, levelPicture, {54, 576})),
      Next_Button(addSprite(activity, "Nxt_button.png", {-200, 452})) {}

// The buttons are tested by their boxes alone, so Next is kept from answering by its position, not
// by a flag.
void OwnButtons::tap(Vec2 point, int nextActivity) const {
    if (Level_Button->contains(point)) {
        playButtonSound();
        Exit_PopUp_Ad_View::pauseGame();
    }
    if (More_Button->contains(point)) {
        playButtonSound();
        Plexmonde::showMoreApps();
    }
    if (Next_Button->contains(point)) {
        playButtonSound();
        LoadingScreen::leaveFor(nextActivity);
    }
}

// Slides nothing: the button jumps from x -200 to 54, and tap can find it from then on.
void OwnButtons::offerNext() const { Next_Button->setPosition({54, 452}); }

}  // namespace game
