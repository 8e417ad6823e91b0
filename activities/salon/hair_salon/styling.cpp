/*
 * Lets the player try on styles, then paint the last one worn in one colour after another. A style
 * tap changes the picture, and Done moves on to the colours. A colour tap puts the brush in hand,
 * and each drag over the hair shows more of the dyed copy through the stencil. After enough moves
 * the whole hair takes the dyed picture and the step falls back to picking, so painting can repeat
 * until ViewCmplt() ends it.
 */
#include "activities/common/celebration.hpp"
#include "activities/common/nodes.hpp"
#include "activities/common/paint_stroke.hpp"
#include "activities/common/purchase.hpp"
#include "activities/common/sounds.hpp"
#include "activities/salon/hair_salon/hair_salon.hpp"

namespace game {
namespace {

/// She sits a little lower, to make room for the taller styles.
constexpr Vec2 kSinkInTheChair{0, -20};
constexpr Vec2 kBrushProbeOffset{0, -50};
constexpr Vec2 kBristleOffset{0, -20};
constexpr float kBrushWidth = 50;
// Counts moves that touch the hair, not distance: the 120th completes the colour.
constexpr int kStrokes = 120;

std::string undyedHair(int style) {
    return style == 2 ? "HairSalonHair_Color2_use_22.png" : format("HairSalonHair_Color%d_use_.png", style);
}

std::string dyedHair(int style, int colour) { return format("HairSalonHair_Color%d_use%d.png", style, colour); }

}  // namespace

void HairSalon::preloadStyles() {
    for (int style = 1; style <= kStyleCount; ++style) preloadPicture(undyedHair(style));
}

void HairSalon::preloadColours() const {
    for (int colour = 1; colour <= kColourCount; ++colour) {
        // Needs a style already picked, as Style_No goes into the file name. Colours count from 1
        // and badges from 0.
        if (!Colour_Badge.at(colour - 1)->isVisible()) preloadPicture(dyedHair(Style_No, colour));
    }
}

void HairSalon::pickStyle(Vec2 point) {
    for (int index = 0; index < kStyleCount; ++index) {
        if (Style_Btn.at(index)->contains(point)) wearStyle(index + 1);
    }
    if (!isTapped(*Style_Done, point)) return;
    Style_Done->setVisible(false);
    TapSound();
    ToolOut(Group::Styles);
    after(1, [this] { ToolCome(Group::Colours); });
    Touch_Lock.set();
    Step = Stage::PickColour;
}

void HairSalon::wearStyle(int style) {
    // Only the first pick lowers her, from 346 to 326; otherwise each pick would sink her 20
    // further. Paint_Hair moves too, to stay exactly over Style_Hair.
    if (Style_No == 0) {
        for (Sprite* part : {Girl, Style_Hair, Paint_Hair}) part->setPosition(part->position() + kSinkInTheChair);
    }
    Hand_HairSalon_View->Appriciation();
    TapSound();
    Style_Done->setVisible(true);
    Style_Hair->setVisible(true);
    for (Sprite* hair : {Hair_Cream, Hair_Normal, Hair_Dry, Hair_Shower, Hair_Comb}) hair->setVisible(false);
    Style_No = style;
    Style_Hair->setPicture(undyedHair(style));
}

void HairSalon::pickColour(Vec2 point) {
    for (int index = 0; index < kColourCount; ++index) {
        Sprite& badge = *Colour_Badge.at(index);
        // While the badge shows, a tap on the colour button outside it does nothing.
        if (isBadgeTapped(badge, point)) return buyUnderLock(badge, *coin_HairSalon_view, *Popup_Layer, Touch_Lock);
        if (!badge.isVisible() && Colour_Btn.at(index)->contains(point)) return takeBrush(index + 1);
    }
}

void HairSalon::takeBrush(int colour) {
    Colour_No = colour;
    // Strokes left from an earlier colour would show the new one before it is painted.
    Paint_Stencil->clear();
    Brush_Tool.take(Colour_Btn.at(colour - 1)->position());
    Brush_Tool.sprite->setPicture(format("HairSalonColor_Brush_use%d.png", colour));
    Paint_Hair->setPicture(dyedHair(Style_No, colour));
    Loop_Id = audio::loopPaused("JQ_color_paint.mp3");
    Touch_Lock.set();
    Step = Stage::Painting;
}

void HairSalon::dragBrush(Vec2 point, const Touch& touch) {
    Brush_Tool.sprite->setPosition(point);
    Probe->setPosition(point + kBrushProbeOffset);
    if (!Probe->overlaps(*Style_Hair)) return;

    audio::resume(Loop_Id);
    paintStroke(*Paint_Stencil, *this, touch, kBristleOffset, kBrushWidth);
    if (++Progress < kStrokes) return;
    Progress = 0;
    Final_Done->setVisible(true);
    // The full dyed picture takes over from the painted patches, and becomes the base for the next
    // colour.
    Paint_Stencil->clear();
    Style_Hair->setPicture(dyedHair(Style_No, Colour_No));
    putBackBrush();
}

void HairSalon::putBackBrush() {
    audio::stop(Loop_Id);
    Brush_Tool.sendHome();
    Touch_Lock.releaseAfter(DraggedTool::kLockSeconds);
    Step = Stage::PickColour;
}

void HairSalon::ViewCmplt() {
    Final_Done->setVisible(false);
    // A colour caught on its way out would bring Done back, and with it a second pay.
    Touch_Lock.set();
    // Negated, the way in takes each column back off its own side.
    slideColours([](Vec2 inwards) { return moveBy(0.2f, -inwards); });
    celebrateAndOfferNext(*this, *coin_HairSalon_view, {270, 670}, 0.1f);
}

}  // namespace game
