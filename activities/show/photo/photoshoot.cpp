/*
 * Puts the photo studio together and passes on its touches. The constructor builds the studio and
 * the editor, then has the shutter armed half a second later; until then a tap on the shutter
 * button does nothing. The start of a touch is tried on the Done button and the shutter before
 * both sticker pools get it, while moves and ends go to the pools alone.
 */
#include "activities/show/photo/photoshoot.hpp"

#include "activities/common/nodes.hpp"

namespace game {

photoshoot::photoshoot() : Coin_photoshoot(addWalletPanel(51, {200, 692}, {98, 692})) {
    // Kept at x = -200 until checkNext moves it to x = 300.
    Coin_photoshoot->Next_Btn->setPosition({-200, 692});
    for (const char* sound : {"atmCardInsert.mp3", "cheer.mp3", "cashCount.mp3"}) audio::preload(sound);

    buildStudio();
    buildEditor();
    buildShot();
    buildItemList();
    texts_.addStickers(*this, "pageText_Use_magazine_1_.png");
    icons_.addStickers(*this, "pageIcon_Use_magazine_1.png");
    texts_.addFrames(*this);
    icons_.addFrames(*this);
    fades_ = ScreenFades(*this);
    hand_ = add(std::make_unique<PointingHand>(), kParked, kHidden);
    doneButton_ = addSprite(*this, "Done_contest.png", {953, 701}, kCollapsed);
    // The guard is handed over as a pointer here, so studioBackground_ must be set before this
    // line.
    popup_ = RewardPopup::addTo(*this, {.pictures = RewardPopup::kShortOfCoinsPictures, .guard = studioBackground_});

    after(0.5f, [this] { armShutter(); });
}

void photoshoot::touchBegan(Vec2 point) {
    if (doneButton_->contains(point)) pressDone();
    if (shutter_ == Shutter::Armed && shutterButton_->contains(point)) takePhoto();
    texts_.touchBegan(point, icons_);
    icons_.touchBegan(point, texts_);
}

void photoshoot::touchMoved(Vec2 point, const Touch& /*touch*/) {
    texts_.touchMoved(point);
    icons_.touchMoved(point);
}

void photoshoot::touchEnded(Vec2 point) {
    texts_.touchEnded(point);
    icons_.touchEnded(point);
}

}  // namespace game
