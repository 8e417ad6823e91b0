/*
 * Checks the make-up picker: which slots the face wears after picks in five categories, and how
 * long the icons keep the scene locked. The base fixture chooses categories and picks items by
 * number, and the tests compare the skeleton's visible slots with the expected names. Activity 4
 * has to be past its opening before an icon answers.
 */
#include "activities/salon/make_up/make_up_view.hpp"
#include "tests/support/picker_test.hpp"

namespace game {
namespace {

using enum MakeUpView::Category;
using testing::UnorderedElementsAre;

class MakeUpTest : public PickerTest {
protected:
    /// The slots of items that are on the face.
    [[nodiscard]] static std::vector<std::string> worn() {
        // The first lip and the first eyeball have names of their own, "normal" and "eye_ball", so
        // the pattern lists them beside the numbered families.
        return shownSlots(findOne<Skeleton>(), "normal|eye_ball|(eye_brow|lip|Lass|Ball|Blus|Blink_Shadow)[0-9]*");
    }
};

TEST_F(MakeUpTest, EachCategoryWearsOneItemAtATime) {
    open(4);
    EXPECT_THAT(worn(), UnorderedElementsAre("eye_brow", "normal", "Lass1", "eye_ball"));
    for (const int category : {Eyebrows, Lips, Lashes, Eyeballs, Blush}) {
        choose(category);
        // Item 2 goes on first so that the later pick has something to take off. The later number
        // differs by category, from eyebrow 6 to blush 10, so a mix-up between categories would
        // show.
        pick(category, 2);
        game.tap({935, 128});
        settle();
        pick(category, 5 + category);
    }
    EXPECT_THAT(worn(), UnorderedElementsAre("eye_brow6", "lip7", "Lass8", "Ball9", "Blus10"));

    for (const int category : {Eyebrows, Lips, Lashes, Eyeballs, Blush}) {
        choose(category);
        // There is no tap at {935, 128} this time, so item 1 must be within reach as soon as the
        // category is chosen.
        pick(category, 1);
    }
    EXPECT_THAT(worn(), UnorderedElementsAre("eye_brow", "normal", "Lass1", "eye_ball", "Blus1"));
}

TEST_F(MakeUpTest, IconsAreDeafForThreeSecondsAndThenEachHoldsTheLockForItsOwnTime) {
    game.open(4);
    game.wait(2.8);
    // At 2.8 seconds the icon is still deaf, so no page of lips may open even after settling.
    game.tap({350, 90});
    settle();
    EXPECT_THAT(page(Lips), IsEmpty());

    for (const auto& [category, seconds] : {std::pair{Eyebrows, 2.0}, {Lashes, 1.5}, {Blush, 2.2}}) {
        players::tapOn(game, picker().buttonOf(category));
        // Looks 0.1 seconds before the lock should open and again at that time, which pins each
        // duration down to a tenth of a second.
        game.wait(seconds - 0.1);
        EXPECT_TRUE(picker().isLocked()) << category;
        game.wait(0.1);
        EXPECT_FALSE(picker().isLocked()) << category;
    }
}

}  // namespace
}  // namespace game
