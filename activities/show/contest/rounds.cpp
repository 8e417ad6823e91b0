/*
 * Runs the picture-taking part of a round: both contestants show off, the player takes one photo
 * of each, and the vote opens. Photo_Counter goes up when a round starts and again after its first
 * photo, so a round that starts from 2 takes photos 3 and 4. Camera_State is shut during a photo,
 * and afterPhoto reopens it only when the round's second photo is still to come.
 */
#include "activities/show/contest/contest.hpp"
#include "engine/render/render_texture.hpp"

namespace game {
namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr float kPhotoSeconds = 1;

void showOff(Skeleton& model) {
    const auto play = [&model](const char* animation, bool loops) {
        return call([&model, animation, loops] { model.play(0, animation, loops); });
    };
    model.setVisible(true);
    model.stopActions();  // after a quick round, the end of the last show would cut into this one
    // The looping pose starts after 0.5 + 3 + 4.6 = 8.1 seconds.
    model.run(
        sequence(delay(0.5f), play("hy", false), delay(3), play("dress", false), delay(4.6f), play("normal", true)));
}

}  // namespace

void contest::startRound() {
    for (const Contestant& contestant : Contestants) showOff(*contestant.model);
    ++Photo_Counter;
    Camera_State = Gate::Open;
    showCamera(true);
}

void contest::takePhoto() {
    Camera_State = Gate::Over;
    Hand->handHide();
    Fades.flash();
    showCameraFlashes(true);
    Camera_Button->run(nudge());

    Photo_Backdrop->setPicture(format(stage::kDecorations[stage::Display].pictures, Shelves[stage::Display].picked));
    // Dressing leaves earlier clothes on, so the model is cleared before each photo.
    hideSlotModelPhoto();
    Show_Character_Body_SlotModelPhoto(Photo_Counter);
    run(sequence(delay(kFlashSeconds), call([this] { showCameraFlashes(false); }), delay(kPhotoSeconds),
                 call([this] { afterPhoto(); })));
    saveSnapshot();
    // The picture appears as the camera flashes go off at 0.2 seconds and is hidden at 1.2, when
    // afterPhoto runs.
    for (Node* part : std::array<Node*, 3>{Photo_Backdrop, Photo_Model, Photo_Frame})
        part->run(sequence(delay(kFlashSeconds), show(), delay(kPhotoSeconds), hide()));
}

void contest::saveSnapshot() {
    // The frame is left out: the file holds the backdrop, at its own size, and the model drawn
    // after it.
    RenderTexture snapshot(Photo_Backdrop->box());
    snapshot.draw(*Photo_Backdrop);
    snapshot.draw(*Photo_Model);
    snapshot.save("snapshot.png");
}

void contest::afterPhoto() {
    if (stage::sideOf(Photo_Counter) == 0) {
        Camera_State = Gate::Open;
        ++Photo_Counter;
    } else {
        showCamera(false);
        openVote();
    }
}

void contest::showCamera(bool isShown) {
    Camera_Button->setVisible(isShown);
    Camera_Man->setVisible(isShown);
}

void contest::showCameraFlashes(bool areShown) {
    for (const Contestant& contestant : Contestants) contestant.cameraFlash->setVisible(areShown);
}

}  // namespace game
