/*
 * Runs the necklace screen: it builds the scene, plays the entrance, sorts out touches and clears
 * the screen at the end. The constructor creates everything, lays out the rings of design 1 and
 * starts the entrance, at the end of which the catalogue shows its first page. Touches on thumbs
 * reach OnButtonClick() through the catalogue's callback, while touchBegan() handles arrows,
 * category icons, edit buttons, gems and the done button. Both depend on one lock, which is
 * nothing more than a delay running on the backdrop. finish() ends play for good by setting
 * isFinished_.
 */
#include "activities/jewellery/necklace/necklace_decorate.hpp"

#include "activities/common/blink.hpp"
#include "activities/common/celebration.hpp"

namespace game {
namespace {

using namespace necklace;

struct Icon {
    const char* picture;
    Vec2 position;
};
// In the order of Category, because touchBegan() finds an icon through indexOf().
constexpr std::array kIcons{
    Icon{"necklace_icon_necklace.png", {70, 450}},
    Icon{"diamond_icon_necklace.png", {70, 300}},
    Icon{"pearl_icon_necklace.png", {70, 150}},
};

constexpr Vec2 kPanelPosition{930, 384};
constexpr Vec2 kDonePosition{979, 722};
constexpr float kSlideSeconds = 0.3f;

Action withChime(Action slide) { return together(std::move(slide), playSound("Entry_SFX_1.mp3")); }

Action springTo(Vec2 position) { return withChime(backOut(moveTo(kSlideSeconds, position))); }

void addJeweller(Node& shop) {
    Sprite* jeweller = addSprite(shop, "necklace_jeweller.png", {250, 40}, {.anchor = Vec2{0.5f, 0}});
    // The anchor at the bottom centre makes the figure sway about its foot and not its middle.
    jeweller->run(forever(sequence(rotateTo(2.2f, 0.9f), rotateTo(2.2f, 0))));
    addBlink(*jeweller, "necklace_jeweller_blink.png");
}

}  // namespace

Necklace_Decorate::Necklace_Decorate()
    : hand_Necklace_Decorate(addHints(100)),
      backdrop(addSprite(*this, "necklace_view_bg_necklace.png", kScreenCenter)) {
    coin_panel_Necklace_Decorate = addSmallWalletPanel();
    log::debug(format("Total_Coin=%d", Total_Coin));
    addJeweller(*this);
    addSprite(*this, "necklace_view_character_necklace.png", kScreenCenter);
    doneButton = addSprite(*this, "Done.png", {775, 1200}, {.z = 150, .scale = kSmallButtonScale});
    buildEditFrame();
    buildPicker();
    necklaceView = addSprite(*this, "use_necklace_1.png", {508, 98}, {.anchor = Vec2{0.5f, 0}});
    // All 30 are made here, whatever the design needs, because Set_As_Per_Design() below parks
    // every one of them before laying any out.
    for (RingSlot*& slot : ringSlot) slot = add(std::make_unique<RingSlot>());
    dragSprite = addSprite(*this, RingSlot::kEmptyPicture, kFarAway, {.z = 1000, .scale = 0.3f});
    breakParticle = addParticles(*this, "WQ_Diamond_Break.plist", kFarAway, {.z = 1000});
    rewardPopup = RewardPopup::addTo(*this, {.guard = backdrop, .isWatchQuiet = true, .opensAtOnce = true});

    Set_As_Per_Design(1);
    Enter_Button();
    categoryIcon.front()->run(openIconPulse());
    Enter_Panal();
}

void Necklace_Decorate::buildPicker() {
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
        // Starts 500 to the left of its place, at x = -430, for Enter_Button() to slide in.
        categoryIcon.at(i) = addSprite(*this, kIcons.at(i).picture, kIcons.at(i).position - Vec2{500, 0});
    }
    thumbPanel = addSprite(*this, "PAnel1_necklace.png", kPanelPosition + Vec2{1500, 0});
    catalogue_ = add(std::make_unique<Catalogue>(std::bind_front(&Necklace_Decorate::OnButtonClick, this)));
}

void Necklace_Decorate::Enter_Button() {
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
        // The icons set off after 0.6, 1.2 and 1.8 seconds, one after the other.
        const Action wait = delay(0.6f * static_cast<float>(i + 1));
        categoryIcon.at(i)->run(sequence(wait, springTo(kIcons.at(i).position), backOut(throb(0.3f, 1.1f, 1))));
    }
    // Outlasts the icons and the panel, which arrives after 2.3 + 0.3 = 2.6 seconds.
    lockFor(4);
}

void Necklace_Decorate::Enter_Panal() {
    const auto showDesigns = [this] { catalogue_->showFirstPage(Category::Designs); };
    // The first page appears only when the panel has arrived, as the catalogue does not move along
    // with it.
    thumbPanel->run(sequence(delay(2.3f), springTo(kPanelPosition), call(showDesigns)));
}

void Necklace_Decorate::touchBegan(Vec2 point) {
    // Comes before the lock check, so pages can be turned while the rest of the screen waits.
    if (catalogue_->turnPageAt(point)) return Tap_Sound();
    if (isLocked() || isFinished_) return;
    for (const Category category : kCategories) {
        const Sprite& icon = *categoryIcon.at(indexOf(category));
        // The open category's icon pulses without end, so tapping it again does nothing.
        if (icon.contains(point) && !icon.isRunningActions()) return switchCategory(category);
    }
    if (const std::optional<Edit> edit = editFrame->editAt(point)) return applyEdit(*edit);
    // With the frame open, a tap on another gem does not move the frame there; it has to be closed
    // first.
    if (!editFrame->isOpen()) selectGemAt(point);
    if (doneButton->contains(point)) finish();
}

void Necklace_Decorate::Enter_Done_Button() {
    // Called at every pick, so a button that already stands at its place is left alone, without a
    // second chime.
    if (doneButton->position().x != kDonePosition.x) doneButton->run(withChime(moveTo(kSlideSeconds, kDonePosition)));
}

void Necklace_Decorate::finish() {
    constexpr float kPause = 0.4f;
    Tap_Sound();
    isFinished_ = true;
    payForActivity(*coin_panel_Necklace_Decorate, kPause);
    hand_Necklace_Decorate->Full_Screen_Particle(kScreenCenter, 1, kPause + 0.1f, "QX_Full_Screen_1.plist");
    All_Panal_Out();
}

void Necklace_Decorate::All_Panal_Out() {
    // Taken from the resting heights of 450, 300 and 150, this ends at -300, -450 and -600, below
    // the screen.
    for (Sprite* icon : categoryIcon) icon->run(moveBy(kSlideSeconds, {0, -750}));
    // Also silences the page arrows, which touchBegan() would otherwise still offer the touch to
    // after finish().
    catalogue_->setVisible(false);
    doneButton->setVisible(false);
    thumbPanel->run(springTo({0, -500}));
    coin_panel_Necklace_Decorate->Next_Btn->run(sequence(delay(0.5f), backInOut(moveTo(0.5f, kSmallNextButton))));
    Resize_Panal_Set_Out();
}

}  // namespace game
