// Choosing the nails' shape, and the flash that leads on to the decorations.

#include "activities/common/nodes.hpp"
#include "activities/jewellery/nails/nail_art.hpp"
#include "activities/jewellery/nails/nail_motions.hpp"

namespace game {

using namespace nails;

namespace {

// Used for the shape's Done and later for the final one. The first is parked about a second after
// its tap, and ToolOut() places the second after two.
constexpr Vec2 kDoneButton{959, 700};
// One wait for each shape in order; at() throws if there are more than five shapes.
constexpr std::array kLeavingWaits{1.f, 1.5f, 1.5f, 2.5f, 3.f};

}  // namespace

void NailArt::touchShapes(Vec2 point) {
    // Needed because touchMode is still Shapes after the choice is confirmed, until ToolCome()
    // sets NoCategory.
    if (step != Step::Shape) return;
    if (shapeDoneState == ShapeDone::Offered && shapeDoneButton->contains(point)) {
        confirmShape();
    } else if (touchMode == Mode::ShapeIconReady && bottomThumbs[kShapeIcon]->contains(point)) {
        offerShapes();
    } else if (touchMode == Mode::Shapes) {
        for (int number = 1; number <= std::ssize(shapeThumbs); ++number) {
            if (shapeThumbs[number - 1]->contains(point)) pickShape(number);
        }
    }
}

void NailArt::offerShapes() {
    touchMode = Mode::ShapesComing;
    playTouchSound();
    hideHint();
    bottomThumbs[kShapeIcon]->setOpacity(kInUse);
    float wait = 0.5f;
    for (int number = 1; number <= std::ssize(shapeThumbs); ++number) {
        shapeThumbs[number - 1]->run(popIn(wait += 0.5f));
        // Loaded while the thumbnails come in, so that a pick need not wait for its picture.
        preloadPicture(format("NailShape_Use_%d_Zovri.png", number));
    }
    // `wait` now holds the last thumbnail's delay: with five shapes, 0.5 + 5 * 0.5 = 3 seconds.
    // Taps count from the moment that one starts to grow.
    after(wait, [this] { touchMode = Mode::Shapes; });
}

// Can be called again for as long as the step is Shape; each call replaces the shape before.
// Shapes are numbered from 1, while their thumbnails are indexed from 0.
void NailArt::pickShape(int number) {
    playTouchSound();
    for (Sprite* nail : hands_.filedNails) nail->setVisible(false);

    artwork_.setShape(number);
    GenralParticleLarge({508, 414}, 0.4f);

    // Later picks change just the shape; the Done button is brought in once.
    if (shapeDoneState != ShapeDone::NotOffered) return;
    shapeDoneState = ShapeDone::Offered;
    shapeDoneButton->setPosition(kDoneButton);
    shapeDoneButton->run(popIn(0.5f));
    shapeDoneButton->run(forever(sequence(scaleTo(2, 1), scaleTo(2, 0.9f))));
}

void NailArt::confirmShape() {
    // No longer Offered, so a second tap on the leaving button does nothing.
    shapeDoneState = ShapeDone::Tapped;
    bottomThumbs[kShapeIcon]->setOpacity(kDim);
    shapeDoneButton->run(sequence(popOut(0.5f), hide(), place(kParked)));
    for (std::size_t index = 0; index < shapeThumbs.size(); ++index) {
        shapeThumbs[index]->run(popOut(kLeavingWaits.at(index)));
    }
    step = Step::ShapeConfirmed;
    after(2, [this] { ToolOut(); });
}

void NailArt::ToolOut() {
    // The white is full after 0.4 + 0.7 = 1.1 seconds, which is when the view changes below. Keep
    // the two in step, or the change will be seen.
    whiteScreen->run(sequence(delay(0.4f), fadeTo(0.7f, kOpaque), fadeTo(0.5f, 0)));
    finalDoneButton->setPosition(kDoneButton);
    finalDoneButton->setVisible(true);
    // The five tools and the shape icon leave for good; the categories behind them in the list
    // stay for ToolCome().
    for (Sprite* icon : std::span(bottomThumbs).first(kShapeIcon + 1)) icon->setPosition(kParked);
    for (Sprite* thumb : shapeThumbs) thumb->setPosition(kParked);
    after(1.1f, [this] { showView(true); });  // while the flash hides all
    // Set before the delayed ToolCome(), which reads it to choose the decorations.
    step = Step::Decoration;
    after(2, [this] { ToolCome(); });
}

}  // namespace game
