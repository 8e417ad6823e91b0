/*
 * Describes a shoe design screen as a table for the shared picker and adds what the table leaves
 * out. The constructor passes the table to `PagedPicker`, then adds the shoe sprites, the button
 * strip and the category buttons, with the items last. A pick ends in `putOn`, which changes the
 * picture or the tint of one sprite. Colours has no entry in the table: it opens two further
 * buttons, which `Next_Move` puts away again.
 */
#include "activities/fashion/shoes/shoes_view.hpp"

#include "activities/common/nodes.hpp"
#include "activities/fashion/shoes/shoe_tints.hpp"

namespace game {
namespace {

using enum ShoesDressupView::Category;
using picker::kAtOnce;

// These three places are used for the sprites and for the bursts in the table, so moving a sprite
// here takes its burst along.
constexpr Vec2 kBodyPlace{622, 428};
constexpr Vec2 kHeelPlace{613, 388};
constexpr Vec2 kPatternPlace{468, 283};
constexpr Vec2 kSlideIn{500, 0};
constexpr const char* kBodies = "shoebody_use_%d.png";
constexpr const char* kHeels = "hill_use_%d.png";
constexpr const char* kPatterns = "icon_use_%d.png";
constexpr const char* kButtons = "shoesbutton_%d.png";

constexpr picker::Entrance kOpening{.firstPop = 0.5f, .nextArrow = 1.2f, .lock = 1.2f};
constexpr picker::Entrance kMiddlePage{.firstPop = 0.2f, .nextArrow = kAtOnce, .upArrow = kAtOnce, .lock = 1};

// The last entry of `forward` names no next arrow and the first of `back` no up arrow, because
// those pages are the ends of the list.
picker::Category threeToAPage(int number, const char* thumbnails, const char* pictures, Vec2 burstPoint) {
    return {.number = number,
            .thumbnails = thumbnails,
            .pictures = pictures,
            .places = picker::column({193, 495}, 150, 3),
            .opening = kOpening,
            .forward = {kMiddlePage, kMiddlePage, {.firstPop = 0.2f, .upArrow = kAtOnce, .lock = 0.5f}},
            .back = {{.firstPop = 0.2f, .nextArrow = kAtOnce, .lock = 1}, kMiddlePage, kMiddlePage},
            .burst = "facenewpart.plist",
            .burstPoint = burstPoint};
}

picker::Category fourToAPage(int number, const char* thumbnails, const char* burst, Vec2 burstPoint) {
    return {.number = number,
            .thumbnails = thumbnails,
            .places = picker::column({193, 500}, 100, 4),
            .opening = kOpening,
            .forward = {kMiddlePage, {.upArrow = kAtOnce, .lock = 1}},
            .back = {{.nextArrow = kAtOnce, .lock = 1}, kMiddlePage},
            .burst = burst,
            .burstPoint = burstPoint};
}

picker::Table table() {
    return {
        .background = "shoedesingbg.png",
        .levelButton = {55, 704},
        .moreButton = {155, 704},
        .nextButton = {255, 704},
        .doneButton = {938, 97},
        .panel = {"shoesthumb_penal.png", {195, 350}},
        .panelStart = {-305, 350},
        .nextArrow = {"shoesdown.png", {194, 92}},
        .upArrow = {"shoesup.png", {194, 604}},
        .openingLock = 3,
        .encoreCategory = Body,
        .categories = {threeToAPage(Body, "shoebody_thumb_%d.png", kBodies, kBodyPlace),
                       threeToAPage(Heel, "hill_thumb_%d.png", kHeels, kHeelPlace),
                       fourToAPage(Pattern, "icon_thumb_%d.png", "lipsnewpart.plist", kPatternPlace),
                       fourToAPage(BodyColour, "colour_thumb_%d.png", "facenewpart.plist", kBodyPlace),
                       fourToAPage(HeelColour, "colour_thumb_%d.png", "facenewpart.plist", kHeelPlace)},
    };
}

// Items count from 1 and the tints from 0: item 1 gives {0, 240, 254} and item 10 the last entry.
// `at` throws for item 0 or 11.
Color tint(int item) {
    const auto [red, green, blue] = kShoeTints.at(item - 1);
    return rgb(red, green, blue);
}

}  // namespace

ShoesDressupView::ShoesDressupView() : PagedPicker(table()) {
    addSprite(*this, "shoebglight.png", kScreenCenter);
    heel_ = addSprite(*this, format(kHeels, 1), kHeelPlace);
    body_ = addSprite(*this, format(kBodies, 1), kBodyPlace);
    pattern_ = addSprite(*this, format(kPatterns, 1), kPatternPlace, kHidden);

    addPanel();
    addSprite(*this, "shoesbutton_penal.png", {-440, 350})
        ->run(together(playSound("panel_come.mp3"), moveBy(0.25f, kSlideIn)));
    // The enum's value sets both the row and the timing: Body (1) stands at y 515 and gets 0.25,
    // Pattern (4) at y 185 and gets 1. Renumbering the enum would move the buttons.
    for (const Category category : {Body, Heel, Colours, Pattern}) {
        const auto order = static_cast<float>(category);
        addCategoryButton(category, kButtons, {-441, 625 - 110 * order})->run(spinIn(0.25f * order, kSlideIn));
    }
    bodyColourButton_ = addCategoryButton(BodyColour, kButtons, {193, 410}, kCollapsed);
    heelColourButton_ = addCategoryButton(HeelColour, kButtons, {193, 300}, kCollapsed);
    addItems();
}

// The first four cases return, so `default` is reached by what is left, which in the table is
// Pattern. Its sprite is hidden until the first pick, so the shoe starts without an ornament.
void ShoesDressupView::putOn(int category, int item) {
    switch (category) {
        case Body: return body_->setPicture(format(kBodies, item));
        case Heel: return heel_->setPicture(format(kHeels, item));
        case BodyColour: return body_->setColor(tint(item));
        case HeelColour: return heel_->setColor(tint(item));
        default: pattern_->setVisible(true); pattern_->setPicture(format(kPatterns, item));
    }
}

// The number is ignored because Colours is this screen's one menu.
void ShoesDressupView::openMenu(int /*number*/) {
    bodyColourButton_->run(popIn(0.5f));
    heelColourButton_->run(popIn(0.7f));
    lockFor(1);
}

void ShoesDressupView::Next_Move() {
    PagedPicker::Next_Move();
    for (Sprite* button : {bodyColourButton_, heelColourButton_}) {
        collapse(*button);
        button->setTurn({0, 0});  // stopped edge-on, it could never be tapped again
    }
}

}  // namespace game
