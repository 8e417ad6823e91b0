/*
 * Puts the girl on top of the paged picker and splits the category buttons into two sets that
 * share one column. The constructor hides her wardrobe, builds both sets to the left of the column
 * and brings in the first. After that an arrow tap swaps the sets, and each item put on goes
 * through `wardrobe::wear`, now and then with a short animation of delight.
 */
#include "activities/fashion/dress_up/dress_up_view.hpp"

#include "activities/common/nodes.hpp"
#include "activities/common/slots.hpp"
#include "activities/fashion/dress_up/wardrobe.hpp"
#include "shell/wardrobe_slots.hpp"

namespace game {
namespace {

constexpr Vec2 kGirlsFeet{645, 61};
// One slide to the left of the column: -441 + 500 = 59 is the x where the buttons come to rest.
constexpr Vec2 kTopButtonAway{-441, 555};
constexpr float kButtonPitch = 105;
constexpr Vec2 kSlideIn{500, 0};

constexpr int kPicksPerDelight = 4;
constexpr float kDelightSeconds = 4.67f;
constexpr float kBusySeconds = 5;

}  // namespace

GirlDressupView::GirlDressupView()
    : PagedPicker(wardrobe::table()), girl_(addSkeleton(*this, "dress_up.json", "dress_up.atlas", kGirlsFeet)) {
    girl_->setTimeScale(0.3f);
    girl_->play(0, "normal", true);
    logSlots(*girl_);
    hideWardrobe(*girl_);

    addPanel();
    firstPage_ = addColumnPage(Dress, Necklace, {"gid_Button_next.png", {57, 50}}, wardrobe::kOpeningSeconds);
    secondPage_ = addColumnPage(Earrings, Goggles, {"gid_Button_Up.png", {57, 642}}, 1);
    addItems();
    bringIn(firstPage_);
}

GirlDressupView::ColumnPage GirlDressupView::addColumnPage(Category first, Category last, const picker::Control& arrow,
                                                           float entranceSeconds) {
    ColumnPage page{.entranceSeconds = entranceSeconds};
    Vec2 place = kTopButtonAway;
    // Needs the enum's values to be consecutive: Dress to Necklace makes five buttons, Earrings to
    // Goggles two.
    for (int category = first; category <= last; ++category) {
        page.buttons.push_back(addCategoryButton(category, "gd_button_%d.png", place));
        place.y -= kButtonPitch;
    }
    page.arrow = addSprite(*this, arrow.picture, arrow.position, kHidden);
    return page;
}

void GirlDressupView::bringIn(const ColumnPage& page) {
    float wait = 0;
    for (Sprite* button : page.buttons) {
        // The waits add up: five buttons start at 0.25 s to 1.25 s, before the first page's arrow
        // shows at 2 s.
        wait += 0.25f;
        button->run(spinIn(wait, kSlideIn));
    }
    page.arrow->run(sequence(delay(page.entranceSeconds), show()));
}

bool GirlDressupView::tapOwnControls(Vec2 point) {
    return tapColumnArrow(firstPage_, secondPage_, point) || tapColumnArrow(secondPage_, firstPage_, point);
}

bool GirlDressupView::tapColumnArrow(const ColumnPage& shown, const ColumnPage& other, Vec2 point) {
    if (!isTapped(*shown.arrow, point)) return false;
    audio::play("arrow_tap.mp3");
    shown.arrow->setVisible(false);
    // The exact reverse of the slide in, so the set is back at its start when `bringIn` is next
    // called for it.
    for (Sprite* button : shown.buttons) button->run(moveBy(0.5f, -kSlideIn));
    bringIn(other);
    lockFor(other.entranceSeconds);
    return true;
}

void GirlDressupView::putOn(int category, int item) {
    // Picks 4, 8, 12 and so on qualify. One that comes while the background is busy is skipped,
    // not postponed, as the count has already moved on.
    if (++pickCount_ % kPicksPerDelight == 0 && !background().isRunningActions()) showDelight();
    wardrobe::wear(*girl_, static_cast<Category>(category), item);
}

void GirlDressupView::showDelight() {
    // The background serves as a timer. Its 5 s outlast the 4.67 s after which the girl returns to
    // "normal", so that return can't cut a later delight short.
    background().run(delay(kBusySeconds));
    girl_->play(0, "dress", true);
    girl_->run(sequence(delay(kDelightSeconds), call([this] { girl_->play(0, "normal", true); })));
}

}  // namespace game
