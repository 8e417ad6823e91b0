/*
 * Builds the tattoo studio and sends each touch to the handler for the current stage. Nearly
 * everything is created at the start, parked, hidden or off to the side, and later only moved or
 * shown. The step decides what a new touch may do, and the touch lock keeps touches out while
 * things move or a tool is held. The tattoo machine has a state of its own beside the step, and it
 * is checked without regard to the lock.
 */
#include "activities/tattoo/tattoo_view.hpp"

#include "activities/common/blink.hpp"
#include "activities/common/nodes.hpp"

namespace game {

using namespace tattoo;

namespace {

// The place in this list makes the body number, not the digits in the name: pose_05 is body 4 and
// leads to character_body_04. The girl's two have to come first, since tapCustomer() counts on it.
constexpr std::array<const char*, kBodyCount> kPoses{"pose_01", "pose_02", "pose_03", "pose_05"};
// Keeps an outline faint as a stencil until TattooShow() makes it opaque.
constexpr int kStencilOpacity = 50;

// Needs two pictures under the same name, the figure and its eyelids for the blink.
Sprite* addCustomer(Node& studio, const std::string& name, Vec2 position) {
    Sprite* customer = addSprite(studio, format("%s_tattoo.png", name.c_str()), position);
    addBlink(*customer, format("%s_lids_tattoo.png", name.c_str()));
    return customer;
}

}  // namespace

tattooView::tattooView() {
    coin_panel_tattooView = addSmallWalletPanel();
    background = addSprite(*this, "Tattoo_bg_tattoo.png", kScreenCenter);
    buildCustomers();
    selectionButton = addSprite(*this, "tattoos_selection_button_tattoo.png", kButtonAway);
    book_.build();
    buildStencils();
    buildTools();
    // Has to come after the background has been created, because the popup takes that as its
    // guard.
    buildPopupHandsAndProbes();
}

void tattooView::buildCustomers() {
    manChoice = addCustomer(*this, "Men", {256, 333});
    girlChoice = addCustomer(*this, "girl", {768, 333});
    for (int body = 0; body < kBodyCount; ++body) {
        pose.at(body) = addCustomer(*this, kPoses.at(body), kParked);
        decodeFirst(*pose.at(body));  // two of them come at the first tap
        bodyPicture.at(body) = addCustomer(*this, format("character_body_0%d", body + 1), kParked);
    }
}

void tattooView::buildStencils() {
    for (int design = 0; design < kDesignCount; ++design) {
        for (int part = 0; part < kPartCount; ++part) {
            // One outline for each part of each design, as the choice is made only later. The file
            // names count from 1 and the arrays from 0, which is why chosenOutline() subtracts 1.
            outlinePicture.at(design).at(part) =
                addSprite(*this, kDesigns.at(design).outlineOf(part + 1), kParked, {.opacity = kStencilOpacity});
        }
    }
    butterPaper = addSprite(*this, "Batter_paper_tattoo.png", kParked);
    tracer.lineDraw = addDrawNode(*this);
    tracer.bandDraw = addDrawNode(*this);
    for (Sprite*& dot : tracer.dots) dot = addSprite(*this, kWaitingDot, {0, 0}, {.scale = 0, .visible = false});
}

void tattooView::buildTools() {
    toolButton = addSprite(*this, "button_tattoo.png", kButtonAway);
    // The spray and the machine each have an icon that lies on the button and a separate hidden
    // sprite for dragging. The cream has no icon: the hand that slides in is the one that is
    // dragged.
    spray.icon = addSprite(*this, "sprey_thumb_tattoo.png", kButtonAway);
    spray.sprite = addSprite(*this, kSprayAtRest, kParked, kHidden);
    cream.sprite = addSprite(*this, "hand_tattoo.png", kCreamAway);
    machine.icon = addSprite(*this, "Tattoo_machine_thumb_tattoo.png", kButtonAway);
    machine.sprite = addSprite(*this, "Tattoo_machine_tattoo.png", kParked, kHidden);
}

void tattooView::buildPopupHandsAndProbes() {
    rewardPopup = RewardPopup::addTo(
        *this,
        {.guard = background, .releaseLock = [this] { touchmanage(); }, .isWatchQuiet = true, .opensAtOnce = true});
    for (PointingHand** hand : {&hintHand, &pulseHand}) {
        *hand = add(std::make_unique<PointingHand>("Pointing_hand_tattoo.png"), kParked, kHidden);
        (*hand)->setGlobalZ(1);
    }
    // These sprites are never shown. The first two lend their bounds to overlap tests, the target
    // at three times its size around the middle of the screen, and the third only runs actions.
    constexpr const char* kUnseen = "Indicator_tattoo.png";
    probe = addSprite(*this, kUnseen, {0, 0}, kHidden);
    sprayTarget = addSprite(*this, kUnseen, kScreenCenter, {.scale = 3, .visible = false});
    actionTimer = addSprite(*this, kUnseen, {0, 0}, kHidden);
}

void tattooView::touchBegan(Vec2 point) {
    // Comes before the lock test because the lock is still set from the cream when the machine
    // arrives; the other way round, the machine could not be picked up.
    if (machineState == MachineState::Ready && machine.icon->contains(point)) return takeMachine();
    if (touchLock.isSet()) return;
    switch (step) {
        case Step::ChooseCustomer: return tapCustomer(point);
        case Step::ChoosePose: return tapPose(point);
        case Step::OpenBook:
            if (selectionButton->contains(point)) openBook();
            return;
        case Step::ChooseDesign: return tapCover(point);
        case Step::ChoosePart: return tapBook(point);
        case Step::SprayReady:
            // The icon's present position becomes the spray's home. That is its resting place, as
            // the lock is freed only after it has slid in.
            if (spray.icon->contains(point)) takeTool(spray, spray.icon->position(), Step::Spraying);
            return;
        case Step::CreamReady:
            if (cream.sprite->contains(point)) takeTool(cream, cream.sprite->position(), Step::Creaming);
            return;
        default: return;
    }
}

// The lock is not consulted, since it is set during a drag. If the spraying ends within this call,
// the step becomes CreamReady, which the next test does not match.
void tattooView::touchMoved(Vec2 point, const Touch& /*touch*/) {
    if (step == Step::Spraying) dragSpray(point);
    if (step == Step::Creaming) dragCream(point);
    if (machineState == MachineState::InHand) dragMachine(point);
}

void tattooView::touchEnded(Vec2 /*point*/) {
    if (step == Step::Spraying) putBackSpray();
    if (step == Step::Creaming) putBackCream();
    if (machineState == MachineState::InHand) putBackMachine();
}

void tattooView::rewardGranted() {
    // A reward may come at any time, and must not free a lock that a moving tool holds.
    if (rewardPopup->isOpen()) after(RewardPopup::kReleaseSeconds, [this] { touchmanage(); });
    // Closing comes last, as the check above needs to know whether the popup was open.
    rewardPopup->close();
}

}  // namespace game
