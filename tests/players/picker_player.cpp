/*
 * Plays one turn for the activities built on the paged picker, using one item from each unused
 * category. It works backwards from the goal: the thumbnail if it can be reached, else the
 * category's button, else whatever brings that button into view.
 */
#include "activities/common/paged_picker.hpp"
#include "tests/players/players.hpp"

namespace game::players {
namespace {

constexpr float kButtonColumnEdge = 110;

bool isInReach(const Node& node) { return node.scale() == 1 && centerOf(node).x > 0; }

/// Taps what brings the other category buttons: the shoes' colour menu, or an arrow of the dress-up column.
void askForMoreButtons(HeadlessGame& game) {
    for (const Sprite* sprite : HeadlessGame::spritesOnScreen()) {
        const bool leadsOn = sprite->picture() == "shoesbutton_3.png" || sprite->picture().starts_with("gid_Button");
        if (leadsOn && centerOf(*sprite).x < kButtonColumnEdge) return tapOn(game, *sprite);
    }
}

}  // namespace

void playPicker(HeadlessGame& game) {
    const auto& picker = HeadlessGame::layer<PagedPicker>();
    if (tapPicture(game, kDoneButton) || picker.isLocked()) return idle(game);
    const int category = picker.unusedCategory();
    // Category 0 stands for no unused category, so only Next remains.
    if (category == 0) {
        tapPicture(game, kNextButton);
        return;
    }
    const Sprite& thumbnail = picker.thumbnailOf(category, 1);
    const Sprite& button = picker.buttonOf(category);
    if (isInReach(thumbnail)) return tapOn(game, thumbnail);
    if (thumbnail.isRunningActions() || button.isRunningActions()) return idle(game);
    isInReach(button) ? tapOn(game, button) : askForMoreButtons(game);
}

}  // namespace game::players
