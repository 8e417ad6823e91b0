/*
 * Handles the taking, dragging and putting back of tools, and the two drawing steps, tracing the
 * dots and rubbing in the sketch. takeTool locks new touches and sets an in-hand mode, under which
 * moves go to trace or rub. A finished step sends the tool home and makes the next one ready;
 * letting go early makes the same tool ready again. One invisible probe stands for the point of
 * whichever pencil is in hand.
 */
#include "activities/common/nodes.hpp"
#include "activities/common/sounds.hpp"
#include "activities/fashion/garment/fashion_design.hpp"

namespace game {

using garment::kOffstage;
using garment::slide;

namespace {

/// From the finger to the pencils' points.
constexpr Vec2 kPencilTip{-30, -50};
constexpr Vec2 kRedPencilTip{-30, 40};
/// The sketch's opacity counts the rubs.
constexpr int kRubsNeeded = 245;

}  // namespace

void FashionDesign::layOutTools() {
    tableBg->setVisible(true);
    tablePage->setVisible(true);
    for (Sprite* button : toolButtons) slide(*button, -kOffstage);
    // Waits out the one-second slide, because OneWayHand reads the button's position when it is
    // called.
    run(sequence(delay(1), call([this] { OneWayHand(Pencil); })));
}

void FashionDesign::OneWayHand(Tool tool) {
    // For the red pencil and the scissors only the line's position counts, so it serves even while
    // hidden.
    const Sprite* target = tool == Pencil ? tracer.dots.front() : garmentLine;
    Hand_FD_View->OneWayMove(toolButtons.at(tool)->position(), target->position(), 0, 0.5f, 1, kUntilHidden);
}

bool FashionDesign::takeTool(Tool tool, Vec2 point, Mode inHand) {
    const Sprite& button = *toolButtons.at(tool);
    if (!button.contains(point)) return false;
    Hand_FD_View->HideHand();
    TapSound();
    tools.at(tool).take(button.position());
    // Keeps a second touch from starting anything. Moves and the release do not ask the lock, so
    // the held tool still follows the finger.
    touchLock.set();
    mode = inHand;
    return true;
}

void FashionDesign::returnTool(Tool tool, Mode next, const Action& afterwards) {
    tools.at(tool).sendHome(afterwards);
    // The next mode is set at once, but the lock still holds taps back for a while as the tool
    // goes home.
    touchLock.releaseAfter(DraggedTool::kLockSeconds);
    mode = next;
}

void FashionDesign::finishTool(Tool tool, Tool nextTool, Mode next) {
    returnTool(tool, next, call([this, nextTool] { OneWayHand(nextTool); }));
}

void FashionDesign::putBackNoisyTool(Tool tool, Mode ready) {
    OneWayHand(tool);
    audio::stop(toolSoundId);
    audio::play("return_tool.mp3");
    finishTool(tool, tool, ready);
}

void FashionDesign::takePencil(Vec2 point) {
    if (takeTool(Pencil, point, Mode::Tracing)) tracer.pulseFirstDot();
}

void FashionDesign::trace(Vec2 point) {
    tools[Pencil].sprite->setPosition(point);
    toolProbe->setPosition(point + kPencilTip);
    const DotTracer::Progress progress =
        tracer.follow(*toolProbe, releaseHandled ? DotTracer::Band::Hidden : DotTracer::Band::Shown);
    // Set after follow(), so the band shows from the move after the one that reached a dot.
    if (progress != DotTracer::Progress::None) releaseHandled = false;
    if (progress != DotTracer::Progress::Closed) return;
    garmentLine->setVisible(true);
    // Leaves Tracing before the finger lifts, so putBackPencil does not run and the last dot
    // stays.
    finishTool(Pencil, RedPencil, Mode::RedPencilReady);
}

void FashionDesign::putBackPencil() {
    if (tracer.dotsReached() == 0) OneWayHand(Pencil);
    // Letting go again without a new dot takes nothing more back.
    if (!releaseHandled) tracer.takeBackLastDot();
    releaseHandled = true;
    tracer.bandDraw->clear();
    audio::play("return_tool.mp3");
    returnTool(Pencil, Mode::PencilReady);
}

void FashionDesign::takeRedPencil(Vec2 point) {
    if (!takeTool(RedPencil, point, Mode::Rubbing)) return;
    toolSoundId = audio::loopPaused("Pencil.mp3");
    garmentSketch->setPicture(design.picture(garment::Design::Stage::Sketch));
}

void FashionDesign::rub(Vec2 point) {
    tools[RedPencil].sprite->setPosition(point);
    toolProbe->setPosition(point + kRedPencilTip);
    if (!toolProbe->overlaps(*garmentSketch)) return;
    // Each move over the sketch adds one, however short it is. Putting the pencil back does not
    // reset the opacity, so the count goes on at the next try.
    garmentSketch->setOpacity(garmentSketch->opacity() + 1);
    audio::resume(toolSoundId);
    if (garmentSketch->opacity() < kRubsNeeded) return;

    audio::stop(toolSoundId);
    garmentSketch->setOpacity(kOpaque);
    garmentLine->setVisible(false);
    finishTool(RedPencil, Scissors, Mode::ScissorsReady);
}

}  // namespace game
