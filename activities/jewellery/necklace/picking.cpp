// Choosing a category and a necklace, and dragging gems and pearls into its rings.

#include <algorithm>
#include <utility>

#include "activities/common/purchase.hpp"
#include "activities/jewellery/necklace/necklace_decorate.hpp"

namespace game {

using namespace necklace;

void Necklace_Decorate::switchCategory(Category category) {
    Tap_Sound();
    for (Sprite* icon : categoryIcon) {
        icon->stopActions();
        // A pulse can be stopped halfway, which would leave the icon slightly enlarged.
        icon->setScale(1);
    }
    lockFor(0.5f);
    log::debug(format("which_Item %d", static_cast<int>(category)));
    catalogue_->showFirstPage(category);
    categoryIcon.at(indexOf(category))->run(openIconPulse());
    Resize_Panal_Set_Out();
}

// A design counts when the finger lifts, while gems and pearls are dragged from the moment of the
// press. Any phase other than Began and Moved ends the drag, so no item is left in the hand.
void Necklace_Decorate::OnButtonClick(const Item& item, const Button::Event& event) {
    if (item.category == Category::Designs) {
        if (event.phase == Button::Phase::Ended) OnButtonClick1(item);
    } else if (event.phase == Button::Phase::Began) {
        Object_Begn_Method(item, toLocal(event.touch.location));
        Enter_Done_Button();
    } else if (event.phase == Button::Phase::Moved) {
        Object_Move_Method(toLocal(event.touch.location));
    } else {
        Object_End_Method();
    }
}

void Necklace_Decorate::OnButtonClick1(const Item& design) {
    // The lock of the screen; the next check is about the design itself, which is locked until it
    // is bought.
    if (isLocked()) return;
    if (design.isLocked()) {
        buyItem(*design.badge, *coin_panel_Necklace_Decorate, *rewardPopup);
        return;
    }
    Tap_Sound();
    lockFor(0.5f);
    Resize_Panal_Set_Out();
    necklaceView->setPicture(design.useImage());
    hand_Necklace_Decorate->Particle(necklaceView->position() + Vec2{0, 250}, 1, 0.1f, kPickBurst);
    Set_As_Per_Design(design.number);
    Enter_Done_Button();
}

// Designs count from 1. Parking clears a ring as well as moving it away, so choosing a design,
// even the same one again, removes the gems and pearls placed so far. A design can have at most 30
// slots, the size of ringSlot.
void Necklace_Decorate::Set_As_Per_Design(int designNo) {
    const Design& design = kDesigns.at(designNo - 1);
    slotCount = design.slots.size();
    for (RingSlot* slot : ringSlot) slot->park();
    for (std::size_t i = 0; i < slotCount; ++i) ringSlot.at(i)->layOut(design.slots.at(i), design.offset);
}

void Necklace_Decorate::Object_Begn_Method(const Item& item, Vec2 point) {
    // The sprite may still be flying back, and the end of that flight would pull it out of a new
    // drag. draggedItem_ stays empty, so the moves and the release of this touch do nothing.
    if (dragSprite->isRunningActions()) return;
    Tap_Sound();
    Resize_Panal_Set_Out();
    if (item.isLocked()) {
        buyItem(*item.badge, *coin_panel_Necklace_Decorate, *rewardPopup);
        return;
    }
    draggedItem_ = item;
    dragHome = point;
    dragSprite->setPicture(item.useImage());
    dragSprite->setPosition(dragHome);
}

void Necklace_Decorate::Object_Move_Method(Vec2 point) {
    // With the finger at (500, 300) the item shows at (500, 410), and that higher point is what
    // Object_End_Method() tests against the rings.
    if (draggedItem_) dragSprite->setPosition(point + kAboveFinger);
}

void Necklace_Decorate::Object_End_Method() {
    // Taken out first, so that the hand is empty whichever way the method ends.
    const std::optional<Item> item = std::exchange(draggedItem_, std::nullopt);
    if (!item) return;
    const auto slots = ringSlots();
    const auto taker =
        std::ranges::find_if(slots, [this](const RingSlot* slot) { return slot->takesItemAt(dragSprite->position()); });
    if (taker == slots.end()) {
        lockFor(0.5f);
        const Action flyBack = together(moveTo(0.5f, dragHome), playSound("general_tools_back_to_place.mp3"));
        // The sprite stays busy for a second in all, half of it after it is out of sight, and
        // Object_Begn_Method() refuses a new drag until then.
        dragSprite->run(sequence(flyBack, place(kFarAway), delay(0.5f)));
        return;
    }
    lockFor(0.3f);
    audio::play("ZJ_Put_Sound.mp3");
    dragSprite->setPosition(kFarAway);
    (*taker)->put(*item);
    hand_Necklace_Decorate->Particle((*taker)->slotPos(), 1, 0.1f, kPickBurst);
    log::debug("Intersect......");
}

}  // namespace game
