/*
 * Lays out the activity buttons on a scrolling shelf and opens the one that is picked. The
 * constructor sets the ads for this screen, builds the shelf and adds the fixed buttons over it. A
 * pick travels from touchEvent, which stores the number in LEVELNO, through Particle_Method to
 * openCurrentActivity, which reads that number after the sparkles.
 */
#include "shell/chooser_scene.hpp"

#include "engine/scene/director.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "shell/ad_bridge.hpp"
#include "shell/menu_scene.hpp"

namespace game {
namespace {

struct Choice {
    const char* picture;
    Vec2 position;
};
// In the order of the activity numbers, from 1: activity 10 is entry 9, the contest. Positions are
// in the content's space of 2048 by 768.
constexpr std::array<Choice, kActivityCount> kChoices{{
    {"Bread_View.png", {150, 537}},
    {"Fashion_View.png", {430, 527}},
    {"Magazine_View.png", {710, 520}},
    {"MakeUp_View.png", {1030, 510}},
    {"Shoes_View.png", {1350, 515}},
    {"Hair_View.png", {1630, 520}},
    {"Dressup_View.png", {1900, 530}},
    {"Tattoo_View.png", {426, 200}},
    {"Necklace_View.png", {724, 215}},
    {"Contest_View.png", {1026, 203}},
    {"Nail Art_View.png", {1330, 220}},
    {"Food Court_View.png", {1628, 217}},
    {"ATM_View.png", {1921, 192}},
}};
constexpr int kInFrontOfTheFloor = 10;

void goToMenu() { director().replaceScene(mainScreen::createScene()); }

}  // namespace

level_screen::level_screen() {
    viewScale(*this);
    Plexmonde::hideIconAd();
    Plexmonde::hideRectangleBanner();
    Plexmonde::showBannerAdsTop();

    addShelves();
    addButton(*this, "Home_button_ui.png", {50, 710})->on(Button::Phase::Began, goToMenu);
    addButton(*this, "More_button_ui.png", {140, 710})->on(Button::Phase::Began, Plexmonde::showMoreApps);
    listenToKeys([](Key) { goToMenu(); });
}

void level_screen::addShelves() {
    ScrollView* view =
        add(std::make_unique<ScrollView>(kDesignSize, Vec2{2048, 768}, ScrollView::Axis::Horizontal), kScreenCenter);
    Node& shelves = view->content();
    addSprite(shelves, "Bg_1_level.png", {1024, 384});
    // The order of adding sets what covers what: background, buttons, floor, the one button in
    // front of it, and the beam last.
    for (int activity = 1; activity <= kActivityCount; ++activity) {
        if (activity != kInFrontOfTheFloor) addActivityButton(shelves, activity);
    }
    addSprite(shelves, "Floor_level.png", {1024, 50});
    addActivityButton(shelves, kInFrontOfTheFloor);
    addSprite(shelves, "Beam_level.png", {1024, 254});

    const auto panTo = [view](float percent) { return call([=] { view->scrollToPercent(percent, 3); }); };
    // panTo only starts a glide and ends at once, so the 3.5 s cover the 3 s glide to the far end
    // and a pause of 0.5 s before the way back to the middle. A pan that falls due during a drag
    // is ignored by the view.
    view->run(sequence(delay(0.5f), panTo(100), delay(3.5f), panTo(50)));
}

void level_screen::addActivityButton(Node& shelves, int activity) {
    const Choice& choice = kChoices.at(activity - 1);
    Button* button = addButton(shelves, choice.picture, choice.position);
    button->onTouch([this, activity](const Button::Event& event) { touchEvent(activity, event); });
    buttons_.at(activity - 1) = button;
}

void level_screen::touchEvent(int activity, const Button::Event& event) {
    if (event.phase == Button::Phase::Moved) isPickPending_ = false;
    if (event.phase != Button::Phase::Ended || isPickPending_) return;
    audio::play("bottom_icon_click.mp3");
    isPickPending_ = true;
    // Must hold the pick until the delayed call, which takes no argument and opens whatever
    // LEVELNO says by then.
    LEVELNO = activity;
    Particle_Method(event.touch.location);
}

void level_screen::Particle_Method(Vec2 point) {
    addParticles(*this, "sparkles.plist", point);
    after(0.8f, openCurrentActivity);
}

}  // namespace game
