/*
 * Runs the activity from its construction to the payment at the end. A new touch is offered to
 * each handler in turn, and the handlers decide by step, mode, opacity or scale whether it is
 * theirs; moves and lifts go to whatever is held. ToolCome() opens each stage from the value of
 * `step`, so whoever ends a stage sets the step first and then calls it after a delay. The hint
 * hand and the particle bursts here serve all the stages.
 */
#include "activities/jewellery/nails/nail_art.hpp"

#include <algorithm>

#include "activities/common/celebration.hpp"
#include "activities/jewellery/nails/nail_motions.hpp"

namespace game {

using namespace nails;

namespace {

constexpr Vec2 kLevelButton{151, 77};
constexpr Vec2 kMoreAndNextButton{881, 68};

constexpr std::array kPreloadedSounds{
    "awesome.mp3", "amezing.mp3", "beautiful.mp3", "Claping.mp3",   "wonderful.mp3", "excellent_app 3.mp3",
    "perfect.mp3", "great.mp3",   "welldone.mp3",  "fantastic.mp3", "excellent.mp3", "you_have_got_skills.mp3",
    "touch_.mp3",  "broom2.mp3"};

constexpr std::array kPraises{"amezing.mp3",
                              "awesome.mp3",
                              "perfect.mp3",
                              "fantastic.mp3",
                              "great.mp3",
                              "welldone.mp3",
                              "wonderful.mp3",
                              "you_are_very telented copy.mp3",
                              "you_have_got_skills.mp3",
                              "excellent.mp3"};

}  // namespace

NailArt::NailArt() {
    Coin_Drovanel = addWalletPanel(1000, kLevelButton, kMoreAndNextButton);
    // The building comes before the first ToolCome(), which needs the icons, the panel and the
    // hint hand. The step is already Cream, so that call offers the cream.
    buildSalon();
    buildHands();
    buildNails();
    buildPickers();
    buildTools();
    buildPaintLayers();
    buildCatalogue();
    tattoos_.build();
    buildOverlays();
    for (const char* sound : kPreloadedSounds) audio::preload(sound);
    after(0.1f, [this] { ToolCome(); });
    pauseOnAnyKey();
}

void NailArt::touchBegan(Vec2 point) {
    touchTattooThumbs(point);
    if (finalDoneButton->contains(point)) finish();
    tattoos_.touchPieces(point);
    touchCategories(point);
    takeTool(point);
    touchShapes(point);
    touchItems(point);
}

void NailArt::touchMoved(Vec2 point, const Touch& touch) {
    // Asked anew at each move, since the work below can end the tool and change the mode.
    if (const Tool* tool = toolInHand()) {
        (this->*tool->sprite)->setPosition(point);
        // The work tests what the probe overlaps, so the probe moves first. With the cream's
        // offset of {-10, -80}, a touch at {500, 400} puts it at {490, 320}.
        probe->setPosition(point + tool->probeOffset);
        (this->*tool->work)(*tool);
    }
    if (isBrushInHand()) paintNail(point, touch);
    tattoos_.drag(point);
}

void NailArt::touchEnded(Vec2 /*point*/) {
    tattoos_.putBack();
    // A tool that finished during the drag is no longer in hand and is already flying home, so it
    // is skipped here.
    if (const Tool* tool = toolInHand()) putBackTool(*tool);
    if (isBrushInHand()) putBackBrush();
}

void NailArt::ToolCome() {
    // The count belongs to one tool and has to start at 0, or the next one would finish too early.
    stepProgress = 0;
    if (step == Step::Decoration) {
        touchMode = Mode::NoCategory;
        for (Sprite* button : categoryButtons()) button->setOpacity(kReady);
        popInIcons(categoryButtons());
    } else if (step == Step::Shape) {
        touchMode = Mode::ShapeIconReady;
        bottomThumbs[kShapeIcon]->setOpacity(kReady);
        pointingHand->setPosition({713, 124});
        pointingHand->run(forever(beckon()));
    } else {
        // The result is used without a check, so this must not run during ShapeConfirmed, which
        // has no entry in kTools.
        offerTool(*std::ranges::find(kTools, step, &Tool::step));
    }
}

/// Brings in a row of icons, and then has the hint hand point at the first, unless one is taken sooner.
void NailArt::popInIcons(std::span<Sprite* const> icons) {
    // The wait grows before it is used: six icons come at 1, 1.5, 2, 2.5, 3 and 3.5 seconds, and
    // the hand follows at 3.7. A longer row would need a later hand.
    float wait = 0.5f;
    for (Sprite* icon : icons) icon->run(popIn(wait += 0.5f));
    pointingHand->setPosition(kTools.front().hint);
    pointingHand->run(sequence(delay(3.7f), forever(beckon())));
}

void NailArt::hideHint() {
    // Also cancels a hand that is still waiting in popInIcons(), so it does not appear after an
    // early pick.
    pointingHand->stopActions();
    pointingHand->setVisible(false);
}

void NailArt::randomSound() { audio::play(kPraises.at(chance().below(kPraises.size()))); }

void NailArt::GenralParticleLarge(Vec2 point, float wait) { burst("okicon.plist", point, 2.2f, wait); }

void NailArt::GenralParticleSmall(Vec2 point, float wait) { burst("flower_right 3 copy 2.plist", point, 0.5f, wait); }

void NailArt::burst(const char* file, Vec2 point, float scale, float wait) {
    // The lambda copies the pointer and not the text, so `file` must outlive the wait; the callers
    // pass string literals.
    after(wait, [=, this] {
        addParticles(*this, file, point, {.z = 15, .scale = scale})->setDuration(1);
        audio::play("mini_particles.mp3");
    });
}

void NailArt::finish() {
    playTouchSound();
    for (Sprite* button : {finalDoneButton, Coin_Drovanel->More_Btn}) {
        button->setVisible(false);
        // Parking the buttons as well as hiding them matters because touchBegan() tests
        // finalDoneButton by its position alone.
        button->setPosition(kParked);
    }
    Coin_Drovanel->Next_Btn->setPosition(kMoreAndNextButton);
    payForActivity(*Coin_Drovanel);
}

}  // namespace game
