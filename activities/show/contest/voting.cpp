/*
 * Holds the vote that closes each round, then either leads into the next round or ends the
 * contest. The stars come from the kVotes table, not from the player's choice. The vote relies on
 * Photo_Counter, which stays at the round's second photo until startRound or endContest changes
 * it. What a vote has shown is hidden again by clearVote behind the curtain.
 */
#include "activities/common/celebration.hpp"
#include "activities/common/purchase.hpp"
#include "activities/common/sounds.hpp"
#include "activities/show/contest/contest.hpp"

namespace game {

using namespace stage;

void contest::openVote() {
    Like_State = Gate::Open;
    for (const Contestant& contestant : Contestants) {
        contestant.likeButton->setVisible(true);
        contestant.votingPanel->setVisible(true);
    }
}

void contest::vote(Sprite& likeButton) {
    Like_State = Gate::Over;
    playButtonSound();
    likeButton.run(nudge());
    run(sequence(delay(0.5f), playSound("winner_yes.mp3")));

    // Photo 2 gives kVotes[0], 3 to 5, so the burst goes to the second side; photo 10 gives
    // kVotes[4], 5 to 3, so it goes to the first.
    const auto [first, second] = kVotes.at(Photo_Counter / 2 - 1);
    starFill(first, second);
    Paper_Burst->setPosition(kSides[first > second ? 0 : 1].paperBurst);
    Paper_Burst->run(sequence(delay(0.5f), show()));
    if (Photo_Counter == kLastPhoto) {
        endContest();
    } else {
        blackScreenCall(Photo_Counter + 1, Photo_Counter + 2);
    }
}

void contest::starFill(int first, int second) {
    const auto fill = [this](const Contestant& contestant, int count) {
        for (int number = 1; number <= count; ++number) {
            Sprite* star = contestant.stars.at(number - 1);
            // Star n appears after 0.2 * n seconds, so a full row of five takes one second.
            star->run(sequence(delay(0.2f * static_cast<float>(number)), show(),
                               call([this, star] { toolEndParticle1(*this, star->position()); })));
        }
    };
    fill(Contestants[0], first);
    fill(Contestants[1], second);
}

void contest::clearVote() {
    Paper_Burst->setVisible(false);
    for (const Contestant& contestant : Contestants) {
        contestant.likeButton->setVisible(false);
        contestant.votingPanel->setVisible(false);
        for (Sprite* star : contestant.stars) star->setVisible(false);
    }
}

void contest::blackScreenCall(int firstPhoto, int secondPhoto) {
    Fades.behindCurtain(3.5f, [this, firstPhoto, secondPhoto] {
        clearVote();
        // Dressing does not remove the old outfits, so both are hidden first. startRound comes
        // last and raises the counter to firstPhoto.
        hideSlot(1);
        hideSlot(2);
        Show_Character_Body_SlotModelPhoto(firstPhoto);
        Show_Character_Body_SlotModelPhoto(secondPhoto);
        startRound();
    });
}

void contest::endContest() {
    Photo_Counter = 0;
    Fades.behindCurtain(2, [this] {
        clearVote();
        Result_Banner->setVisible(true);
    });
    Contestants[1].model->run(
        sequence(delay(4), call([this] { Result_Banner->setVisible(false); }), moveTo(0.5f, {1500, 168})));
    // The first contestant is always the one crowned, which agrees with kVotes: she leads by three
    // rounds to two and by 20 stars to 18. crownWinner runs after 4 + 0.5 + 0.5 = 5 seconds.
    Contestants[0].model->run(
        sequence(delay(4), moveTo(0.5f, {498, 172}), delay(0.5f), call([this] { crownWinner(); })));
}

void contest::crownWinner() {
    constexpr float kSecondsToCheers = 0.3f;
    Skeleton& winner = *Contestants[0].model;
    winner.stopActions();  // after a quick round, the end of her show would stop her waving
    winner.play(0, "hy", true);
    Buttons.offerNext();
    Coins.Coin_Plus(Wallet_Label->position(), kCoinsPerPayment, kSecondsToCheers);
    after(kSecondsToCheers, [this] { ViewEndParticle(*this); });
}

}  // namespace game
