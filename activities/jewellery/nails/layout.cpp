// The scene as it is built, back to front.

#include "activities/common/dragged_tool.hpp"
#include "activities/common/nodes.hpp"
#include "activities/common/purchase.hpp"
#include "activities/jewellery/nails/nail_art.hpp"
#include "engine/scene/clip_node.hpp"

namespace game {

using namespace nails;

namespace {

constexpr Vec2 kOnAllNails{502, 340};
// Exactly 1000 to the right of `kOnAllNails`. The tools are placed here when they are built.
constexpr Vec2 kToolRest{1502, 340};

/// A drop slides down, and after a rest starts over. It rests where it can be seen, or else hidden.
struct Drop {
    Vec2 point;
    // Seconds at the lower end of the slide, before the drop is hidden.
    float restSeen;
    // Seconds back at the top, still hidden, before the drop shows again.
    float restHidden;
};

// One of the two rests is 0 in each entry. With a second each for the way down and the way back, a
// cycle lasts 4 seconds for a rest of 2 and 5 for a rest of 3, so the drops do not all move in
// step.
constexpr std::array<Drop, 13> kDrops{{
    {{302, 433}, 2, 0},
    {{421, 382}, 0, 2},
    {{267, 271}, 3, 0},
    {{327, 207}, 0, 2},
    {{394, 252}, 2, 0},
    {{615, 242}, 0, 2},
    {{659, 397}, 3, 0},
    {{749, 308}, 0, 2},
    {{685, 254}, 2, 0},
    {{741, 190}, 0, 2},
    {{576, 429}, 3, 0},
    {{704, 482}, 0, 2},
    {{374, 512}, 2, 0},
}};

constexpr std::array<float, 6> kIconColumns{287, 375, 465, 552, 639, 726};
constexpr std::array<float, 5> kShapeRows{153, 261, 370, 477, 584};

// clang-format off
/// The outline of the close-up nail, then its inside.
constexpr std::array<Vec2, 55> kCheckpoints{{
    {484, 516}, {502, 525}, {521, 526}, {538, 514}, {547, 499}, {556, 481}, {561, 463}, {566, 442}, {569, 421},
    {570, 400}, {571, 370}, {573, 340}, {572, 310}, {569, 278}, {557, 250}, {534, 236}, {511, 234}, {488, 234},
    {470, 253}, {459, 282}, {455, 310}, {452, 342}, {453, 375}, {455, 410}, {460, 445}, {470, 478}, {492, 493},
    {517, 498}, {486, 456}, {511, 470}, {534, 465}, {540, 438}, {512, 439}, {481, 428}, {478, 399}, {505, 411},
    {531, 409}, {548, 387}, {525, 380}, {501, 379}, {475, 364}, {479, 334}, {502, 349}, {530, 356}, {552, 349},
    {548, 320}, {542, 285}, {523, 265}, {495, 270}, {484, 300}, {502, 321}, {502, 321}, {521, 322}, {516, 298},
    {516, 314},
}};
// clang-format on

/// A sprite at each point, with the pictures that `pattern` gives from 1 upward.
std::vector<Sprite*> addNumbered(Node& parent, const char* pattern, std::span<const Vec2> points, const Setup& setup) {
    // The sprites keep the order of the points, so the one at index 0 has picture 1. Callers rely
    // on this when they turn an index into a file name.
    std::vector<Sprite*> sprites;
    sprites.reserve(points.size());
    int number = 0;
    for (const Vec2 point : points) sprites.push_back(addSprite(parent, format(pattern, ++number), point, setup));
    return sprites;
}

// One set of pictures serves both hands by mirroring the second half of the sprites. `kNailPoints`
// must therefore list the nails of the right hand last.
std::vector<Sprite*> addNails(Node& parent, const char* pattern, const Setup& setup) {
    std::vector<Sprite*> sprites = addNumbered(parent, pattern, kNailPoints, setup);
    for (Sprite* ofRightHand : std::span(sprites).last(kNailCount / 2)) ofRightHand->setFlippedX(true);
    return sprites;
}

// `point` selects which of a spot's positions is used, so one loop places tips, indicators and
// stones alike. The result is in the order of `kNailSpots`, not of `kNailPoints`; a spot's `nail`
// member leads from one to the other.
std::vector<Sprite*> addAtEachNail(Node& parent, const char* picture, Vec2 NailSpot::*point, const Setup& setup) {
    std::vector<Sprite*> sprites;
    sprites.reserve(kNailCount);
    for (const NailSpot& spot : kNailSpots) sprites.push_back(addSprite(parent, picture, spot.*point, setup));
    return sprites;
}

// As a child of the tool the spray moves along with it. It is built hidden and endless, so a tool
// can switch it on and off by visibility without it running out.
Particles* addSpray(Sprite& tool, const char* file, Vec2 position, float scale) {
    Particles* spray = addParticles(tool, file, position, {.z = 1, .scale = scale, .rotation = -20, .visible = false});
    spray->setDuration(Particles::kEndless);
    return spray;
}

}  // namespace

void NailArt::buildSalon() {
    background = addSprite(*this, "BG_Zovri.png", kScreenCenter);
    whiteScreen = addSprite(*this, "Zovri_White_Screen.png", kScreenCenter, kClear);
    // The white screen is added early and starts clear. Its global Z is meant to outrank the order
    // of adding, so that it covers nodes that come later, whose own z goes up to 11 here.
    whiteScreen->setGlobalZ(20);
    addSprite(*this, "Character_Panel_Zovri.png", {507, 591});

    Skeleton* manicurist = addSkeleton(*this, "photo_shoot.json", "photo_shoot.atlas", {503, 368});
    manicurist->setScale({1, 0.5f});
    // The animation loops at a tenth of its normal speed.
    manicurist->setTimeScale(0.1f);
    manicurist->play(1, "normal", true);

    for (const Vec2 point : kSidePanels)
        sidePanels.push_back(addSprite(*this, "SidePanel_1_Zovri.png", point, kCollapsed));
    addSprite(*this, "Nail_Pillow_Zovri.png", {512, 338});
}

void NailArt::buildHands() {
    artwork_.handSprite = addSprite(*this, "NailArt_hand_Zovri.png", {504, 344});
    artwork_.fingerOverlay = addSprite(*this, "NailArt_Finger_Zovri.png", {515, 289}, kHidden);
    for (const Vec2 point : {Vec2{670, 321}, Vec2{338, 327}}) {
        hands_.pimples.push_back(addSprite(*this, "Hand_pimple_Zovri.png", point));
    }
    hands_.maskHands = addNumbered(*this, "MaskHand_%d_Zovri.png", std::array{Vec2{352, 338}, Vec2{657, 327}}, kClear);
    // `back()` is the pimple at x 338 but the mask at x 657, because the two lists run in opposite
    // directions. The same index therefore means a different hand in each, and both are mirrored
    // to suit their own side.
    hands_.pimples.back()->setFlippedX(true);
    hands_.maskHands.back()->setFlippedX(true);

    // The drops slide from the start, though they are still clear. The motion switches visibility
    // and leaves opacity alone, which `percentDry` reads as wetness, so the two do not disturb
    // each other.
    for (const Drop& drop : kDrops) {
        hands_.waterDrops.push_back(addSprite(*this, "WaterDrop_Use_Zovri.png", drop.point, kClear));
        // The way back up is as long as the way down and happens while hidden, so a drop does not
        // wander however often it repeats.
        hands_.waterDrops.back()->run(forever(sequence(moveBy(1, {0, -30}), delay(drop.restSeen), hide(),
                                                       moveBy(1, {0, 30}), delay(drop.restHidden), show())));
    }
}

void NailArt::buildNails() {
    artwork_.baseNail = addSprite(*this, "BaseNail_Use_Zovri.png", kOnAllNails, kHidden);
    // On the hands the decorations stack by z: polish colour at 8, glitter at 9, design at 10 and
    // stones at 11. This holds whatever the order in which they are added.
    artwork_.grayNail = addSprite(*this, "NailShape_Use_1_GrayScaleNail.png", kOnAllNails, {.z = 8, .visible = false});
    // Three sprites share each nail's place, and only the long one is visible at first. `showCut`
    // and `showFiled` then reveal the next and hide the one before.
    hands_.cutterNails = addNails(*this, "Nail_%d_NailCutter.png", {});
    hands_.filerNails = addNails(*this, "Nail_%d_Nailfiller.png", kHidden);
    hands_.cutParts = addAtEachNail(*this, "0_nail_cut_part.png", &NailSpot::cutPart, kHidden);
    hands_.filedNails = addNails(*this, "Nail_%d_Filler_S.png", kHidden);
    artwork_.nailOverlay = addSprite(*this, "Nail_2.png", {512, 379}, kHidden);
    // The targets follow the order of `kNailSpots`, as the indicators and cut parts do, so one
    // spot number fits all three. Their opacity records how far a nail has been filed.
    for (const NailSpot& spot : kNailSpots) hands_.nailTargets.push_back(addProbe(*this, spot.target));
}

void NailArt::buildPickers() {
    bottomPanel = addSprite(*this, "Panel_Zovri.png", {511, 80}, kCollapsed);
    // The bound is inclusive, so there is a picture for `kShapeIcon` and for `kCategoryCount`
    // icons after it. Columns repeat after six: icon 6 lands on the place of icon 0, and scale 0
    // keeps them all out of sight for now.
    for (int icon = 0; icon <= kShapeIcon + kCategoryCount; ++icon) {
        const Vec2 point{kIconColumns.at(icon % kIconColumns.size()), 78};
        bottomThumbs.push_back(
            addSprite(*this, format("%d_Thumb_Zovri.png", icon + 1), point, {.scale = 0, .opacity = kDim}));
    }
    // Shapes count from 1, as `setShape` expects, so the thumbnail at index 0 stands for shape 1,
    // at y 153.
    int shape = 0;
    for (const float y : kShapeRows) {
        shapeThumbs.push_back(addSprite(*this, format("NailShape_Thumb_%d_Zovri.png", ++shape), {959, y}, kCollapsed));
    }
}

void NailArt::buildTools() {
    maskBrush = addSprite(*this, "MaskBrush_Use_Zovri.png", kToolRest);
    shower = addSprite(*this, "Shower_Use_Zovri.png", kToolRest, {.anchor = Vec2{0.8f, 0.4f}});
    showerParticle = addSpray(*shower, "side_shower_particle.plist", {51.38f, 176.8f}, 1);
    tissue = addSprite(*this, "Tissue_use_Zovri.png", kToolRest);
    // With z 2 the cutter is drawn over the indicators, which have z 1 and are added after it.
    nailCutter = addSprite(*this, "NailCutter_Use_Zovri.png", kToolRest, {.z = 2});
    skinParticle = addSpray(*nailCutter, "SkinParticle.plist", {27.817f, 16.064f}, 0.3f);
    hands_.nailIndicators =
        addAtEachNail(*this, "Zovri_indicator.png", &NailSpot::indicator, {.z = 1, .visible = false});
    nailFiler = addSprite(*this, "NailFiler_Use_Zovri.png", kToolRest);
    // One probe serves as the contact area of a tool, and is rescaled to suit: it starts at 2, and
    // `pickPolish` sets it to 1.2.
    probe = addProbe(*this);
    probe->setScale(2);
}

void NailArt::buildPaintLayers() {
    // The polish layer is a child of the clip node and shows only where strokes have been drawn
    // into the stencil. The shine is added to the scene itself, so it stays whole above the
    // polish. The stencil belongs to the clip node, and `artwork_` merely points to it.
    ClipNode* polishClip = addClipNode(*this);
    artwork_.polishStencil = &polishClip->stencil();
    artwork_.polishLayer = addSprite(*polishClip, "NailShape_Use4.png", {517, 298});
    artwork_.nailShine = addSprite(*this, "NAilShine_2.png", {517, 298}, kHidden);

    ClipNode* glitterClip = addClipNode(*this, {.z = 1});
    artwork_.glitterStencil = &glitterClip->stencil();
    artwork_.glitterLayer = addSprite(*glitterClip, "Nail1_glitter_Finger__Zovri.png", {514, 374});
    artwork_.glitterOverlay =
        addSprite(*this, "Nail1_glitter_Finger__Zovri.png", {514, 374}, {.z = 1, .visible = false});

    // Polish and glitter share these checkpoints. They are shrunk to 0.7, so the brush has to come
    // closer to each one before it counts.
    for (const Vec2 point : kCheckpoints) {
        paintCheckpoints.push_back(addProbe(*this, point));
        paintCheckpoints.back()->setScale(0.7f);
    }
}

void NailArt::buildCatalogue() {
    // Fills one shelf so that a thumbnail and its badge have the same index. An item whose badge
    // point is `kParked` still gets a badge, but an invisible one: that keeps the indices aligned,
    // and `touchItems` lets the item be picked without buying.
    const auto stock = [this](Category category, const char* pattern, const ItemPoints& points) {
        shelf(category).thumbs = addNumbered(*this, pattern, points, kCollapsed);
        for (const Vec2 point : kBadges) {
            shelf(category).badges.push_back(addPriceBadge(*this, point, {.scale = 0, .visible = point != kParked}));
        }
    };
    stock(Category::Polish, "NailPolish_Use_%d_Zovri.png", kBottles);
    stock(Category::Glitter, "Glitter_NailPolish_Thumb%d_Zovri.png", kBottles);
    stock(Category::Design, "Design_Thumb%d_Finger__Zovri.png", kDesigns);
    stock(Category::Diamond, "Diamond_Thumb%d_Finger__Zovri.png", kDiamonds);
    stock(Category::Ring, "Ring_Thumb%d_Finger__Zovri.png", kRings);
    stock(Category::Tattoo, "Tattoo_Thumb%d.png", kTattoos);

    // The pictures named from here on are only starting ones, replaced when an item is chosen. An
    // opacity of 200 out of 255 lets the polish show through the design.
    artwork_.designPreview =
        addSprite(*this, "Nail_1_pattern_Use1_Finger__Zovri.png", {512, 379}, {.opacity = 200, .visible = false});
    artwork_.diamondPreview =
        addSprite(*this, "Diamond_Use1_Finger__Zovri.png", {518, 356}, {.z = 2, .visible = false});
    artwork_.ringPreview = addSprite(*this, "Ring_Use1_Finger__Zovri.png", {709, 373}, kHidden);
    artwork_.glitterShape = addSprite(*this, "NailShape_Use_3_Glitter.png", {502, 339}, {.z = 9, .visible = false});
    artwork_.patternSet = addSprite(*this, "Nail_2_pattern_Use1_Final.png", kOnAllNails, {.z = 10, .visible = false});
    // The stones use the close-up's own pictures, at a fifth of the size.
    artwork_.diamondStones = addAtEachNail(*this, "Diamond_Use1_Finger__Zovri.png", &NailSpot::stone,
                                           {.z = 11, .scale = 0.2f, .visible = false});
}

void NailArt::buildOverlays() {
    // At full size the bar would reach over the top of the screen.
    progressBarBack =
        addSprite(*this, "Zovri_Progress-bar_bottom.png", {57, 645}, {.z = 10, .scale = 0.7f, .visible = false});
    // The bar is a child of its back, so it shares the back's scale of 0.7 and appears and
    // disappears with it.
    progressBar = progressBarBack->add(
        std::make_unique<ProgressBar>("Zovri_Progress-bar_top.png", Vec2{0.5f, 0}, Vec2{0, 1}), {22.6f, 165.908f});

    pointingHand = addSprite(*this, "Pointing_hand.png", {557, 104}, {.z = 10, .rotation = 30, .visible = false});
    pointingHand->setFlippedX(true);
    pointingHand->setFlippedY(true);
    brush = addSprite(*this, "NAilBrush_Zovri.png", {557, 557}, {.z = 10, .visible = false});
    // The tip is a separate child, so that `takeBrush` can colour it without tinting the handle,
    // and it still moves with the brush.
    brushTip = addSprite(*brush, "NAilBrush_color_Zovri.png", {37.825f, 117.508f});

    // This is a copy, so the other close button stays out of the shared constant.
    RewardPopup::Pictures pictures = RewardPopup::kShortOfCoinsPictures;
    pictures.close = "S_Close.png";
    // `wantedBadge` is read when the handler runs, not when it is made, so one popup serves every
    // badge that `buy` records. Hiding the badge is what makes the item free to pick.
    const auto freeWantedItem = [this] { wantedBadge->setVisible(false); };
    rewardPopup = RewardPopup::addTo(*this, {.pictures = pictures, .guard = background, .onWatch = freeWantedItem});

    shapeDoneButton = addSprite(*this, "S_Done.png", kParked, {.z = 1, .scale = 0});
    finalDoneButton = addSprite(*this, "S_Done.png", kParked, {.z = 1, .scale = 0.8f, .visible = false});
}

}  // namespace game
