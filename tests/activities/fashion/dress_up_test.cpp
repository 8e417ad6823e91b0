/*
 * Plays the dress-up activity through its column of categories, its pages and its skeleton. browse
 * brings a category's button on screen and chooses it, wear also picks an item, and worn reads
 * back from the skeleton which wardrobe slots show. The table of families gives the expected
 * counts, so a change to the wardrobe has to be made there too.
 */
#include <numeric>

#include "activities/fashion/dress_up/dress_up_view.hpp"
#include "tests/support/picker_test.hpp"

namespace game {
namespace {

using enum GirlDressupView::Category;
using players::tapOn;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr Vec2 kColumnDown{57, 50};
constexpr Vec2 kColumnUp{57, 642};
constexpr Vec2 kNextPage{224, 62};
constexpr Vec2 kPageBefore{224, 642};
constexpr Vec2 kDone{938, 97};

// How many items a category has, how many fit on a page, and how many skeleton slots one item
// shows: 2 for trousers and shoes, which have a left and a right part.
struct Family {
    int category;
    int items;
    int pageSize;
    int slotsPerItem;
};
constexpr std::array<Family, 7> kFamilies{{{Dress, 10, 6, 1},
                                           {Top, 20, 8, 1},
                                           {Trousers, 12, 4, 2},
                                           {Shoes, 10, 8, 2},
                                           {Necklace, 10, 10, 1},
                                           {Earrings, 10, 8, 1},
                                           {Goggles, 10, 8, 1}}};

class DressUpTest : public PickerTest {
protected:
    DressUpTest() { open(7); }

