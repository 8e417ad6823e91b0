#include "activities/shop/cash_machine/atm.hpp"

#include "activities/common/celebration.hpp"
#include "shell/loading_scene.hpp"
#include "shell/pause_dialog.hpp"
#include "shell/wallet.hpp"

namespace game {
namespace {

constexpr Setup kHidden{.visible = false};
constexpr int kFirstActivity = 1;

TextStyle digits(float size) {
    return {.font = "vestrano_gogono_cocoa_mochi.ttf", .size = size, .color = rgb(252, 196, 50)};
}

}  // namespace

ATM::ATM() {
    for (const char* sound : {"atmCardInsert.mp3", "cheer.mp3", "cashCount.mp3"}) audio::preload(sound);
    buildMachine();
    buildNotes();
    buildPopup();
    buildControls();
    toolCome();
    pauseOnAnyKey();
}

void ATM::buildMachine() {
    addSprite(*this, "BG_ATM.png", kScreenCenter);
    addSprite(*this, "Coin_panel.png", {512, 740});
    add(std::make_unique<wallet::BalanceLabel>(digits(27)), {525, 744});
    Machine_Button = addSprite(*this, "Button_ATM.png", {610, 336});
    Card.icon = addSprite(*this, "Card_ATM.png", {1500, 92});
    Card.sprite = addSprite(*this, "Card_1_ATM.png", {0, 0}, kHidden);
    ATM_Screen = addSprite(*this, "4_ATM.png", {446, 511}, kHidden);
}

void ATM::buildPopup() {
    Popup = add(std::make_unique<Layer>(), {0, 0}, {.scale = 0});
    addSprite(*Popup, "black_BG_ATM.png", kScreenCenter);
    addSprite(*Popup, "Popup_ATM.png", kScreenCenter);
    Close_Button = addSprite(*Popup, "close_Button_ATM.png", {827, 606}, kHidden);
    addSprite(*Popup, "Text_ATM.png", {512, 510});
    addSprite(*Popup, "Not_ATM.png", {512, 314});
    Amount_Label = addLabel(*Popup, "0", digits(80), {563, 299});
}

void ATM::buildControls() {
    Hand = add(std::make_unique<PointingHand>(), {0, 0}, kHidden);
    More_Button = addSprite(*this, "More_button.png", {54, 692});
    Level_Button = addSprite(*this, "LEvel_button_tattoo.png", {54, 576});
    Next_Button = addSprite(*this, "Nxt_button.png", {-200, 452});
}

void ATM::touchBegan(Vec2 point) {
    if (Level_Button->contains(point)) {
        click();
        Exit_PopUp_Ad_View::pauseGame();
    }
    if (More_Button->contains(point)) {
        click();
        Plexmonde::showMoreApps();
    }
    if (Next_Button->contains(point)) {
        click();
        LoadingScreen::leaveFor(kFirstActivity);
    }
    if (Card_Step == CardStep::Ready && Card.icon->contains(point)) takeCard(point);
    if (Button_Step == Gate::Open && Machine_Button->contains(point)) startCountdown();
    if (Note_Step == Gate::Open) catchNotes(point);
    if (Close_Step == Gate::Open && Close_Button->contains(point)) closePopup();
}

void ATM::touchMoved(Vec2 point, const Touch& /*touch*/) {
    if (Card_Step == CardStep::InHand) dragCard(point);
}

void ATM::touchEnded(Vec2 /*point*/) {
    if (Card_Step == CardStep::InHand) putBackCard();
}

void ATM::click() { audio::play("button_tap_new.mp3"); }

void ATM::praiseAt(Vec2 point) { toolEndParticle(*this, point, "ToolComplete1.plist"); }

}  // namespace game
