// From the choice of the customer to the choice of a tattoo in the book.

#include <algorithm>

#include "activities/common/purchase.hpp"
#include "activities/tattoo/tattoo_view.hpp"

namespace game {

using namespace tattoo;

namespace {

constexpr Vec2 kLeftPose{256, 384};
constexpr Vec2 kRightPose{768, 384};
constexpr Vec2 kPageHinge{481, 495};
constexpr Vec2 kNextPagePosition{786, 150};
constexpr Vec2 kPrevPagePosition{175, 150};
constexpr float kTurnSeconds = 1;
constexpr float kMoment = 0.01f;

void placeAll(const auto& nodes, Vec2 position) {
    for (Node* node : nodes) node->setPosition(position);
}

void showAll(const auto& nodes, bool visible) {
    for (Node* node : nodes) node->setVisible(visible);
}

/// Counts from 1; 0 means none.
int numberAt(const auto& sprites, Vec2 point) {
    const auto hit = std::ranges::find_if(sprites, [point](const Sprite* sprite) { return sprite->contains(point); });
    return hit == sprites.end() ? 0 : static_cast<int>(hit - sprites.begin()) + 1;
}

}  // namespace

void tattooView::acceptChoice(Step next) {
    step = next;
    touchLock.set();
    audio::play("pick_up_tool.mp3");
    if (next != Step::ChoosePose) after(0.2f, [this] { toolComplete(); });
}

void tattooView::tapCustomer(Vec2 point) {
    const bool isMan = manChoice->contains(point);
    if (!isMan && !girlChoice->contains(point)) return;
    acceptChoice(Step::ChoosePose);
    placeAll(std::array{manChoice, girlChoice}, kParked);
    const int firstPose = isMan ? 2 : 0;
    pose.at(firstPose)->setPosition(kLeftPose);
    pose.at(firstPose + 1)->setPosition(kRightPose);
    touchLock.releaseAfter(0.2f);
}

void tattooView::tapPose(Vec2 point) {
    bodyNo = numberAt(pose, point);
    if (bodyNo == 0) return;
    acceptChoice(Step::OpenBook);
    placeAll(pose, kParked);
    bodyPicture.at(bodyNo - 1)->setPosition(kScreenCenter);
    after(1, [this] { ToolCome(); });
}

void tattooView::openBook() {
    acceptChoice(Step::ChooseDesign);
    HandIndicationHide();
    book->setPosition(kScreenCenter);
    for (int design = 0; design < kDesignCount; ++design) {
        designThumb.at(design)->setPosition(kDesigns.at(design).coverPosition);
    }
    touchLock.releaseAfter(1);
    after(0.2f, [this] { ToolOut(); });
}

void tattooView::tapCover(Vec2 point) {
    designNo = numberAt(designThumb, point);
    if (designNo == 0) return;
    acceptChoice(Step::ChoosePart);
    placeAll(designThumb, kParked);
    placeAll(bookPage, kPageHinge);
    placeAll(partPicture.at(designNo - 1), kPageHinge);
    nextPageButton->setPosition(kNextPagePosition);
    showAll(coinBadge, true);
    showAll(priceLabel, true);
    touchLock.releaseAfter(1);
}

void tattooView::tapBook(Vec2 point) {
    if (nextPageButton->contains(point)) return turnPage(nextTurnCount, &tattooView::NextPage_Turn);
    if (prevPageButton->contains(point)) return turnPage(prevTurnCount, &tattooView::PreviousPage_Turn);
    // A page that is turned away stands edge-on, so the first part that is hit is the one on top.
    if (const int part = numberAt(partPicture.at(designNo - 1), point); part > nextTurnCount) tapPart(part);
}

void tattooView::turnPage(int& counter, void (tattooView::*turn)()) {
    ++counter;
    touchLock.holdFor(kTurnSeconds);
    run(sequence(delay(0.3f), playSound("p7s_paper1.mp3")));
    after(kMoment, [this, turn] { (this->*turn)(); });
}

void tattooView::NextPage_Turn() {
    prevTurnCount = kPartCount - nextTurnCount;
    for (Node* node : leafOf(nextTurnCount)) node->run(sequence(turnTo(kTurnSeconds, {-90, 0}), hide()));
    if (nextTurnCount == 1) prevPageButton->run(moveTo(kMoment, kPrevPagePosition));
    if (nextTurnCount == kPartCount) nextPageButton->run(moveTo(kMoment, {1500, 150}));
}

void tattooView::PreviousPage_Turn() {
    nextTurnCount = kPartCount - prevTurnCount;
    for (Node* node : leafOf(nextTurnCount + 1)) node->run(sequence(show(), turnTo(kTurnSeconds, {0, 0})));
    if (prevTurnCount == 1) nextPageButton->run(moveTo(kMoment, kNextPagePosition));
    if (prevTurnCount == kPartCount) prevPageButton->run(moveTo(kMoment, {-500, 150}));
}

std::array<Node*, 4> tattooView::leafOf(int page) const {
    const int index = page - 1;
    return {bookPage.at(index), coinBadge.at(index), priceLabel.at(index), partPicture.at(designNo - 1).at(index)};
}

void tattooView::tapPart(int part) {
    Sprite& badge = *coinBadge.at(part - 1);
    if (part == 1 || badge.tag() == kBoughtTag) return choosePart(part);
    touchLock.set();
    if (!canAffordAnItem()) return rewardPopup->open();
    // They shrink away rather than hide, since turning the page back shows all that is on it.
    badge.setTag(kBoughtTag);
    badge.setScale(0);
    priceLabel.at(part - 1)->setScale(0);
    coin_panel_tattooView->Coin_Reduce(kBadgePosition, kCoinsPerPayment);
    after(0.5f, [this] { touchmanage(); });
}

void tattooView::choosePart(int part) {
    partNo = part;
    acceptChoice(Step::SprayReady);
    placeAll(std::array{book, nextPageButton, prevPageButton}, kParked);
    placeAll(bookPage, kParked);
    placeAll(partPicture.at(designNo - 1), kParked);
    showAll(coinBadge, false);
    showAll(priceLabel, false);
    after(1, [this] { ToolCome(); });
}

}  // namespace game
