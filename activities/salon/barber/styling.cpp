// The side panel, which offers beards, then haircuts, then earrings, on two pages each.

#include <span>

#include "activities/common/nodes.hpp"
#include "activities/common/slots.hpp"
#include "activities/common/sounds.hpp"
#include "activities/salon/barber/barber.hpp"

namespace game {
namespace {

using namespace barber;

constexpr std::size_t kFirstPageSize = 5;
constexpr float kSpinSeconds = 0.5f;
constexpr Vec2 kHair{508.4f, 614.4f};
constexpr Vec2 kLeftEar{374.1f, 339.6f};
constexpr Vec2 kRightEar{658.9f, 334.8f};

Action spinIn() { return together(scaleTo(kSpinSeconds, 1), rotateTo(kSpinSeconds, 360)); }

// Haircuts 6 and 8 are spread over several slots, which must be shown and hidden together.
Names slotsOfHaircut(int number) {
    if (number == 6) return {"hair_06", "hair_06_03", "hair_06_02", "hair_06_01"};
    if (number == 8) return {"hair_08", "hair_08_01"};
    return {format("hair_0%d", number)};
}

}  // namespace

// Falls back to the earrings for any other step, so callers must run while Step is still that of
// the open panel.
const BeardView::Thumbnails& BeardView::currentThumbnails() const {
    if (Step == Stage::Beards) return Beard_Thumb;
    return Step == Stage::Haircuts ? Hair_Thumb : Earring_Thumb;
}

void BeardView::ScaleZero() {
    for (Sprite* thumbnail : currentThumbnails()) thumbnail->setScale(0);
}

void BeardView::openPanel() {
    TapSound();
    Side_Panel->run(sequence(playSound("panel_come.mp3"), backIn(moveBy(0.5f, -kSlide))));
    for (Sprite* thumbnail : std::span(currentThumbnails()).first(kFirstPageSize)) {
        thumbnail->run(sequence(delay(0.5f), spinIn()));
    }
    // Half a second of sliding and half of spinning: touches are let in after one second, when the
    // first page is complete.
    Page_Down_Btn->run(sequence(delay(0.5f + kSpinSeconds), show(), call([this] { Touch_Lock.release(); })));
}

void BeardView::touchPanel(Vec2 point) {
    if (isTapped(*Page_Down_Btn, point) || isTapped(*Page_Up_Btn, point)) {
        // The visible arrow is the page state: the down button shows on the first page only.
        turnPage(Page_Down_Btn->isVisible());
    } else if (const std::optional<int> picked = indexAt(currentThumbnails(), point)) {
        const int number = *picked + 1;
        TapSound();
        // Shown from the first pick on, and hidden again by closePanel for the next panel.
        Done_Btn->setVisible(true);
        if (Step == Stage::Beards) wearBeard(number);
        if (Step == Stage::Haircuts) wearHaircut(number);
        if (Step == Stage::Earrings) wearEarrings(number);
    } else if (isTapped(*Done_Btn, point)) {
        closePanel();
    }
}

void BeardView::turnPage(bool toSecond) {
    TapSound();
    ScaleZero();
    // As long as spinIn takes, so no half-grown thumbnail is touched.
    Touch_Lock.holdFor(kSpinSeconds);
    Page_Down_Btn->setVisible(!toSecond);
    Page_Up_Btn->setVisible(toSecond);
    const std::span all(currentThumbnails());
    for (Sprite* thumbnail : toSecond ? all.subspan(kFirstPageSize) : all.first(kFirstPageSize)) {
        thumbnail->run(spinIn());
    }
}

void BeardView::wearBeard(int number) {
    // This slot is not among Beard_Slot_Names, so it is hidden by itself.
    Character->setSlotAlpha("Beard_style_00", 0);
    hideSlots(*Character, {Beard_Slot_Names.begin(), Beard_Slot_Names.end()});
    Character->setSlotAlpha(Beard_Slot_Names.at(number - 1), 1);
    Hand_BeardView->Particle(Water_Target->position(), 1, 0.1f, kPraiseBurst);
}

void BeardView::wearHaircut(int number) {
    Character->setSlotAlpha("Hair_Back_side_09", 0);
    // Hides every cut first, so that no extra slot of 6 or 8 stays behind under the new one.
    for (int other = 1; other <= std::ssize(Hair_Thumb); ++other) hideSlots(*Character, slotsOfHaircut(other));
    showSlots(*Character, slotsOfHaircut(number));
    Hand_BeardView->Particle(kHair, 1, 0.1f, kPraiseBurst);
}

void BeardView::wearEarrings(int number) {
    hideSlots(*Character, numbered("0%d_earring", 1, 9));
    Character->setSlotAlpha(format("0%d_earring", number), 1);
    addParticles(*this, "sparkles.plist", kLeftEar);
    Hand_BeardView->Particle(kRightEar, 1, 0, "sparkles.plist");
}

void BeardView::closePanel() {
    TapSound();
    // Must come before Step changes: at OpenHaircuts currentThumbnails would give the earrings,
    // and the beards would stay on screen.
    ScaleZero();
    Touch_Lock.set();
    for (Sprite* button : {Page_Down_Btn, Page_Up_Btn, Done_Btn}) button->setVisible(false);
    Step = following(Step);

    // Beards are the last button of group 3, so that group leaves and brings group 4. Haircuts and
    // earrings share group 4: the first leads to invite, the second sends the group out and ends
    // the activity.
    const auto goOn = [this] {
        if (Step == Stage::OpenHaircuts) ToolOut(kLastGroup - 1);
        if (Step == Stage::OpenEarrings) invite();
        if (Step == Stage::Finished) ToolOut(kLastGroup);
    };
    Side_Panel->run(
        sequence(delay(0.5f), playSound("panel_come.mp3"), backIn(moveBy(0.5f, kSlide)), delay(0.3f), call(goOn)));
}

}  // namespace game
