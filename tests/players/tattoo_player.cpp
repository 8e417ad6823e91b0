/*
 * Plays one turn in the tattoo studio. Spraying, creaming and tracing with the machine come before
 * the lift, because they go on with the finger down. After it, the machine is picked up if it is
 * ready, and otherwise the step decides which picture to tap or press. A turn that finds its
 * picture missing makes no gesture and leaves it to a later one.
 */
#include "activities/tattoo/tattoo_view.hpp"
#include "tests/players/players.hpp"

namespace game::players {
namespace {

using Step = tattooView::Step;

void pressOn(HeadlessGame& game, const std::string& picture) {
    if (const Sprite* tool = HeadlessGame::onScreen(picture)) pressAt(game, centerOf(*tool));
}

void rubUntilDone(HeadlessGame& game, const tattooView& studio, Vec2 center) {
    // The step is remembered so that the rub ends as soon as the studio moves on.
    const Step step = studio.currentStep();
    rubAround(game, center, 60, [&] { return studio.currentStep() == step; });
}

/// Leafs back to the first page, which is free.
void chooseFreePart(HeadlessGame& game) {
    for (const tattoo::Design& design : tattoo::kDesigns) {
        // Only the design whose parts are being shown has its first thumbnail on screen, so trying
        // each design finds it without asking which was chosen.
        if (tapPicture(game, design.thumbnailOf(1))) return;
    }
    tapAt(game, {175, 150});
}

}  // namespace

void playTattoo(HeadlessGame& game) {
    const auto& studio = HeadlessGame::layer<tattooView>();
    const Step step = studio.currentStep();
    if (step == Step::Spraying) return rubUntilDone(game, studio, kScreenCenter);
    if (step == Step::Creaming) {
        return rubUntilDone(game, studio, centerOf(*HeadlessGame::onScreen("Batter_paper_tattoo.png")));
    }
    if (studio.currentMachineState() == tattooView::MachineState::InHand) {
        // The needle, not the finger, must meet the dot, hence the offset. The extra move in
        // reachFor makes a dot count even if the finger is already there.
        return reachFor(game, studio.dotTracer().nextDot().position() - tattooView::kNeedleOffset);
    }
    lift(game);
    if (studio.currentMachineState() == tattooView::MachineState::Ready) {
        return pressOn(game, "Tattoo_machine_thumb_tattoo.png");
    }
    // Next is tried even while the studio is locked.
    if (step == Step::Done) tapPicture(game, kNextButton);
    if (step == Step::Done || studio.isLocked()) return;
    switch (step) {
        case Step::ChooseCustomer: tapPicture(game, "girl_tattoo.png"); return;
        case Step::ChoosePose: tapFirstOf(game, {"pose_01_tattoo.png", "pose_03_tattoo.png"}); return;
        case Step::OpenBook: tapPicture(game, "tattoos_selection_button_tattoo.png"); return;
        case Step::ChooseDesign: tapPicture(game, "butterfly_tattoo.png"); return;
        case Step::ChoosePart: return chooseFreePart(game);
        case Step::SprayReady: return pressOn(game, "sprey_thumb_tattoo.png");
        case Step::CreamReady: return pressOn(game, "hand_tattoo.png");
        default: return;
    }
}

}  // namespace game::players
