/*
 * Plays the cash machine from the card to the payout and checks its gates, its notes and the
 * coins. The card must be swallowed before the button works; the button starts a countdown, notes
 * fall and are caught by taps, and a popup then transfers the caught sum. The fixture opens
 * activity 13 and reads the caught sum from the label on screen. Gates go from NotYet through Open
 * to Over.
 */
#include "activities/shop/cash_machine/atm.hpp"
#include "tests/support/game_test.hpp"

namespace game {
namespace {

using namespace players;

constexpr Vec2 kTable{864, 92};
constexpr Vec2 kButton{610, 336};

class CashMachineTest : public GameTest {
protected:
    CashMachineTest() { game.open(13); }

    static ATM& machine() { return HeadlessGame::layer<ATM>(); }
    static int amount() { return std::stoi(machine().amountLabel().text()); }

    void pressTheButton() {
        playUntil([] { return machine().buttonStep() == Gate::Over; });
    }
    void catchNotesWorth(int coins) {
        // The sum must be one that the label really shows on its way up. Notes are worth 20, so 80
        // and 120 are reached and 90 would never be.
        playUntil([coins] { return amount() == coins; });
    }
    void waitForThePopup() {
        while (machine().noteStep() != Gate::Over) game.wait(HeadlessGame::kFrame);
    }
};

TEST_F(CashMachineTest, ADroppedCardFliesBackAndOnlyASwallowedOneArmsTheButton) {
    game.wait(1.1);
    pressAt(game, kTable);
    game.move({300, 300});
    game.up();
    // The card is still flying back, so this tap must not take it.
    tapAt(game, kTable);
    EXPECT_FALSE(shows("Card_ATM.png"));
    game.wait(0.5);
    EXPECT_TRUE(shows("Card_ATM.png"));

    pressAt(game, kTable);
    game.move({660, 265});
    game.move({300, 300});
    // The card was swallowed at {660, 265}. It sits at its slot and no longer follows the finger
    // to {300, 300}.
    EXPECT_EQ(spriteOf("Card_1_ATM.png").position(), Vec2(618, 326));
    game.wait(0.7);
    tapAt(game, kButton);
    // The button is dead 0.7 seconds after the swallowing and works at 0.9.
    EXPECT_EQ(machine().buttonStep(), Gate::NotYet);
    game.wait(0.2);
    tapAt(game, kButton);
    EXPECT_EQ(machine().buttonStep(), Gate::Over);
}

TEST_F(CashMachineTest, CountsDownAndWithNothingCaughtCanBeClosedAtOnce) {
    pressTheButton();
    for (const auto& [voice, picture] :
         {std::pair{"4.mp3", "4_ATM.png"}, {"3.mp3", "2ATM.png"}, {"2.mp3", "3ATM.png"}, {"1.mp3", "4ATM.png"}}) {
        // Cleared each second, so that exactly one voice is expected per step.
        game.takeSounds();
        game.wait(1);
        EXPECT_THAT(game.takeSounds(), ElementsAre(voice));
        EXPECT_TRUE(shows(picture));
    }
    game.wait(15.8);
    EXPECT_EQ(machine().noteStep(), Gate::Open);
    game.wait(0.5);

    EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());
    EXPECT_FALSE(shows(kOwnNextButton));
    ASSERT_TRUE(tapPicture(game, "close_Button_ATM.png"));
    game.wait(0.4);
    EXPECT_TRUE(shows(kOwnNextButton));
    EXPECT_EQ(Total_Coin, kStartingCoins);
}

TEST_F(CashMachineTest, OneTapCatchesOverlappingNotesAndEachOnlyOnce) {
    pressTheButton();
    // The times are those of the countdown, a pause and 2.5 seconds of falling. A note drops 1300
    // units from 1200 in 4 seconds, so it is now at 1200 - 812.5 = 387.5, the height that is
    // tapped below.
    game.wait(3.45 + 0.5 + 2.5);  // the last two notes fall side by side, and are now well on screen
    const Vec2 overlap{725, 1200 - 1300 * 2.5 / 4};
    tapAt(game, overlap);
    EXPECT_EQ(amount(), 40);
    tapAt(game, overlap);
    EXPECT_EQ(amount(), 40);
}

TEST_F(CashMachineTest, EveryNoteMakesOneStoredTransferEvenWithinOneLongFrame) {
    catchNotesWorth(120);
    waitForThePopup();
    game.wait(0.3);
    EXPECT_EQ(Total_Coin, 520);
    // The whole sum is stored at once, 500 + 120, while the coins on show rise note by note: the
    // first 20 have moved, which leaves 100 on the label.
    EXPECT_EQ(HeadlessGame::storedCoins(), 620);
    EXPECT_EQ(amount(), 100);
    EXPECT_THAT(soundBoard().soundingLoops(), ElementsAre("cashCount.mp3"));
    EXPECT_FALSE(shows("close_Button_ATM.png"));

    // The other five notes all fall due within this single frame. Each must still be moved once,
    // with nothing paid twice or left on the label.
    game.stall(1.5);
    game.wait(0.1);
    EXPECT_EQ(HeadlessGame::storedCoins(), 620);
    EXPECT_EQ(amount(), 0);
    EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());
    EXPECT_TRUE(shows("close_Button_ATM.png"));
}

TEST_F(CashMachineTest, PausingHoldsTheClockAndLeavingPaysWhatWasCaught) {
    catchNotesWorth(80);
    game.back();
    // Longer than the notes would fall without a pause, yet the gate is still open.
    game.wait(30);
    EXPECT_EQ(machine().noteStep(), Gate::Open);

    ASSERT_TRUE(tapPicture(game, "Yes_button.png"));
    game.wait(0.1);
    EXPECT_EQ(HeadlessGame::sceneName(), "level_screen");
    EXPECT_EQ(HeadlessGame::storedCoins(), 580);
}

}  // namespace
}  // namespace game
