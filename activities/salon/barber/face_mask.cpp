// The cream comes on a tray, and stays on the face while the clock goes round.

#include "activities/common/sounds.hpp"
#include "activities/salon/barber/barber.hpp"

namespace game {
namespace {

using namespace barber;

// The wait in ClockCome and both hands share this span, so the hands stop just as the sound is
// cut.
constexpr float kMaskSeconds = 6;

}  // namespace

void BeardView::bringCream() {
    TapSound();
    Tool_Btn.front()->run(throb(0.2f, 0.9f, 1));
    const Action slideIn = backIn(moveBy(0.5f, -kSlide));
    Cream_Panel->run(sequence(delay(0.4f), call(ToolSound), slideIn));
    // The jar makes the same slide at the same moment as the panel. Once it has arrived, invite
    // ends the lock that touchBegan set.
    Cream_Jar->run(sequence(delay(0.4f), slideIn, call([this] { invite(); })));
}

void BeardView::takeCreamAway() {
    Cream_Hand.sendHome(delay(0), backOut);
    const Action slideOut = backOut(moveBy(0.5f, kSlide));
    Cream_Jar->run(sequence(delay(1), slideOut));
    Cream_Panel->run(sequence(delay(1), call(ToolSound), slideOut, delay(0.3f), call([this] { ClockCome(); })));
}

void BeardView::ClockCome() {
    ToolSound();
    Clock_Layer->run(sequence(moveTo(0.2f, {0, 0}), delay(0.3f), playSound("clocksound.mp3"), delay(kMaskSeconds),
                              call(audio::stopAllEffects), delay(0.6f), call([this] { ClockOut(); })));
    // Half a second is the layer's 0.2 of sliding plus its 0.3 of rest, so the hands start with
    // the sound.
    Clock_Hand1->run(sequence(delay(0.5f), rotateTo(kMaskSeconds, 0)));
    Clock_Hand2->run(sequence(delay(0.5f), rotateBy(kMaskSeconds, 360)));
}

void BeardView::ClockOut() {
    ToolSound();
    Character->setSlotAlpha("Black_mask", 0);
    const auto praise = [this] {
        Hand_BeardView->Particle(Skin_Target->position(), 1, 0.3f, kPraiseBurst);
        // Step has been PickComb since finishTool, so this hints at the comb.
        invite();
    };
    Clock_Layer->run(sequence(backOut(moveTo(0.2f, kClockOffScreen)), delay(0.3f), call(praise)));
}

}  // namespace game
