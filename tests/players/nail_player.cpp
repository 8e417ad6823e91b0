/*
 * Plays one turn of the nail scene in two halves, divided at the Shape step. Up to there the mode
 * decides which tool to take or where to rub. After it, the open category is recognised by a
 * thumbnail on screen, used once and left for the next one, from polish through glitter, design,
 * diamond and ring to tattoo. Nothing is stored between turns: what has been painted or put on is
 * read back from the scene.
 */
#include <algorithm>

#include "activities/jewellery/nails/nail_art.hpp"
#include "engine/scene/clip_node.hpp"
#include "tests/players/players.hpp"
#include "tests/support/tree.hpp"

namespace game::players {
namespace {

using Mode = NailArt::Mode;

enum class Icon { Cream = 1, Shower, Tissue, Cutter, Filer, Shape, Polish, Glitter, Design, Diamond, Ring, Tattoo };

Sprite& spriteOf(Icon icon) { return engine::spriteOf(format("%d_Thumb_Zovri.png", static_cast<int>(icon))); }

Mode mode() { return HeadlessGame::layer<NailArt>().currentMode(); }

/// Rubs the first sprite whose picture's name holds `part` and which `needsWork`, with the tool's tip at `tip` from
/// the finger.
void rub(HeadlessGame& game, const char* part, Vec2 tip, bool (*needsWork)(const Sprite&)) {
    // The mode is kept so that the rub stops when the scene moves on, even if the sprite still
    // seems to need work.
    const Mode inHand = mode();
    for (const Sprite* sprite : findAll<Sprite>()) {
        if (sprite->picture().find(part) == std::string::npos || !needsWork(*sprite)) continue;
        // With the tip at (-10, -80) from the finger, a sprite at (300, 400) is rubbed with the
        // finger around (310, 480).
        rubAround(game, sprite->position() - tip, 12, [&] { return mode() == inHand && needsWork(*sprite); });
        return;
    }
}

void manicure(HeadlessGame& game) {
    const auto take = [&game](Icon icon) { pressAt(game, spriteOf(icon).position()); };
    // The cream mask builds up to opacity 255 and the shower washes it down to 0, so the same
    // MaskHand_ sprites need opposite tests.
    const auto isThin = [](const Sprite& sprite) { return sprite.opacity() < 255; };
    const auto isLeft = [](const Sprite& sprite) { return sprite.opacity() > 0; };
    const auto isShown = [](const Sprite& sprite) { return sprite.isVisible(); };
    switch (mode()) {
        case Mode::CreamReady: return take(Icon::Cream);
        case Mode::ShowerReady: return take(Icon::Shower);
        case Mode::TissueReady: return take(Icon::Tissue);
        case Mode::CutterReady: return take(Icon::Cutter);
        case Mode::FilerReady: return take(Icon::Filer);
        case Mode::CreamInHand: return rub(game, "MaskHand_", {-10, -80}, isThin);
        case Mode::ShowerInHand: return rub(game, "MaskHand_", {-125, 80}, isLeft);
        case Mode::TissueInHand: return rub(game, "WaterDrop_", {0, 0}, isLeft);
        case Mode::CutterInHand: return rub(game, "_NailCutter", {-30, -95}, isShown);
        case Mode::FilerInHand: return rub(game, "_Nailfiller", {-20, 25}, isShown);
        case Mode::ShapeIconReady: return tapOn(game, spriteOf(Icon::Shape));
        // S_Done is tried first, so a shape is tapped only while that button cannot be. The wait
        // lets the scene react before the next turn.
        case Mode::Shapes: tapFirstOf(game, {"S_Done.png", "NailShape_Thumb_3_Zovri.png"}); return game.wait(1.5);
        default: return idle(game);
    }
}

void paintNail(HeadlessGame& game, const Sprite& bottle) {
    pressAt(game, centerOf(bottle));
    // Four strokes, 38 units apart, run up to y = 650 and down to y = 330. The finger stays down
    // between them, so it is all one touch.
    for (const float x : {455.f, 493.f, 531.f, 569.f}) {
        slideTo(game, {x, 650});
        slideTo(game, {x, 330});
    }
    lift(game);
}

/// Uses the open category once, and then goes on to the next.
void decorate(HeadlessGame& game) {
    const std::vector<ClipNode*> clips = findAll<ClipNode>();
    const auto open = [&game](Icon icon) { tapOn(game, spriteOf(icon)); };
    if (const Sprite* polish = HeadlessGame::onScreen("NailPolish_Use_2_Zovri.png")) {
        // The first clip node belongs to polish and the second to glitter. An empty stencil means
        // that nothing has been painted there yet, and a filled one sends the turn on to the next
        // category.
        clips.at(0)->stencil().isEmpty() ? paintNail(game, *polish) : open(Icon::Glitter);
    } else if (const Sprite* glitter = HeadlessGame::onScreen("Glitter_NailPolish_Thumb3_Zovri.png")) {
        clips.at(1)->stencil().isEmpty() ? paintNail(game, *glitter) : open(Icon::Design);
    } else if (const Sprite* design = HeadlessGame::onScreen("Design_Thumb3_Finger__Zovri.png")) {
        const auto isDaisies = [](const Sprite* sprite) { return sprite->picture().ends_with("_Use3_new.png"); };
        // The design shows on the nails as sprites with this ending. One of them is proof enough
        // that the category has been used.
        std::ranges::any_of(HeadlessGame::spritesOnScreen(), isDaisies) ? open(Icon::Diamond) : tapOn(game, *design);
    } else if (const Sprite* diamond = HeadlessGame::onScreen("Diamond_Thumb3_Finger__Zovri.png")) {
        shows("Diamond_Use3_Finger__Zovri.png") ? open(Icon::Ring) : tapOn(game, *diamond);
    } else if (const Sprite* ring = HeadlessGame::onScreen("Ring_Thumb2_Finger__Zovri.png")) {
        shows("Ring_Use2_Finger__Zovri.png") ? open(Icon::Tattoo) : tapOn(game, *ring);
    } else if (const Sprite* tattoo = HeadlessGame::onScreen("Tattoo_Thumb1.png")) {
        // One try is enough: both hands may be taken.
        pressAt(game, centerOf(*tattoo));
        // The tattoo is dragged by its thumbnail to a fixed spot, and the finger stays down until
        // the tap below lifts it or a later turn does.
        slideTo(game, {320, 265});
        game.wait(1);
        tapPicture(game, "S_Done.png");
    } else {
        open(Icon::Polish);
    }
    game.wait(1.5);
}

}  // namespace

void playNailArt(HeadlessGame& game) {
    if (tapPicture(game, kNextButton)) return;
    if (HeadlessGame::layer<NailArt>().currentStep() <= NailArt::Step::Shape) {
        manicure(game);
    } else if (spriteOf(Icon::Tattoo).scale() == 1) {
        decorate(game);
    }
}

}  // namespace game::players
