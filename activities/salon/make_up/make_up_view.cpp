/*
 * Shows a face on a skeleton and puts make-up on it by showing one slot of a category and hiding
 * the rest. kCosmetics holds what differs between the categories; table() turns it into the
 * settings of the picker, which hands the choice to putOn(). The constructor hides what the face
 * does not wear at first, then adds the buttons, the panel and the items.
 */
#include "activities/salon/make_up/make_up_view.hpp"

#include "activities/common/slots.hpp"

namespace game {
namespace {

using enum MakeUpView::Category;

constexpr int kItems = 10;

struct Cosmetic {
    MakeUpView::Category category;
    const char* thumbnails;
    Vec2 firstPlace;
    const char* firstSlot;
    const char* otherSlots;
    float openingLock;
    const char* burst;
    Vec2 burstPoint;
};
// In the order of Category, which counts from 1: putOn() finds Eyeballs, 4, at index 3.
constexpr std::array<Cosmetic, 5> kCosmetics{{
    {Eyebrows, "Eyebrow_thumb%dn.png", {932, 600}, "eye_brow", "eye_brow%d", 2, "eyebrowpart.plist", {539, 462}},
    {Lips, "lips_Thumb%dn.png", {930, 590}, "normal", "lip%d", 2.2f, "lipsnewpart.plist", {539, 267}},
    {Lashes, "Lass_thumb%dn.png", {939, 590}, "Lass1", "Lass%d", 1.5f, "eyesidepart.plist", {539, 427}},
    {Eyeballs, "Eye_ball_Thumb%dn.png", {939, 590}, "eye_ball", "Ball%d", 2.2f, "eyesidepart.plist", {539, 427}},
    {Blush, "MAkeup_Thumb%dn.png", {930, 590}, "Blus1", "Blus%d", 2.2f, "facenewpart.plist", {539, 427}},
}};

// The first slot's name may not follow the numbering, so it is replaced: the lips give normal,
// lip2, lip3 and on to lip10.
Names slotsOf(const Cosmetic& cosmetic) {
    Names slots = numbered(cosmetic.otherSlots, 1, kItems);
    slots.front() = cosmetic.firstSlot;
    return slots;
}

picker::Table table() {
    picker::Table table{
        .background = "bg_makeupn.png",
        .levelButton = {55, 704},
        .moreButton = {155, 704},
        .nextButton = {255, 704},
        .doneButton = {100, 540},
        .panel = {"PAnel1n.png", {935, 415}},
        .panelStart = {1935, 415},
        .nextArrow = {"NXT1n.png", {935, 128}},
        .upArrow = {.picture = "NXT1n.png", .position = {935, 702}, .isUpsideDown = true},
        .openingLock = 3,
        .encoreCategory = Eyeballs,
        .buttonJump = 100,
    };
    for (const Cosmetic& cosmetic : kCosmetics) {
        // Ten items in five places make two pages, so there is one turn forward and one back.
        table.categories.push_back({
            .number = cosmetic.category,
            .thumbnails = cosmetic.thumbnails,
            .items = kItems,
            .places = picker::column(cosmetic.firstPlace, 90, 5),
            .opening = {.firstPop = 0.5f, .nextArrow = 2, .lock = cosmetic.openingLock},
            .forward = {{.upArrow = 1.2f, .lock = 1.2f}},
            .back = {{.nextArrow = 1.2f, .lock = 1.2f}},
            .burst = cosmetic.burst,
            .burstPoint = cosmetic.burstPoint,
        });
    }
    return table;
}

}  // namespace

MakeUpView::MakeUpView() : PagedPicker(table()), face_(addSkeleton(*this, "make-up.json", "make-up.atlas", {525, -5})) {
    playIdle();
    for (const Cosmetic& cosmetic : kCosmetics) {
        // Hiding from 2 leaves the first slot on as the starting look, but the blush goes from 1,
        // so the face starts without any.
        hideSlots(*face_, numbered(cosmetic.otherSlots, cosmetic.category == Blush ? 1 : 2, kItems));
    }
    hideSlots(*face_, numbered("Blink_Shadow%d", 1, kItems));
    logSlots(*face_);

    for (const Cosmetic& cosmetic : kCosmetics) {
        const auto order = static_cast<float>(cosmetic.category);
        addCategoryButton(cosmetic.category, "icon_button_%d.png", {50 + 150 * order, -410})
            ->run(spinIn(0.25f * order, {0, 500}));
    }
    addPanel();
    addItems();
}

void MakeUpView::putOn(int category, int item) {
    if (category == Blush) face_->run(sequence(delay(kPickSeconds), call([this] { playIdle(); })));
    const Names slots = slotsOf(kCosmetics.at(category - 1));
    // All ten go first, so whichever item was worn before needs no record.
    hideSlots(*face_, slots);
    showSlots(*face_, {slots.at(item - 1)});
}

void MakeUpView::playIdle() { face_->play(0, "normal", true); }

}  // namespace game
