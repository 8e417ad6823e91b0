/*
 * Sets up a contest between two decorated contestants and sorts the player's taps. The constructor
 * adds everything from back to front, mostly hidden or collapsed, so later steps only have to
 * reveal it. After that, gates decide what a touch may do: decorating until the player is done,
 * then the camera and the votes while their gates are open. The Done button appears on the release
 * that finds every category picked.
 */
#include "activities/show/contest/contest.hpp"

#include "activities/common/nodes.hpp"
#include "activities/common/purchase.hpp"

namespace game {
namespace {

using namespace stage;

/// Turns the wide display into an upright photo.
constexpr Vec2 kPhotoScale{0.5f, 1.3f};
/// The confetti falls on one contestant, not on the whole stage.
constexpr float kPaperWidth = 240;

// Hidden, but already playing, so the model is in its pose when it is first shown.
Skeleton* addModel(Node& parent, Vec2 position, Vec2 scale, bool loops) {
    Skeleton* model = addSkeleton(parent, "dress_design_c.json", "dress_design_c.atlas", position, kHidden);
    model->setScale(scale);
    model->play(0, "normal", loops);
    return model;
}

}  // namespace

contest::contest() {
    pauseOnAnyKey();
    // Loaded ahead, so that the cheer does not have to wait for its file.
    audio::preload("cheer.mp3");
    addSprite(*this, "contest_view_bg_contest.png", kScreenCenter);
    buildDecorations();
    buildPopup();
    buildRounds();
    buildVoting();
    Wallet_Label = addWalletPlate(*this);
    Fades = ScreenFades(*this);
    Hand = add(std::make_unique<PointingHand>(), {0, 0}, kHidden);
    Buttons = OwnButtons(*this, "level_button_Brelun.png");
    Done_Button = addSprite(*this, "Done_contest.png", {170, 694}, kCollapsed);
}

void contest::buildDecorations() {
    for (int category = 0; category < kCategoryCount; ++category) {
        const Decoration& decoration = kDecorations[category];
        Shelves[category].button = addSprite(*this, "panel_butoon_contest.png", decoration.button);
        Shelves[category].icon = addSprite(*this, format("%d_icon_bt_contest.png", category + 1), decoration.icon);
    }
    // A loop of its own, because the pictures on the stage overlap and their depth does not follow
    // the order of the categories.
    for (const Category category : kBackToFront) {
        const Decoration& decoration = kDecorations[category];
        Shelves[category].onStage = addSprite(*this, format(decoration.pictures, 1), decoration.position, kCollapsed);
    }
    // Before the thumbnails and their badges, which lie on top of it.
    Decoration_Panel = addSprite(*this, "panel_contest.png", {954, 294}, kCollapsed);
    for (int category = 0; category < kCategoryCount; ++category) {
        auto& items = Shelves[category].items;
        for (int index = 0; index < kItemCount; ++index) {
            const std::string picture = format(kDecorations[category].thumbnails, index + 1);
            items[index].thumbnail = addSprite(*this, picture, kThumbnails[index], kCollapsed);
        }
        // The first items are free and keep an empty badge. The locks are counted from the first
        // paid item, so that item takes lock 0.
        for (int index = kFreeDecorations; index < kItemCount; ++index)
            items[index].badge = addPriceBadge(*this, kLocks[index - kFreeDecorations].badge, kHidden);
    }
    // The panel opens with a category's thumbnails at the first tap on its button, maybe within the first second.
    decodeFirst(*Decoration_Panel);
    for (const Shelf& shelf : Shelves) {
        for (const auto& [thumbnail, badge] : shelf.items) {
            decodeFirst(*thumbnail);
            // Empty for the free items.
            if (badge) decodeFirst(*badge);
        }
    }
}

void contest::buildPopup() {
    const RewardPopup::Pictures& pictures = RewardPopup::kShortOfCoinsPictures;
    Popup = addLayer(*this, {0, 0}, kCollapsed);
    addSprite(*Popup, pictures.shade, kScreenCenter);
    addSprite(*Popup, pictures.panel, kScreenCenter);
    Watch_Button = addSprite(*Popup, pictures.watch, {512, 225});
    Close_Button = addSprite(*Popup, pictures.close, {700, 525});
}

void contest::buildRounds() {
    // The sides count from 0 and the slots from 1, so side 0 is slot 1.
    for (const int side : {0, 1}) {
        Contestants[side].model = addModel(*this, kSides[side].contestant, {0.7f, 0.7f}, true);
        // Slows the looping pose to 30 percent of its speed.
        Contestants[side].model->setTimeScale(0.3f);
        hideSlot(side + 1);
        Show_Character_Body_Slot(side + 1);
    }
    Camera_Button = addSprite(*this, "camera_button_contest.png", {852, 482}, kHidden);
    Photo_Backdrop = addSprite(*this, "display_1_contest.png", kScreenCenter, kHidden);
    Photo_Backdrop->setScale(kPhotoScale);
    // Added between the backdrop and the frame, so that it appears inside the photo. Its pose
    // plays once and does not loop, unlike those on the stage.
    Photo_Model = addModel(*this, {512, 184}, {0.4f, 0.5f}, false);
    Photo_Frame = addSprite(*this, "Stroke_contest.png", kScreenCenter, kHidden);
    Photo_Frame->setScale(kPhotoScale);
    // Not part of the loop above, so that the flashes are drawn over the photo.
    for (const int side : {0, 1})
        Contestants[side].cameraFlash =
            addParticles(*this, "camera_flash_new.plist", kSides[side].cameraFlash, kHidden);
    Camera_Man = addSprite(*this, "camera_mans_contest.png", {581, 131}, kHidden);
}

void contest::buildVoting() {
    for (const int side : {0, 1}) {
        Contestant& contestant = Contestants[side];
        contestant.likeButton = addSprite(*this, "like_button_contest.png", kSides[side].likeButton, kHidden);
        contestant.votingPanel =
            addSprite(*this, "Voting_process_panel_contest.png", kSides[side].votingPanel, kHidden);
        for (int index = 0; index < kStarsInARow; ++index) {
            // The stars of a row share one height; only their x depends on the side.
            const Vec2 position{kSides[side].starsX[index], kStarsY};
            contestant.stars[index] = addSprite(*this, "Voting_star_contest.png", position, kHidden);
        }
    }
    Result_Banner = addSprite(*this, "5_star_taxt_contest.png", {343, 370}, kHidden);
    // It falls unseen all the time and moves as a whole, so that it is in full flow wherever it is shown.
    Paper_Burst = addParticles(*this, "paperparticle.plist", {0, 0}, kHidden);
    // Without an end, or the paper could have run out before the result is shown.
    Paper_Burst->setDuration(Particles::kEndless);
    Paper_Burst->setGrouped(true);
    Paper_Burst->setBirthWidth(kPaperWidth);
}

void contest::touchBegan(Vec2 point) {
    // The buttons and the popup get every tap, whatever the gates say.
    Buttons.tap(point, LEVELNO + 1);
    tapPopup(point);
    if (Done_State != Gate::Over) tapDecorations(point);
    if (Camera_State == Gate::Open && Camera_Button->contains(point)) takePhoto();
    for (const Contestant& contestant : Contestants) {
        // The gate is read again for each contestant, so a vote that closes it also shuts out the
        // other button.
        if (Like_State == Gate::Open && contestant.likeButton->contains(point)) vote(*contestant.likeButton);
    }
    if (Done_State == Gate::Open && Done_Button->contains(point)) finishDecorating();
}

void contest::touchEnded(Vec2 /*point*/) {
    // Passes only once, since the gate leaves NotYet below. Checking on the release counts the
    // pick made by this same touch, and that touch cannot press the button it brings up.
    if (Done_State != Gate::NotYet || unpickedCategory()) return;
    Done_State = Gate::Open;
    // The button was built collapsed, and its full scale makes it appear.
    Done_Button->setScale(1);
}

}  // namespace game
