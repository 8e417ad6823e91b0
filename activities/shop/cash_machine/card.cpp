/*
 * Takes the card from the table to the slot. Card_Step goes from SlidingIn to Ready, then to
 * InHand while the card is dragged. Letting go early sends it home and back to Ready, while
 * touching the slot locks it and then opens the button.
 */
#include "activities/common/slots.hpp"
#include "activities/common/sounds.hpp"
#include "activities/shop/cash_machine/atm.hpp"

namespace game {
namespace {

constexpr Vec2 kTable{864, 92};
constexpr Rect kSlot{{617, 325}, {619, 327}};

}  // namespace

void ATM::toolCome() {
    audio::play("tool_plate_come_go.mp3");
    hintAtTheSlot();
    // Ready comes only at the end of the slide, so earlier touches are ignored.
    Card.icon->run(sequence(backOut(moveTo(1, kTable)), call([this] { Card_Step = CardStep::Ready; })));
}

void ATM::hintAtTheSlot() { Hand->handoneway({919, 49}, {663, 353}, 1, 0.5f); }

void ATM::takeCard(Vec2 point) {
    Card_Step = CardStep::InHand;
    Hand->handHide();
    playButtonSound();
    Card.take(kTable);
    Card.sprite->setPosition(point);
}

void ATM::dragCard(Vec2 point) {
    Card.sprite->setPosition(point);
    if (!Card.sprite->box().intersects(kSlot)) return;

    Card_Step = CardStep::Locked;
    Card.sprite->setPosition(kSlot.center());
    audio::play("atmCardInsert.mp3");
    Card.sprite->run(animate(0.2f, numbered("Card_%d_ATM.png", 1, 4)));
    after(0.9f, [this] {
        praiseAt(Card.sprite->position());
        Hand->handJump({654, 300});
        Button_Step = Gate::Open;
    });
}

void ATM::putBackCard() {
    hintAtTheSlot();
    // The card cannot be caught in flight; it is Ready again only on landing.
    Card_Step = CardStep::Locked;
    Card.sendHome(call([this] { Card_Step = CardStep::Ready; }), backOut);
}

}  // namespace game
