// Laying the stencil on the skin, and following its dots with the machine.

#include "activities/common/celebration.hpp"
#include "activities/common/sounds.hpp"
#include "activities/tattoo/tattoo_view.hpp"

namespace game {

using namespace tattoo;

// Sets the anchor before dot_position_set, which reads it to shift the dots. bodyNo counts from 1,
// so body 1 takes entry 0.
void tattooView::TattooDisplay() {
    bodyAnchor = kBodyAnchors.at(bodyNo - 1);
    chosenOutline().setPosition(bodyAnchor);
    butterPaper->setPosition(bodyAnchor);
    dot_position_set();
}

void tattooView::dot_position_set() {
    DotRow points = kDesigns.at(book_.design() - 1).dots->at(partNo - 1);
    // The shift is measured from the first body's anchor: on body 1 it is zero, and the dots stay
    // where the design has them.
    for (Vec2& point : points) point += bodyAnchor - kBodyAnchors.front();
    tracer.layOut(points);
}

void tattooView::takeMachine() {
    machineState = MachineState::InHand;
    HandHide();
    TapSound();
    machine.take(machine.icon->position());
    tracer.pulseFirstDot();
}

void tattooView::dragMachine(Vec2 point) {
    machine.sprite->setPosition(point);
    probe->setScale(0.1f);
    // The probe sits at the needle, not at the sprite's centre, and it alone is tested against the
    // dots.
    probe->setPosition(point + kNeedleOffset);
    const DotTracer::Progress progress = tracer.follow(*probe);
    if (progress == DotTracer::Progress::Closed) return finishTrace();
    if (progress == DotTracer::Progress::None) return;

    // The count becomes an index: with three dots reached, dot 2 gets the "dote_2" picture and dot
    // 1, reached before it, "dote_3".
    const int reached = tracer.dotsReached() - 1;
    tracer.dots.at(reached)->setPicture("dote_2_tattoo.png");
    if (reached > 0) tracer.dots.at(reached - 1)->setPicture("dote_3_tattoo.png");
}

void tattooView::putBackMachine() {
    machineState = MachineState::Ready;
    tracer.startOver();
    for (Sprite* dot : tracer.dots) dot->setPicture(kWaitingDot);
    audio::play("return_tool.mp3");
    machine.sendHome(call([this] { HandOneWay(Route::FromToolButton); }));
}

void tattooView::finishTrace() {
    constexpr float kFinaleWait = 2.5f;
    step = Step::Done;
    machineState = MachineState::Done;
    machine.sendHome();
    TattooShow();
    after(0.5f, [this] { toolComplete(); });
    after(1, [this] { ToolOut(); });
    // The payment gets this same wait, so change both through kFinaleWait.
    after(kFinaleWait, [this] { viewComplete(); });
    payForActivity(*coin_panel_tattooView, kFinaleWait);
}

}  // namespace game
