/*
 * Plays one turn of the beard scene: it reads the current stage and makes the gesture that this
 * stage calls for. A tool in hand comes first and keeps the finger down from one turn to the next.
 * The end, a locked scene, the choice of a style and the press on an awaited node follow in that
 * order, and idling is what remains.
 */
#include <algorithm>

#include "activities/salon/barber/barber.hpp"
#include "tests/players/players.hpp"

namespace game::players {
namespace {

using barber::Stage;

constexpr Vec2 kFace{513, 436};
constexpr Vec2 kBeard{515, 240};

void rubWithTool(HeadlessGame& game, const BeardView& scene) {
    const Stage step = scene.currentStep();
    // The tool is measured at its tip, so this offset is taken off each target to bring the tip
    // there rather than the finger.
    const Vec2 toTip = barber::rulesOf(step).probeOffset;
    if (!game.finger()) pressAt(game, kFace);

    if (step == Stage::Foam || step == Stage::Water) {
        // Foam raises a patch to opacity 255 and Water lowers it to 0, so a patch at 100 is
        // unfinished in both stages.
        const int goal = step == Stage::Foam ? 255 : 0;
        const auto isUnfinished = [goal](const Sprite* patch) { return patch->opacity() != goal; };
        const Sprite* patch = *std::ranges::find_if(scene.foam(), isUnfinished);
        rubAround(game, patch->position() + Vec2{0, 30} - toTip, 20, [&] { return isUnfinished(patch); });
    } else {
        rubAround(game, (step == Stage::Cream ? kFace : kBeard) - toTip, 40,
                  [&] { return scene.currentStep() == step; });
    }
}

void chooseStyle(HeadlessGame& game) {
    if (tapPicture(game, kDoneButton)) return;
    for (const Sprite* sprite : HeadlessGame::spritesOnScreen()) {
        const std::string& picture = sprite->picture();
        if (picture.starts_with("BVL_thumb_") && (picture.ends_with("_02.png") || picture.ends_with("_07.png"))) {
            tapOn(game, *sprite);
            game.wait(1);
            return;
        }
    }
}

}  // namespace

void playBarber(HeadlessGame& game) {
    const auto& scene = HeadlessGame::layer<BeardView>();
    const Stage step = scene.currentStep();
    if (barber::isToolInHand(step)) {
        rubWithTool(game, scene);
    } else if (step == Stage::Finished) {
        if (!tapPicture(game, kNextButton)) idle(game);
    } else if (scene.isLocked()) {
        lift(game);
        idle(game);
    } else if (step != Stage::CallCream && !barber::isWaiting(step)) {
        chooseStyle(game);
    } else if (const Vec2 spot = centerOf(scene.awaited()); spot.x > 0 && spot.x < kDesignSize.x) {
        // Reached only with the node's centre between the side edges. At x = -40 the turn idles
        // instead, because a press off screen throws.
        pressAt(game, spot);
    } else {
        idle(game);
    }
}

}  // namespace game::players
