/*
 * Turns touches and the back key over an activity into what its buttons do. The level button and
 * the back key both open the pause dialog, Next goes through the loading scene to the activity
 * after this one, and More shows the other apps. Touches are heard from the start, the back key
 * from 1.5 seconds on. Flying coins are left to coins_.
 */
#include "shell/wallet_panel.hpp"

#include "shell/ad_bridge.hpp"
#include "shell/loading_scene.hpp"
#include "shell/pause_dialog.hpp"
#include "shell/wallet.hpp"

namespace game {
namespace {

TextStyle balanceStyle() { return {.font = "Arial Rounded Bold.ttf", .size = 30, .bold = true}; }

void Tap_Sound() { audio::play("tapbutton.mp3"); }

}  // namespace

coin_panal::coin_panal()
    : Next_Btn(addSprite(*this, "next_button.png", {955, -300})),
      Level_Btn(addSprite(*this, "LEvel_button_tattoo.png", {755, 704})),
      More_Btn(addSprite(*this, "Moregames.png", {855, 704})),
      Coin_Icon(addSprite(*this, "Coin_Button.png", {500, 741})),
      Coin_Label(add(std::make_unique<wallet::BalanceLabel>(balanceStyle()), {510, 745})),
      Key_Guard(add(std::make_unique<Node>())),
      coins_(*this, kFarAway) {
    listenToTouches({.began = [this](const Touch& touch) {
        tap(toLocal(touch.location));
        return true;
    }});
    after(1.5f, [this] { EnabledKeyBack(); });
}

void coin_panal::Coin_Reduce(Vec2 target, int count) {
    // The start follows the icon, which an activity may move: while the icon is at its first x of
    // 500, the coins set off from 416.
    coins_.Coin_Reduce({Coin_Icon->position().x - 84, 744}, target, count);
}

void coin_panal::tap(Vec2 point) {
    // A button that is still moving counts as missed, so the tap goes on to the next test.
    const auto isHit = [point](const Sprite* button) { return button->contains(point) && !button->isRunningActions(); };
    if (isHit(Level_Btn)) {
        Tap_Sound();
        Replace_Level();
    } else if (isHit(Next_Btn)) {
        Tap_Sound();
        Replace_Next();
    } else if (isHit(More_Btn)) {
        Tap_Sound();
        Plexmonde::showMoreApps();
    }
}

void coin_panal::EnabledKeyBack() {
    listenToKeys([this](Key key) {
        // Key_Guard is an empty node that serves as a timer: while its delay of 2 seconds runs, a
        // further press of Back is ignored.
        if (key != Key::Back || Key_Guard->isRunningActions()) return;
        Replace_Level();
        Key_Guard->run(delay(2));
    });
}

void coin_panal::Replace_Level() { Exit_PopUp_Ad_View::pauseGame(); }

void coin_panal::Replace_Next() { LoadingScreen::leaveFor(LEVELNO + 1); }

}  // namespace game
