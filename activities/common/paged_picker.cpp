/*
 * Runs an activity in which a category button opens a shelf of thumbnails, arrows turn its pages,
 * and a tap buys or picks an item. A touch passes the lock first, then goes to the scene's own
 * controls, the category buttons, the arrows and last the items. Before another page or shelf
 * appears, Next_Move clears the current one. A pick marks its shelf as used, and once all are
 * used, checkdone offers Done and Next. The timing and positions come from the table, and the
 * derived class puts the item on the model.
 */
#include "activities/common/paged_picker.hpp"

#include <algorithm>
#include <utility>

#include "activities/common/celebration.hpp"
#include "activities/common/nodes.hpp"
#include "activities/common/purchase.hpp"
#include "shell/sound_action.hpp"

namespace game {
namespace {

constexpr int kOverlayZ = 10;
constexpr float kPopInterval = 0.2f;
constexpr std::string_view kArrowTimer = "show";

Action growIn(float wait) { return sequence(delay(wait), backOut(scaleTo(0.3f, 1))); }

void showArrow(Sprite& arrow, float when) {
    if (when == picker::kAtOnce) {
        arrow.setVisible(true);
    } else if (when != picker::kNever) {
        const auto show = [&arrow] { arrow.setVisible(true); };
        // The timer has a name so that Next_Move can cancel an arrow that is still due; otherwise
        // it would turn up on a later page.
        arrow.after(when, show, kArrowTimer);
    }
}

}  // namespace

// Members are initialised in the order of their declaration, so table_ must stay ahead of those
// that read it, and background_ ahead of popup_, which takes it as its guard. Watching a video
// releases the lock but leaves the purchase pending, unlike touchmanage, which ends both.
PagedPicker::PagedPicker(picker::Table table)
    : table_(std::move(table)),
      hints_(addHints(kOverlayZ)),
      wallet_(addWalletPanel(kOverlayZ, table_.levelButton, table_.moreButton)),
      background_(addSprite(*this, table_.background, kScreenCenter)),
      popup_(RewardPopup::addTo(
          *this,
          {.guard = background_, .releaseLock = [this] { touchmanage(); }, .onWatch = [this] { lock_.release(); }})) {
    wallet_->Next_Btn->setPosition({kParked.x, table_.nextButton.y});
    lockFor(table_.openingLock);
}

Sprite* PagedPicker::addCategoryButton(int number, const char* pattern, Vec2 position, const Setup& setup) {
    return buttons_[number] = addSprite(*this, format(pattern, number), position, setup);
}

void PagedPicker::addPanel() { panel_ = addSprite(*this, table_.panel.picture, table_.panelStart); }

Sprite* PagedPicker::addArrow(const picker::Control& arrow) {
    Sprite* sprite = addSprite(*this, arrow.picture, arrow.position, kHidden);
    sprite->setFlippedY(arrow.isUpsideDown);
    return sprite;
}

void PagedPicker::addItems() {
    nextArrow_ = addArrow(table_.nextArrow);
    upArrow_ = addArrow(table_.upArrow);
    for (const picker::Category& category : table_.categories) {
        // The shelf points into table_, which is const and lives as long as the picker. The map
        // does not move its entries, so shelf_ stays valid as well.
        Shelf& shelf = shelves_[category.number] = {&category};
        for (int item = 1; item <= category.items; ++item) {
            const std::size_t index = shelf.items.size();
            // Pages share the same places. With 4 places, the fifth item has index 4 and lies on
            // places[0], over the first one, so no more than one page may be at full size.
            const Vec2 place = category.places[index % category.places.size()];
            shelf.items.push_back(
                {addSprite(*this, format(category.thumbnails, item), place, kCollapsed),
                 addPriceBadge(*this, place + category.badgeOffset, {.scale = 0, .visible = index >= kFreeItems})});
        }
    }
    done_ = addSprite(*this, "Done.png", kFarAway);
}

Action PagedPicker::spinIn(float wait, Vec2 offset) {
    return sequence(delay(wait), together(playSound("woosh.mp3"), moveBy(0.25f, offset), rotateTo(0.5f, 720)));
}

Action PagedPicker::popIn(float wait) { return sequence(growIn(wait), SoundAction::create("Entry_SFX.mp3", 0.26f)); }

void PagedPicker::touchBegan(Vec2 point) {
    // Tested ahead of the lock, so Done answers even while other controls are kept out. It is
    // parked at once, so a second tap does not pay again.
    if (done_->contains(point)) {
        audio::play("button_touch.mp3");
        done_->setPosition(kParked);
        payForActivity(*wallet_);
    }
    if (lock_.isSet() || tapOwnControls(point) || tapCategoryButtons(point) || !shelf_) return;
    if (!tapArrow(*nextArrow_, point, 1) && !tapArrow(*upArrow_, point, -1)) tapItems(point);
}

void PagedPicker::lockFor(float seconds) {
    lock_.set();
    after(seconds, [this] { touchmanage(); });
}

void PagedPicker::touchmanage() {
    // Both flags are cleared together, since a pending purchase would go on blocking picks after
    // the lock has gone.
    lock_.release();
    isPurchasePending_ = false;
}

void PagedPicker::rewardGranted() {
    after(RewardPopup::kReleaseSeconds, [this] { touchmanage(); });
}

// Browsing

bool PagedPicker::tapCategoryButtons(Vec2 point) {
    // Buttons are tried in the order of their numbers, so where two overlap, the lower number
    // wins. One that is still growing does not count.
    const auto hit =
        std::ranges::find_if(buttons_, [=](auto& entry) { return isTappedAtFullSize(*entry.second, point); });
    if (hit == buttons_.end()) return false;
    choose(hit->first);
    return true;
}

void PagedPicker::choose(int number) {
    // Must come before shelf_ changes, because it collapses the items of the shelf that is still
    // current.
    Next_Move();
    buttons_.at(number)->run(
        together(playSound("starTouch.mp3"), turnTo(0.5f, {0, 720}), jumpBy(0.5f, {0, 0}, table_.buttonJump)));
    // The exchange sets the flag and returns its old value, so the panel slides in at the first
    // choice and stays for later ones.
    if (!std::exchange(isPanelShown_, true)) {
        panel_->run(together(playSound("panel_come.mp3"), moveTo(0.5f, table_.panel.position)));
    }
    shelf_ = shelves_.contains(number) ? &shelves_.at(number) : nullptr;
    shelf_ ? showPage(0, shelf_->category->opening, table_.badgesOpenSilently) : openMenu(number);
}

bool PagedPicker::tapArrow(Sprite& arrow, Vec2 point, int step) {
    if (!isTapped(arrow, point)) return false;
    const int page = page_ + step;
    const std::vector<picker::Entrance>& turns = step > 0 ? shelf_->category->forward : shelf_->category->back;
    // A turn is numbered by the lower of its two pages: going from page 1 to 2 uses forward[1],
    // and from 2 back to 1 uses back[1].
    const int turn = std::min(page_, page);
    // At either end there is no entrance to play, yet the tap counts as handled and does not fall
    // through to an item. From page 0 back, the turn is -1.
    if (turn < 0 || turn >= std::ssize(turns)) return true;
    audio::play("arrow_tap.mp3");
    arrow.run(sequence(fadeTo(0.2f, 150), fadeTo(0.2f, kOpaque)));
    Next_Move();
    showPage(page, turns[turn], false);
    return true;
}

void PagedPicker::showPage(int page, const picker::Entrance& entrance, bool badgesAreSilent) {
    page_ = page;
    showArrow(*nextArrow_, entrance.nextArrow);
    showArrow(*upArrow_, entrance.upArrow);
    const picker::Category& category = *shelf_->category;
    const std::size_t pageSize = category.places.size();
    const std::size_t first = page * pageSize;
    for (std::size_t index = first; index < std::min(first + pageSize, shelf_->items.size()); ++index) {
        // Items pop in one after another from the start of the page: with firstPop at 0.5, the
        // third one waits 0.9 seconds. The last page may hold fewer items than places.
        const float wait = entrance.firstPop + kPopInterval * static_cast<float>(index - first);
        const Item& item = shelf_->items[index];
        item.thumbnail->run(popIn(wait));
        if (index >= kFreeItems || table_.freeItemsPopBadges) {
            item.badge->run(badgesAreSilent ? growIn(wait) : popIn(wait));
        }
        if (category.pictures) preloadPicture(format(category.pictures, static_cast<int>(index) + 1));
    }
    // The entrance sets the length of the lock itself, so it has to be adjusted along with
    // firstPop and the number of places.
    lockFor(entrance.lock);
}

void PagedPicker::Next_Move() {
    for (Sprite* arrow : {nextArrow_, upArrow_}) {
        arrow->unschedule(kArrowTimer);
        arrow->setVisible(false);
    }
    // Nothing has been opened yet, or a menu is showing, so there are no items to clear.
    if (!shelf_) return;
    for (const Item& item : shelf_->items) {
        for (Sprite* sprite : {item.thumbnail, item.badge}) collapse(*sprite);
    }
}

// Picking

void PagedPicker::tapItems(Vec2 point) {
    for (int number = 1; number <= shelf_->category->items; ++number) {
        const Item& item = shelf_->items[number - 1];
        // The badge is tried before its thumbnail, so a tap where they overlap buys the item.
        if (isBadgeTapped(*item.badge, point)) return buy(*item.badge);
        // Thumbnails of other pages have scale 0 and fail the full-size test, so looping over the
        // whole shelf is harmless.
        if (!isPurchasePending_ && !item.badge->isVisible() && isTappedAtFullSize(*item.thumbnail, point)) {
            return pick(number);
        }
    }
}

void PagedPicker::buy(Sprite& badge) {
    audio::play("button_touch.mp3");
    // Set before the purchase starts, to keep further taps out. If buyItem returns true, the lock
    // ends after kPurchaseSeconds; otherwise it is left to the popup's callbacks or to a granted
    // reward.
    lock_.set();
    isPurchasePending_ = true;
    if (buyItem(badge, *wallet_, *popup_)) lockFor(kPurchaseSeconds);
}

void PagedPicker::pick(int item) {
    const picker::Category& category = *shelf_->category;
    audio::play("starTouch.mp3");
    // Marked before checkdone is due, so that the pick that completes the last shelf is counted.
    shelf_->use = Use::Used;
    after(kPickSeconds, [this] { checkdone(); });
    putOn(category.number, item);
    audio::play("coloring_selected.mp3");
    addParticles(*this, category.burst, category.burstPoint, {.z = kOverlayZ})->setDuration(kPickSeconds);
    hints_->Appriciation();
    lockFor(kPickSeconds);
}

void PagedPicker::checkdone() {
    const auto isUsed = [](const auto& entry) { return entry.second.use == Use::Used; };
    if (!std::ranges::all_of(shelves_, isUsed)) return;
    // This makes the test above fail until something is picked from the encore category again,
    // which sets it back to Used. So picks from other categories do not repeat the celebration,
    // while one from there brings Done back.
    shelves_.at(table_.encoreCategory).use = Use::Celebrated;
    done_->setPosition(table_.doneButton);
    wallet_->Next_Btn->setPosition(table_.nextButton);
    hints_->Particle(table_.nextButton, 1, 1, "Vorquelin.plist");
}

int PagedPicker::unusedCategory() const {
    // The map is sorted, so this is the lowest number. A shelf that is Celebrated counts as used.
    const auto unused = std::ranges::find_if(shelves_, [](auto& entry) { return entry.second.use == Use::Unused; });
    return unused == shelves_.end() ? 0 : unused->first;
}

}  // namespace game
