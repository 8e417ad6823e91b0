/*
 * Creates the nodes of every step at the start, hidden, clear or off the screen, so that later
 * steps only move, show or repaint them. The constructor calls the build methods in a fixed order,
 * and some rely on earlier ones: the reward popup needs the background, and the slider's handler
 * needs the model by the time it is first called. Several tables are indexed by the scene's enums
 * and must keep their order.
 */
#include "activities/common/nodes.hpp"
#include "activities/common/purchase.hpp"
#include "activities/fashion/garment/fashion_design.hpp"

namespace game {
namespace {

using garment::Design;

constexpr Vec2 kScreenToTheRight{1024, 0};
// Shared by the outline and the sketch, so that the two lie over each other.
constexpr Vec2 kOnThePage{393, 346};

constexpr std::array<Vec2, 3> kCardPlaces{{{170, 350}, {500, 350}, {830, 350}}};
// Five columns by two rows give room for ten designs. Slot 7 falls in column 2, row 1, at {520,
// 170}.
constexpr std::array<float, 5> kDesignColumns{110, 320, 520, 720, 920};
constexpr std::array<float, 2> kDesignRows{470, 170};

/// A plate that waits off the right edge.
struct Plate {
    float y;
    const char* icon;
    float iconX;
};
// In the order of Tool, as are the pictures in kToolPictures.
constexpr std::array<Plate, 3> kToolPlates{{
    {536, "FDpencil_g_thume.png", 50.725525f},
    {410, "FDr_pencil_thume.png", 50.725525f},
    {289, "FDscissors_thume.png", 50.725525f},
}};
// In the order of Tab.
constexpr std::array<Plate, 3> kTabPlates{{
    {411, "FDcolor_thume.png", 45.725525f},
    {270, "FDscratch_thume_1.png", 40.725525f},
    {132, "FDstiker_icon.png", 40.725525f},
}};
constexpr std::array kToolPictures{"FDpencil_g.png", "FDr_pencil.png", "FDscissor_1.png"};

Sprite* addPlate(Node& parent, const Plate& plate) {
    // At x 1471 the plate waits 500 to the right of 971, where slide() brings it.
    Sprite* button = addSprite(parent, "p_button.png", {1471, plate.y});
    // The icon must stay the first child: buildWorkTable picks it up as such for the dragged tool.
    addSprite(*button, plate.icon, {plate.iconX, 46.700378f});
    return button;
}

std::vector<Sprite*> addThumbnails(Node& parent, const char* pattern, int count) {
    std::vector<Sprite*> thumbnails;
    for (const std::string& picture : numbered(pattern, 1, count)) {
        // Numbers start at 1, so the item at index i has picture i + 1, which tapDecorations
        // counts on.
        thumbnails.push_back(addSprite(parent, picture, kParked));
    }
    return thumbnails;
}

std::vector<Sprite*> addBadges(Node& parent, int count) {
    std::vector<Sprite*> badges(count);
    for (int index = 0; index < count; ++index) {
        // Free items get a badge too, a hidden one, so that badges and thumbnails share their
        // indices.
        badges.at(index) = addPriceBadge(parent, kParked, {.visible = index >= kFreeItems});
    }
    return badges;
}

void addAnimation(Node& parent, const char* pattern, Vec2 position) {
    const Names frames = numbered(pattern, 1, 4);
    addSprite(parent, frames.front(), position)->run(forever(animate(0.2f, frames)));
}

}  // namespace

void FashionDesign::buildPickers() {
    bgSprite = addSprite(*this, "FDf_s_bg.png", kScreenCenter);
    categoryLayer = addLayer(*this, kScreenToTheRight);
    categoryLayer->run(sequence(delay(0.5f), backInOut(moveTo(1, {0, 0}))));

    for (const garment::Category category : garment::kCategories) {
        // The enum value is the index of the card, its place and its layer of designs, while the
        // card pictures count from 1.
        const int index = static_cast<int>(category);
        categoryCards.at(index) =
            addSprite(*categoryLayer, format("FD_SelectionS_%d.png", index + 1), kCardPlaces.at(index));
        decodeFirst(*categoryCards.at(index));  // they slide in within the first second

        designLayers.at(index) = addLayer(*this, kScreenToTheRight);
        for (int slot = 0; slot < model_slots::kDesignCount; ++slot) {
            const Vec2 place{kDesignColumns.at(slot % kDesignColumns.size()),
                             kDesignRows.at(slot / kDesignColumns.size())};
            designThumbs.at(index).at(slot) =
                addSprite(*designLayers.at(index), Design{category, slot + 1}.picture(Design::Stage::Thumbnail), place);
        }
    }
}

void FashionDesign::buildWorkTable() {
    tableBg = addSprite(*this, "FDFashion_tabel_bg.png", kScreenCenter, kHidden);
    tablePage = addSprite(*this, "FDtabel_page.png", {410, 350}, kHidden);
    for (int tool = 0; tool < ToolCount; ++tool) toolButtons.at(tool) = addPlate(*this, kToolPlates.at(tool));

    // No design has been chosen yet, so the default one, trousers number 1, lends its pictures.
    // takeRedPencil sets the sketch's picture again for the chosen design.
    garmentLine = addSprite(*this, design.picture(Design::Stage::Outline), kOnThePage, kHidden);
    garmentSketch = addSprite(*this, design.picture(Design::Stage::Sketch), kOnThePage, kClear);
    tracer.lineDraw = addDrawNode(*this);
    tracer.bandDraw = addDrawNode(*this);
    for (Sprite*& dot : tracer.dots) dot = addSprite(*this, "FDp_dot.png", {0, 0}, kCollapsed);

    // Runs after the plates are built, because each tool takes its icon from its plate.
    for (int tool = 0; tool < ToolCount; ++tool) {
        tools.at(tool) = {.sprite = addSprite(*this, kToolPictures.at(tool), kParked, kHidden),
                          .icon = toolButtons.at(tool)->children().front().get()};
    }
}

void FashionDesign::buildDecorationPanel() {
    garmentHue = add(std::make_unique<SpriteWithHue>(design.picture(Design::Stage::Sewn)), kParked, kHidden);
    // Starts from the hue last stored by valueChangedCallback, if there has been one.
    garmentHue->setHue(hair_value);
    for (int tab = 0; tab < TabCount; ++tab) decorTabs.at(tab) = addPlate(*this, kTabPlates.at(tab));

    panel_.decorPanel = addSprite(*this, "FDpanel.png", kParked);
    panel_.stickers.thumbs = addThumbnails(*this, "FDstiker_thume_%d.png", model_slots::kStickerCount);
    panel_.patterns.thumbs = addThumbnails(*this, "FDscratch_thume_%d.png", model_slots::kPatternCount);
    for (Decorations* decorations : {&panel_.patterns, &panel_.stickers}) {
        const std::string picture = format(decorations->picture, 1);
        // Counts the thumbnails, so these must be filled in first.
        decorations->badges = addBadges(*this, static_cast<int>(decorations->thumbs.size()));
        // Picture 1 only fills the sprites for now: texture_change gives `laid` its real picture,
        // and lay() does so for the copy.
        decorations->laid = addSprite(*this, picture, kParked, kHidden);
        decorations->flyingCopy = addSprite(*this, picture, kParked, {.z = 2, .visible = false});
    }
}

void FashionDesign::buildStitching() {
    // Stays hidden until the first call of progress_done.
    stitchLayer = addLayer(*this, {0, 0}, {.z = 10, .visible = false});
    addSprite(*stitchLayer, "stiching_lodding_bg.png", kScreenCenter);
    addAnimation(*stitchLayer, "FD_machine_%d.png", kScreenCenter);
    addAnimation(*stitchLayer, "FD_loading_anim_%d.png", {521, 69});
    // Built here and not with the scene's other members, because the bar needs its layer.
    progressBar.emplace(*stitchLayer);
}

void FashionDesign::buildControls() {
    const Slider::Pictures pictures{"FDcolor_progressbar.png", "FDcolor_progressbar.png",
                                    "FDcolor_progressbar_button.png"};
    panel_.hueSlider = add(std::make_unique<Slider>(pictures, -2, 4), kParked, {.z = 10, .rotation = 90});
    panel_.hueSlider->setValue(1.2f);
    // Connected after setValue, so the starting value cannot reach valueChangedCallback, which
    // uses dressModel before buildModel has set it.
    panel_.hueSlider->onChange([this](float hue) { valueChangedCallback(hue); });

    doneButton = addDoneButton(*this, {59, 583});
    panel_.pageNext = addSprite(*this, "next_bt.png", {850, 33}, kHidden);
    panel_.pageBack = addSprite(*this, "back_bt.png", {850, 535}, kHidden);
    // The popup gets a way to release the lock early, which is why a reward may free it while
    // something is still moving.
    rewardLayer = RewardPopup::addTo(*this, {.guard = bgSprite, .releaseLock = [this] { touchLock.release(); }});
}

void FashionDesign::buildModel() {
    // Stands off the left edge and already plays its loop there; showModel only has to move it to
    // x 480.
    dressModel = addSkeleton(*this, "dress_design.json", "dress_design.atlas", {-520, 18});
    dressModel->play(0, "normal", true);
    logSlots(*dressModel);
    hideSlots(*dressModel, model_slots::otherOutfits());  // the first stays as her file has it until the show
}

}  // namespace game
