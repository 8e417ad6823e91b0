/*
 * Runs the last part of the activity: colour, patterns and stickers, then the model in the
 * finished outfit. A tab brings its controls in through the panel, and a tapped thumbnail is
 * either bought or flown onto the garment. The numbers of the laid pattern and sticker are kept in
 * the panel, where showModel reads them to choose the model's slots. The done button appears once
 * the visible tabs have each been opened.
 */
#include <algorithm>

#include "activities/common/celebration.hpp"
#include "activities/common/nodes.hpp"
#include "activities/common/purchase.hpp"
#include "activities/fashion/garment/fashion_design.hpp"

namespace game {

using garment::kOffstage;
using garment::slide;

namespace {

constexpr const char* kShowroom = "FDFashion_Des_bg.png";

constexpr float kFlightSeconds = 0.7f;

}  // namespace

void FashionDesign::slideTabsIn() {
    const bool takesPatterns = design.shape().patternAt.has_value();
    if (takesPatterns) {
        slide(*decorTabs[PatternTab], -kOffstage);
    } else {
        // The sticker tab moves up into the gap, from y 132 to 270. This must come before the
        // slides below, which start from the place a tab has when they are called.
        decorTabs[StickerTab]->setPosition(decorTabs[PatternTab]->position());
        decorTabs[PatternTab]->setVisible(false);
    }
    slide(*decorTabs[ColourTab], -kOffstage);
    slide(*decorTabs[StickerTab], -kOffstage);
    preloadPicture(kShowroom);
}

void FashionDesign::decorate(Vec2 point) {
    for (const Tab tab : {ColourTab, PatternTab, StickerTab}) {
        if (isTapped(*decorTabs.at(tab), point)) openTab(tab);
    }
    panel_.tapArrows(point);
    tapDecorations(panel_.patterns, point);
    tapDecorations(panel_.stickers, point);
    if (isTapped(*doneButton, point)) showModel();
}

void FashionDesign::openTab(Tab tab) {
    // Parks the controls first: slides are relative, so opening the same tab twice would otherwise
    // carry its controls 500 too far.
    panel_.ObjectOut();
    audio::play("panel_come.mp3");
    decorTabs.at(tab)->setTag(kOpened);
    const auto isUnopened = [](const Sprite* each) { return each->isVisible() && each->tag() != kOpened; };
    // A hidden pattern tab does not count, or a T-shirt or palazzo could never be finished.
    doneButton->setVisible(std::ranges::none_of(decorTabs, isUnopened));

    if (tab == ColourTab) panel_.slideSliderIn();
    if (tab == PatternTab) panel_.slidePatternsIn();
    if (tab == StickerTab) panel_.slideStickersIn();
    touchLock.holdFor(kSlideLockSeconds);
}

void FashionDesign::tapDecorations(Decorations& decorations, Vec2 point) {
    for (int index = 0; index < std::ssize(decorations.thumbs); ++index) {
        Sprite& badge = *decorations.badges[index];
        if (isBadgeTapped(badge, point)) return buyUnderLock(badge, *coin_FD_view, *rewardLayer, touchLock);
        // While its badge shows, an item cannot be laid, even if the tap hits the thumbnail beside
        // the badge. Pictures are numbered from 1, so index 2 lays number 3.
        if (!badge.isVisible() && decorations.thumbs[index]->contains(point)) return lay(decorations, index + 1);
    }
}

void FashionDesign::lay(Decorations& decorations, int number) {
    // Kept at once, though the garment's own sprite changes only when the flight is over.
    decorations.number = number;
    audio::play("starTouch.mp3");
    Sprite& thumb = *decorations.thumbs.at(number - 1);
    // Turns for 1 s, longer than the lock of 0.8 s below, so another tab may be opened meanwhile;
    // ObjectOut then stops the turn and sets it straight.
    thumb.run(sequence(turnTo(0.5f, {0, 180}), turnTo(0.5f, {0, 0})));

    const Action flight = moveTo(kFlightSeconds, decorations.laid->position());
    Particles* trail = addParticles(*this, "doneParticles.plist", thumb.position(), {.z = 10});
    // Endless, so that the trail cannot run out on the way; the call at the end of its flight
    // stops it.
    trail->setDuration(Particles::kEndless);
    trail->run(sequence(flight, hide(), call([trail] { trail->stop(); })));

    Sprite& copy = *decorations.flyingCopy;
    copy.setPicture(format(decorations.picture, number));
    copy.setPosition(thumb.position());
    copy.setScale(0);
    copy.setVisible(true);
    copy.run(sequence(together(flight, scaleTo(kFlightSeconds, 0.9f)), hide()));

    touchLock.holdFor(0.8f);
    // The reference outlives the flight, since both Decorations are members of the scene's panel.
    // At 0.7 s this normally falls within the lock.
    after(kFlightSeconds, [this, &decorations] { texture_change(decorations); });
}

void FashionDesign::texture_change(const Decorations& decorations) {
    if (!garmentHue->isVisible()) return;  // a late reward can free the lock, and so Done, during the flight
    Hand_FD_View->Appriciation();
    audio::play("coloring_selected.mp3");
    decorations.laid->setPicture(format(decorations.picture, decorations.number));
    decorations.laid->setVisible(true);
    addParticles(*this, "activitySelection.plist", decorations.laid->position(), {.z = 10, .scale = 0.8f})
        ->setDuration(0.3f);
}

void FashionDesign::valueChangedCallback(float hue) {
    hair_value = hue;
    garmentHue->setHue(hue);
    Skeleton::Slot* plainTop = dressModel->findSlot("Top_1");
    // Trousers and shorts are worn with a plain top, which takes on the garment's tint. Its alpha
    // stays as it was, and a model without that slot is left alone.
    if (!plainTop || design.category != garment::Category::Trousers) return;
    const Color tint = garmentHue->color();
    plainTop->color = {tint.r, tint.g, tint.b, plainTop->color.a};
}

void FashionDesign::showModel() {
    panel_.ObjectOut();
    for (Sprite* tab : decorTabs) tab->setVisible(false);
    for (Sprite* sprite : {doneButton, tableBg, panel_.patterns.laid, panel_.stickers.laid}) sprite->setVisible(false);
    // Also tells a texture_change still on its way that decorating is over.
    garmentHue->setVisible(false);
    bgSprite->setPicture(kShowroom);
    bgSprite->setVisible(true);

    // Hide first, then show: a slot that is in both lists has to end up visible.
    hideSlots(*dressModel, model_slots::firstOutfit());
    showSlots(*dressModel, design.outfit(panel_.patterns.number, panel_.stickers.number));
    dressModel->setPosition({480, 18});
    ViewCmplt();
}

void FashionDesign::ViewCmplt() { celebrateAndOfferNext(*this, *coin_FD_view, {270, 700}, 0.1f); }

}  // namespace game
