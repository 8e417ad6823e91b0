/*
 * Builds the sprites that the washing and styling steps later fade, move and swap, and ties each
 * tool to its effect and target. The girl must be built first: the tools take pointers to her hair
 * layers, and the popup takes the background. What is added later is drawn on top. Buttons wait
 * off screen and dragged tools stay out of sight until later steps bring them in.
 */
#include "activities/common/blink.hpp"
#include "activities/common/nodes.hpp"
#include "activities/common/purchase.hpp"
#include "activities/salon/hair_salon/hair_salon.hpp"

namespace game {
namespace {

using hair_salon::kTools;

constexpr const char* kButton = "HairSalonButton1.png";
constexpr const char* kFirstDyedHair = "HairSalonHair_Color1_use1.png";

constexpr Vec2 kLongHair{525, 274};
constexpr Vec2 kStyledHair{517, 404};
constexpr Vec2 kThumbnailOnButton{72.126587f, 73.400391f};
constexpr Vec2 kIconOnButton{72.450546f, 71.400162f};

// Where the buttons wait, off screen.
constexpr float kToolColumn = -218;
constexpr float kStyleRow = -418;
constexpr std::array<float, 5> kStyleColumns{161, 338, 518, 691, 870};
constexpr std::array<float, 2> kColourColumns{-436, 1463};
constexpr std::array<float, 5> kColourRows{542, 430, 320, 208, 97};

// A tool without a file gets null, which runTool() and stopTool() check for. The particles run
// endlessly but unseen, so a tool turns them on and off by visibility alone.
Particles* addEffect(Sprite& tool, const hair_salon::Effect& effect) {
    if (!effect.file) return nullptr;
    Particles* particles = addParticles(tool, effect.file, effect.position,
                                        {.z = effect.z, .rotation = effect.rotation, .visible = false});
    particles->setDuration(Particles::kEndless);
    return particles;
}

}  // namespace

void HairSalon::buildGirl() {
    Salon_Bg = addSprite(*this, "HairSalonbg_salon.png", kScreenCenter);
    Girl = addSprite(*this, "HairSalonCharecter_hair.png", {512, 346});
    addBlink(*Girl, "HairSalonCharecter_blink.png");
    Hair_Normal = addSprite(*this, hair_salon::kDryHair, kLongHair);
    // The layers start clear, not hidden, because the washing steps bring them in and out by
    // opacity.
    Hair_Cream = addSprite(*this, "HairSalonTyub_hair1.png", kLongHair, kClear);
    Shampoo_Foam = addSprite(*this, "HairSalonliquid_shampoo.png", {519, 592}, kClear);
    Hair_Shower = addSprite(*this, "HairSalonhair_for_shower.png", kLongHair, kClear);
    Hair_Dry = addSprite(*this, "HairSalonDryer_Hair.png", kLongHair, kClear);
    Hair_Comb = addSprite(*this, "HairSalonComb_hair.png", kLongHair, kClear);
    Water_Drop = {addSprite(*this, "HairSalonwater_use1.png", {439, 546}, kClear),
                  addSprite(*this, "HairSalonwater_use2.png", {598, 483}, kClear)};
    // spray() swaps to this picture in the middle of a drag, which could stall on the loading.
    preloadPicture(hair_salon::kUncutHair);
}

void HairSalon::buildTools() {
    // In the order of Tool. The shower aims at the layer that it brings in, and the dryer at the
    // same layer, which it takes out.
    const std::array targets{Hair_Normal, Hair_Normal, Hair_Cream, Shampoo_Foam, Hair_Shower, Hair_Shower, Hair_Comb};
    for (std::size_t index = 0; index < kTools.size(); ++index) {
        Station& added = stations_.at(index);
        Tool_Btn.at(index) = addSprite(*this, kButton, {kToolColumn, kTools.at(index).buttonY});
        added.tool.icon = addSprite(*Tool_Btn.at(index), kTools.at(index).thumbnail, kThumbnailOnButton);
        added.target = targets.at(index);
    }
    // After the buttons, so that a tool passes over all of them.
    for (std::size_t index = 0; index < kTools.size(); ++index) {
        Station& added = stations_.at(index);
        added.tool.sprite = addSprite(*this, kTools.at(index).picture, kParked, kHidden);
        added.effect = addEffect(*added.tool.sprite, kTools.at(index).effect);
    }
    const Station& shower = stations_.at(Tool::Shower);
    // dragTool() puts the anchor on the finger, so the shower is held above its middle.
    shower.tool.sprite->setAnchor({0.5f, 0.7f});
    shower.effect->setGrouped(true);
}

void HairSalon::buildStyles() {
    Style_Hair = addSprite(*this, kFirstDyedHair, kStyledHair, kHidden);
    // This copy of the styled hair shows only where the stencil has been painted, and lies over
    // Style_Hair at the same place.
    ClipNode* painted = addClipNode(*this);
    Paint_Stencil = &painted->stencil();
    Paint_Hair = addSprite(*painted, kFirstDyedHair, kStyledHair);

    for (int index = 0; index < kStyleCount; ++index) {
        Style_Btn.at(index) = addSprite(*this, kButton, {kStyleColumns.at(index), kStyleRow});
        addSprite(*Style_Btn.at(index), format("HairSalonStyle%d_icon.png", index + 1), kIconOnButton);
    }
    Style_Done = addDoneButton(*this, {60, 550});
    Final_Done = addDoneButton(*this, {260, 670});
}

void HairSalon::buildColours() {
    for (int index = 0; index < kColourCount; ++index) {
        // Five to a column: index 7 gives column 1 and row 2, so {1463, 320}.
        const Vec2 position{kColourColumns.at(index / kColourRows.size()), kColourRows.at(index % kColourRows.size())};
        Colour_Btn.at(index) = addSprite(*this, kButton, position, {.scale = 0.7f});
        addSprite(*Colour_Btn.at(index), format("HairSalonColor_icon%d.png", index + 1), kIconOnButton);
        // A visible badge marks a colour still to be paid for; pickColour() and preloadColours()
        // go by it.
        Colour_Badge.at(index) = addPriceBadge(*this, position + Vec2{0, 20}, {.visible = index >= kFreeItems});
    }
    Popup_Layer = RewardPopup::addTo(*this, {.guard = Salon_Bg, .releaseLock = [this] { Touch_Lock.release(); }});
    Brush_Tool.sprite = addSprite(*this, "HairSalonColor_Brush_use1.png", kParked, kHidden);
}

}  // namespace game
