/*
 * Turns pages and picks items in the shoe studio, and checks which thumbnails, pictures and tints
 * result. PickerTest supplies the steps that wait for things to settle, while the last two tests
 * touch through players and time their own waits to catch something half grown. Such leftovers
 * must not turn up beside the next choice or on the next page.
 */
#include "activities/fashion/shoes/shoes_view.hpp"
#include "engine/render/picture_cache.hpp"
#include "tests/support/picker_test.hpp"

namespace game {
namespace {

using enum ShoesDressupView::Category;

class ShoesTest : public PickerTest {
protected:
    ShoesTest() { open(5); }
};

TEST_F(ShoesTest, PagesTurnToTheEndAndBackWithTheRightArrows) {
    using Pages = std::vector<std::vector<int>>;
    // Ten heels come three to a page and ten patterns four to a page, so the last page holds one
    // and two items.
    for (const auto& [category, pages] : {std::pair{Heel, Pages{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10}}},
                                          {Pattern, Pages{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}}}}) {
        choose(category);
        const std::size_t last = pages.size() - 1;
        // Walks to the last page and back. For the heels last is 3, so turn runs from 0 to 6 and
        // the expected page goes 0, 1, 2, 3, 2, 1, 0. Each arrow must be missing at its own end.
        for (std::size_t turn = 0; turn <= 2 * last; ++turn) {
            const std::size_t expected = std::min(turn, 2 * last - turn);
            EXPECT_EQ(page(category), pages[expected]);
            EXPECT_EQ(shows("shoesdown.png"), expected < last);
            EXPECT_EQ(shows("shoesup.png"), expected > 0);
            tapAndSettle(spriteOf(turn < last ? "shoesdown.png" : "shoesup.png"));
        }
    }
}

TEST_F(ShoesTest, PictureAndTintAreIndependentAndThePatternIsNeverTinted) {
    // Tints are picked before any picture, so they have to be kept and applied to the pictures
    // chosen later.
    for (const auto& [category, item] : {std::pair{BodyColour, 2}, {HeelColour, 4}}) {
        choose(Colours);
        choose(category);
        EXPECT_FALSE(shows("shoesbutton_5.png") || shows("shoesbutton_6.png"));
        pick(category, item);
    }
    EXPECT_FALSE(shows("icon_use_1.png"));
    for (const int category : {Body, Heel, Pattern}) {
        choose(category);
        pick(category, 3);
    }
    EXPECT_EQ(spriteOf("shoebody_use_3.png").color(), rgb(174, 4, 250));
    EXPECT_EQ(spriteOf("hill_use_3.png").color(), rgb(0, 255, 66));
    EXPECT_TRUE(shows("icon_use_3.png"));
    EXPECT_EQ(spriteOf("icon_use_3.png").color(), kWhite);
    EXPECT_EQ(spriteOf(kDoneButton).position(), Vec2(938, 97));
}

TEST_F(ShoesTest, OnlyThePicturesOfThePageOnScreenAreLoadedAhead) {
    choose(Heel);
    tapAndSettle(spriteOf("shoesdown.png"));
    // Heel 6 ends the second page and heel 7 begins the third, which has not been opened.
    EXPECT_TRUE(pictures().has("hill_use_6.png"));
    EXPECT_FALSE(pictures().has("hill_use_7.png"));
}

TEST_F(ShoesTest, AColorButtonStillPoppingInDoesNotSurviveTheNextChoice) {
    game.grantReward();  // frees the lock half a second on, before the buttons have grown
    players::tapOn(game, picker().buttonOf(Colours));
    game.wait(0.55);
    choose(Body);
    EXPECT_THAT(page(Body), ElementsAre(1, 2, 3));
    EXPECT_FALSE(shows("shoesbutton_5.png") || shows("shoesbutton_6.png"));
}

TEST_F(ShoesTest, AnItemStillPoppingInDoesNotFollowOntoTheNextPage) {
    players::tapOn(game, picker().buttonOf(Pattern));
    game.wait(1.25);  // touches are served again while item 4 is still growing
    tapAndSettle(spriteOf("shoesdown.png"));
    EXPECT_THAT(page(Pattern), ElementsAre(5, 6, 7, 8));
    // Item 4 was the last to grow on the first page, so its badge must be back at scale 0 and not
    // finish growing over page two.
    EXPECT_EQ(picker().badgeOf(Pattern, 4).scale(), 0);
}

}  // namespace
}  // namespace game
