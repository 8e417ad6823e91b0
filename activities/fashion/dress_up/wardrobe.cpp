/*
 * Describes the clothes to the picker and translates a category and an item number into the girl's
 * slots. `table` puts the picker's data together from small builders, and `wear` walks the same
 * table to hide what a new item replaces before it shows the item. The item counts therefore
 * decide both what the picker offers and how many slots are cleared, and they must match the slots
 * that `slotsOf` names.
 */
#include "activities/fashion/dress_up/wardrobe.hpp"

#include "activities/common/slots.hpp"

namespace game::wardrobe {
namespace {

using Category = GirlDressupView::Category;
using enum GirlDressupView::Category;
using picker::kAtOnce;

constexpr float kFirstPop = 0.5f;
constexpr int kLastTrousersWithCapitalP = 5;

/// Places in reading order, two to a row.
std::vector<Vec2> twoColumns(Vec2 topLeft, Vec2 pitch, int rows) {
    std::vector<Vec2> places;
    // `column` steps downwards, so a positive pitch.y leads down. The dresses' {175, 520} with
    // pitch {100, 170} gives (175, 520), (275, 520), (175, 350), (275, 350) and so on.
    for (const Vec2 left : picker::column(topLeft, pitch.y, rows)) {
        places.push_back(left);
        places.emplace_back(left.x + pitch.x, left.y);
    }
    return places;
}

std::vector<Vec2> eightPlaces() { return twoColumns({170, 530}, {110, 120}, 4); }

// The next arrow shows at the moment touches are let in again. Page 0 has no page before it, so
// the up arrow keeps `kNever`.
picker::Entrance opening(float seconds) { return {.firstPop = kFirstPop, .nextArrow = seconds, .lock = seconds}; }

// The default 10 items on 6 places make two pages, of 6 and 4, hence one entry each in `forward`
// and `back`.
picker::Category dresses() {
    return {.number = Dress,
            .thumbnails = "Dress_Thumb_%d.png",
            .places = twoColumns({175, 520}, {100, 170}, 3),
            .opening = opening(2),
            .forward = {{.firstPop = 0.2f, .upArrow = 1.2f, .lock = 1.2f}},
            .back = {{.nextArrow = 1.2f, .lock = 1.2f}},
            .burst = "facenewpart.plist",
            .burstPoint = {644, 448}};
}

/// Gives a category its turns between three pages.
picker::Category onThreePages(picker::Category category, float lock) {
    // `forward` begins with page 1 and `back` with page 0, so the middle page is the first entry
    // here and the second one below. It has both arrows: the one that leads on in the same
    // direction is there at once, the other follows after 1.2 s.
    category.forward = {{.nextArrow = kAtOnce, .upArrow = 1.2f, .lock = lock}, {.upArrow = kAtOnce, .lock = lock}};
    category.back = {{.nextArrow = kAtOnce, .lock = lock}, {.nextArrow = 1.2f, .upArrow = kAtOnce, .lock = lock}};
    return category;
}

// 20 items on 8 places fill three pages: 8, 8 and 4.
picker::Category tops() {
    return onThreePages({.number = Top,
                         .thumbnails = "Top_Thumb_%d.png",
                         .items = 20,
                         .places = eightPlaces(),
                         .opening = opening(2.5f),
                         .burst = "activitySelection.plist",
                         .burstPoint = {648, 483}},
                        2);
}

// 12 items on 4 places make three full pages.
picker::Category trousers() {
    return onThreePages({.number = Trousers,
                         .thumbnails = "Pent_Thumb_%d.png",
                         .items = 12,
                         .places = twoColumns({182, 483}, {104, 233}, 2),
                         .opening = opening(1.8f),
                         .burst = "facenewpart.plist",
                         .burstPoint = {656, 201}},
                        1.2f);
}

// All 10 items fit on the 10 places, so there are no arrows and no further entrances. The last one
// pops in at 0.5 + 9 * 0.2 = 2.3 s, within the 3 s lock.
picker::Category necklaces() {
    return {.number = Necklace,
            .thumbnails = "Necklace_Thumb_%d.png",
            .places = twoColumns({170, 550}, {110, 100}, 5),
            .badgeOffset = {0, 20},
            .opening = {.firstPop = kFirstPop, .lock = 3},
            .burst = "shoes_particle.plist",
            .burstPoint = {650, 614}};
}

// For categories of 10 items on 8 places. The second page holds just two, so its lock is 0.6 s,
// against 2 s on the way back to the full page.
picker::Category accessories(Category number, const char* thumbnails, const char* burst, Vec2 burstPoint) {
    return {.number = number,
            .thumbnails = thumbnails,
            .places = eightPlaces(),
            .opening = opening(2.5f),
            .forward = {{.upArrow = 1.2f, .lock = 0.6f}},
            .back = {{.nextArrow = 1.5f, .lock = 2}},
            .burst = burst,
            .burstPoint = burstPoint};
}

// A number without a case of its own gets the goggles' name, so a new category needs a case here.
Names slotsOf(int category, int item) {
    switch (category) {
        case Dress: return {format("DRESS_%d", item)};
        case Top: return {format("Top_%d", item)};
        case Trousers:
            // The case of the letter P depends on the item: 5 gives r_Pent_5, but 6 gives
            // r_pent_6. The second slot is spelled l_pent_ for both.
            return {format(item <= kLastTrousersWithCapitalP ? "r_Pent_%d" : "r_pent_%d", item),
                    format("l_pent_%d", item)};
        case Shoes: return {format("l_Shoes_%d", item), format("r_Shoes_%d", item)};
        case Necklace: return {format("Necklace_%d", item)};
        case Earrings: return {format("Earring_%d", item)};
        default: return {format("Goggles_%d", item)};
    }
}

void takeOff(Skeleton& girl, const picker::Category& category) {
    // Hides the slots of every item, since no record is kept of which one is worn.
    for (int item = 1; item <= category.items; ++item) hideSlots(girl, slotsOf(category.number, item));
}

// Works in both directions for a dress and either half of an outfit. Top and Trousers don't
// replace each other, so they can be worn together.
bool replaces(int putOn, int worn) {
    const auto isHalfAnOutfit = [](int category) { return category == Top || category == Trousers; };
    return putOn == worn || (putOn == Dress && isHalfAnOutfit(worn)) || (worn == Dress && isHalfAnOutfit(putOn));
}

}  // namespace

// Built anew on each call. The opening lock lasts as long as the first set of category buttons
// waits for its arrow, as both use `kOpeningSeconds`.
picker::Table table() {
    return {
        .background = "girldressupBG.png",
        .levelButton = {755, 704},
        .moreButton = {855, 704},
        .nextButton = {955, 704},
        .doneButton = {938, 97},
        .panel = {"gd_Thumb_Panal.png", {230, 350}},
        .panelStart = {-270, 350},
        .nextArrow = {"gid_Button_next.png", {224, 62}},
        .upArrow = {"gid_Button_Up.png", {224, 642}},
        .openingLock = kOpeningSeconds,
        .encoreCategory = Dress,
        .badgesOpenSilently = true,
        .freeItemsPopBadges = true,
        .categories = {dresses(), tops(), trousers(),
                       accessories(Shoes, "Shoes_Thumb_%d.png", "activitySelection.plist", {676, 80}), necklaces(),
                       accessories(Earrings, "Earring_Thumb_%d.png", "facenewpart.plist", {650, 614}),
                       accessories(Goggles, "Goggles_Thumb_%d.png", "eyesidepart.plist", {651, 678})},
    };
}

void wear(Skeleton& girl, Category category, int item) {
    // The loop's reference to the member keeps the temporary table alive until the loop ends.
    for (const picker::Category& worn : table().categories) {
        if (replaces(category, worn.number)) takeOff(girl, worn);
    }
    // Must come last: the item's own category is among those taken off, so the other order would
    // hide the new item again.
    showSlots(girl, slotsOf(category, item));
}

}  // namespace game::wardrobe
