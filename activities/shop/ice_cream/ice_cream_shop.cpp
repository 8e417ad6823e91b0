/*
 * Routes touches to the cleaning, repair or service code by the stage, and holds the steps these
 * tasks share. Taking a thing moves the stage one on and notes its home; letting it go moves the
 * stage one back and flies it there. A finished task moves on to a stage that waits for its
 * animations, and offerNextTask then opens the next one.
 */
#include "activities/shop/ice_cream/ice_cream_shop.hpp"

namespace game {

using namespace shop;

namespace {

constexpr int kHeldZ = 5;

}  // namespace

Shop_Setup_View::Shop_Setup_View()
    : ShopNodes(static_cast<Node&>(*this)),
      Hand_Shop_Setup_View(addHints(20)),
      Coin_Shop_Setup_View(addWalletPanel(51, {50, 710}, {150, 710})) {
    Hand_Shop_Setup_View->setGlobalZ(1);  // the arrows for the wall, the tap and the paper stand where the wallet is
    Coin_Shop_Setup_View->Next_Btn->setPosition({-250, 710});
    for (const char* sound : {"cheer.mp3", "Claping.mp3", "Marbles1.mp3"}) audio::preload(sound);
    offerGarbage();
}

void Shop_Setup_View::touchBegan(Vec2 point) {
    // The ranges are tested from the latest down, so the order of the Stage values has to follow
    // the course of the game.
    if (stage >= Stage::StickerOffered) return beginService(point);
    if (stage >= Stage::RollerOffered) return beginRepair(point);
    beginCleaning(point);
}

void Shop_Setup_View::touchMoved(Vec2 point, const Touch& touch) {
    if (stage >= Stage::StickerOffered) return moveService(point);
    if (stage >= Stage::RollerOffered) return moveRepair(point, touch);
    moveCleaning(point);
}

void Shop_Setup_View::touchEnded(Vec2 /*point*/) {
    if (stage >= Stage::StickerOffered) return endService();
    if (stage >= Stage::RollerOffered) return endRepair();
    endCleaning();
}

void Shop_Setup_View::take(Node& thing, const char* sound) {
    // A return still in flight has to end before Tool_Home is read below, or the thing would later
    // go back to a place in mid-air.
    returns_.finish(thing);
    stage = following(stage);
    Hand_Shop_Setup_View->HideHand();
    audio::play(sound);
    Tool_Home = thing.position();
}

// Undoes take: the stage it steps back to is the offer from which the thing was taken.
void Shop_Setup_View::putBack(Node& thing, const Hint& hint, std::function<void()> arrived, float hintWait) {
    stage = preceding(stage);
    returns_.start(thing, Tool_Home, std::move(arrived));
    showHint(hint, hintWait);
}

void Shop_Setup_View::takeItem(Sprite& item, std::span<Sprite* const> family) {
    returns_.finish(item);
    for (Sprite* member : family) member->setZ(member == &item ? kHeldZ : 0);
    audio::play(kPickSound);
    Hand_Shop_Setup_View->HideHand();
}

// The touch is tested against the button, but it is the separate picture of the tool in use that
// gets taken and dragged.
void Shop_Setup_View::takeTool(const Tool& tool, Vec2 point) {
    Sprite& thumb = *(this->*tool.thumb);
    Sprite& use = *(this->*tool.use);
    if (!thumb.contains(point)) return;
    take(use, tool.pickSound);
    thumb.setPicture(kEmptyButton);
    use.setVisible(true);
    // Compares addresses, so callers have to pass the constant itself and not a copy.
    if (&tool == &kWasher) startWasher();
    if (tool.loop) toolLoop_ = tool.loopWaits ? audio::loopPaused(tool.loop) : audio::loop(tool.loop);
}

void Shop_Setup_View::dragTool(const Tool& tool, Vec2 point) {
    (this->*tool.use)->setPosition(point);
    Touch_Probe->setPosition(point + tool.probeOffset);
}

void Shop_Setup_View::putBackTool(const Tool& tool) {
    stage = preceding(stage);
    audio::stop(toolLoop_);
    // The callback keeps a reference to the tool, which therefore has to outlive the flight, as
    // the tool constants do.
    returns_.start(*(this->*tool.use), Tool_Home, [this, &tool] {
        (this->*tool.use)->setVisible(false);
        (this->*tool.thumb)->setPicture(tool.thumbPicture);
    });
    if (tool.hintsAgain) showHint(tool.hint, 0.5f);
}

// The old tool flies home for one second and its button leaves, the next button comes at two, and
// the hint shows at three. The stage steps on twice, now and after 3.1 seconds, and in between no
// tool can be taken.
void Shop_Setup_View::changeTool(const Tool& done, const Tool& next) {
    stage = following(stage);
    audio::stop(toolLoop_);
    (this->*done.use)->run(sequence(show(), backInOut(moveTo(1, Tool_Home)), hide()));
    (this->*done.thumb)->run(sequence(delay(1), changePicture(done.thumbPicture), slideOut(0)));
    (this->*next.thumb)->run(slideIn(2));
    ToolBack_Sound(1);
    ToolCome_Sound(2);
    showHint(next.hint, 3);
    offerNextTask(3.1f);
}

void Shop_Setup_View::fit() {
    stage = following(stage);
    audio::play(kFitSound);
}

void Shop_Setup_View::offerNextTask(float wait) {
    // Steps on from whatever the stage is when the wait ends, so nothing else may change the stage
    // in the meantime.
    after(wait, [this] { stage = following(stage); });
}

void Shop_Setup_View::showHint(const Hint& hint, float wait) {
    Hand_Shop_Setup_View->OneWayMove(hint.from, hint.to, 0, wait, 1, kUntilHidden);
}

void Shop_Setup_View::showArrow(Vec2 position, float wait, int number) {
    after(wait, [=, this] { Hand_Shop_Setup_View->Arrow2Indi(position, 0.1f, 1, kUntilHidden, number); });
}

void Shop_Setup_View::praiseAfterASecond(Vec2 position, const char* burst) {
    after(1, [=, this] { Hand_Shop_Setup_View->Particle(position, 1, 0.1f, burst); });
}

void Shop_Setup_View::playLater(float wait, const char* sound) {
    after(wait, [sound] { audio::play(sound); });
}

}  // namespace game
