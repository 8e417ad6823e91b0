/*
 * Plays the contest from decorating the stage through ten photos and five votes to the pay, and
 * checks purchases, outfits, stars and the snapshot on disk. The fixture opens activity 10 and
 * taps fixed places for categories, items and the shutter, while playToPhoto lets the automatic
 * player go on until the camera is ready. A round is two photos, left contestant first, followed
 * by one vote. Snapshots are written by a background worker, so tests wait for it before they look
 * at the result.
 */
#include "activities/show/contest/contest.hpp"

#include <filesystem>

#include "engine/core/worker.hpp"
#include "engine/store/store.hpp"
#include "tests/support/game_test.hpp"

namespace game {
namespace {

using namespace stage;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

constexpr Vec2 kShutter{852, 482};
constexpr Vec2 kWatch{512, 225};
constexpr Vec2 kClose{700, 525};

class ContestTest : public GameTest {
protected:
    ContestTest() { game.open(10); }

    static const contest& scene() { return HeadlessGame::layer<contest>(); }
    /// The two contestants, then the model in the photo.
    static Skeleton& model(int index) { return *findAll<Skeleton>().at(index); }
    static std::string snapshotPath() { return store().folder() + "/snapshot.png"; }

    void openCategory(Category category) { game.tap(kDecorations[category].icon); }
    // Items are numbered from 1, as in the picture names, and thumbnails from 0.
    void tapItem(int number) { game.tap(kThumbnails.at(number - 1)); }
    void playToPhoto(int number) {
        playUntil([number] { return scene().photoNumber() == number && scene().cameraState() == Gate::Open; });
    }

    static int countShown(const std::string& picture, float left = 0, float right = 1024) {
        return static_cast<int>(std::ranges::count_if(HeadlessGame::spritesOnScreen(), [&](const Sprite* sprite) {
            // Both limits are exclusive, so a star at exactly 512 would be counted in neither
            // half.
            return sprite->picture() == picture && sprite->position().x > left && sprite->position().x < right;
        }));
    }

    static Names outfitOf(const Skeleton& skeleton) {
        return shownSlots(skeleton, ".*(Top|pent|plazo|scratch|stiker)_.*");
    }

