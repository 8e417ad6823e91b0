/*
 * Builds the cash machine's scene and passes each touch to the part whose step allows it. The
 * card, the button, the notes and the close button each have a step of their own: the card in the
 * slot opens the button, whose press starts the countdown. Sprites are added from back to front,
 * with the popup over the machine and the hand over both.
 */
#include "activities/shop/cash_machine/atm.hpp"

#include "activities/common/celebration.hpp"
#include "activities/common/nodes.hpp"

namespace game {
namespace {

constexpr int kFirstActivity = 1;

}  // namespace

ATM::ATM() {
    for (const char* sound : {"atmCardInsert.mp3", "cheer.mp3", "cashCount.mp3"}) audio::preload(sound);
    buildMachine();
    buildNotes();
    buildPopup();
    buildControls();
    // Comes after the building, since it moves the card and points the hand, which must exist by
    // now.
    toolCome();
    pauseOnAnyKey();
}

void ATM::buildMachine() {
    addSprite(*this, "BG_ATM.png", kScreenCenter);
    addWalletPlate(*this);
    Machine_Button = addSprite(*this, "Button_ATM.png", {610, 336});
    Card.icon = addSprite(*this, "Card_ATM.png", {1500, 92});
    Card.sprite = addSprite(*this, "Card_1_ATM.png", {0, 0}, kHidden);
    ATM_Screen = addSprite(*this, "4_ATM.png", {446, 511}, kHidden);
}

void ATM::buildPopup() {
    Popup = addLayer(*this, {0, 0}, kCollapsed);
    addSprite(*Popup, "black_BG_ATM.png", kScreenCenter);
    addSprite(*Popup, "Popup_ATM.png", kScreenCenter);
    Close_Button = addSprite(*Popup, "close_Button_ATM.png", {827, 606}, kHidden);
    addSprite(*Popup, "Text_ATM.png", {512, 510});
    addSprite(*Popup, "Not_ATM.png", {512, 314});
    Amount_Label = addLabel(*Popup, "0", goldenDigits(80), {563, 299});
}

void ATM::buildControls() {
    Hand = add(std::make_unique<PointingHand>(), {0, 0}, kHidden);
    Buttons = OwnButtons(*this, "LEvel_button_tattoo.png");
}

void ATM::touchBegan(Vec2 point) {
    Buttons.tap(point, kFirstActivity);
    if (Card_Step == CardStep::Ready && Card.icon->contains(point)) takeCard(point);
    if (Button_Step == Gate::Open && Machine_Button->contains(point)) startCountdown();
    if (Note_Step == Gate::Open) catchNotes(point);
    if (Close_Step == Gate::Open && Close_Button->contains(point)) closePopup();
}

void ATM::touchMoved(Vec2 point, const Touch& /*touch*/) {
    if (Card_Step == CardStep::InHand) dragCard(point);
}

void ATM::touchEnded(Vec2 /*point*/) {
    // A card that has reached the slot is Locked by then, so lifting the finger leaves it there.
    if (Card_Step == CardStep::InHand) putBackCard();
}

void ATM::praiseAt(Vec2 point) { toolEndParticle(*this, point, "ToolComplete1.plist"); }

}  // namespace game
