#include "activities/tattoo/tattoo_view.hpp"

#include "activities/common/blink.hpp"

namespace game {

using namespace tattoo;

namespace {

constexpr std::array<const char*, kBodyCount> kPoses{"pose_01", "pose_02", "pose_03", "pose_05"};
constexpr Vec2 kTopEdge{0.5f, 1};
constexpr Vec2 kPricePosition{660, 495};
constexpr int kStencilOpacity = 50;

Sprite* addCustomer(Node& studio, const std::string& name, Vec2 position) {
    Sprite* customer = addSprite(studio, name + "_tattoo.png", position);
    addBlink(*customer, name + "_lids_tattoo.png");
    return customer;
}

}  // namespace

tattooView::tattooView() {
    coin_panal* panel = coin_panel_tattooView = addWalletPanel(100, {50, 715}, {125, 715});
    panel->Next_Btn->setPosition({200, 2000});
    for (Sprite* button : {panel->Level_Btn, panel->More_Btn, panel->Next_Btn}) button->setScale(0.75f);

    background = addSprite(*this, "Tattoo_bg_tattoo.png", kScreenCenter);
    addCustomers();
    addBook();
    addPages();
    addStencils();
    addTools();
    addHelpers();
}

void tattooView::addCustomers() {
    manChoice = addCustomer(*this, "Men", {256, 333});
    girlChoice = addCustomer(*this, "girl", {768, 333});
    for (int body = 0; body < kBodyCount; ++body) {
        pose.at(body) = addCustomer(*this, kPoses.at(body), kParked);
        bodyPicture.at(body) = addCustomer(*this, format("character_body_0%d", body + 1), kParked);
    }
}

void tattooView::addBook() {
    selectionButton = addSprite(*this, "tattoos_selection_button_tattoo.png", kButtonAway);
    book = addSprite(*this, "tattoos_selection_book_tattoo.png", kParked);
    for (int design = 0; design < kDesignCount; ++design) {
        designThumb.at(design) = addSprite(*this, kDesigns.at(design).cover, kParked);
    }
    constexpr const char* kArrow = "tattoos_selection_next_button_tattoo.png";
    nextPageButton = addSprite(*this, kArrow, kParked, {.z = 20});
    prevPageButton = addSprite(*this, kArrow, kParked, {.z = 20, .rotation = 180});
}

void tattooView::addPages() {
    const TextStyle priceStyle{.font = "Optima.ttc", .size = 25, .color = rgb(253, 254, 20), .bold = true};
    for (int page = 0; page < kPartCount; ++page) {
        const Setup hanging{.z = 10 - page, .anchor = kTopEdge};
        const Setup price{.z = hanging.z, .anchor = kTopEdge, .visible = false, .tag = page + 1};
        const bool isFree = page == 0;
        bookPage.at(page) = addSprite(*this, "tattoos_selection_book_page_tattoo.png", kParked, hanging);
        for (int design = 0; design < kDesignCount; ++design) {
            partPicture.at(design).at(page) =
                addSprite(*this, kDesigns.at(design).thumbnailOf(page + 1), kParked, hanging);
        }
        coinBadge.at(page) = addSprite(*this, "Coin_For_thumb_tattoo.png", isFree ? kParked : kBadgePosition, price);
        priceLabel.at(page) =
            addLabel(*this, isFree ? " " : "100", priceStyle, isFree ? kParked : kPricePosition, price);
    }
}

void tattooView::addStencils() {
    for (int design = 0; design < kDesignCount; ++design) {
        for (int part = 0; part < kPartCount; ++part) {
            outlinePicture.at(design).at(part) =
                addSprite(*this, kDesigns.at(design).outlineOf(part + 1), kParked, {.opacity = kStencilOpacity});
        }
    }
    butterPaper = addSprite(*this, "Batter_paper_tattoo.png", kParked);
    tracer.lineDraw = add(std::make_unique<DrawNode>());
    tracer.bandDraw = add(std::make_unique<DrawNode>());
    for (Sprite*& dot : tracer.dots) dot = addSprite(*this, kWaitingDot, {0, 0}, {.scale = 0, .visible = false});
}

void tattooView::addTools() {
    toolButton = addSprite(*this, "button_tattoo.png", kButtonAway);
    spray.icon = addSprite(*this, "sprey_thumb_tattoo.png", kButtonAway);
    spray.sprite = addSprite(*this, kSprayAtRest, kParked, {.visible = false});
    cream.sprite = addSprite(*this, "hand_tattoo.png", kCreamAway);
    machine.icon = addSprite(*this, "Tattoo_machine_thumb_tattoo.png", kButtonAway);
    machine.sprite = addSprite(*this, "Tattoo_machine_tattoo.png", kParked, {.visible = false});
}

void tattooView::addHelpers() {
    rewardPopup = RewardPopup::addTo(
        *this,
        {.guard = background, .releaseLock = [this] { touchmanage(); }, .isWatchQuiet = true, .opensAtOnce = true});
    for (PointingHand** hand : {&hintHand, &pulseHand}) {
        *hand = add(std::make_unique<PointingHand>("Pointing_hand_tattoo.png"), kParked, {.visible = false});
        (*hand)->setGlobalZ(1);
    }
    constexpr const char* kUnseen = "Indicator_tattoo.png";
    probe = addSprite(*this, kUnseen, {0, 0}, {.visible = false});
    sprayTarget = addSprite(*this, kUnseen, kScreenCenter, {.scale = 3, .visible = false});
    actionTimer = addSprite(*this, kUnseen, {0, 0}, {.visible = false});
}

void tattooView::touchBegan(Vec2 point) {
    if (machineState == MachineState::Ready && machine.icon->contains(point)) return pickUpMachine();
    if (touchLock.isSet()) return;
    switch (step) {
        case Step::ChooseCustomer: return tapCustomer(point);
        case Step::ChoosePose: return tapPose(point);
        case Step::OpenBook:
            if (selectionButton->contains(point)) openBook();
            return;
        case Step::ChooseDesign: return tapCover(point);
        case Step::ChoosePart: return tapBook(point);
        case Step::SprayReady:
            if (spray.icon->contains(point)) pickUp(spray, spray.icon->position(), Step::Spraying);
            return;
        case Step::CreamReady:
            if (cream.sprite->contains(point)) pickUp(cream, cream.sprite->position(), Step::Creaming);
            return;
        default: return;
    }
}

void tattooView::touchMoved(Vec2 point, const Touch& /*touch*/) {
    if (step == Step::Spraying) moveSpray(point);
    if (step == Step::Creaming) moveCream(point);
    if (machineState == MachineState::InHand) moveMachine(point);
}

void tattooView::touchEnded(Vec2 /*point*/) {
    if (step == Step::Spraying) releaseSpray();
    if (step == Step::Creaming) releaseCream();
    if (machineState == MachineState::InHand) releaseMachine();
}

void tattooView::rewardGranted() {
    // A reward may come at any time, and must not free a lock that a moving tool holds.
    if (rewardPopup->isOpen()) after(0.5f, [this] { touchmanage(); });
    rewardPopup->close();
}

}  // namespace game
