// From the choice of the customer to the choice of a tattoo in the book.

#include "activities/common/nodes.hpp"
#include "activities/common/purchase.hpp"
#include "activities/tattoo/tattoo_view.hpp"

namespace game {

using namespace tattoo;

namespace {

// The poses take the same x positions, 256 and 768, at which the man and the girl stood.
constexpr Vec2 kLeftPose{256, 384};
constexpr Vec2 kRightPose{768, 384};

}  // namespace

// Leaves the touch lock set, so each caller has to see to its release: after a delay, or through
// ToolCome(), whose arriving tool frees it. Choosing the customer is the one choice that gets no
// praise.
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
    for (Sprite* choice : {manChoice, girlChoice}) choice->setPosition(kParked);
    // Poses 0 and 1 are the girl's, 2 and 3 the man's, so a tap on the man brings out 2 and 3.
    const int firstPose = isMan ? 2 : 0;
    pose.at(firstPose)->setPosition(kLeftPose);
    pose.at(firstPose + 1)->setPosition(kRightPose);
    touchLock.releaseAfter(0.2f);
}

void tattooView::tapPose(Vec2 point) {
    const std::optional<int> body = indexAt(pose, point);
    if (!body) return;
    // Index 2 becomes body 3, while the pictures are still looked up by the index.
    bodyNo = *body + 1;
    acceptChoice(Step::OpenBook);
    for (Sprite* choice : pose) choice->setPosition(kParked);
    bodyPicture.at(*body)->setPosition(kScreenCenter);
    book_.decodeFirst();  // it comes in a second from now
    after(1, [this] { ToolCome(); });
}

void tattooView::openBook() {
    acceptChoice(Step::ChooseDesign);
    HandIndicationHide();
    book_.showCovers();
    touchLock.releaseAfter(1);
    // ToolOut() goes by the step at the time it runs. The lock, held for a full second, keeps a
    // tap from moving the step on before then.
    after(0.2f, [this] { ToolOut(); });
}

void tattooView::tapCover(Vec2 point) {
    if (!book_.openDesignAt(point)) return;
    acceptChoice(Step::ChoosePart);
    touchLock.releaseAfter(1);
}

void tattooView::tapBook(Vec2 point) {
    // The arrows are tried before the parts, and the lock lasts as long as a page takes to turn.
    if (book_.turnPageAt(point)) return touchLock.holdFor(DesignBook::kTurnSeconds);
    if (const std::optional<int> part = book_.partAt(point)) book_.isLocked(*part) ? buyPart(*part) : choosePart(*part);
}

// Pays for the part but does not choose it: the step stays, and a second tap picks it. If the
// coins are short, the lock stays set while the popup is open, and the popup's releaseLock
// callback frees it.
void tattooView::buyPart(int part) {
    touchLock.set();
    if (!canAffordAnItem()) return rewardPopup->open();
    book_.unlock(part);
    coin_panel_tattooView->Coin_Reduce(DesignBook::kBadgePosition, kCoinsPerPayment);
    after(0.5f, [this] { touchmanage(); });
}

void tattooView::choosePart(int part) {
    partNo = part;
    acceptChoice(Step::SprayReady);
    book_.close();
    after(1, [this] { ToolCome(); });
}

}  // namespace game
