// The five tools: offering one, taking it, and its work on the hands.

#include <algorithm>

#include "activities/common/dragged_tool.hpp"
#include "activities/common/nodes.hpp"
#include "activities/jewellery/nails/nail_art.hpp"
#include "activities/jewellery/nails/nail_motions.hpp"

namespace game {

using namespace nails;

namespace {

// The drops start to show this long after a rinsing move and take kWettingSeconds to fade in, so 1
// + 2 = 3 seconds after the last move they have settled. rinse() builds both the fade and its
// timer from these two values.
constexpr float kWettingWait = 1;
constexpr float kWettingSeconds = 2;
constexpr int kWipedPerMove = 5;
constexpr int kFiledPerMove = 2;
// Added once for each mask met in a move, so a probe over two masks adds 0.4. The sum is just an
// estimate of the progress; finishRubbing() sets the bar to 100 when the masks are really done.
constexpr float kPercentPerMaskMove = 0.2f;
constexpr Vec2 kBurstOverHands{504, 390};
constexpr Vec2 kBurstOverNails{362, 607};

}  // namespace

// clang-format off
const std::array<NailArt::Tool, NailArt::kShapeIcon> NailArt::kTools{{
    {Step::Cream, Mode::CreamReady, Mode::CreamInHand, Mode::CreamFinished,
     &NailArt::maskBrush, "cream_Zovri.mp3", {-10, -80}, {264, 180}, &NailArt::spreadCream},
    {Step::Shower, Mode::ShowerReady, Mode::ShowerInHand, Mode::ShowerFinished,
     &NailArt::shower, "shower.mp3", {-125, 80}, {373, 180}, &NailArt::rinse},
    {Step::Tissue, Mode::TissueReady, Mode::TissueInHand, Mode::TissueFinished,
     &NailArt::tissue, "XJ_cotton_rub.mp3", {0, 0}, {470, 180}, &NailArt::wipe},
    {Step::Cutter, Mode::CutterReady, Mode::CutterInHand, Mode::Cutting,
     &NailArt::nailCutter, nullptr, {-30, -80}, {548, 180}, &NailArt::cut},
    {Step::Filer, Mode::FilerReady, Mode::FilerInHand, Mode::FilerFinished,
     &NailArt::nailFiler, "Kemfo_broom1.mp3", {-20, 40}, {637, 180}, &NailArt::file},
}};
// clang-format on

void NailArt::offerTool(const Tool& tool) {
    touchMode = tool.ready;
    // takeTool() accepts an icon at exactly this opacity, so mode and icon have to be made ready
    // together.
    iconOf(tool).setOpacity(kReady);
    progressBar->setPercentage(0);
    // At the first tool the panel and its icons are still to come in. popInIcons() therefore sets
    // up the hint hand itself, after the five tools and the shape icon.
    if (step == Step::Cream) {
        bottomPanel->run(popIn(0.5f, playSound("popup_open.mp3")));
        popInIcons(std::span(bottomThumbs).first(kShapeIcon + 1));
        return;
    }
    if (step == Step::Cutter || step == Step::Filer) hands_.spinIndicators();
    pointingHand->setPosition(tool.hint);
    pointingHand->run(forever(beckon()));
}

// The index is the distance of the entry from the start of kTools, so `tool` must refer to an
// entry of the table, never to a copy. The third entry, Tissue, gives 2 and so bottomThumbs[2];
// both lists must keep the same order.
Sprite& NailArt::iconOf(const Tool& tool) const { return *bottomThumbs.at(&tool - kTools.data()); }

// Null whenever the mode is not some tool's inHand mode. That includes Mode::Cutting, which is why
// the cutter stops following the finger while it cuts.
const NailArt::Tool* NailArt::toolInHand() const {
    const auto* tool = std::ranges::find(kTools, touchMode, &Tool::inHand);
    return tool == kTools.end() ? nullptr : tool;
}

// At most one entry has the present mode as its ready mode, so just the icon of the current step
// can be picked up. In other modes the touch is ignored.
void NailArt::takeTool(Vec2 point) {
    const auto* tool = std::ranges::find(kTools, touchMode, &Tool::ready);
    if (tool == kTools.end()) return;
    Sprite& icon = iconOf(*tool);
    if (!icon.contains(point) || icon.opacity() != kReady) return;

    touchMode = tool->inHand;
    playTouchSound();
    hideHint();
    // The loop starts paused and is resumed by showRubbing(), so nothing is heard until the tool
    // meets a target.
    if (tool->loop) toolSoundId = audio::loopPaused(tool->loop);
    icon.setOpacity(kInUse);
    // flightHome() reads this later, so it has to be stored before the tool can be put back or
    // finish.
    returnPoint = icon.position();

    Sprite* sprite = this->*tool->sprite;
    sprite->stopActions();  // a flight home would hide it in the hand
    sprite->setPosition(point);
    sprite->setVisible(true);
}

// The finger was lifted before the work was done. stepProgress and the opacities of the targets
// stay as they are, so that the next pick goes on where this one ended.
void NailArt::putBackTool(const Tool& tool) {
    touchMode = tool.ready;
    audio::stop(toolSoundId);
    audio::play("tool_back.mp3");
    showerParticle->setVisible(false);
    (this->*tool.sprite)->run(flightHome());
    iconOf(tool).setOpacity(kReady);
    if (step == Step::Filer) {
        // rasp() keeps no id for the sound it plays, so stopping toolSoundId would not silence it.
        audio::stopAllEffects();
        hands_.spinIndicators();
    }
    // The hand keeps the position that offerTool() or popInIcons() gave it; here it just starts to
    // beckon again.
    pointingHand->run(forever(step == Step::Cream ? beckon(1) : sequence(delay(0.6f), beckon())));
}

// returnPoint is read when the action is built, not when it runs, so a flight that has begun is
// not changed by the next pick.
Action NailArt::flightHome() const {
    return sequence(backInOut(moveTo(DraggedTool::kFlightSeconds, returnPoint)), hide());
}

/// One move of a tool that has a progress bar has met its target.
void NailArt::showRubbing(float percentDone) {
    audio::resume(toolSoundId);
    progressBarBack->setVisible(true);
    progressBar->setPercentage(percentDone);
}

// Leaving the inHand mode makes toolInHand() return null, so further moves do no work and
// touchEnded() does not put the tool back a second time. The step changes at once, but the next
// tool is offered only when ToolCome() runs after `wait` seconds.
void NailArt::finishTool(const Tool& tool, Step next, float wait) {
    touchMode = tool.finished;
    audio::stop(toolSoundId);
    step = next;
    after(wait, [this] { ToolCome(); });
}

/// What the three tools with a progress bar do at their end.
void NailArt::finishRubbing(const Tool& tool, Vec2 burstPoint, float barWait) {
    // The steps of the bar rarely add up to exactly 100, so the end is set by hand.
    progressBar->setPercentage(100);
    progressBarBack->run(sequence(delay(barWait), hide()));
    (this->*tool.sprite)->run(flightHome());
    iconOf(tool).setOpacity(kDim);
    GenralParticleLarge(burstPoint, 0.5f);
}

// Each move adds 1 to the opacity of the masks under the probe. A mask that reaches kCreamed jumps
// to opaque and counts once; the jump must take it past kCreamed, or the test at the top would let
// it count again.
void NailArt::spreadCream(const Tool& tool) {
    for (Sprite* mask : hands_.maskHands) {
        if (!probe->overlaps(*mask) || mask->opacity() > Hands::kCreamed) continue;
        showRubbing(progressBar->percentage() + kPercentPerMaskMove);
        mask->setOpacity(mask->opacity() + 1);
        if (mask->opacity() < Hands::kCreamed) continue;
        mask->setOpacity(kOpaque);
        ++stepProgress;
    }
    // ToolCome() set stepProgress to 0 before this tool, so it equals the number of masks when all
    // of them are covered.
    if (stepProgress < std::ssize(hands_.maskHands)) return;
    for (Sprite* pimple : hands_.pimples) pimple->setVisible(false);
    finishRubbing(tool, kBurstOverHands, 0.3f);
    finishTool(tool, Step::Shower, 1.5f);
}

// The reverse of spreadCream(): each move takes 1 from the masks under the probe, and a mask that
// falls to kGone is set to 0 and counted. kGone must be above 0, or the finished mask would pass
// the first test again.
void NailArt::rinse(const Tool& tool) {
    for (Sprite* mask : hands_.maskHands) {
        if (!probe->overlaps(*mask) || mask->opacity() < Hands::kGone) continue;
        showRubbing(progressBar->percentage() + kPercentPerMaskMove);
        showerParticle->setVisible(true);
        // Every mask met starts the fade of all the drops anew, so the drops settle only after the
        // last of these fades has run out.
        for (Sprite* drop : hands_.waterDrops)
            drop->run(sequence(delay(kWettingWait), fadeTo(kWettingSeconds, Hands::kWet)));
        mask->setOpacity(mask->opacity() - 1);
        if (mask->opacity() > Hands::kGone) continue;
        mask->setOpacity(0);
        ++stepProgress;
    }
    if (stepProgress < std::ssize(hands_.maskHands)) return;
    showerParticle->setVisible(false);
    finishRubbing(tool, kBurstOverHands, 0.3f);
    // Counted from the last rinsing move. The tissue is offered after 1.5 seconds, so for another
    // 1.5 seconds it can be in use while the drops are still fading in.
    after(kWettingWait + kWettingSeconds, [this] { hasWaterSettled = true; });
    finishTool(tool, Step::Tissue, 1.5f);
}

// Tests the tissue's own picture, not the probe. A drop loses 5 of its opacity in each move that
// touches it, and counts as wiped when it falls to kGone.
void NailArt::wipe(const Tool& tool) {
    for (Sprite* drop : hands_.waterDrops) {
        if (!tissue->overlaps(*drop) || drop->opacity() <= Hands::kGone) continue;
        drop->setOpacity(drop->opacity() - kWipedPerMove);
        // While the drops are still fading in, their opacities say nothing about the wiping, so
        // the bar is held at 0.
        showRubbing(hasWaterSettled ? hands_.percentDry() : 0);
        if (drop->opacity() > Hands::kGone) continue;
        drop->setOpacity(0);
        ++stepProgress;
    }
    if (stepProgress < std::ssize(hands_.waterDrops)) return;
    finishRubbing(tool, kBurstOverNails, 0.2f);
    finishTool(tool, Step::Cutter, 1);
}

void NailArt::cut(const Tool& tool) {
    for (int spot = 0; spot < kNailCount; ++spot) {
        // cutNail() lowers the target to kInUse, so each nail is cut once.
        if (probe->overlaps(*hands_.nailTargets[spot]) && hands_.nailTargets[spot]->opacity() == kReady)
            cutNail(tool, spot);
    }
    if (stepProgress < kNailCount) return;
    // The icon dims once the cutter has had time to start home at 1.2 seconds. kTools is static,
    // so the captured reference outlives the delay.
    after(1.7f, [this, &tool] { iconOf(tool).setOpacity(kDim); });
    GenralParticleLarge(kBurstOverNails, 1.5f);
    artwork_.baseNail->run(sequence(delay(1.5f), place({501, 352}), changePicture("NailCut_Nail_Zovri.png")));
    // Changing the step here also tells the delayed call of the last cutNail() not to make the
    // cutter ready again.
    finishTool(tool, Step::Filer, 2);
}

/// The cutter leaves the hand, so that each nail needs a pick of its own.
void NailArt::cutNail(const Tool& tool, int spot) {
    // `spot` counts from the leftmost nail, not in the order of the pictures: spot 0 is nail 3.
    const NailSpot& where = kNailSpots.at(spot);
    touchMode = Mode::Cutting;
    ++stepProgress;
    hands_.nailTargets[spot]->setOpacity(kInUse);
    hands_.hideIndicator(spot);

    // The cutter jumps from the finger to the nail. The runs below go side by side, so their
    // delays all count from now: the picture changes at 0.5 seconds, the upright one comes back at
    // 1, and the flight home starts at 1.2.
    nailCutter->setPosition(where.cutter);
    nailCutter->setRotation(where.cutterRotation);
    nailCutter->run(sequence(delay(0.5f), changePicture("NailCutter_Use2_Zovri.png")));
    nailCutter->run(sequence(delay(1), changePicture("NailCutter_Use_Zovri.png"), rotateTo(0, 0)));
    nailCutter->run(sequence(delay(1.2f), flightHome()));
    skinParticle->run(sequence(delay(0.5f), show(), delay(0.2f), hide()));

    hands_.showCut(spot, 0.6f);
    run(sequence(delay(0.8f), playSound("nail_clippercopy.mp3")));
    GenralParticleSmall(where.target, 1);
    after(1, [this, &tool] {
        randomSound();
        // After the tenth nail the step is already Filer, and setting the cutter's mode here would
        // disturb what follows. The praise is still played.
        if (step != Step::Cutter) return;
        touchMode = tool.ready;
        iconOf(tool).setOpacity(kReady);
    });
}

// Each move takes 2 from the opacity of the targets under the probe. A target that falls to kFiled
// is set to 0, which keeps it from counting twice, and its nail then shows as filed.
void NailArt::file(const Tool& tool) {
    for (int spot = 0; spot < kNailCount; ++spot) {
        Sprite* target = hands_.nailTargets[spot];
        if (!probe->overlaps(*target) || target->opacity() <= Hands::kFiled) continue;
        target->setOpacity(target->opacity() - kFiledPerMove);
        hands_.hideIndicator(spot);
        // The background serves as the timer: any other action running on it would hold the sound
        // back.
        rasp(*background);
        if (target->opacity() > Hands::kFiled) continue;
        target->setOpacity(0);
        ++stepProgress;
        hands_.showFiled(spot);
        GenralParticleSmall(target->position(), 0.5f);
    }
    if (stepProgress < kNailCount) return;
    audio::stopAllEffects();
    // The icon dims only when the filer has landed, as the call stands last in the sequence.
    nailFiler->run(sequence(delay(0.5f), flightHome(), call([this, &tool] { iconOf(tool).setOpacity(kDim); })));
    GenralParticleLarge(kBurstOverNails, 0.7f);
    artwork_.baseNail->run(sequence(delay(0.5f), place({503, 344}), changePicture("S_NailShape_Use_1_Zovri.png")));
    finishTool(tool, Step::Shape, 2);
}

}  // namespace game
