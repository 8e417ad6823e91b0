// The eight tools: taking one, working with it, and putting it back.

#include <algorithm>

#include "activities/common/nodes.hpp"
#include "activities/common/sounds.hpp"
#include "activities/salon/barber/barber.hpp"

namespace game {
namespace {

using namespace barber;

constexpr float kFadePerMove = 0.01f;
constexpr int kFoamPerMove = 2;

// A patch of foam keeps its state in its rotation, in degrees.
constexpr float kUntouched = 0;
constexpr float kLathered = 1;
constexpr float kRinsed = 2;

// Hits add 2 up to the threshold, then one more snaps the patch to full: 224 becomes 226, and the
// next hit sets kOpaque. The exact end value matters because sprayFoam compares for equality.
void lather(Sprite& patch) {
    constexpr int kNearlyThick = 225;
    if (patch.opacity() <= kNearlyThick) {
        patch.setOpacity(patch.opacity() + kFoamPerMove);
    } else if (patch.rotation() == kUntouched) {
        patch.setRotation(kLathered);
        patch.setOpacity(kOpaque);
    }
}

// Mirrors lather: 31 becomes 29, and the next hit sets 0. That last step works only on a lathered
// patch, so the foam must be finished first.
void rinse(Sprite& patch) {
    constexpr int kNearlyGone = 30;
    if (patch.opacity() >= kNearlyGone) {
        patch.setOpacity(patch.opacity() - kFoamPerMove);
    } else if (patch.rotation() == kLathered) {
        patch.setRotation(kRinsed);
        patch.setOpacity(0);
    }
}

}  // namespace

// The rows follow the button order, as kTools does. A row without a target makes dragTool spray
// foam instead of fading slots. From OpenBeards on, buttonOf gives 8 or more, for which at throws.
BeardView::ToolParts BeardView::partsOf(int tool) {
    const std::array<ToolParts, kTools.size()> parts{{
        {&Cream_Hand, Skin_Target, Cream_Hand.sprite, Mask_Target, nullptr},
        {&Comb_Tool, Comb_Target, Comb_Tool.sprite, Comb_Target, nullptr},
        {&Trimmer_Tool, Trimmer_Target, Probe, Trimmer_Target, Trimmer_Particle},
        {&Scissor_Tool, Scissor_Target, Probe, Scissor_Target, Trimmer_Particle},
        {&Foam_Tool, Water_Target, Probe, nullptr, Foam_Particle},
        {&Water_Tool, Water_Target, Probe, nullptr, Water_Particle},
        {&Dryer_Tool, Water_Target, Probe, Water_Target, Dryer_Particle},
        {&Straightener_Tool, Water_Target, Probe, Straightener_Target, nullptr},
    }};
    return parts.at(tool);
}

void BeardView::takeTool() {
    if (Step == Stage::Trimmer) {
        audio::loop("trimmer_sd.mp3");
    } else {
        TapSound();
    }
    // This loop's id is kept because Hush::Own stops just that sound. The trimmer's is not, and
    // its rules stop all effects.
    if (Step == Stage::Dryer) Sound_Id = audio::loop("dryer.mp3");

    const bool isCream = Step == Stage::Cream;
    inHand().tool->take((isCream ? Cream_Jar : Tool_Btn.at(buttonOf(Step)))->position());
    ArrowMethod(isCream ? *Skin_Target : *Comb_Target);
}

void BeardView::dragTool(Vec2 finger) {
    const ToolRules& rules = rulesOf(Step);
    const ToolParts parts = inHand();
    parts.tool->sprite->setPosition(finger + rules.spriteOffset);
    Probe->setPosition(finger + rules.probeOffset);
    if (parts.particles) parts.particles->setPosition(finger + rules.particleOffset);

    // finishTool moves Step to a waiting one, so the rest of this drag does nothing.
    if (parts.target ? fadeSlots() : sprayFoam()) finishTool();
}

bool BeardView::fadeSlots() {
    const ToolRules& rules = rulesOf(Step);
    const ToolParts parts = inHand();
    if (!parts.tip->overlaps(*parts.target)) {
        if (parts.particles == Trimmer_Particle) Trimmer_Particle->setVisible(false);
        return false;
    }
    // The trimmer has no sound in its rules, so showHit returns before it reaches any particles.
    if (Step == Stage::Trimmer) Trimmer_Particle->setVisible(true);
    showHit();

    // Judged before this move's change, so the move after the limit is reached ends the work and
    // writes exact end values. Where a slot rises, it alone decides. Fades stay when a tool is let
    // go, so work resumes where it stopped.
    const bool isDone =
        rules.rising ? Character->slotAlpha(rules.rising) >= 1 : Character->slotAlpha(rules.falling) <= 0;
    if (rules.rising) {
        Character->setSlotAlpha(rules.rising, isDone ? 1 : Character->slotAlpha(rules.rising) + kFadePerMove);
    }
    Character->setSlotAlpha(rules.falling, isDone ? 0 : Character->slotAlpha(rules.falling) - kFadePerMove);
    return isDone;
}

bool BeardView::sprayFoam() {
    const bool isLathering = Step == Stage::Foam;
    for (Sprite* patch : Foam) {
        if (!Probe->overlaps(*patch)) continue;
        showHit();
        isLathering ? lather(*patch) : rinse(*patch);
    }
    const int goal = isLathering ? kOpaque : 0;
    return std::ranges::all_of(Foam, [goal](const Sprite* patch) { return patch->opacity() == goal; });
}

void BeardView::showHit() {
    Hand_BeardView->HideArrow2(kArrow);
    const ToolRules& rules = rulesOf(Step);
    const auto started = rules.sound ? playThrottled(*Bg, rules.sound, rules.soundSeconds) : std::nullopt;
    if (!started) return;
    Sound_Id = *started;
    if (!rules.frames.front()) return;

    const ToolParts parts = inHand();
    parts.particles->run(sequence(show(), delay(rules.soundSeconds), hide()));
    parts.tool->sprite->run(animate(0.1f, {rules.frames.begin(), rules.frames.end()}));
}

void BeardView::stopWorking(Hush hush) {
    if (hush == Hush::All) audio::stopAllEffects();
    if (hush == Hush::Own) audio::stop(Sound_Id);
    // Ends the pause between sounds, so the next tool's first hit is heard at once.
    Bg->stopActions();
    if (Particles* particles = inHand().particles) particles->setPosition(kParked);
}

void BeardView::finishTool() {
    const Stage finished = Step;
    // Taken before Step moves on, since the next step belongs to the next button.
    const ToolParts parts = inHand();
    stopWorking(rulesOf(finished).whenFinished);
    Step = following(Step);
    if (finished == Stage::Cream) {
        takeCreamAway();
        return;
    }
    if (finished == Stage::Foam) Character->setSlotAlpha("bead_wash_and_dryer", 1);

    const auto goOn = [this, buttonsDone = buttonOf(finished) + 1] {
        // The trimmer is button 2, so 3 are done and group 1 leaves. After the comb 2 are done,
        // and invite goes on within the group.
        buttonsDone % kButtonsPerGroup == 0 ? ToolOut(buttonsDone / kButtonsPerGroup) : invite();
    };
    parts.tool->sendHome(sequence(delay(0.3f), call(goOn)), backOut);
    Hand_BeardView->Particle(parts.focus->position(), 1, 0.3f, kPraiseBurst);
}

void BeardView::putBackTool() {
    stopWorking(rulesOf(Step).whenLetGo);
    audio::play("return_tool.mp3");
    Hand_BeardView->HideArrow2(kArrow);
    inHand().tool->sendHome(call([this] { invite(); }), backOut);
    // Back to the waiting step of the same button, so the tool can be taken again after invite.
    Step = preceding(Step);
}

}  // namespace game