    void press(Vec2 point) {
        game.tap(point);
        settle();
    }
    /// Turns the column first, if need be.
    void browse(int category) {
        // A button left of the screen belongs to the column's other page. The categories after
        // Necklace are on the lower page, so this picks the arrow that leads there.
        if (picker().buttonOf(category).position().x < 0) press(category > Necklace ? kColumnDown : kColumnUp);
        choose(category);
    }
    void wear(int category, int item) {
        browse(category);
        pick(category, item);
    }
    /// The slots of the wardrobe that show.
    [[nodiscard]] static std::vector<std::string> worn() {
        // Trousers are spelled both "Pent" and "pent" in the slot names, hence the two cases in
        // the pattern.
        return shownSlots(findOne<Skeleton>(), "(DRESS|Top|._[Pp]ent|._Shoes|Necklace|Earring|Goggles)_[0-9]+");
    }
    [[nodiscard]] static std::vector<int> buttonsInColumn() {
        std::vector<int> shown;
        for (const Family& family : kFamilies) {
            // 59 is where a button rests in the column; the narrow tolerance leaves out those that
            // are parked or still sliding.
            if (std::abs(picker().buttonOf(family.category).position().x - 59) < 0.1f) shown.push_back(family.category);
        }
        return shown;
    }
    [[nodiscard]] static std::string animation() { return findOne<Skeleton>().animationOn(0); }
};

TEST_F(DressUpTest, EveryItemCanBeReachedBoughtAndWorn) {
    // Exactly what all the priced items cost together: the 0 at the end shows that each was paid
    // for, and none twice.
    game.setCoins(6100);
    for (const auto& [category, items, pageSize, slotsPerItem] : kFamilies) {
        // Starts the activity afresh for each family, so that nothing worn before is counted.
        open(7);
        ASSERT_THAT(worn(), IsEmpty());
        browse(category);
        for (int item = 1; item <= items; ++item) {
            pick(category, item);
            EXPECT_THAT(worn(), AllOf(SizeIs(slotsPerItem), Each(testing::EndsWith(format("_%d", item))))) << category;
            // Trousers and necklaces end on a full page, so for them this also presses the arrow
            // on the last page, where there is nothing to turn to.
            if (item % pageSize == 0) press(kNextPage);
        }
        // Starts at the first item of the last page but one and goes back a page at a time. For
        // Top that is 2 * 8 + 1 - 8 = 9 and then 1; for necklaces it is -9, so a single page is
        // not turned at all.
        for (int first = (items - 1) / pageSize * pageSize + 1 - pageSize; first > 0; first -= pageSize) {
            press(kPageBefore);
            std::vector<int> expected(pageSize);
            std::iota(expected.begin(), expected.end(), first);
            EXPECT_EQ(page(category, items), expected) << category;
        }
    }
    EXPECT_EQ(HeadlessGame::storedCoins(), 0);
}

TEST_F(DressUpTest, ADressAndSeparatesReplaceEachOtherButNotTheAccessories) {
    wear(Necklace, 1);
    wear(Top, 2);
    wear(Trousers, 3);
    EXPECT_THAT(worn(), UnorderedElementsAre("Necklace_1", "Top_2", "r_Pent_3", "l_pent_3"));
    wear(Dress, 1);
    EXPECT_THAT(worn(), UnorderedElementsAre("Necklace_1", "DRESS_1"));
    wear(Top, 1);
    // The trousers that the dress replaced do not come back with the new top.
    EXPECT_THAT(worn(), UnorderedElementsAre("Necklace_1", "Top_1"));
    wear(Dress, 2);
    wear(Trousers, 1);
    EXPECT_THAT(worn(), UnorderedElementsAre("Necklace_1", "r_Pent_1", "l_pent_1"));
}

TEST_F(DressUpTest, TheColumnTurnsBetweenItsTwoPages) {
    // Up on the first page must change nothing.
    press(kColumnUp);
    EXPECT_THAT(buttonsInColumn(), ElementsAre(Dress, Top, Trousers, Shoes, Necklace));

    // The lock holds for 1 second on the way down and 2 on the way up: it is tested 0.1 seconds
    // before that and 0.05 after. The same arrow is then pressed again, which must leave the page
    // as it is, with 2 or 5 buttons.
    for (const auto& [arrow, seconds, buttons] : {std::tuple{kColumnDown, 1.0, 2}, {kColumnUp, 2.0, 5}}) {
        game.tap(arrow);
        game.wait(seconds - 0.1);
        EXPECT_TRUE(picker().isLocked());
        game.wait(0.15);
        EXPECT_FALSE(picker().isLocked());
        press(arrow);
        EXPECT_THAT(buttonsInColumn(), SizeIs(buttons));
    }
}

TEST_F(DressUpTest, AQuickChoiceAfterAPageTurnGetsNoStrayArrow) {
    choose(Shoes);
    game.tap(kNextPage);
    // Long enough for the next choice to be accepted, while the arrow of the turned shoe page may
    // still be due. Necklaces all fit on one page, so no arrow back may show.
    game.wait(0.65);
    choose(Necklace);
    EXPECT_THAT(page(Necklace), SizeIs(10));
    EXPECT_FALSE(shows("gid_Button_Up.png"));
}

TEST_F(DressUpTest, EveryFourthPickDelightsHerUnlessSheIsStillBusy) {
    choose(Top);
    for (int picks = 1; picks <= 12; ++picks) {
        tapOn(game, picker().thumbnailOf(Top, 1));
        game.wait(0.95);
        // Pick 4 starts the animation, which still runs when pick 8 comes about 3.8 seconds later,
        // so pick 8 does not start it again. It is over by the check after pick 8, and the next to
        // start it is pick 12.
        const bool isDelighted = (picks >= 4 && picks <= 7) || picks == 12;
        EXPECT_EQ(animation(), isDelighted ? "dress" : "normal") << picks;
    }
}

TEST_F(DressUpTest, DonePaysAgainAfterAFurtherDressOnly) {
    playUntil([] { return shows(kDoneButton); });
    press(kDone);
    // A new top does not bring Done back; it takes the dress that follows.
    wear(Top, 2);
    EXPECT_FALSE(shows(kDoneButton));
    wear(Dress, 2);
    press(kDone);
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins + 2 * kActivityPay);
}

}  // namespace
}  // namespace game
