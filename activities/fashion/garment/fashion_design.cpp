/*
 * Builds the scene and passes touches on by mode. A touch that begins is dropped while the lock is
 * set; moves and releases go by the mode alone, so that a tool taken under the lock can be dragged
 * and put back. The handlers themselves change the mode and the lock as the activity goes on.
 */
#include "activities/fashion/garment/fashion_design.hpp"

namespace game {

FashionDesign::FashionDesign() : Hand_FD_View(addHints(10)), coin_FD_view(addWalletPanel(10, {60, 700}, {160, 700})) {
    buildPickers();
    buildWorkTable();
    buildDecorationPanel();
    buildStitching();
    buildControls();
    buildModel();
    // Needs the panel and the controls built, since it reaches for the slider and the arrows. It
    // moves them from where they were added to where their slides start.
    panel_.ObjectOut();
    toolProbe = addProbe(*this, {523, 563});

    audio::play("panel_come.mp3");
    touchLock.releaseAfter(kSlideLockSeconds);
}

void FashionDesign::touchBegan(Vec2 point) {
    if (touchLock.isSet()) return;
    switch (mode) {
        case Mode::ChooseCategory: return chooseCategory(point);
        case Mode::ChooseDesign: return chooseDesign(point);
        case Mode::PencilReady: return takePencil(point);
        case Mode::RedPencilReady: return takeRedPencil(point);
        case Mode::ScissorsReady: return takeScissors(point);
        case Mode::Finishing: return decorate(point);
        // The in-hand modes end up here: a new touch does nothing while a tool is held.
        default: return;
    }
}

void FashionDesign::touchMoved(Vec2 point, const Touch& /*touch*/) {
    switch (mode) {
        case Mode::Tracing: return trace(point);
        case Mode::Rubbing: return rub(point);
        case Mode::ScissorsInHand: return dragScissors(point);
        default: return;
    }
}

void FashionDesign::touchEnded(Vec2 /*point*/) {
    switch (mode) {
        case Mode::Tracing: return putBackPencil();
        case Mode::Rubbing: return putBackNoisyTool(RedPencil, Mode::RedPencilReady);
        case Mode::ScissorsInHand: return putBackScissors();
        default: return;
    }
}

void FashionDesign::rewardGranted() { touchLock.releaseAfter(RewardPopup::kReleaseSeconds); }

void FashionDesign::ToolCome(Group group) {
    audio::play("panel_come.mp3");
    group == Group::Tools ? layOutTools() : slideTabsIn();
    // Only releases the lock. When the tabs come, it is still set from the taking of the scissors.
    touchLock.releaseAfter(kSlideLockSeconds);
}

}  // namespace game
