/*
 * Runs the note-catching game of the cash machine, from the press of its button to the closing of
 * the popup. A countdown leads into a rain of looping notes, and a touch on a visible note adds
 * kNoteValue to ATM_Amount. When the time is up, that amount goes to the wallet note by note, and
 * the last transfer offers the close button. buildNotes has to come first, since the rain and the
 * transfer use the sprites it makes.
 */
#include "activities/common/celebration.hpp"
#include "activities/common/nodes.hpp"
#include "activities/common/sounds.hpp"
#include "activities/shop/cash_machine/atm.hpp"
#include "shell/wallet.hpp"

namespace game {
namespace {

/// From the press of the button, so the countdown is part of it.
constexpr float kGameSeconds = 20;

/// A note falls again and again, each time after its wait. At most 31 falls begin within the game.
struct Fall {
    float x;
    // Seconds before every fall, the first included: with 0.5 and 5, a note sets off 0.5, 6 and
    // 11.5 seconds into the rain.
    float wait;
    float seconds;
};
constexpr std::array<Fall, 11> kFalls{{
    {197, 0.5f, 5},
    {341, 1, 4},
    {472, 3.5f, 6},
    {607, 4, 7},
    {730, 3, 5},
    {847, 1.5f, 6},
    {261, 4, 4},
    {402, 3, 6},
    {543, 2, 5},
    {664, 0.5f, 4},
    {785, 0.5f, 4},
}};
constexpr float kSky = 1200;
constexpr float kGround = -100;

constexpr Vec2 kNoteInThePopup{337, 320};
constexpr Vec2 kWallet{471, 724};
constexpr float kSecondsBetweenTransfers = 0.2f;

Action countOff(const char* voice, const char* picture) {
    return sequence(playSound(voice), changePicture(picture), delay(1));
}

}  // namespace

void ATM::buildNotes() {
    for (const Fall& fall : kFalls) Notes.push_back(addSprite(*this, kNotePicture, {fall.x, kSky}, kHidden));
    for (Sprite*& note : Flying_Notes) note = addSprite(*this, kNotePicture, kParked, {.z = 100, .visible = false});
}

void ATM::startCountdown() {
    Button_Step = Gate::Over;
    Hand->handHide();
    audio::play("machine_button.mp3");
    praiseAt(Machine_Button->position());
    after(kGameSeconds, [this] { endCatching(); });
    // The pictures' names do not tell their digits.
    const Action fourToTwo =
        sequence(countOff("4.mp3", "4_ATM.png"), countOff("3.mp3", "2ATM.png"), countOff("2.mp3", "3ATM.png"));
    // The rain starts after 0.45 + 3 * 1 = 3.45 seconds, with the last count still to come, which
    // leaves 16.55 of the 20 seconds for catching.
    ATM_Screen->run(sequence(delay(0.45f), show(), fourToTwo, call([this] { startRain(); }),
                             countOff("1.mp3", "4ATM.png"), hide()));
}

void ATM::startRain() {
    Note_Step = Gate::Open;
    for (std::size_t index = 0; index < kFalls.size(); ++index) {
        const auto [x, wait, seconds] = kFalls.at(index);
        Notes.at(index)->run(forever(sequence(delay(wait), show(), moveTo(seconds, {x, kGround}), place({x, kSky}))));
    }
}

void ATM::catchNotes(Vec2 point) {
    for (Sprite* note : Notes) {
        // A caught note is hidden but its loop runs on and shows it again at the next fall, so
        // this test keeps one fall from paying twice.
        if (!note->isVisible() || !note->contains(point)) continue;
        note->setVisible(false);
        playButtonSound();
        praiseAt(note->position());
        wallet::promise(kNoteValue);
        changeAmount(kNoteValue);
    }
}

void ATM::endCatching() {
    Note_Step = Gate::Over;
    for (Sprite* note : Notes) {
        // Hiding alone would not do, because the endless loop would show the note again.
        note->stopActions();
        note->setVisible(false);
    }
    Popup->run(popupOpening());
    // With nothing caught no transfer runs, so decrement would not get to offer the button.
    if (ATM_Amount == 0) return offerClose();
    Coin_Reduce(kWallet, ATM_Amount / kNoteValue);
    Cash_Sound = audio::loop("cashCount.mp3");
}

void ATM::Coin_Reduce(Vec2 target, int count) {
    const Action transferNextFrame = call([this] {
        after(0, increment);
        after(0, [this] { decrement(); });
    });
    for (int number = 1; number <= count; ++number) {
        Sprite& note = *Flying_Notes.at(number - 1);
        note.setPosition(kNoteInThePopup);
        // The payment goes with the start of each flight, not its end: three notes are paid at
        // about 0.2, 0.4 and 0.6 seconds.
        note.run(sequence(delay(static_cast<float>(number) * kSecondsBetweenTransfers), transferNextFrame, show(),
                          moveTo(0.5f, target), hide()));
    }
}

void ATM::increment() { wallet::payOut(kNoteValue); }

void ATM::decrement() {
    changeAmount(-kNoteValue);
    if (ATM_Amount > 0) return;
    offerClose();
    Hand->handJump({871, 568});
    audio::stop(Cash_Sound);
}

void ATM::changeAmount(int change) {
    ATM_Amount += change;
    Amount_Label->setText(format("%d", ATM_Amount));
}

void ATM::offerClose() {
    Close_Button->setVisible(true);
    Close_Step = Gate::Open;
}

void ATM::closePopup() {
    Close_Step = Gate::Over;
    Hand->handHide();
    playButtonSound();
    Popup->run(sequence(popupClosing(), call([this] { Buttons.offerNext(); })));
    after(0.3f, [this] { ViewEndParticle(*this); });
}

}  // namespace game
