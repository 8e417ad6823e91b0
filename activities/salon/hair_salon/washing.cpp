#include "activities/common/nodes.hpp"
#include "activities/common/sounds.hpp"
#include "activities/common/steps.hpp"
#include "activities/salon/hair_salon/hair_salon.hpp"

namespace game {
namespace {

using hair_salon::kTools;

// Most tools change a layer's opacity by one a move, until it is nearly there or nearly gone.
constexpr int kNearlyOpaque = 245;
constexpr int kNearlyClear = 10;
constexpr int kSnips = 95;

constexpr float kShowerCeiling = 483;
constexpr Vec2 kShampooStand{595, 555};
constexpr float kShampooSeconds = 6;

/// Returns whether the layer is now fully there.
bool thicken(Sprite& layer) {
    layer.setOpacity(layer.opacity() + 1 < kNearlyOpaque ? layer.opacity() + 1 : kOpaque);
    return layer.opacity() == kOpaque;
}

/// Returns whether the layer is now gone.
bool thin(Sprite& layer) {
    layer.setOpacity(layer.opacity() - 1 > kNearlyClear ? layer.opacity() - 1 : 0);
    return layer.opacity() == 0;
}

}  // namespace

void HairSalon::OneWayHand(Tool tool) {
    // The spray can be taken before its hint is due, and nothing would hide that hint.
    if (tool != currentTool() || isToolInHand()) return;
    Hand_HairSalon_View->OneWayMove(Tool_Btn.at(tool)->position(), station().target->position(), 0, 0.5f, 1,
                                    kUntilHidden);
}

void HairSalon::takeTool(Vec2 point) {
    const Sprite& button = *Tool_Btn.at(currentTool());
    if (!button.contains(point)) return;
    Hand_HairSalon_View->HideHand();
    TapSound();
    station().tool.take(button.position());
    if (const char* sound = kTools.at(currentTool()).sound) Loop_Id = audio::loopPaused(sound);
    if (currentTool() == Tool::Dryer) runTool();
    Touch_Lock.set();
    Step = following(Step);
}

void HairSalon::dragTool(Vec2 point) {
    // Any higher, and the end of the hose would show.
    if (currentTool() == Tool::Shower) point.y = std::min(point.y, kShowerCeiling);
    station().tool.sprite->setPosition(point);
    Probe->setPosition(point + kTools.at(currentTool()).probeOffset);
    if (!Probe->overlaps(*station().target)) return;

    if (currentTool() != Tool::Shampoo) runTool();
    switch (currentTool()) {
        case Tool::Spray: return spray();
        case Tool::Scissors: return cut();
        case Tool::Tube: return cream();
        case Tool::Shampoo: return shampoo();
        case Tool::Shower: return rinse();
        case Tool::Dryer: return dry();
        case Tool::Comb: return comb();
    }
}

/// Its sound, its particles and its frames go on until it is done or put back, on the hair or off it.
void HairSalon::runTool() {
    audio::resume(Loop_Id);
    if (station().effect) station().effect->setVisible(true);
    const hair_salon::ToolKind& kind = kTools.at(currentTool());
    if (kind.workingPicture && !Tool_Anim) {
        Tool_Anim = true;
        station().tool.sprite->run(forever(animate(0.25f, {kind.picture, kind.workingPicture})));
    }
}

void HairSalon::stopTool() {
    audio::stop(Loop_Id);
    if (station().effect) station().effect->setVisible(false);
    Tool_Anim = false;
    station().tool.sprite->stopActions();
    station().tool.sprite->setPicture(kTools.at(currentTool()).picture);
}

void HairSalon::putBackTool() {
    audio::play("return_tool.mp3");
    stopTool();
    Step = preceding(Step);
    const Tool tool = currentTool();
    if (tool < Tool::Shower) {
        station().tool.sendHome(call([this, tool] { OneWayHand(tool); }));
    } else {
        station().tool.sendHome();
        OneWayHand(tool);
    }
    Touch_Lock.releaseAfter(DraggedTool::kLockSeconds);
}

void HairSalon::finishTool() {
    const Tool finished = currentTool();
    Hand_HairSalon_View->Appriciation();
    if (finished <= Tool::Tube) {
        audio::play("tool_complete.mp3");
        addParticles(*this, "clean.plist", Hair_Normal->position(), {.z = 10})->setDuration(0.5f);
    }
    stopTool();
    station().tool.sendHome();
    // A spray taken early is in hand when the first release comes. Left open, the lock would stay a tool behind.
    Touch_Lock.set();
    Step = following(Step);

    switch (finished) {
        case Tool::Tube: return changeGroups(Group::FirstTools, Group::WashingTools);
        case Tool::Dryer: return changeGroups(Group::WashingTools, Group::Comb);
        case Tool::Comb: return changeGroups(Group::Comb, Group::Styles);
        default:
            after(DraggedTool::kFlightSeconds, [this, next = currentTool()] { OneWayHand(next); });
            Touch_Lock.releaseAfter(DraggedTool::kLockSeconds);
    }
}

void HairSalon::spray() {
    for (Sprite* water : Water_Drop) thicken(*water);
    if (Water_Drop.back()->opacity() < kOpaque) return;
    Hair_Normal->setPicture(hair_salon::kUncutHair);
    finishTool();
}

void HairSalon::cut() {
    if (++Progress < kSnips) return;
    Progress = 0;
    Hair_Normal->setPicture(hair_salon::kDryHair);
    finishTool();
}

void HairSalon::cream() {
    if (!thicken(*Hair_Cream)) return;
    for (Sprite* water : Water_Drop) water->setOpacity(0);
    finishTool();
}

/// One touch of the hair is enough: the bottle does the rest by itself.
void HairSalon::shampoo() {
    const hair_salon::ToolKind& kind = kTools.at(Tool::Shampoo);
    const DraggedTool& bottle = station().tool;
    bottle.sprite->setPosition(kShampooStand);
    bottle.sprite->run(repeat(3, sequence(delay(0.3f), changePicture(kind.workingPicture), playSound("Kemfo_drop.mp3"),
                                          delay(1.5f), changePicture(kind.picture))));
    Shampoo_Foam->run(sequence(delay(0.8f), fadeTo(4.8f, kOpaque)));
    after(kShampooSeconds, [this, &bottle] { bottle.sendHome(call([this] { OneWayHand(Tool::Shower); })); });
    Touch_Lock.releaseAfter(kShampooSeconds + DraggedTool::kLockSeconds);
    Step = following(Step);
}

void HairSalon::rinse() {
    thin(*Shampoo_Foam);
    if (thicken(*Hair_Shower)) finishTool();
}

void HairSalon::dry() {
    Hair_Dry->setOpacity(Hair_Dry->opacity() + 1);
    if (thin(*Hair_Shower)) finishTool();
}

void HairSalon::comb() {
    Hair_Dry->setOpacity(Hair_Dry->opacity() - 1);
    if (!thicken(*Hair_Comb)) return;
    Hair_Normal->setOpacity(0);
    finishTool();
}

}  // namespace game
