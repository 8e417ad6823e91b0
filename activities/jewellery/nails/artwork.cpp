/*
 * Turns the choices of shape, polish, glitter, design, diamond and ring into pictures on two sets
 * of sprites, one for the hands and one for the close-up. A shape has to be set first: designs
 * take their file names from `shapeNo`, and while it is 0 the lookup in `setDesign` is out of
 * range. The flags record what has been used or painted, and `showView` combines them with the
 * wanted view.
 */
#include "activities/jewellery/nails/artwork.hpp"

#include "activities/jewellery/nails/nail_tables.hpp"
#include "engine/core/log.hpp"

namespace game::nails {

void Artwork::setShape(int number) {
    constexpr int kShapeWithFullShine = 3;
    shapeNo = number;
    baseNail->setVisible(true);
    // Files named by `number` belong to one shape, and those named by `set` to the texture set
    // that the table gives for it.
    const int set = kTextureSets.at(number - 1);
    baseNail->setPicture(format("NailShape_Use_%d_Zovri.png", number));
    grayNail->setPicture(format("NailShape_Use_%d_GrayScaleNail.png", number));
    nailOverlay->setPicture(format("Nail_%d.png", set));
    polishLayer->setPicture(format("NailShape_Use%d.png", set));
    glitterLayer->setPicture(format("Nail%d_glitter_Finger__Zovri.png", set));
    glitterOverlay->setPicture(glitterLayer->picture());
    glitterShape->setPicture(format("NailShape_Use_%d_Glitter.png", set));
    nailShine->setPicture(format("NAilShine_%d.png", set));
    nailShine->setPosition(kShinePoints.at(number - 1));
    if (number != kShapeWithFullShine) nailShine->setScale({1, 0.9f});
}

// The emptied stencil leaves the visible polish layer with nothing to show until strokes are
// drawn. The gray nail takes the same colour now, so that the hands match when `showView` brings
// them up.
void Artwork::startPolish(Color colour) const {
    polishStencil->clear();
    polishLayer->setVisible(true);
    for (Sprite* layer : {polishLayer, grayNail}) layer->setColor(colour);
}

void Artwork::startGlitter() const {
    glitterStencil->clear();
    glitterLayer->setVisible(true);
}

std::string Artwork::designCloseUp(int item) const {
    return format("Nail_%d_pattern_Use%d_new.png", shapeNo, item + 1);
}

// The close-up goes by shape and the hands by texture set. Item 4 gives
// "Nail_4_pattern_Use_5_Final.png" in set 4, but "Nail_2_pattern_Use5_Final.png" in set 2.
void Artwork::setDesign(int item) {
    designUsed = true;
    designPreview->setPicture(designCloseUp(item));
    designPreview->setVisible(true);
    const int set = kTextureSets.at(shapeNo - 1);
    const char* gap = set == 4 ? "_" : "";  // the files of that one set are named so
    patternSet->setPicture(format("Nail_%d_pattern_Use%s%d_Final.png", set, gap, item + 1));
}

void Artwork::preloadDesigns() const {
    for (int item = 0; item < kItemCount; ++item) preloadPicture(designCloseUp(item));
}

void Artwork::setDiamond(int item) {
    diamondUsed = true;
    diamondPreview->setPicture(format("Diamond_Use%d_Finger__Zovri.png", item + 1));
    diamondPreview->setVisible(true);
    for (Sprite* stone : diamondStones) stone->setPicture(diamondPreview->picture());
}

// No flag is kept for the ring, because `showView` leaves its sprite alone: once chosen, it stays
// through a change of view.
void Artwork::setRing(int item) const {
    ringPreview->setPicture(format("Ring_Use%d_Finger__Zovri.png", item + 1));
    ringPreview->setVisible(true);
}

void Artwork::showView(bool isCloseUp) const {
    for (Sprite* layer : {fingerOverlay, nailOverlay, nailShine}) layer->setVisible(isCloseUp);
    polishLayer->setVisible(isCloseUp && polishPainted);
    for (Sprite* layer : {glitterLayer, glitterOverlay}) layer->setVisible(isCloseUp && glitterPainted);
    diamondPreview->setVisible(isCloseUp && diamondUsed);

    const bool isHands = !isCloseUp;
    handSprite->setVisible(isHands);
    // The plain and the gray nail stand in for each other: only the gray one carries the polish
    // colour, so it takes over once polish has been painted.
    baseNail->setVisible(isHands && !polishPainted);
    grayNail->setVisible(isHands && polishPainted);
    glitterShape->setVisible(isHands && glitterPainted);
    patternSet->setVisible(isHands && designUsed);
    for (Sprite* stone : diamondStones) stone->setVisible(isHands && diamondUsed);
}

}  // namespace game::nails