    static Bitmap read(const std::string& path) {
        // The worker may still be writing, and a half-written picture could not be read. A failed
        // read throws at value() and ends the test.
        fileWriter().waitUntilIdle();
        std::string error;
        return readPng(path, error).value();
    }
};

TEST_F(ContestTest, OneTapBuysAndTheNextAppliesAndTheBadgeStaysAway) {
    game.setCoins(100);
    openCategory(Speakers);
    EXPECT_EQ(countShown("Coin_For_thumb.png"), 3);

    tapItem(5);
    game.wait(0.52);
    // The price of 100 has left the store at once, but the coins on show are still counting down
    // and stand halfway. The first tap only buys, so the speakers are not on stage yet.
    EXPECT_EQ(Total_Coin, 50);
    EXPECT_EQ(HeadlessGame::storedCoins(), 0);
    EXPECT_FALSE(shows("Speakers_5_contest.png"));

    tapItem(5);
    openCategory(Light);
    openCategory(Speakers);
    game.wait(1);
    EXPECT_TRUE(shows("Speakers_5_contest.png"));
    // Leaving the category and coming back must not restore the third badge, and the second tap
    // must not charge again.
    EXPECT_EQ(countShown("Coin_For_thumb.png"), 2);
    EXPECT_EQ(HeadlessGame::storedCoins(), 0);
}

TEST_F(ContestTest, CoinsThatAreStillBeingPaidBuyNothingAndAreTakenOnLeaving) {
    game.setCoins(190);
    openCategory(Light);
    tapItem(3);
    // Tapped while the coins on show are still falling from 190. What counts is the 90 that will
    // be left, which is too little for a second item at 100.
    tapItem(4);
    game.wait(0.25);
    EXPECT_TRUE(shows("Not_Enough_Coins.png"));

    game.open("chooser");
    EXPECT_EQ(HeadlessGame::storedCoins(), 90);
}

TEST_F(ContestTest, ThePopupReopensWhileClosingAndItsVideoPays) {
    game.setCoins(0);
    openCategory(Balloons);
    tapItem(3);
    game.wait(0.3);
    game.tap(kClose);
    // Comes right after the tap on close, while the popup is still going away, and must bring it
    // back with a working video button.
    tapItem(3);
    game.wait(0.3);
    game.tap(kWatch);
    game.wait(5);

    EXPECT_FALSE(shows("Not_Enough_Coins.png"));
    EXPECT_EQ(HeadlessGame::storedCoins(), kVideoPay);
}

TEST_F(ContestTest, LockedTapsCountAsPicksAndDoneClosesTheirPopup) {
    game.setCoins(0);
    for (const Category category : kBackToFront) {
        // Done must stay hidden until every category has had a pick, so this is checked before
        // each new one. The tap on a locked item counts although nothing is bought.
        EXPECT_FALSE(shows("Done_contest.png"));
        openCategory(category);
        tapItem(4);
    }
    ASSERT_TRUE(players::tapPicture(game, "Done_contest.png"));
    game.wait(2);
    EXPECT_FALSE(shows("Not_Enough_Coins.png"));

    EXPECT_FALSE(shows("display_4_contest.png"));
    game.tap(kShutter);
    game.wait(0.6);
    EXPECT_TRUE(shows("display_4_contest.png"));
}

TEST_F(ContestTest, EveryRoundHasItsOutfitsAndItsStarsWhoeverIsLiked) {
    struct Round {
        std::array<Names, 2> outfits;
        int leftStars;
        int rightStars;
        float paperX;
    };
    // The paper falls over the side with more stars, at 347 on the left and at 665 on the right: 3
    // to 5 in the first round gives 665, and 4 to 2 in the second gives 347.
    const std::vector<Round> rounds{
        {{{{"Top_1", "r_pent_8", "L_pent_8"}, {"Top_5", "R_pent_1", "L_pent_1"}}}, 3, 5, 665},
        {{{{"Top_2", "r_pent_3", "L_pent_3"}, {"Top_7", "r_pent_2", "L_pent_2"}}}, 4, 2, 347},
        {{{{"Top_3", "r_pent_10", "L_pent_10"}, {"Top_4", "r_pent_3", "L_pent_3"}}}, 5, 4, 347},
        {{{{"Top_4", "R_pent_1", "L_pent_1"}, {"Top_9", "r_pent_4", "L_pent_4"}}}, 3, 4, 665},
        {{{{"Top_5", "r_pent_6", "L_pent_6"}, {"Top_2", "r_pent_5", "L_pent_5"}}}, 5, 3, 347},
    };
    const Particles& paper = *findAll<Particles>().back();
    int photo = 0;
    for (const Round& round : rounds) {
        for (const int side : {0, 1}) {
            playToPhoto(++photo);
            EXPECT_THAT(outfitOf(model(side)), UnorderedElementsAreArray(round.outfits[side])) << photo;
            game.tap(kShutter);
            game.tap(kShutter);  // ignored
            // The photo's model must wear what the contestant of this turn wears, and the second
            // tap on the shutter must not change it.
            EXPECT_THAT(outfitOf(model(2)), UnorderedElementsAreArray(round.outfits[side])) << photo;
            game.wait(1.3);
        }
        // The left side is liked in every round, yet the right side still wins rounds one and
        // four, so the stars do not depend on the vote.
        game.tap(kSides[0].likeButton);
        game.tap(kSides[1].likeButton);  // ignored
        game.wait(1.1);
        EXPECT_EQ(countShown("Voting_star_contest.png", 0, 512), round.leftStars);
        EXPECT_EQ(countShown("Voting_star_contest.png", 512), round.rightStars);
        EXPECT_TRUE(paper.isVisible() && paper.count() > 0);
        EXPECT_EQ(paper.position().x, round.paperX);
    }
}

TEST_F(ContestTest, TheContestantsLookDifferentAndEachPhotoShowsTheRightOne) {
    const auto looksOf = [](int index) {
        return std::pair{model(index).slotAlpha("puffs"), model(index).slotAlpha("rival_hair")};
    };
    const std::array looks{std::pair{1.f, 0.f}, std::pair{0.f, 1.f}};
    for (const int photo : {1, 2, 3}) {
        playToPhoto(photo);
        game.tap(kShutter);
        // The extra parentheses keep the macro from splitting its argument at the commas inside
        // the braces.
        EXPECT_EQ((std::array{looksOf(0), looksOf(1)}), looks) << photo;
        // Photos alternate between the contestants: 1 and 3 show the first one and 2 shows the
        // other.
        EXPECT_EQ(looksOf(2), looks[photo == 2 ? 1 : 0]) << photo;
    }
}

TEST_F(ContestTest, TheSnapshotShowsTheChosenDisplayAndTheModelInHerLatestOutfit) {
    openCategory(Display);
    tapItem(2);
    playToPhoto(2);
    // This is photo 1, and it must be read before the next tap on the shutter, which overwrites
    // the same path.
    const Bitmap first = read(snapshotPath());
    game.tap(kShutter);
    const Bitmap second = read(snapshotPath());
    game.wait(0.6);
    const Bitmap screen = HeadlessGame::screen();
    // Checked before any sampling, since the points below reach as far as {260, 440} and must lie
    // inside the picture.
    ASSERT_EQ(second.width, 320);
    ASSERT_EQ(second.height, 520);
    ASSERT_TRUE(shows("display_2_contest.png"));

    const auto difference = [](const std::uint8_t* one, const std::uint8_t* other) {
        return std::abs(one[0] - other[0]) + std::abs(one[1] - other[1]) + std::abs(one[2] - other[2]);
    };
    const glm::ivec2 corner{352, 124};  // of the photo on screen, from the top left
    const glm::ivec2 sky{60, 70};
    const glm::ivec2 top{160, 245};
    for (const glm::ivec2 at : {sky, top, glm::ivec2{260, 440}, glm::ivec2{150, 330}}) {
        // A point of the snapshot is looked up on screen by adding the corner: the sky at {60, 70}
        // is at {412, 194}. The small tolerance allows for differences in drawing.
        EXPECT_LT(difference(second.at(at.x, at.y), screen.at(corner.x + at.x, corner.y + at.y)), 12) << at.y;
        EXPECT_EQ(second.at(at.x, at.y)[3], 255);
    }
    // Both photos have the same display behind them, so the sky is identical, while the top
    // differs because another contestant is shown.
    EXPECT_EQ(difference(first.at(sky.x, sky.y), second.at(sky.x, sky.y)), 0);
    EXPECT_GT(difference(first.at(top.x, top.y), second.at(top.x, top.y)), 40);
}

TEST_F(ContestTest, ASnapshotThatCannotBeWrittenIsLoggedAndPlayGoesOn) {
    // A folder that is not empty now has the name of the snapshot, so no file can be written there
    // or moved into its place.
    std::filesystem::create_directories(snapshotPath() + "/in the way");
    // Photo 3 is reached only if the two failed snapshots before it did not stop the game.
    playToPhoto(3);
    fileWriter().waitUntilIdle();
    EXPECT_THAT(game.takeLog(), Contains(HasSubstr("snapshot.png")));
}

TEST_F(ContestTest, ThePayIsOwedAsSoonAsNextAppears) {
    playUntil([] { return scene().likeState() == Gate::Over && scene().photoNumber() == 0; });
    while (!shows(kOwnNextButton)) game.wait(HeadlessGame::kFrame);
    // The coins on show have not changed when Next appears, but the tap that leaves the scene must
    // store the pay without waiting for any counting.
    EXPECT_EQ(Total_Coin, kStartingCoins);

    players::tapPicture(game, kOwnNextButton);
    EXPECT_EQ(HeadlessGame::sceneName(), "LoadingScreen");
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins + kActivityPay);
}

TEST_F(ContestTest, TheWinnerWavesOnEvenAfterAQuickLastRound) {
    playUntil([] { return shows(kOwnNextButton); });
    game.wait(5);
    // The left contestant wins the last round by 5 to 3, so it is the first model that must still
    // be waving after 5 seconds.
    EXPECT_EQ(model(0).animationOn(0), "hy");
}

}  // namespace
}  // namespace game
