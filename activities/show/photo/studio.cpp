// The first stage: the model under the lights, the shutter, and the way into the editor.

#include "activities/common/model_slots.hpp"
#include "activities/common/nodes.hpp"
#include "activities/show/photo/photoshoot.hpp"
#include "shell/wardrobe_slots.hpp"

namespace game {
namespace {

constexpr const char* kStudioPicture = "photoshoot_bg_photoshoot.png";

// Expects the wardrobe to be hidden already, as it only adds slots: the body, one pair of shoes
// and one dress.
void Show_Character_Body_Slot(Skeleton& model) {
    showSlots(model, joined({model_slots::body(), model_slots::shoes(9), {"DRESS_1"}}));
}

Skeleton* addModel(Node& parent, Vec2 position, Vec2 scale) {
    Skeleton* model = addSkeleton(parent, "dress_up.json", "dress_up.atlas", position);
    model->setScale(scale);
    // Hiding comes first; the other way round, it could take away the slots that are shown next.
    hideWardrobe(*model);
    Show_Character_Body_Slot(*model);
    return model;
}

}  // namespace

// The lights, the button and the model are kept in fields because handOverToEditor() hides them
// later. The camera is never touched again here, so its pointer is dropped.
void photoshoot::buildStudio() {
    studioBackground_ = addSprite(*this, kStudioPicture, kScreenCenter);
    lights_ = {addSprite(*this, "light_l_photoshoot.png", {505, 384}),
               addSprite(*this, "left_light_photoshoot.png", {99, 280}),
               addSprite(*this, "right_light_photoshoot.png", {934, 278})};
    addSprite(*this, "camera_photoshoot.png", {665, 196});
    shutterButton_ = addSprite(*this, "click_button_photoshoot.png", {522, 54});
    studioModel_ = addModel(*this, {490, 126}, {0.4f, 0.5f});
    studioModel_->setTimeScale(0.3f);
    studioModel_->play(0, "normal", true);
}

// Builds the picture that the shutter reveals, hidden for now. The model in it is not thrown away
// after the shot: the editor uses the same one on its cover.
void photoshoot::buildShot() {
    shotBackdrop_ = addSprite(*this, kStudioPicture, kScreenCenter, kHidden);
    shotBackdrop_->setScale({0.5f, 1.3f});
    coverModel_ = addModel(*this, {501, 54}, {0.5f, 0.6f});
    coverModel_->setVisible(false);
    coverModel_->setTimeScale(0.5f);
    coverModel_->play(0, "normal", false);
    hideSlots(*coverModel_, {"eye_blink"});
}

void photoshoot::armShutter() {
    shutter_ = Shutter::Armed;
    hand_->handJump({576, 44});
}

void photoshoot::takePhoto() {
    shutter_ = Shutter::Pressed;
    preloadFreeItems(ColourTab);
    hand_->handHide();
    fades_.flash();
    shutterButton_->run(nudge());
    // Backdrop and model run the same sequence, so they appear together 0.2 seconds after the
    // press and vanish together at 1.2 seconds.
    const Action glimpse = sequence(delay(0.2f), show(), delay(1), hide());
    shotBackdrop_->run(glimpse);
    coverModel_->run(glimpse);
    // The handover has to come after the glimpse has ended, or its closing hide() would remove the
    // cover model that the handover has just shown.
    fades_.behindCurtain(2, [this] { handOverToEditor(); });
}

void photoshoot::handOverToEditor() {
    for (Sprite* light : lights_) light->setVisible(false);
    shutterButton_->setVisible(false);
    studioModel_->setVisible(false);
    itemList_->setScale(1);
    editor_->setScale(1);
    // One factor replaces the uneven {0.5, 0.6} of the shot, so the model gets its true
    // proportions as it moves over to the page.
    coverModel_->setScale(0.8f);
    coverModel_->setPosition({715, 88});
    coverModel_->setVisible(true);
}

}  // namespace game
