/*
 * Builds the scene in the constructor, then starts play by sending in the first group of buttons.
 * Buttons, cream tray, side panel and clock are placed out of view until a slide brings them in,
 * so the positions here and the slide lengths belong together. Tools and particles are parked in a
 * far store. The build order matters where one step reads pointers made by another.
 */
#include "activities/common/nodes.hpp"
#include "activities/common/slots.hpp"
#include "activities/salon/barber/barber.hpp"

namespace game {
namespace {

using namespace barber;

constexpr Vec2 kToolStore{5120.9f, 224.4f};
// A slide of 500 brings -416.2 to 83.8. The groups use these three places in turn.
constexpr std::array<Vec2, kButtonsPerGroup> kButtonPlaces{{{-416.2f, 512.4f}, {-410.8f, 337.4f}, {-410.8f, 162.4f}}};
constexpr std::array<Vec2, 3> kFoamPlaces{{{624.7f, 204.0f}, {429.1f, 204.0f}, {530.9f, 108.0f}}};

// The side panel starts at 1439.3 and slides by 500 to 939.3, so the thumbnails lie on it once it
// has arrived. They do not slide themselves.
constexpr float kThumbnailColumn = 939;
/// Five on the first page, the rest on the second.
constexpr std::array<float, 10> kThumbnailRows{562, 472, 382, 292, 202, 562, 442, 322, 202, 82};

// Pictures are numbered from 1, and each takes the row given by the count so far; an eleventh
// would make at throw. They start collapsed, for spinIn to enlarge.
std::vector<Sprite*> addThumbnails(Node& parent, const char* pattern, int count) {
    std::vector<Sprite*> thumbnails;
    for (const std::string& picture : numbered(pattern, 1, count)) {
        const Vec2 position{kThumbnailColumn, kThumbnailRows.at(thumbnails.size())};
        thumbnails.push_back(addSprite(parent, picture, position, kCollapsed));
    }
    return thumbnails;
}

}  // namespace

BeardView::BeardView() : Activity(Banner::LeaveAsItIs) {
    Hand_BeardView = addHints(20);
    Coin_BeardView = addWalletPanel(51, {50, 710}, {150, 710});
    Bg = addSprite(*this, "Beard_view_bg.png", kScreenCenter);
    buildCustomer();
    buildTargets();
    buildButtons();
    // The tools take the icon pointers that buildButtons made, so it must run first.
    buildTools();
    buildStylePanel();
    Probe = addProbe(*this, kToolStore);
    buildClock();
    run(sequence(delay(0.5f), call([this] { ToolCome(1); })));
}

void BeardView::buildCustomer() {
    Character = addSkeleton(*this, "Beard_men_animation.json", "Beard_men_animation.atlas", {0, 766.8f});
    Character->play(0, "Normal_animation", true);
    logSlots(*Character);
    // Black_mask and statner_beard must start hidden: the cream and the dryer fade them in, and
    // fadeSlots takes a full one for finished work.
    hideSlots(*Character, {"angery", "Happy", "Sed", "statner_beard", "Black_mask"});
    hideSlots(*Character, {"hair_06_03", "hair_06_02", "hair_06_01", "hair_08_01"});
    hideSlots(*Character, numbered("hair_0%d", 2, 9));
    hideSlots(*Character, numbered("0%d_earring", 1, 9));
    hideSlots(*Character, {Beard_Slot_Names.begin(), Beard_Slot_Names.end()});
}

// These sprites are hidden and serve as areas: tools are tested for overlap with them, and hints
// and bursts take their positions. What the player sees fade is the skeleton's slots.
void BeardView::buildTargets() {
    const auto addTarget = [this](const char* picture, Vec2 position) {
        return addSprite(*this, picture, position, kHidden);
    };
    Skin_Target = addTarget("BVL_skin_dark_part.png", {499.4f, 438.0f});
    Mask_Target = addTarget("BVL_Black_mask.png", {512.9f, 435.6f});
    Scissor_Target = addTarget("BVL_scissor_hair.png", {517.4f, 205.2f});
    Water_Target = addTarget("BVL_water_beard.png", {521.0f, 207.6f});
    Straightener_Target = addTarget("BVL_stetner_beard.png", {521.0f, 207.6f});
    Trimmer_Target = addTarget("BVL_Trimmer_hair.png", {512.9f, 224.4f});
    Comb_Target = addTarget("BVL_comb_hair.png", {512.9f, 195.6f});
}

void BeardView::buildButtons() {
    for (int index = 0; index < kButtonCount; ++index) {
        // Button 4 gets 4 % 3 = 1, the middle place. The icon is its child and so slides along.
        Sprite* button = addSprite(*this, "BVL_thumb_button.png", kButtonPlaces.at(index % kButtonsPerGroup));
        Tool_Btn.at(index) = button;
        Tool_Icon.at(index) = addSprite(*button, format("BVL_thumb_item_%d.png", index + 1), kIconPlaces.at(index));
    }
}

void BeardView::buildTools() {
    const auto addTool = [this](const char* picture, Stage stage) {
        Sprite* icon = stage == Stage::Cream ? Cream_Jar : Tool_Icon.at(buttonOf(stage));
        return DraggedTool{addSprite(*this, picture, kToolStore), icon};
    };
    Cream_Panel = addSprite(*this, "BVL_cream_panel_hand.png", {1400.5f, 230.4f});
    // The jar must exist before addTool is called for the cream, which reads this pointer.
    Cream_Jar = addSprite(*this, "BVL_cream_use.png", {1391.5f, 307.2f});
    Cream_Hand = addTool("BVL_use_hand.png", Stage::Cream);
    Comb_Tool = addTool("BVL_use_comb.png", Stage::Comb);
    Trimmer_Tool = addTool("BVL_use_trimmer.png", Stage::Trimmer);
    Trimmer_Particle = addParticles(*this, "Trimerrrrhair.plist", kToolStore);
    Scissor_Tool = addTool("BVL_Scissor_use1.png", Stage::Scissors);
    for (int index = 0; index < std::ssize(Foam); ++index) {
        Foam.at(index) = addSprite(*this, format("BVL_foam_0%d.png", index + 1), kFoamPlaces.at(index), kClear);
    }
    Foam_Particle = addParticles(*this, "BeardSpray.plist", kToolStore);
    Foam_Tool = addTool("beard_sprey_01.png", Stage::Foam);
    Water_Tool = addTool("BVL_Water_Spray2.png", Stage::Water);
    Water_Particle = addParticles(*this, "spraynew.plist", kToolStore);
    Dryer_Tool = addTool("BVL_dryer_use.png", Stage::Dryer);
    Dryer_Particle = addParticles(*this, "acdryertool.plist", kToolStore);
    Straightener_Tool = addTool("BVL_stetner_use.png", Stage::Straightener);
}

void BeardView::buildStylePanel() {
    Side_Panel = addSprite(*this, "BVL_side_panel.png", {1439.3f, 386.4f});
    Page_Down_Btn = addSprite(*this, "Panel_Next_button.png", {942, 92}, kHidden);
    Page_Up_Btn = addSprite(*this, "Panel_Next_button.png", {942, 685}, kHidden);
    Page_Up_Btn->setFlippedY(true);
    Done_Btn = addSprite(*this, "Done.png", {832, 63}, kHidden);
    Done_Btn->run(pulse(1, 0.9f));

    // Nine remain after the last is dropped, one for each of Beard_Slot_Names; a tenth would make
    // at throw in wearBeard.
    Beard_Thumb = addThumbnails(*this, "BVL_thumb_beard_0%d.png", 10);
    Hair_Thumb = addThumbnails(*this, "BVL_thumb_hair_0%d.png", 9);
    Earring_Thumb = addThumbnails(*this, "BVL_thumb_earring_0%d.png", 9);
    // The last beard and the last earrings are not on offer.
    Beard_Thumb.pop_back();
    Earring_Thumb.pop_back();
}

void BeardView::buildClock() {
    constexpr Vec2 kFoot{0.5f, 0};
    Clock_Layer = addLayer(*this, kClockOffScreen);
    addSprite(*Clock_Layer, "Transparent_Bgvideonew.png", kScreenCenter);
    Sprite* clock = addSprite(*Clock_Layer, "BVL_clock.png", {512, 430.8f});
    // Anchored at the foot, so it turns about its base. It starts at -50 degrees, and ClockCome
    // turns it to 0.
    Clock_Hand1 = addSprite(*clock, "BVL_hand1.png", {58.6f, 57.6f}, {.rotation = -50, .anchor = kFoot});
    Clock_Hand2 = addSprite(*clock, "BVL_hand2.png", {55.0f, 55.2f}, {.anchor = kFoot});
    addSprite(*clock, "BVL_overlay.png", {55.0f, 58.8f});
}

}  // namespace game
