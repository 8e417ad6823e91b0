/*
 * Plays one turn in the photo studio: it fires the shutter when it is armed, then uses the first
 * tab that has not been used yet. With each tab used, it taps Done or Next.
 */
#include "activities/show/photo/photoshoot.hpp"
#include "tests/players/players.hpp"
#include "tests/support/tree.hpp"

namespace game::players {
namespace {

// Indexed by tab number, so the order must match that of the tabs.
constexpr std::array kFreeItems{"colour_panel_megazine20.png", "PatternThumb_magazine_20.png",
                                "worldBg_Panel_magazine_20.png", "pageText_Panel_magazine_20.png",
                                "pageIcon_Panel_magazine_20.png"};
/// No item lies between the columns, so a drag there buys nothing.
constexpr float kGutter = 150;

void scrollTowardsTheTop(HeadlessGame& game) {
    carry(game, {kGutter, 530}, {kGutter, 70});
    game.wait(1);
}

void useTab(HeadlessGame& game, int tab) {
    const Sprite* button = HeadlessGame::onScreen(format("%d_megazine.png", tab + 1));
    if (!button) return idle(game);
    // The list has to be near its top before the free item is looked for.
    if (findOne<ScrollView>().percent() > 1) return scrollTowardsTheTop(game);
    // If the item cannot be tapped, its tab is probably not open, so the tab's button is tapped
    // and a later turn takes the item.
    if (!tapPicture(game, kFreeItems.at(tab))) tapOn(game, *button);
    idle(game);
}

}  // namespace

void playPhoto(HeadlessGame& game) {
    const auto& studio = HeadlessGame::layer<photoshoot>();
    lift(game);
    if (studio.shutterState() == photoshoot::Shutter::Armed) tapPicture(game, "click_button_photoshoot.png");
    for (int tab = 0; tab < photoshoot::TabCount; ++tab) {
        if (!studio.isUsed(static_cast<photoshoot::Tab>(tab))) return useTab(game, tab);
    }
    tapFirstOf(game, {"Done_contest.png", kNextButton});
}

}  // namespace game::players
