/*
 * Builds the tattoo book out of parked or hidden nodes and runs it by moving, showing and turning
 * them. Opening a design sets its number, on which turning, hit testing and closing all depend, so
 * it has to come first. Two counters, of pages turned away and pages left, decide which leaf moves
 * and when an arrow comes or goes. A purchase is recorded on the coin badge of the page itself,
 * and so holds for a part rather than for one design.
 */
#include "activities/tattoo/design_book.hpp"

#include "activities/common/nodes.hpp"
#include "activities/common/purchase.hpp"

namespace game::tattoo {
namespace {

constexpr Vec2 kPageHinge{481, 495};
constexpr Vec2 kTopEdge{0.5f, 1};
// At the height of kPageHinge and likewise hung by its top edge, so that the price swings about
// the same line as its page.
constexpr Vec2 kPricePosition{660, 495};
constexpr Vec2 kNextPagePosition{786, 150};
constexpr Vec2 kPrevPagePosition{175, 150};
constexpr float kMoment = 0.01f;
// Has to differ from the tags that buildPages() gives out, which start at 1, or a page would count
// as bought from the beginning.
constexpr int kBoughtTag = 50;

void placeAll(const auto& nodes, Vec2 position) {
    for (Node* node : nodes) node->setPosition(position);
}

void showAll(const auto& nodes, bool visible) {
    for (Node* node : nodes) node->setVisible(visible);
}

}  // namespace

void DesignBook::build() {
    book = addSprite(studio_, "tattoos_selection_book_tattoo.png", kParked);
    for (int design = 0; design < kDesignCount; ++design) {
        designThumb.at(design) = addSprite(studio_, kDesigns.at(design).cover, kParked);
    }
    constexpr const char* kArrow = "tattoos_selection_next_button_tattoo.png";
    nextPageButton = addSprite(studio_, kArrow, kParked, {.z = 20});
    prevPageButton = addSprite(studio_, kArrow, kParked, {.z = 20, .rotation = 180});
    buildPages();
}

void DesignBook::buildPages() {
    for (int page = 0; page < kPartCount; ++page) {
        // Page 0 gets z 10, page 1 gets 9 and so on, so the first page lies on top. All of them
        // stay below the arrows at 20.
        const Setup hanging{.z = 10 - page, .anchor = kTopEdge};
        const Setup price{.z = hanging.z, .anchor = kTopEdge, .visible = false, .tag = page + 1};
        // The free page gets a badge and a label too, but parked, so that leafOf() has four nodes
        // to return for every page.
        const bool isFree = page == 0;
        bookPage.at(page) = addSprite(studio_, "tattoos_selection_book_page_tattoo.png", kParked, hanging);
        for (int design = 0; design < kDesignCount; ++design) {
            partPicture.at(design).at(page) =
                addSprite(studio_, kDesigns.at(design).thumbnailOf(page + 1), kParked, hanging);
        }
        coinBadge.at(page) = addSprite(studio_, "Coin_For_thumb_tattoo.png", isFree ? kParked : kBadgePosition, price);
        priceLabel.at(page) = addPriceLabel(studio_, isFree ? kParked : kPricePosition, price);
        if (isFree) priceLabel.at(page)->setText(" ");
    }
}

void DesignBook::decodeFirst() const {
    engine::decodeFirst(*book);
    for (const Sprite* cover : designThumb) engine::decodeFirst(*cover);
    // One page, one arrow and one badge are enough, as the others of their kind use the same
    // picture. The parts of all designs follow, since none has been chosen yet.
    for (const Sprite* shown : {bookPage.front(), nextPageButton, coinBadge.back()}) engine::decodeFirst(*shown);
    for (const Pages& parts : partPicture) {
        for (const Sprite* part : parts) engine::decodeFirst(*part);
    }
}

void DesignBook::showCovers() const {
    book->setPosition(kScreenCenter);
    for (int design = 0; design < kDesignCount; ++design) {
        designThumb.at(design)->setPosition(kDesigns.at(design).coverPosition);
    }
}

bool DesignBook::openDesignAt(Vec2 point) {
    const std::optional<int> cover = indexAt(designThumb, point);
    if (!cover) return false;
    designNo = *cover + 1;
    placeAll(designThumb, kParked);
    placeAll(bookPage, kPageHinge);
    placeAll(partPicture.at(*cover), kPageHinge);
    nextPageButton->setPosition(kNextPagePosition);
    // Badges and prices were built in place and hidden, so unlike the pages they only need
    // showing.
    showAll(coinBadge, true);
    showAll(priceLabel, true);
    return true;
}

// Needs a design to have been opened, as designNo - 1 would otherwise be -1 and at() would throw.
// The covers were already parked when the design opened.
void DesignBook::close() const {
    placeAll(std::array{book, nextPageButton, prevPageButton}, kParked);
    placeAll(bookPage, kParked);
    placeAll(partPicture.at(designNo - 1), kParked);
    showAll(coinBadge, false);
    showAll(priceLabel, false);
}

bool DesignBook::turnPageAt(Vec2 point) {
    if (nextPageButton->contains(point)) {
        turnPage(nextTurnCount, &DesignBook::NextPage_Turn);
    } else if (prevPageButton->contains(point)) {
        turnPage(prevTurnCount, &DesignBook::PreviousPage_Turn);
    } else {
        return false;
    }
    return true;
}

// Raises the counter of the tapped direction at once; the turn itself, a moment later, derives the
// other one from it.
void DesignBook::turnPage(int& counter, void (DesignBook::*turn)()) {
    ++counter;
    studio_.run(sequence(delay(0.3f), playSound("p7s_paper1.mp3")));
    studio_.after(kMoment, [this, turn] { (this->*turn)(); });
}

// With five pages, the first turn gives counts of 1 and 4, sends leaf 1 up and brings in the back
// arrow. The fifth gives 5 and 0 and sends the forward arrow away. prevTurnCount first gets its
// value here, before the back arrow can be tapped.
void DesignBook::NextPage_Turn() {
    prevTurnCount = kPartCount - nextTurnCount;
    for (Node* node : leafOf(nextTurnCount)) node->run(sequence(turnTo(kTurnSeconds, {-90, 0}), hide()));
    if (nextTurnCount == 1) prevPageButton->run(moveTo(kMoment, kPrevPagePosition));
    if (nextTurnCount == kPartCount) nextPageButton->run(moveTo(kMoment, {1500, 150}));
}

void DesignBook::PreviousPage_Turn() {
    nextTurnCount = kPartCount - prevTurnCount;
    // The leaf to bring back is the last one turned away. From counts of 2 and 3, a tap makes them
    // 1 and 4, and leaf 2 returns. It is shown before it turns, because turning it away ended with
    // hiding it.
    for (Node* node : leafOf(nextTurnCount + 1)) node->run(sequence(show(), turnTo(kTurnSeconds, {0, 0})));
    if (prevTurnCount == 1) nextPageButton->run(moveTo(kMoment, kNextPagePosition));
    if (prevTurnCount == kPartCount) prevPageButton->run(moveTo(kMoment, {-500, 150}));
}

std::array<Node*, 4> DesignBook::leafOf(int page) const {
    const int index = page - 1;
    return {bookPage.at(index), coinBadge.at(index), priceLabel.at(index), partPicture.at(designNo - 1).at(index)};
}

std::optional<int> DesignBook::partAt(Vec2 point) const {
    // A page that is turned away stands edge-on, so the first part that is hit is the one on top.
    const std::optional<int> page = indexAt(partPicture.at(designNo - 1), point);
    // With two pages turned away, indices 0 and 1 are refused, and index 2, the page on top, gives
    // part 3.
    if (!page || *page < nextTurnCount) return std::nullopt;
    return *page + 1;
}

bool DesignBook::isLocked(int part) const { return part != 1 && coinBadge.at(part - 1)->tag() != kBoughtTag; }

void DesignBook::unlock(int part) const {
    coinBadge.at(part - 1)->setTag(kBoughtTag);
    // They shrink away rather than hide, since turning the page back shows all that is on it.
    coinBadge.at(part - 1)->setScale(0);
    priceLabel.at(part - 1)->setScale(0);
}

}  // namespace game::tattoo
