/*
 * Takes the garment from scissors in hand to sewn. Once the dragged scissors touch the sketch,
 * startCut takes them from the finger and sends them round the route by themselves, with timers
 * beside it that swap the sketch for the paper piece and clear the tools away. The end of the
 * route starts a repeating stitching step, which fills the progress bar and then calls in the
 * decoration tabs. The touch lock set when the scissors were taken stays on all the while.
 */
#include "activities/fashion/garment/fashion_design.hpp"

namespace game {

using garment::kOffstage;
using garment::slide;

namespace {

using Stage = garment::Design::Stage;

constexpr const char* kStitching = "stitching";

void turnCorner(Sprite& scissors, const garment::Corner& corner) {
    scissors.setRotation(corner.rotation);
    scissors.setPosition(corner.restart);
    // Returning here keeps an earlier flip; clearing both axes would undo it at the next plain
    // corner.
    if (corner.flip == garment::Flip::AsBefore) return;
    scissors.setFlippedX(corner.flip == garment::Flip::Horizontal);
    scissors.setFlippedY(corner.flip == garment::Flip::Vertical);
}

}  // namespace

void FashionDesign::takeScissors(Vec2 point) {
    if (!takeTool(Scissors, point, Mode::ScissorsInHand)) return;
    tools[Scissors].sprite->setRotation(-40);
    // Loaded paused, so that the scissors stay silent until startCut resumes the loop.
    toolSoundId = audio::loopPaused("A_Scissor_Loop.mp3");
}

void FashionDesign::dragScissors(Vec2 point) {
    Sprite& scissors = *tools[Scissors].sprite;
    scissors.setPosition(point);
    // One touch of the sketch is enough, wherever it happens: startCut moves the scissors to the
    // route's own start.
    if (scissors.overlaps(*garmentSketch)) startCut(design.shape().cut);
}

void FashionDesign::putBackScissors() {
    tools[Scissors].sprite->setRotation(0);
    putBackNoisyTool(Scissors, Mode::ScissorsReady);
}

void FashionDesign::startCut(const garment::CutPath& path) {
    Sprite& scissors = *tools[Scissors].sprite;
    audio::resume(toolSoundId);
    scissors.setRotation(path.rotation.value_or(scissors.rotation()));
    scissors.setPosition(path.start);
    scissors.run(forever(animate(0.25f, {"FDscissor_1.png", "FDscissor_2.png"})));
    scissors.run(cutAlong(path));
    scissors.run(sequence(delay(path.scissorsHideAt), hide()));

    garmentSketch->run(sequence(delay(path.paperAt), hide()));
    garmentLine->run(sequence(delay(path.paperAt), changePicture(design.picture(Stage::Paper)), show()));
    tablePage->run(sequence(delay(path.paperAt), hide()));
    tools[Scissors].icon->run(sequence(delay(path.iconAt), show()));
    run(sequence(delay(path.toolsLeaveAt), call([this] { ToolOut(); })));
    // Set while the finger is still down. In this mode touchMoved and touchEnded do nothing, so
    // the finger can neither drag the scissors off their route nor put them back.
    mode = Mode::Finishing;
}

Action FashionDesign::cutAlong(const garment::CutPath& path) {
    std::vector<Action> steps;
    for (const garment::Corner& corner : path.corners) {
        steps.push_back(moveTo(path.secondsPerStretch, corner.target));
        // Captures the corner by reference, which holds because the routes' corners are static
        // constants.
        steps.push_back(call([this, &corner] { turnCorner(*tools[Scissors].sprite, corner); }));
    }
    const auto startStitching = [this] {
        audio::stop(toolSoundId);
        schedule({.interval = LoadingBar::kSecondsPerStep, .name = kStitching}, [this] { progress_done(); });
    };
    return sequence(sequence(std::move(steps)), moveTo(path.secondsPerStretch, path.end),
                    changePicture("FDscissor_1.png"), call(startStitching));
}

void FashionDesign::ToolOut() {
    audio::play("tool_fly_back.mp3");
    for (Sprite* button : toolButtons) slide(*button, kOffstage, 0.5f);
    garmentLine->setVisible(false);
    garmentSketch->setVisible(false);

    const garment::Shape& shape = design.shape();
    garmentHue->setPicture(design.picture(Stage::Sewn));
    garmentHue->setPosition(shape.sewnAt);
    garmentHue->setVisible(true);
    panel_.stickers.laid->setPosition(shape.stickerAt);
    // A garment that takes no pattern keeps the pattern sprite parked. lay() flies a decoration to
    // wherever `laid` stands, so both places must be set before the tabs come.
    panel_.patterns.laid->setPosition(shape.patternAt.value_or(kParked));
}

void FashionDesign::progress_done() {
    // Runs once per step. The step that fills the bar leaves the layer in sight; the following one
    // hides it, ends the schedule and brings the tabs.
    stitchLayer->setVisible(!progressBar->isFull());
    if (!progressBar->isFull()) return progressBar->step();
    unschedule(kStitching);
    ToolCome(Group::Tabs);
}

}  // namespace game
