#include "activities/tattoo/tattoo_view.hpp"
#include "tests/players/players.hpp"

namespace game::players {
namespace {

using Step = tattooView::Step;

void pressOn(HeadlessGame& game, const std::string& picture) {
    if (const Sprite* tool = HeadlessGame::onScreen(picture)) pressAt(game, centerOf(*tool));
}

void rubUntilDone(HeadlessGame& game, const tattooView& studio, Vec2 center) {
    const Step step = studio.currentStep();
    rubAround(
        game, center, [&] { return studio.currentStep() == step; }, 60);
}

void reachNextDot(HeadlessGame& game, const tattooView& studio) {
    const Vec2 target = studio.dotTracer().nextDot().position() - tattooView::kNeedleOffset;
    slideTo(game, target);
    moveFinger(game, target + Vec2{1, 0});
}

void tapFirstOf(HeadlessGame& game, const std::vector<std::string>& pictures) {
    for (const std::string& picture : pictures) {
        if (tapPicture(game, picture)) return;
    }
}

/// Leafs back to the first page, which is free.
void chooseFreePart(HeadlessGame& game) {
    for (const tattoo::Design& design : tattoo::kDesigns) {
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
    if (studio.currentMachineState() == tattooView::MachineState::InHand) return reachNextDot(game, studio);
    lift(game);
    if (studio.currentMachineState() == tattooView::MachineState::Ready) {
        return pressOn(game, "Tattoo_machine_thumb_tattoo.png");
    }
    if (step == Step::Done) return tapFirstOf(game, {"next_button.png"});
    if (studio.isLocked()) return;
    switch (step) {
        case Step::ChooseCustomer: return tapFirstOf(game, {"girl_tattoo.png"});
        case Step::ChoosePose: return tapFirstOf(game, {"pose_01_tattoo.png", "pose_03_tattoo.png"});
        case Step::OpenBook: return tapFirstOf(game, {"tattoos_selection_button_tattoo.png"});
        case Step::ChooseDesign: return tapFirstOf(game, {"butterfly_tattoo.png"});
        case Step::ChoosePart: return chooseFreePart(game);
        case Step::SprayReady: return pressOn(game, "sprey_thumb_tattoo.png");
        case Step::CreamReady: return pressOn(game, "hand_tattoo.png");
        default: return;
    }
}

}  // namespace game::players
